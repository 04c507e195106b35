#include "link/frame_path.h"

#include <cstring>

#include "link/exchange.h"
#include "core/wire/frame_route.h"
#include "link/link_context.h"

namespace zevido {

void FramePath::OnRxChar(unsigned char byte) {
    // The rest of an event whose start a post's purge took comes this way:
    // it completes the held frame. A new frame's start ends that hope.
    if (m_heldAssembler.IsOpen()) {
        if (byte != static_cast<unsigned char>(STX)) {
            FeedHeld(byte);
            return;
        }
        m_heldAssembler = FrameAssembler();
    }
    if (m_assembler.Feed(byte)) TakeFrame();
}

void FramePath::OpenGate() {
    if (m_closed > 0) --m_closed;
    if (m_closed > 0 || m_draining) return;
    // A delivery may close the gate again (a second fault event): stop then,
    // and let that box's close resume the rest.
    m_draining = true;
    while (GateOpen() && !m_waiting.empty()) {
        const VerifiedReply frame = std::move(m_waiting.front());
        m_waiting.pop_front();
        Deliver(frame);
    }
    m_draining = false;
}

void FramePath::TakeFrame() {
    const char* text = m_assembler.Frame();
    const size_t length = std::strlen(text);
    if (m_link.Traffic.Listening()) {
        m_link.Traffic.Observe(TrafficDirection::Assembled, text, length);
    }
    std::optional<VerifiedReply> frame = VerifiedReply::Of(text, length);
    if (!frame) return;
    if (m_observer && m_observer->OnFrame(*frame) &&
        RouteFrame(*frame).route != FrameRoute::FaultEvent)
        return;
    if (!GateOpen() || m_draining) {
        m_waiting.push_back(std::move(*frame));
        return;
    }
    Deliver(*frame);
}

void FramePath::Deliver(const VerifiedReply& frame) {
    const FrameDecision decision = RouteFrame(frame);
    if (decision.route == FrameRoute::Drop) return;
    if (decision.route == FrameRoute::Reply) {
        if (m_onReply) m_onReply(frame);
        return;
    }
    ShowFaultEvent(decision.faultCode);
}

void FramePath::ShowFaultEvent(const std::string& code) {
    // The gate stays closed until the acknowledgement is out, so that a second
    // event that came while the box was open is shown, and acknowledged,
    // after the first. What came meanwhile is kept from the write's purge.
    GateScope gate(*this);
    if (m_onFault) m_onFault(QString::fromLatin1(code.c_str()));
    // The gate is closed: what they make waits.
    for (char c : m_link.Port.TakePending()) OnRxChar(static_cast<unsigned char>(c));
    PostRequest(m_link, Request::Plain('F', '6'));
}

bool FramePath::HoldIfFaultEvent(const VerifiedReply& frame) {
    if (m_observer) m_observer->OnFrame(frame);
    const FrameDecision decision = RouteFrame(frame);
    if (decision.route != FrameRoute::FaultEvent) return false;
    m_heldEvents.push_back(decision.faultCode);
    if (m_heldEvents.size() == 1) {
        WhenLinkIdle(m_link, &m_link.Port, [this] { ShowHeldEvents(); });
    }
    return true;
}

void FramePath::HoldFaultEventsIn(const QByteArray& bytes) {
    // A frame the bytes begin in the middle of is not whole and not taken.
    for (char c : bytes) FeedHeld(static_cast<unsigned char>(c));
}

bool FramePath::CompleteHeldFrame(const char* text, size_t length) {
    if (!m_heldAssembler.IsOpen()) return false;
    bool held = false;
    for (size_t i = 0; i < length; ++i) held |= FeedHeld(static_cast<unsigned char>(text[i]));
    return held;
}

bool FramePath::FeedHeld(unsigned char byte) {
    if (!m_heldAssembler.Feed(byte)) return false;
    const char* text = m_heldAssembler.Frame();
    const std::optional<VerifiedReply> frame = VerifiedReply::Of(text, std::strlen(text));
    return frame && HoldIfFaultEvent(*frame);
}

void FramePath::ShowHeldEvents() {
    while (!m_heldEvents.empty()) {
        // Each box runs the event loop; an exchange may not start meanwhile
        // (input waits), but a tick may post the next poll after the box.
        if (m_link.Port.CommBusy.load() != 0 || !GateOpen()) {
            WhenLinkIdle(m_link, &m_link.Port, [this] { ShowHeldEvents(); });
            return;
        }
        const std::string code = m_heldEvents.front();
        m_heldEvents.pop_front();
        ShowFaultEvent(code);
    }
}

}  // namespace zevido
