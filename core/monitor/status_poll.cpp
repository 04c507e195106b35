/*
 * Steps the index through 1, 2, 0 and maps it to commands.
 */
#include "core/monitor/status_poll.h"

namespace zevido {

char NextStatusPoll(int* pollIndex) {
    *pollIndex = (*pollIndex + 1) % 3;
    if (*pollIndex == 1) return '3';
    if (*pollIndex == 2) return '8';
    return '0';
}

}  // namespace zevido
