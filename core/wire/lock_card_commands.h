#pragma once
// Requests of the floor lock and IC card editors and the tests their replies
// pass: the period of one floor ('A','C'), its write ('F','C'), and the card
// authorisation ('F','D').

#include <cstddef>
#include <string>

#include "core/wire/request.h"
#include "core/wire/verified_reply.h"

namespace zevido {

// 'A','C' with the floor's low 8 bits.
Request LockPeriodReadRequest(int floor);
// 'F','C' with the ten digits of a period write (EncodeLockPeriodWrite).
Request LockPeriodWriteRequest(const std::string& digits);
// The write took: 'F','C' echoed, 'F' at position 5.
bool LockPeriodWriteAccepted(const VerifiedReply& reply);

// 'F','D': the card number's low 16 bits, low byte first, then 'F' (valid) or
// '0' (invalid) in the place of the special code, which this frame lacks.
Request CardWriteRequest(long card, bool valid);
// 'F','D' echoed and 'F' at position 5.
bool CardWriteAccepted(const VerifiedReply& reply);

}  // namespace zevido
