// Every reply decoder of the core and the frame path's route, over any text
// the line can bring. The first byte of the input chooses the decoder
// (modulo the size of kDecoders); the rest is the line's text. As on the
// link, the text becomes a `VerifiedReply` first and only a verified reply
// reaches a decoder; which texts verify is compared with a plain
// restatement of the frame rule.
//
// A decoder joins with one line in kDecoders:
//     {"run count", Decode<DecodeRunCountReply, 'A', 'A'>},
// for a decoder `std::optional<T> F(const VerifiedReply& reply)` or
// `std::optional<T> F(const VerifiedReply& reply, int boardType)` (run for
// every board type 0 to 3); with a class and command, nothing is decoded from
// a reply that echoes another. Add new lines at the end, so that the seed
// corpus still reaches the decoders it was written for. The line's text sits
// in a heap block of its exact size without a NUL, and a verified reply's
// text in one just large enough for it and its NUL, so AddressSanitizer
// reports any read past either; a decoder whose results obey a rule may add
// a Check overload for its result type below, and the rule is then tested on
// every decoded value.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "core/wire/frame_buffer.h"
#include "core/wire/frame_route.h"
#include "core/wire/hex_codec.h"
#include "core/wire/link_replies.h"
#include "core/wire/lock_card_commands.h"
#include "core/wire/param_commands.h"
#include "core/wire/reply_data.h"
#include "core/wire/verified_reply.h"
#include "core/monitor/call_reply.h"
#include "core/monitor/echo_reply.h"
#include "core/monitor/fault_record.h"
#include "core/monitor/floor_name.h"
#include "core/monitor/general_reply.h"
#include "core/monitor/io_reply.h"
#include "core/monitor/shaft_data.h"
#include "core/monitor/speed_reply.h"
#include "core/monitor/status_reply.h"
#include "core/params/lock_periods.h"
#include "tests/fuzz/fuzz_require.h"

using namespace zevido;
using zevido::fuzz::Require;

