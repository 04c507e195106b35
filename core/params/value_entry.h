#pragma once
// What the value editor accepts.
//
// A parameter write carries 16 bits; a typed number outside what 16 bits can
// hold, signed or unsigned, would otherwise reach the controller as some other
// number, so the editor takes only a whole decimal number in -32768..65535.
// Negative numbers travel as their 16-bit pattern: some parameters use FFFF,
// and "-1" is how engineers type it.

#include <cstdint>
#include <optional>
#include <string>

namespace zevido {

inline constexpr long kValueEntryMin = -32768;
inline constexpr long kValueEntryMax = 65535;

// The 16 bits to write for `text`: blanks around it are ignored, then an
// optional sign and decimal digits, nothing else. None for an empty text,
// trailing characters ("12abc"), or a number outside -32768..65535.
std::optional<uint16_t> ParseValueEntry(const std::string& text);

}  // namespace zevido
