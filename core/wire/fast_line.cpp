/*
 * Tells whether received text already contains a complete frame with a good checksum, so that
 * waiting can stop.
 */
#include "core/wire/fast_line.h"

#include <cstring>
#include <string>

#include "core/wire/frame_buffer.h"

namespace zevido {

bool HoldsWholeFrame(const char* text, size_t count) {
    const char* stx = static_cast<const char*>(std::memchr(text, STX, count));
    if (!stx) return false;
    const size_t start = static_cast<size_t>(stx - text);
    // The search starts at the STX, so an ETX left over from earlier bytes is not taken.
    const char* etx = static_cast<const char*>(std::memchr(stx, ETX, count - start));
    if (!etx) return false;
    const size_t length = static_cast<size_t>(etx - stx) + 1;
    if (length >= CFrameBuffer::kCapacity) return false;
    CFrameBuffer frame;
    // The copy ends at the ETX, which keeps later bytes out of the check.
    std::string copy(stx, length);
    frame.CopyFrom(copy.c_str());
    return frame.CheckFrame();
}

}  // namespace zevido
