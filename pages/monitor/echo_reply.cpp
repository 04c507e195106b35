/*
 * Compares single characters of a reply at fixed positions; the named tests build on
 * EchoWithStatus, and that on EchoIs, which also refuses null.
 */
#include "pages/monitor/echo_reply.h"

#include <cstring>

namespace zevido {

namespace {
constexpr size_t kCmdPos = 4;
}  // namespace

bool EchoIs(const char* reply, char cls, char cmd) {
    // Looks at no more than 5 characters; position 4 counts only when no NUL stands in 0 to 4.
    return reply && strnlen(reply, kCmdPos + 1) > kCmdPos && reply[3] == cls &&
           reply[kCmdPos] == cmd;
}

bool EchoWithStatus(const char* reply, char cls, char cmd, size_t pos, char status) {
    return EchoIs(reply, cls, cmd) && strnlen(reply, pos + 1) > pos && reply[pos] == status;
}

bool LearningStarted(const char* reply) {
    return EchoWithStatus(reply, 'F', '4', 5, 'F');
}

bool FaultResetDone(const char* reply, int boardType) {
    return EchoWithStatus(reply, 'F', 'R', boardType == 1 ? 5 : 6, 'F');
}

bool TelephoneTaken(const char* reply) {
    return EchoWithStatus(reply, 'F', '2', 5, 'F');
}

}  // namespace zevido
