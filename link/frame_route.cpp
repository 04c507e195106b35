#include "link/frame_route.h"

#include <cstring>

namespace zevido {

namespace {

constexpr size_t kClassPos = 3;
constexpr size_t kCodePos = 14;
// STX, the characters up to and with the code, two checksum digits, ETX.
constexpr size_t kShortestEvent = kCodePos + 2 + 3;

}  // namespace

FrameDecision RouteFrame(const CFrameBuffer& frame) {
    const size_t length = frame.Length();
    // The class character must come before the frame's own end.
    if (length <= kClassPos || frame.ClassChar() == ETX) return {};
    if (frame.ClassChar() != 'E') return {FrameRoute::Reply, {}};
    // The first ETX ends the frame; the code must lie before its checksum.
    const char* text = frame.Buffer();
    const void* end = memchr(text, ETX, length);
    if (end == nullptr) return {};
    const size_t frameLength = static_cast<const char*>(end) - text + 1;
    if (frameLength < kShortestEvent || !frame.CheckFrame()) return {};
    return {FrameRoute::FaultEvent, std::string(text + kCodePos, 2)};
}

}  // namespace zevido
