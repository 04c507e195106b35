/*
 * Builds the floor lock and card requests and judges the write replies, which need both the echoed
 * command and the 'F' behind it.
 */
#include "core/wire/lock_card_commands.h"

#include <cstdint>

namespace zevido {

Request LockPeriodReadRequest(int floor) {
    // Floor 257 would go out as 1.
    return Request::WithByte('A', 'C', static_cast<uint8_t>(floor & 0xFF));
}

Request LockPeriodWriteRequest(const std::string& digits) {
    return Request::WithText('F', 'C', digits);
}

bool LockPeriodWriteAccepted(const VerifiedReply& reply) {
    // A reply too short to hold position 5 counts as not accepted.
    return reply.Echoes('F', 'C') && reply.Data().CharAt(5) == 'F';
}

Request CardWriteRequest(long card, bool valid) {
    // Only the low 16 bits go on the wire: 65541 is card 5, -1 is 65535.
    const auto word = static_cast<uint16_t>(static_cast<unsigned long>(card) & 0xFFFFu);
    return Request::WithWordChar('F', 'D', word, valid ? 'F' : '0');
}

bool CardWriteAccepted(const VerifiedReply& reply) {
    return reply.Echoes('F', 'D') && reply.Data().CharAt(5) == 'F';
}

}  // namespace zevido
