#include "link/frame_path.h"

#include <cstring>

#include "link/exchange.h"
#include "link/frame_route.h"
#include "link/link_context.h"

namespace zevido {

void FramePath::OnRxChar(unsigned char byte) {
    if (!GateOpen() || m_draining) {
        m_waiting.push_back(byte);
        return;
    }
    Deliver(byte);
}

void FramePath::OpenGate() {
    if (m_closed > 0) --m_closed;
    if (m_closed > 0 || m_draining) return;
    // A delivery may close the gate again (a second fault event): stop then,
    // and let that box's close resume the rest.
    m_draining = true;
    while (GateOpen() && !m_waiting.empty()) {
        unsigned char byte = m_waiting.front();
        m_waiting.pop_front();
        Deliver(byte);
    }
    m_draining = false;
}

void FramePath::Deliver(unsigned char byte) {
    if (m_assembler.Feed(byte)) HandleFrame();
}

void FramePath::HandleFrame() {
    m_link.RxFrame.CopyFrom(m_assembler.Frame());
    if (m_link.Traffic.Listening()) {
        const char* frame = m_assembler.Frame();
        m_link.Traffic.Observe(TrafficDirection::Assembled, frame, std::strlen(frame));
    }
    const FrameDecision decision = RouteFrame(m_link.RxFrame);
    if (decision.route == FrameRoute::Drop) return;
    if (decision.route == FrameRoute::Reply) {
        if (m_onReply) m_onReply();
        return;
    }
    // The gate stays closed until the acknowledgement is out, so that a second
    // event that came while the box was open is shown, and acknowledged,
    // after the first. What came meanwhile is kept from the write's purge.
    const QString code = QString::fromLatin1(decision.faultCode.c_str());
    GateScope gate(*this);
    if (m_onFault) m_onFault(code);
    for (char c : m_link.Port.TakePending()) m_waiting.push_back(static_cast<unsigned char>(c));
    PostRequest(m_link, Request::Plain('F', '6'));
}

}  // namespace zevido
