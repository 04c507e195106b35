/*
 * Turns verified replies of class 'A' into updates of single page fields, and user input into the
 * data texts that set them. DecodeGeneralReply picks a helper by command character, and the
 * helpers take their bytes from position 5 up to the end of the data. GeneralReads pairs each
 * request with the field its reply must carry, which DecodeGeneralField then enforces. Both need
 * the same board type, because command '7' means different fields on different boards.
 */
#include "core/monitor/general_reply.h"

#include <cstdio>
#include <cstring>

#include "core/wire/frame_buffer.h"
#include "core/wire/hex_codec.h"
#include "core/wire/reply_data.h"
#include "core/monitor/gbk_text.h"

namespace zevido {

namespace {
constexpr size_t kDataPos = 5;
constexpr size_t kClockDigits = 12;
constexpr size_t kRunCountDigits = 8;
constexpr char kCr = '\r';

// End() is the position just past the data; it must be at least 5, as the unsigned subtraction
// would wrap below that.
std::string DataText(const char* reply, const ReplyData& data) {
    return std::string(reply + kDataPos, data.End() - kDataPos);
}

// Empty data gives no update, unlike the elevator ID, where an empty text is a valid result that
// clears the field.
std::optional<GeneralUpdate> Text(GeneralField field, std::string text, size_t limit) {
    if (text.empty()) return std::nullopt;
    return GeneralUpdate{field, GbkPrefix(text, limit), 0};
}

// The ID ends at its CR, or with the data.
std::optional<GeneralUpdate> ElevatorId(const char* reply, const ReplyData& data) {
    std::string text = DataText(reply, data);
    // Without a CR, find gives npos and substr keeps the whole data.
    text = text.substr(0, text.find(kCr));
    return GeneralUpdate{GeneralField::ElevatorId, GbkPrefix(text, kElevatorIdLimit), 0};
}

// Each digit is checked against the end of the data first, because HexToDwordLE gets only a
// pointer and cannot tell where the data stops. The digits "10270000" give 0x00002710, so the text
// is "10000".
std::optional<GeneralUpdate> RunCount(const ReplyData& data, const char* reply) {
    for (size_t i = 0; i < kRunCountDigits; ++i) {
        if (kDataPos + i >= data.End() || HexDigitValue(reply[kDataPos + i]) < 0) {
            return std::nullopt;
        }
    }
    GeneralUpdate update{GeneralField::RunCount, std::string(), HexToDwordLE(reply + kDataPos)};
    update.text = std::to_string(update.runCount);
    return update;
}

// The length test comes first: the data must reach position 16, so End() must be at least 17
// before the loop reads.
bool ClockDigits(const char* reply, const ReplyData& data) {
    if (data.End() < kDataPos + kClockDigits) return false;
    for (size_t i = 0; i < kClockDigits; ++i) {
        const char c = reply[kDataPos + i];
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// Control characters go before the cut, so they use up none of the limit; the CR comes after it
// and is not counted. The unsigned cast matters where char is signed: GBK lead bytes would be
// negative there and be dropped as control characters.
std::string SetText(const std::string& bytes, size_t limit) {
    std::string clean;
    for (char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u != 0x7F) clean.push_back(c);
    }
    return GbkPrefix(clean, limit) + kCr;
}
}  // namespace

std::optional<GeneralUpdate> DecodeGeneralReply(const VerifiedReply& verified, int boardType) {
    const char* reply = verified.Text();
    if (verified.Class() != 'A') return std::nullopt;
    // Data() yields a ReplyData itself, so this optional is always filled and the cases may
    // dereference it untested.
    const std::optional<ReplyData> data = verified.Data();
    switch (verified.Command()) {
        case '2':
            return ElevatorId(reply, *data);
        case 'B':
            return Text(GeneralField::ProgramName, DataText(reply, *data), kProgramNameLimit);
        case '7':
            if (boardType == 1) return RunCount(*data, reply);
            return Text(GeneralField::Telephone, DataText(reply, *data), kTelephoneLimit);
        case '9': {
            if (!ClockDigits(reply, *data)) return std::nullopt;
            const std::string d(reply + kDataPos, kClockDigits);
            // The digits "240131083000" become "24-01-31 08:30:00"; only digits are checked, not
            // calendar ranges.
            return GeneralUpdate{GeneralField::Clock,
                                 d.substr(0, 2) + "-" + d.substr(2, 2) + "-" + d.substr(4, 2) +
                                     " " + d.substr(6, 2) + ":" + d.substr(8, 2) + ":" +
                                     d.substr(10, 2),
                                 0};
        }
        case 'A':
            return RunCount(*data, reply);
        default:
            return std::nullopt;
    }
}

std::optional<GeneralUpdate> DecodeGeneralField(const VerifiedReply& reply, int boardType,
                                                GeneralField field) {
    std::optional<GeneralUpdate> update = DecodeGeneralReply(reply, boardType);
    if (!update || update->field != field) return std::nullopt;
    return update;
}

std::vector<GeneralRead> GeneralReads(int boardType) {
    std::vector<GeneralRead> reads{{Request::Plain('A', 'B'), GeneralField::ProgramName}};
    if (boardType == 1) {
        reads.push_back({Request::Plain('A', '7'), GeneralField::RunCount});
    } else {
        reads.push_back({Request::Plain('A', '2'), GeneralField::ElevatorId});
        reads.push_back({Request::Plain('A', '7'), GeneralField::Telephone});
        reads.push_back({Request::Plain('A', 'A'), GeneralField::RunCount});
    }
    return reads;
}

std::optional<ClockFields> ParseClockReply(const VerifiedReply& verified) {
    const char* reply = verified.Text();
    std::optional<ReplyData> data = ReplyData::Of(reply, 'A', '9');
    if (!data || !ClockDigits(reply, *data)) return std::nullopt;
    unsigned v[6];
    for (size_t i = 0; i < 6; ++i) {
        const char* p = reply + kDataPos + 2 * i;
        // Pair i starts at 5 + 2 * i, so the month is at positions 7-8; "47" gives 4 * 10 + 7.
        v[i] = static_cast<unsigned>((p[0] - '0') * 10 + (p[1] - '0'));
    }
    return ClockFields{v[0], v[1], v[2], v[3], v[4], v[5]};
}

std::string ClockSetText(const ClockFields& c) {
    char text[32];
    // Each field is at most two digits: the dialog refuses larger numbers,
    // and a wider one here would shift every field after it.
    std::snprintf(text, sizeof text, "%02u%02u%02u%02u%02u%02u", c.year % 100, c.month % 100,
                  c.day % 100, c.hour % 100, c.minute % 100, c.second % 100);
    return text;
}

std::string IdSetText(const std::string& bytes) {
    return SetText(bytes, kElevatorIdLimit);
}

std::string TelephoneSetText(const std::string& bytes) {
    return SetText(bytes, kTelephoneLimit);
}

}  // namespace zevido
