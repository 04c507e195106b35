#include "core/wire/fast_line.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/wire/frame_buffer.h"

namespace zevido {

int64_t FastLineGuardUs(int baud) {
    constexpr int64_t kMinimumUs = 2000;
    if (baud <= 0) return kMinimumUs;
    // 3.5 characters of 10 bits each: 35 bit times.
    const int64_t guard = (35 * INT64_C(1000000) + baud - 1) / baud;
    return std::max(guard, kMinimumUs);
}

bool HoldsWholeFrame(const char* text, size_t count) {
    const char* stx = static_cast<const char*>(std::memchr(text, STX, count));
    if (!stx) return false;
    const size_t start = static_cast<size_t>(stx - text);
    const char* etx = static_cast<const char*>(std::memchr(stx, ETX, count - start));
    if (!etx) return false;
    const size_t length = static_cast<size_t>(etx - stx) + 1;
    if (length >= CFrameBuffer::kCapacity) return false;
    CFrameBuffer frame;
    std::string copy(stx, length);
    frame.CopyFrom(copy.c_str());
    return frame.CheckFrame();
}

}  // namespace zevido
