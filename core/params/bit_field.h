#pragma once
// The sixteen flags of a bit-field parameter and its `ValueText`: the low
// byte's two digits first, then the high byte's, each high digit first. Flag
// k is bit k: flags 0-7 come from the first pair, 8-15 from the second.

#include <array>
#include <string>

namespace zevido {

using BitFlags = std::array<bool, 16>;

// Flags of a `ValueText` as the controller sent it (either case). A pair
// that is cut short or not hex reads as its leading digits, as the hex
// decoders read it.
BitFlags DecodeBitField(const std::string& valueText);

// The `ValueText` of the flags, upper case, low byte's pair first.
std::string EncodeBitField(const BitFlags& flags);

}  // namespace zevido
