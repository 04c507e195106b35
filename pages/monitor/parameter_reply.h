#pragma once
// The 'A','5' parameter read reply as the live pages accept it: echoed
// 'A','5' at 3-4, the parameter number at 5-6 (not checked), the value at
// 7-10 as four hex digits, low byte's pair first. The checksum is not
// tested, but the reply must end in ETX and the value digits must lie before
// the checksum: a reply cut short by the read count is refused, since its
// last characters might be checksum digits read as the value.

#include <cstdint>
#include <optional>

namespace zevido {

// The parameter value from a NUL-terminated reply text (STX at 0); none when
// characters 3-4 are not 'A','5' or the value field is missing.
std::optional<uint16_t> DecodeParameterReply(const char* reply);

}  // namespace zevido
