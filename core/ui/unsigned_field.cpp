/*
 * Parses the leading number of a dialog field; text after the digits is ignored, so "12ab" gives
 * 12.
 */
#include "core/ui/unsigned_field.h"

#include <cctype>

namespace zevido {

std::optional<unsigned long long> ParseUnsignedField(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    unsigned long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        // Further digits are dropped once the value has twelve significant ones, so a long entry
        // stays large instead of wrapping round to a small number.
        if (value < 100000000000ULL) value = value * 10 + static_cast<unsigned>(text[i] - '0');
    }
    if (negative && value != 0) return ~0ULL - value + 1;
    return value;
}

}  // namespace zevido
