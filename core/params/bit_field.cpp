/*
 * Converts between sixteen flags and four hex digits, one byte per pair, with the low byte's pair
 * first in both directions.
 */
#include "core/params/bit_field.h"

#include "core/wire/hex_codec.h"

namespace zevido {

namespace {
// The zeroed third character keeps the pair terminated, and a short text leaves the rest zero.
unsigned PairAt(const std::string& text, size_t pos) {
    char pair[3] = {0, 0, 0};
    for (size_t i = 0; i < 2 && pos + i < text.size(); ++i) pair[i] = text[pos + i];
    return HexToByte(pair);
}
}  // namespace

BitFlags DecodeBitField(const std::string& valueText) {
    const unsigned low = PairAt(valueText, 0);
    const unsigned high = PairAt(valueText, 2);
    BitFlags flags{};
    for (int k = 0; k < 8; ++k) {
        // "0180" sets flag 0 from 0x01 and flag 15 from 0x80.
        flags[k] = (low >> k) & 1u;
        flags[8 + k] = (high >> k) & 1u;
    }
    return flags;
}

std::string EncodeBitField(const BitFlags& flags) {
    unsigned low = 0;
    unsigned high = 0;
    for (int k = 0; k < 8; ++k) {
        if (flags[k]) low |= 1u << k;
        if (flags[8 + k]) high |= 1u << k;
    }
    return ByteToHex(static_cast<uint8_t>(low)) + ByteToHex(static_cast<uint8_t>(high));
}

}  // namespace zevido
