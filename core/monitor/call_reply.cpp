/*
 * Turns a call reply into three sets of floors, one bit a floor, with the group size taken from
 * the board type; one unreadable group drops the whole reply.
 */
#include "core/monitor/call_reply.h"

#include "core/wire/reply_data.h"

namespace zevido {

namespace {
constexpr size_t kFirstGroupPos = 5;

// Reads `bytes` call bytes from pos into a set, byte 0 as floors 1-8.
bool ReadGroup(const ReplyData& data, size_t pos, int bytes, uint64_t* set) {
    uint64_t bits = 0;
    for (int k = 0; k < bytes; ++k) {
        uint8_t b = 0;
        if (!data.ByteAt(pos + 2 * static_cast<size_t>(k), &b)) return false;
        // Widened before the shift, since byte 7 moves by 56 bits, more than an int holds. Byte 1
        // with the value 0x04 sets bit 10, which is floor 11.
        bits |= static_cast<uint64_t>(b) << (8 * k);
    }
    *set = bits;
    return true;
}
}  // namespace

int CallCapacity(int boardType) {
    return boardType == 1 ? 64 : 48;
}

std::optional<CallSets> DecodeCallReply(const VerifiedReply& verified, int boardType) {
    const char* reply = verified.Text();
    std::optional<ReplyData> data = ReplyData::Of(reply, 'A', '3');
    if (!data) return std::nullopt;
    CallSets calls;
    calls.capacity = CallCapacity(boardType);
    const int bytes = calls.capacity / 8;
    // Two hex characters a byte: the groups start at 5, 17 and 29 with 6 bytes each, and at 5, 21
    // and 37 with 8.
    const size_t groupChars = 2 * static_cast<size_t>(bytes);
    if (!ReadGroup(*data, kFirstGroupPos, bytes, &calls.car) ||
        !ReadGroup(*data, kFirstGroupPos + groupChars, bytes, &calls.up) ||
        !ReadGroup(*data, kFirstGroupPos + 2 * groupChars, bytes, &calls.down)) {
        return std::nullopt;
    }
    return calls;
}

}  // namespace zevido
