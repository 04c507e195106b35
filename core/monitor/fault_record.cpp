/*
 * Decodes one stored fault record in the long or the short form, as the caller says. Each branch
 * checks its fields before it fills the record, so a reply cut short gives nullopt and not a
 * partial record.
 */
#include "core/monitor/fault_record.h"

#include "core/wire/hex_codec.h"
#include "core/wire/reply_data.h"

namespace zevido {

namespace {
constexpr size_t kNumberPos = 5;
constexpr size_t kLongCodePos = 7;
constexpr size_t kLongFloorPos = 9;
constexpr size_t kLongTimePos = 11;
constexpr size_t kLongTimeChars = 10;
constexpr size_t kShortCodePos = 6;
constexpr size_t kShortTimePos = 8;
constexpr size_t kShortTimeChars = 8;
}  // namespace

std::string FaultTimeText(const char* chars, bool longForm) {
    if (!longForm) return std::string(chars, kShortTimeChars);
    const std::string c(chars, kLongTimeChars);
    // "2403151230" becomes "24-03-15 12:30"; the characters are only split, not checked to be
    // digits.
    return c.substr(0, 2) + "-" + c.substr(2, 2) + "-" + c.substr(4, 2) + " " + c.substr(6, 2) +
           ":" + c.substr(8, 2);
}

std::optional<FaultRecordData> DecodeFaultRecord(const VerifiedReply& verified, bool longForm) {
    const char* reply = verified.Text();
    std::optional<ReplyData> data = ReplyData::Of(reply, 'A', '1');
    if (!data) return std::nullopt;
    FaultRecordData record;
    uint8_t code = 0;
    if (longForm) {
        uint8_t number = 0, floor = 0;
        // The time takes positions 11 to 20, so the data must reach 21 at least.
        if (!data->ByteAt(kNumberPos, &number) || !data->ByteAt(kLongCodePos, &code) ||
            !data->ByteAt(kLongFloorPos, &floor) || data->End() < kLongTimePos + kLongTimeChars) {
            return std::nullopt;
        }
        record.number = number;
        record.floor = floor;
        record.time = FaultTimeText(reply + kLongTimePos, true);
    } else {
        // The number is one hex digit and not a byte, so it is tested by itself before HexToNibble
        // converts it. The time takes positions 8 to 15, so the data must reach 16.
        if (data->End() < kShortTimePos + kShortTimeChars || HexDigitValue(reply[kNumberPos]) < 0 ||
            !data->ByteAt(kShortCodePos, &code)) {
            return std::nullopt;
        }
        record.number = HexToNibble(reply + kNumberPos);
        record.time = FaultTimeText(reply + kShortTimePos, false);
    }
    record.code = code;
    return record;
}

}  // namespace zevido
