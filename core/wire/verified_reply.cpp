#include "core/wire/verified_reply.h"

#include <cstring>

#include "core/wire/frame_buffer.h"
#include "core/wire/hex_codec.h"

namespace zevido {

std::optional<VerifiedReply> VerifiedReply::Of(const char* text, size_t length) {
    if (!text) return std::nullopt;
    // The first ETX with an STX before it (since the ETX before it) closes
    // the frame: the tail of a late earlier reply does not hide this one.
    const char* end = text + length;
    const char* stx = nullptr;
    const char* etx = nullptr;
    for (const char* p = text; p < end && !etx; ++p) {
        if (*p == STX) stx = p;
        if (*p == ETX && stx) etx = p;
    }
    if (!etx) return std::nullopt;
    const size_t frameLength = static_cast<size_t>(etx - stx) + 1;
    // A NUL inside would end the text early for its readers.
    if (frameLength < kFrameOverhead || frameLength >= CFrameBuffer::kCapacity ||
        std::memchr(stx, '\0', frameLength)) {
        return std::nullopt;
    }
    unsigned sum = 0;
    for (const char* p = stx + 1; p < etx - 2; ++p) sum += static_cast<unsigned char>(*p);
    char digits[2];
    ByteToHex(static_cast<uint8_t>(sum), digits);
    if (etx[-2] != digits[0] || etx[-1] != digits[1]) return std::nullopt;
    // Exactly the frame and its NUL: a read past them is a read out of the block.
    std::vector<char> frame(frameLength + 1, '\0');
    std::memcpy(frame.data(), stx, frameLength);
    return VerifiedReply(std::move(frame));
}

ReplyData VerifiedReply::Data() const {
    // A verified frame always has its ETX, so this never fails.
    return *ReplyData::Of(Text(), Class(), Command());
}

}  // namespace zevido
