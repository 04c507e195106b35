/*
 * Converts lock periods between the link's hex digits, the LockPeriod struct and the text of a
 * list cell. The functions keep no state; a reply or cell that does not fit gives an empty
 * optional.
 */
#include "pages/params/lock_periods.h"

#include <cctype>
#include <cstdio>

#include "link/hex_codec.h"

namespace zevido {

std::optional<LockPeriod> DecodeLockPeriodReply(const char* reply, size_t length) {
    // Length is tested before any character is read, and 17 covers the last digit pair at 13-14.
    if (!reply || length < 17 || reply[3] != 'A' || reply[4] != 'C') return std::nullopt;
    LockPeriod period;
    period.startHour = static_cast<int>(HexToByte(reply + 7));
    period.startMinute = static_cast<int>(HexToByte(reply + 9));
    period.endHour = static_cast<int>(HexToByte(reply + 11));
    period.endMinute = static_cast<int>(HexToByte(reply + 13));
    return period;
}

std::string EncodeLockPeriodWrite(int floor, const LockPeriod& period) {
    std::string digits;
    // The mask keeps each number at two digits: floor 300 (12C hex) would go out as 2C.
    for (int v : {floor, period.startHour, period.startMinute, period.endHour, period.endMinute})
        digits += ByteToHex(static_cast<uint8_t>(v & 0xFF));
    return digits;
}

std::string LockTimeText(int hour, int minute) {
    char text[16];
    std::snprintf(text, sizeof text, "%02i:%02i", hour, minute);
    return text;
}

std::optional<std::pair<int, int>> ParseLockTimeText(const std::string& cell) {
    const size_t colon = cell.find(':');
    if (colon == std::string::npos) return std::nullopt;
    auto number = [](const std::string& part) -> std::optional<int> {
        // At most three digits, so the sum stays within 999.
        if (part.empty() || part.size() > 3) return std::nullopt;
        int value = 0;
        for (char c : part) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
            value = value * 10 + (c - '0');
        }
        return value;
    };
    auto hour = number(cell.substr(0, colon));
    auto minute = number(cell.substr(colon + 1));
    if (!hour || !minute) return std::nullopt;
    return std::make_pair(*hour, *minute);
}

}  // namespace zevido
