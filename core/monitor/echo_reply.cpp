/*
 * Judges the replies to actions by their echoed class and command and one status character; the
 * three named checks differ only in what they pass to EchoWithStatus.
 */
#include "core/monitor/echo_reply.h"

namespace zevido {

bool EchoWithStatus(const VerifiedReply& reply, char cls, char cmd, size_t pos, char status) {
    return reply.Echoes(cls, cmd) && reply.Data().CharAt(pos) == status;
}

bool LearningStarted(const VerifiedReply& reply) {
    return EchoWithStatus(reply, 'F', '4', 5, 'F');
}

bool FaultResetDone(const VerifiedReply& reply, int boardType) {
    return EchoWithStatus(reply, 'F', 'R', boardType == 1 ? 5 : 6, 'F');
}

bool TelephoneTaken(const VerifiedReply& reply) {
    return EchoWithStatus(reply, 'F', '2', 5, 'F');
}

}  // namespace zevido
