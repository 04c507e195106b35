// Every reply decoder of the core and the frame path's route, over any text
// the line can leave in a reply buffer. The first byte of the input chooses
// the decoder (modulo the size of kDecoders); the rest is the reply text.
//
// A decoder joins with one line in kDecoders:
//     {"run count", Decode<DecodeRunCountReply>},
// for a decoder `std::optional<T> F(const char* reply)` or
// `std::optional<T> F(const char* reply, int boardType)` (run for every board
// type 0 to 3). Add new lines at the end, so that the seed corpus still
// reaches the decoders it was written for. The text sits in a heap block just
// large enough for it and its NUL, so AddressSanitizer reports any read past
// the NUL; a decoder whose results obey a rule may add a Check overload for
// its result type below, and the rule is then tested on every decoded value.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "link/frame_buffer.h"
#include "link/frame_route.h"
#include "link/link_replies.h"
#include "link/param_commands.h"
#include "link/reply_data.h"
#include "pages/monitor/call_reply.h"
#include "pages/monitor/echo_reply.h"
#include "pages/monitor/fault_record.h"
#include "pages/monitor/floor_name.h"
#include "pages/monitor/general_reply.h"
#include "pages/monitor/io_reply.h"
#include "pages/monitor/parameter_reply.h"
#include "pages/monitor/shaft_data.h"
#include "pages/monitor/speed_reply.h"
#include "pages/monitor/status_reply.h"
#include "pages/params/lock_periods.h"
#include "tests/fuzz/fuzz_require.h"

using namespace zevido;
using zevido::fuzz::Require;

