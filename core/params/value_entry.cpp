/*
 * Reduces typed text to the 16 bits of a parameter write: trim, take one sign, gather digits,
 * check the range, fold.
 */
#include "core/params/value_entry.h"

#include <cctype>

namespace zevido {

namespace {
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}
}  // namespace

std::optional<uint16_t> ParseValueEntry(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    if (begin == end) return std::nullopt;
    bool negative = false;
    if (text[begin] == '+' || text[begin] == '-') {
        negative = text[begin] == '-';
        ++begin;
    }
    // A sign with no digits after it stops here; the digit loop would otherwise read it as 0.
    if (begin == end) return std::nullopt;
    long magnitude = 0;
    for (size_t i = begin; i < end; ++i) {
        // isdigit is undefined for negative values, which a plain char can hold for UTF-8 bytes,
        // hence the cast.
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
        magnitude = magnitude * 10 + (text[i] - '0');
        // Stops growing long before a long could overflow.
        if (magnitude > kValueEntryMax + 1) return std::nullopt;
    }
    const long value = negative ? -magnitude : magnitude;
    if (value < kValueEntryMin || value > kValueEntryMax) return std::nullopt;
    // -1 gives FFFF and -32768 gives 8000, the same bits as 65535 and 32768.
    return static_cast<uint16_t>(value & 0xFFFF);
}

}  // namespace zevido