namespace {

struct Span {
    size_t start;
    size_t length;
};

// The frame of a line text: from the last STX before the first ETX to that
// ETX, at least 8 characters, no NUL, and the upper-case "%02X" of the sum
// of the characters after STX up to the two digits just before ETX.
std::optional<Span> ReferenceFrame(const char* text, size_t length) {
    // The first ETX that an STX comes before closes the frame; the last STX
    // before it opens it.
    size_t firstStx = 0;
    while (firstStx < length && text[firstStx] != STX) ++firstStx;
    size_t etx = firstStx;
    while (etx < length && text[etx] != ETX) ++etx;
    if (etx >= length) return std::nullopt;
    size_t stx = firstStx;
    for (size_t i = firstStx; i < etx; ++i) {
        if (text[i] == STX) stx = i;
    }
    if (etx - stx + 1 < 8 || etx - stx + 1 > 1023) return std::nullopt;
    unsigned sum = 0;
    for (size_t i = stx; i <= etx; ++i) {
        if (text[i] == '\0') return std::nullopt;
        if (i > stx && i + 2 < etx) sum += static_cast<unsigned char>(text[i]);
    }
    char digits[3];
    snprintf(digits, sizeof digits, "%02X", sum & 0xFF);
    if (text[etx - 2] != digits[0] || text[etx - 1] != digits[1]) return std::nullopt;
    return Span{stx, etx - stx + 1};
}

// What every verified reply is, whatever the line brought around it.
void CheckVerified(const VerifiedReply& reply, const char* line, const Span& frame) {
    const char* text = reply.Text();
    const size_t length = reply.Length();
    Require(length == frame.length && std::memcmp(text, line + frame.start, length) == 0,
            "verified text is not the line's frame");
    Require(length >= VerifiedReply::kFrameOverhead, "frame too short");
    Require(reply.DataLength() + VerifiedReply::kFrameOverhead == length, "data length");
    Require(text[length] == '\0' && strlen(text) == length, "text not ended by its NUL");
    Require(text[0] == STX && text[length - 1] == ETX, "frame not STX .. ETX");
    Require(std::memchr(text, ETX, length - 1) == nullptr, "ETX inside the frame");
    Require(std::memchr(text + 1, STX, length - 1) == nullptr, "STX inside the frame");
    Require(reply.Class() == text[3] && reply.Command() == text[4], "echo characters");
    std::optional<VerifiedReply> again = VerifiedReply::Of(text, length);
    Require(again && again->Length() == length && std::memcmp(again->Text(), text, length) == 0,
            "a verified text does not verify again");
}

// Rules that decoded values obey. A result type without an overload here is
// checked by the sanitizers alone.
template <typename T>
void Check(const VerifiedReply&, const T&, int) {}

void Check(const VerifiedReply&, const IoState& io, int) {
    Require(io.inputBits % 8 == 0 && io.inputBits <= kIoInputBits, "input bit count");
    Require(io.outputBits % 8 == 0 && io.outputBits <= kIoOutputBits, "output bit count");
    Require(io.inputBits == kIoInputBits || (io.inputs >> io.inputBits) == 0, "inputs past count");
    Require(io.outputBits == kIoOutputBits || (io.outputs >> io.outputBits) == 0,
            "outputs past count");
}

void Check(const VerifiedReply&, const CallSets& calls, int boardType) {
    Require(calls.capacity == CallCapacity(boardType), "call capacity");
    if (calls.capacity < 64) {
        const uint64_t beyond = ~0ull << calls.capacity;
        Require(((calls.car | calls.up | calls.down) & beyond) == 0, "calls past capacity");
    }
}

void Check(const VerifiedReply&, const ElevatorStatus& status, int) {
    Require(status.arrowCode <= 7, "arrow code");
    Require(status.floorName == FloorName(status.floorCode), "floor name");
    Require(!status.messageCode || *status.messageCode <= 63, "message code");
}

void Check(const VerifiedReply&, const double& speed, int) {
    // A signed 16-bit count of millimetres a second.
    Require(std::isfinite(speed) && speed >= -32.768 && speed <= 32.767, "speed");
}

void Check(const VerifiedReply& reply, const GeneralUpdate& update, int) {
    Require(reply.Class() == 'A', "general update from another class");
    switch (update.field) {
        case GeneralField::ProgramName:
            Require(update.text.size() <= kProgramNameLimit, "program name too long");
            break;
        case GeneralField::ElevatorId:
            Require(update.text.size() <= kElevatorIdLimit, "elevator ID too long");
            break;
        case GeneralField::Telephone:
            Require(update.text.size() <= kTelephoneLimit, "telephone too long");
            break;
        case GeneralField::Clock:
            Require(update.text.size() == 17, "clock text");
            break;
        case GeneralField::RunCount:
            break;
    }
    Require(update.text.size() <= reply.DataLength() || update.field == GeneralField::Clock ||
                update.field == GeneralField::RunCount,
            "text longer than the data");
}

void Check(const VerifiedReply&, const ClockFields& clock, int) {
    for (unsigned v : {clock.year, clock.month, clock.day, clock.hour, clock.minute, clock.second})
        Require(v <= 99, "clock field past two digits");
}

// A page decoder, with or without the board type; with a class and command,
// only a reply that echoes them may decode.
template <auto Decoder, char Cls = 0, char Cmd = 0>
void Decode(const VerifiedReply& reply) {
    using F = decltype(Decoder);
    auto check = [&reply](const auto& result, int boardType) {
        if (!result) return;
        Require(Cls == 0 || reply.Echoes(Cls, Cmd), "decoded from another reply");
        Check(reply, *result, boardType);
    };
    if constexpr (std::is_invocable_v<F, const VerifiedReply&, int>) {
        for (int boardType = 0; boardType <= 3; ++boardType)
            check(Decoder(reply, boardType), boardType);
    } else {
        check(Decoder(reply), 0);
    }
}

void Route(const VerifiedReply& reply) {
    FrameDecision decision = RouteFrame(reply);
    const bool codeInData = reply.DataLength() >= 11;  // positions 14 and 15
    if (reply.Class() != 'E') {
        Require(decision.route == FrameRoute::Reply, "reply not routed as one");
    } else {
        Require(decision.route == (codeInData ? FrameRoute::FaultEvent : FrameRoute::Drop),
                "fault event route");
    }
    if (decision.route != FrameRoute::FaultEvent) {
        Require(decision.faultCode.empty(), "fault code without an event");
        return;
    }
    Require(decision.faultCode == std::string(reply.Text() + 14, 2), "fault code");
}

// The bounds of the data accessor every decoder reads through.
void Data(const VerifiedReply& reply) {
    const ReplyData data = reply.Data();
    Require(data.End() == 5 + reply.DataLength(), "data end is not before the checksum");
    for (size_t pos = 0; pos <= data.End() + 4; ++pos) {
        uint8_t b = 0;
        uint16_t w = 0;
        if (data.ByteAt(pos, &b)) Require(pos + 2 <= data.End(), "byte past the data");
        if (data.WordLEAt(pos, &w)) Require(pos + 4 <= data.End(), "word past the data");
        if (std::optional<char> c = data.CharAt(pos)) {
            Require(pos >= 5 && pos < data.End(), "char past the data");
            Require(*c == reply.Text()[pos], "char not the text's");
        }
    }
    Require(!data.Find(ETX), "ETX in the data");
}

void LinkRules(const VerifiedReply& reply) {
    std::string version = VersionText(reply);
    Require(version.size() <= 16 && version.size() <= reply.DataLength(), "version text length");
    Require(version == std::string(reply.Text() + 5, version.size()), "version text not the data");
    int board = BoardTypeFromVersion(version);
    Require(board >= 0 && board <= 3, "board type");
    int level = LoginGrantedLevel(reply);
    Require(level >= -1 && level <= 9, "login level out of range");
    if (level >= 0)
        Require(reply.DataLength() >= 2 && reply.Text()[5] == 'F', "login level without 'F'");
}

// The mark at `pos` when it lies inside the data.
bool MarkAt(const VerifiedReply& reply, size_t pos, char mark) {
    return pos < 5 + reply.DataLength() && reply.Text()[pos] == mark;
}

void ParameterRules(const VerifiedReply& reply) {
    if (std::optional<ParamValue> value = DecodeParamRead(reply)) {
        Require(reply.Echoes('A', '5') && reply.DataLength() >= 6, "read value from a short reply");
        Require(value->number <= 255, "parameter number out of range");
        Require(value->valueText == std::string(reply.Text() + 7, 4), "value text");
        Require(value->value == HexToWordLE(value->valueText.c_str()), "value of its text");
    }
    if (WriteAcknowledged(reply, WriteTarget::Elevator))
        Require(reply.Echoes('F', '5') && MarkAt(reply, 5, 'F'), "elevator acknowledgement");
    if (WriteAcknowledged(reply, WriteTarget::DoorMachine))
        Require(reply.Echoes('F', '5') && MarkAt(reply, 7, '0'), "door acknowledgement");
    for (int board = 0; board <= 3; ++board) {
        if (ResetSucceeded(reply, board))
            Require(reply.Echoes('F', 'R') && MarkAt(reply, board == 1 ? 5 : 6, 'F'),
                    "reset done without its status");
    }
}

// Replies to the data pages' actions.
void Echoes(const VerifiedReply& reply) {
    Require(!LearningStarted(reply) || (reply.Echoes('F', '4') && MarkAt(reply, 5, 'F')),
            "learning start without its echo");
    Require(!TelephoneTaken(reply) || (reply.Echoes('F', '2') && MarkAt(reply, 5, 'F')),
            "telephone without its echo");
    for (int boardType = 0; boardType <= 3; ++boardType) {
        Require(!FaultResetDone(reply, boardType) ||
                    (reply.Echoes('F', 'R') && MarkAt(reply, boardType == 1 ? 5 : 6, 'F')),
                "fault reset echo");
    }
}

void FaultRecords(const VerifiedReply& reply) {
    for (bool longForm : {false, true}) {
        if (std::optional<FaultRecordData> record = DecodeFaultRecord(reply, longForm)) {
            Require(reply.Echoes('A', '1'), "fault record from another reply");
            Require(longForm || !record->floor, "floor in a short record");
        }
    }
}

void LockPeriods(const VerifiedReply& reply) {
    if (std::optional<LockPeriod> period = DecodeLockPeriodReply(reply)) {
        Require(reply.Echoes('A', 'C') && reply.DataLength() >= 10,
                "lock period from a short reply");
        for (int v : {period->startHour, period->startMinute, period->endHour, period->endMinute})
            Require(v >= 0 && v <= 255, "lock period byte");
    }
}

// A field decodes exactly when the whole reply decodes as that field.
void GeneralFields(const VerifiedReply& reply) {
    const GeneralField fields[] = {GeneralField::ProgramName, GeneralField::ElevatorId,
                                   GeneralField::Telephone, GeneralField::RunCount,
                                   GeneralField::Clock};
    for (int boardType = 0; boardType <= 3; ++boardType) {
        const std::optional<GeneralUpdate> any = DecodeGeneralReply(reply, boardType);
        for (GeneralField field : fields) {
            const std::optional<GeneralUpdate> one = DecodeGeneralField(reply, boardType, field);
            Require(one.has_value() == (any && any->field == field), "field decoded apart");
            if (one)
                Require(one->text == any->text && one->runCount == any->runCount, "field value");
        }
    }
}

void LockAndCardWrites(const VerifiedReply& reply) {
    Require(!LockPeriodWriteAccepted(reply) || (reply.Echoes('F', 'C') && MarkAt(reply, 5, 'F')),
            "lock period write without its echo");
    Require(!CardWriteAccepted(reply) || (reply.Echoes('F', 'D') && MarkAt(reply, 5, 'F')),
            "card write without its echo");
}

struct Entry {
    const char* name;
    void (*run)(const VerifiedReply& reply);
};

const Entry kDecoders[] = {
    {"frame route", Route},
    {"reply data", Data},
    {"link rules", LinkRules},
    {"parameter rules", ParameterRules},
    {"status", Decode<DecodeStatusReply, 'A', '0'>},
    {"calls", Decode<DecodeCallReply, 'A', '3'>},
    {"speed", Decode<DecodeSpeedReply, 'A', '8'>},
    {"parameter", Decode<DecodeParamRead, 'A', '5'>},
    {"io", Decode<DecodeIoReply, 'A', '4'>},
    {"echo tests", Echoes},
    {"fault record", FaultRecords},
    {"shaft datum", Decode<DecodeShaftValue, 'A', '6'>},
    {"general", Decode<DecodeGeneralReply>},
    {"clock", Decode<ParseClockReply, 'A', '9'>},
    {"lock period", LockPeriods},
    {"general fields", GeneralFields},
    {"lock and card writes", LockAndCardWrites},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const Entry& entry = kDecoders[data[0] % (sizeof kDecoders / sizeof kDecoders[0])];
    const size_t length = size - 1;
    std::unique_ptr<char[]> line(new char[length]);
    std::memcpy(line.get(), data + 1, length);
    const std::optional<VerifiedReply> reply = VerifiedReply::Of(line.get(), length);
    const std::optional<Span> frame = ReferenceFrame(line.get(), length);
    Require(reply.has_value() == frame.has_value(), "verification disagrees with the frame rule");
    if (!reply) return 0;
    CheckVerified(*reply, line.get(), *frame);
    entry.run(*reply);
    return 0;
}
