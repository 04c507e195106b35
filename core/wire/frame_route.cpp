/*
 * Passes a frame of a class other than 'E' on as a reply, and drops an 'E' frame unless both code
 * characters are present.
 */
#include "core/wire/frame_route.h"

namespace zevido {

namespace {
constexpr size_t kCodePos = 14;
}  // namespace

FrameDecision RouteFrame(const VerifiedReply& frame) {
    if (frame.Class() != 'E') return {FrameRoute::Reply, {}};
    const ReplyData data = frame.Data();
    const std::optional<char> high = data.CharAt(kCodePos);
    const std::optional<char> low = data.CharAt(kCodePos + 1);
    if (!high || !low) return {};
    return {FrameRoute::FaultEvent, std::string{*high, *low}};
}

}  // namespace zevido
