#pragma once
// The replies to the data pages' actions, which carry a status character:
// 'F' for done.

#include <cstddef>

#include "core/wire/verified_reply.h"

namespace zevido {

// True when the reply echoes `cls`, `cmd` and its data holds `status` at `pos`.
bool EchoWithStatus(const VerifiedReply& reply, char cls, char cmd, size_t pos, char status);

// Shaft learning started: 'F','4' with 'F' at 5.
bool LearningStarted(const VerifiedReply& reply);
// Fault records cleared: 'F','R' with 'F' at 5 on board type 1, at 6 on the
// others.
bool FaultResetDone(const VerifiedReply& reply, int boardType);
// Telephone number taken: 'F','2' with 'F' at 5.
bool TelephoneTaken(const VerifiedReply& reply);

}  // namespace zevido
