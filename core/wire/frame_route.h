#pragma once
// Where a frame closed by the assembler goes: to the current page as a reply,
// to the fault event box with its code, or nowhere.
//
// Only a verified frame is routed at all: line noise, a cut frame or one
// whose checksum fails reaches no page (a noise frame would otherwise light
// lamps or count runs). A fault event opens a box and is acknowledged with
// 'F','6', and a fake alarm sends an engineer looking for a fault that is
// not there, so an 'E' frame counts only when its code (positions 14 and 15)
// lies before the checksum digits; a real event that was dropped comes
// again, since it is not acknowledged.

#include <string>

#include "core/wire/verified_reply.h"

namespace zevido {

enum class FrameRoute { Reply, FaultEvent, Drop };

struct FrameDecision {
    FrameRoute route = FrameRoute::Drop;
    // The two characters of the fault code; empty unless route is FaultEvent.
    std::string faultCode;
};

FrameDecision RouteFrame(const VerifiedReply& frame);

}  // namespace zevido