namespace {

// The reply as the decoders meet it: the text alone (pages) and in a frame
// buffer (the link's rules).
struct ReplyInput {
    const char* text;
    size_t length;  // characters as read, NULs from the line included
    const CFrameBuffer& frame;
};

// Rules that decoded values obey. A result type without an overload here is
// checked by the sanitizers alone.
template <typename T>
void Check(const T&, int) {}

void Check(const IoState& io, int) {
    Require(io.inputBits % 8 == 0 && io.inputBits <= kIoInputBits, "input bit count");
    Require(io.outputBits % 8 == 0 && io.outputBits <= kIoOutputBits, "output bit count");
    Require(io.inputBits == kIoInputBits || (io.inputs >> io.inputBits) == 0, "inputs past count");
    Require(io.outputBits == kIoOutputBits || (io.outputs >> io.outputBits) == 0,
            "outputs past count");
}

void Check(const CallSets& calls, int boardType) {
    Require(calls.capacity == CallCapacity(boardType), "call capacity");
    if (calls.capacity < 64) {
        const uint64_t beyond = ~0ull << calls.capacity;
        Require(((calls.car | calls.up | calls.down) & beyond) == 0, "calls past capacity");
    }
}

void Check(const ElevatorStatus& status, int) {
    Require(status.arrowCode <= 7, "arrow code");
    Require(status.floorName == FloorName(status.floorCode), "floor name");
}

void Check(const double& speed, int) {
    // A signed 16-bit count of millimetres a second.
    Require(std::isfinite(speed) && speed >= -32.768 && speed <= 32.767, "speed");
}

// A page decoder, with or without the board type.
template <auto Decoder>
void Decode(const ReplyInput& reply) {
    using F = decltype(Decoder);
    if constexpr (std::is_invocable_v<F, const char*, int>) {
        for (int boardType = 0; boardType <= 3; ++boardType) {
            auto result = Decoder(reply.text, boardType);
            if (result) Check(*result, boardType);
            Require(!Decoder(nullptr, boardType), "null reply decoded");
        }
    } else {
        auto result = Decoder(reply.text);
        if (result) Check(*result, 0);
        Require(!Decoder(nullptr), "null reply decoded");
    }
}

void Route(const ReplyInput& reply) {
    const CFrameBuffer& frame = reply.frame;
    FrameDecision decision = RouteFrame(frame);
    if (frame.Length() <= 3 || frame.ClassChar() == ETX)
        Require(decision.route == FrameRoute::Drop, "frame without class not dropped");
    if (decision.route != FrameRoute::FaultEvent) {
        Require(decision.faultCode.empty(), "fault code without an event");
        if (frame.Length() > 3 && frame.ClassChar() != 'E' && frame.ClassChar() != ETX)
            Require(decision.route == FrameRoute::Reply, "reply dropped");
        return;
    }
    Require(frame.ClassChar() == 'E' && frame.CheckFrame(), "unchecked frame taken for an event");
    const char* etx = static_cast<const char*>(memchr(frame.Buffer(), ETX, frame.Length()));
    Require(etx != nullptr && etx - frame.Buffer() >= 18, "event code not before the checksum");
    Require(decision.faultCode == std::string(frame.Buffer() + 14, 2), "fault code");
}

// The bounds of the data accessor every page decoder reads through.
void Data(const ReplyInput& reply) {
    const size_t length = strlen(reply.text);
    for (auto of : {ReplyData::Of, ReplyData::Echo}) {
        std::optional<ReplyData> data = of(reply.text, length > 3 ? reply.text[3] : 'A',
                                           length > 4 ? reply.text[4] : 'A');
        if (!data) continue;
        Require(data->End() >= 5 && data->End() <= length, "data end outside the text");
        for (size_t pos = 0; pos <= data->End() + 4; ++pos) {
            uint8_t b = 0;
            uint16_t w = 0;
            if (data->ByteAt(pos, &b)) Require(pos + 2 <= data->End(), "byte past the data");
            if (data->WordLEAt(pos, &w)) Require(pos + 4 <= data->End(), "word past the data");
            if (data->CharAt(pos)) Require(pos >= 5 && pos < data->End(), "char past the data");
        }
        if (std::optional<size_t> hit = data->Find(ETX))
            Require(*hit < data->End(), "found past the data");
    }
}

void LinkRules(const ReplyInput& reply) {
    const CFrameBuffer& frame = reply.frame;
    std::string version = VersionText(frame);
    Require(version.size() <= 16, "version text longer than 16");
    int board = BoardTypeFromVersion(version);
    Require(board >= 0 && board <= 3, "board type");
    int level = LoginGrantedLevel(frame);
    Require(level >= -1 && level <= 9, "login level out of range");
}

void ParameterRules(const ReplyInput& reply) {
    const CFrameBuffer& frame = reply.frame;
    ReadReplyAccepted(frame, ReadCheck::Checked);
    ReadReplyAccepted(frame, ReadCheck::EchoOnly);
    Require(ReadReplyNumber(frame) <= 255, "parameter number out of range");
    ReadReplyValue(frame);
    WriteAcknowledged(frame);
    DoorWriteAcknowledged(frame);
    for (int board = 0; board <= 3; ++board) {
        ResetSucceeded(frame, frame.Length(), board);
        Require(!ResetSucceeded(frame, 0, board), "reset without reply counted as done");
    }
}

// Replies the data pages take on their echo alone.
void Echoes(const ReplyInput& reply) {
    const char* text = reply.text;
    Require(!LearningStarted(text) || EchoIs(text, 'F', '4'), "learning start without its echo");
    Require(!TelephoneTaken(text) || EchoIs(text, 'F', '2'), "telephone without its echo");
    for (int boardType = 0; boardType <= 3; ++boardType)
        Require(!FaultResetDone(text, boardType) || EchoIs(text, 'F', 'R'), "fault reset echo");
}

void FaultRecords(const ReplyInput& reply) {
    for (bool longForm : {false, true}) {
        if (std::optional<FaultRecordData> record = DecodeFaultRecord(reply.text, longForm))
            Require(longForm || !record->floor, "floor in a short record");
    }
}

void LockPeriods(const ReplyInput& reply) {
    if (std::optional<LockPeriod> period = DecodeLockPeriodReply(reply.text, reply.length))
        Require(reply.length >= 17, "lock period from a short reply");
}

struct Entry {
    const char* name;
    void (*run)(const ReplyInput& reply);
};

const Entry kDecoders[] = {
    {"frame route", Route},
    {"reply data", Data},
    {"link rules", LinkRules},
    {"parameter rules", ParameterRules},
    {"status", Decode<DecodeStatusReply>},
    {"calls", Decode<DecodeCallReply>},
    {"speed", Decode<DecodeSpeedReply>},
    {"parameter", Decode<DecodeParameterReply>},
    {"io", Decode<DecodeIoReply>},
    {"echo tests", Echoes},
    {"fault record", FaultRecords},
    {"shaft datum", Decode<DecodeShaftValue>},
    {"general", Decode<DecodeGeneralReply>},
    {"clock", Decode<ParseClockReply>},
    {"lock period", LockPeriods},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const Entry& entry = kDecoders[data[0] % (sizeof kDecoders / sizeof kDecoders[0])];
    std::vector<char> text(data + 1, data + size);
    text.push_back('\0');
    CFrameBuffer frame;
    frame.CopyFrom(text.data());
    entry.run(ReplyInput{text.data(), size - 1, frame});
    return 0;
}
