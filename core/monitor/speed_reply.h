#pragma once
// The 'A','8' speed reply: positions 5-8 hold the car speed as a signed
// 16-bit number of mm/s, low byte's pair first (negative when the car goes
// down). A reply without those four hex digits in its data is not decoded.

#include <optional>

#include "core/wire/verified_reply.h"

namespace zevido {

// Speed in m/s (-32.768 .. 32.767) from a NUL-terminated reply text (STX at
// 0); none when characters 3-4 are not 'A','8' or the field is missing.
std::optional<double> DecodeSpeedReply(const VerifiedReply& reply);

}  // namespace zevido
