#pragma once
// Where a frame closed by the assembler goes: to the current page as a reply,
// to the fault event box with its code, or nowhere.
//
// Replies go on whatever their checksum: each page checks what it expects.
// A fault event is different: it opens a box and is acknowledged with
// 'F','6', and a fake alarm sends an engineer looking for a fault that is not
// there. So an 'E' frame counts only when its checksum holds and its code
// (positions 14 and 15) lies before the checksum digits; line noise of class
// 'E' is dropped, and a real event comes again since it is not acknowledged.

#include <string>

#include "link/frame_buffer.h"

namespace zevido {

enum class FrameRoute { Reply, FaultEvent, Drop };

struct FrameDecision {
    FrameRoute route = FrameRoute::Drop;
    // The two characters of the fault code; empty unless route is FaultEvent.
    std::string faultCode;
};

// `frame` as the assembler closed it: STX, its characters, ETX last. A text
// that ends before its class character (cut by a NUL from the line, or ETX
// at position 3) is dropped: no page can take it for its reply.
FrameDecision RouteFrame(const CFrameBuffer& frame);

}  // namespace zevido
