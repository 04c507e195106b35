/*
 * Converts floor lock periods between reply digits, write digits and the list's time text, without
 * checking that hours or minutes are in range.
 */
#include "core/params/lock_periods.h"

#include <cstdio>

#include "core/wire/hex_codec.h"

namespace zevido {

std::optional<LockPeriod> DecodeLockPeriodReply(const VerifiedReply& reply) {
    if (!reply.Echoes('A', 'C')) return std::nullopt;
    const ReplyData data = reply.Data();
    uint8_t bytes[4];
    // Each byte takes two digits, so the reads start at 7, 9, 11 and 13. One failed read discards
    // the whole period.
    for (size_t i = 0; i < 4; ++i) {
        if (!data.ByteAt(7 + 2 * i, &bytes[i])) return std::nullopt;
    }
    return LockPeriod{bytes[0], bytes[1], bytes[2], bytes[3]};
}

std::string EncodeLockPeriodWrite(int floor, const LockPeriod& period) {
    std::string digits;
    for (int v : {floor, period.startHour, period.startMinute, period.endHour, period.endMinute})
        digits += ByteToHex(static_cast<uint8_t>(v & 0xFF));
    return digits;
}

std::string LockTimeText(int hour, int minute) {
    char text[16];
    std::snprintf(text, sizeof text, "%02i:%02i", hour, minute);
    return text;
}

}  // namespace zevido
