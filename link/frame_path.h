#pragma once
// The path of every received byte outside a waiting exchange: the frame
// assembly, the fault event and the hand-over of replies to the current page.
//
// A delivery gate keeps re-entrancy out: while a modal box runs its own event
// loop (the fault event box, any message shown mid-operation) the gate is
// closed and bytes wait in order; they are delivered when it opens again.

#include <QString>
#include <deque>
#include <functional>

#include "link/frame_assembler.h"

namespace zevido {

class Link;

class FramePath {
public:
    explicit FramePath(Link& link) : m_link(link) {}

    // Called with the reply in `RxFrame` (`WM_REPLY_READY` to the current page).
    void SetReplyHandler(std::function<void()> handler) { m_onReply = std::move(handler); }
    // Shows "故障码: %c%c" with the code and returns once the user closed it.
    void SetFaultHandler(std::function<void(const QString& code)> handler) {
        m_onFault = std::move(handler);
    }

    // WM_RX_CHAR.
    void OnRxChar(unsigned char byte);

    // Gate: nested closes need as many opens. Opening the last one delivers
    // what waited, in order.
    void CloseGate() { ++m_closed; }
    void OpenGate();
    bool GateOpen() const { return m_closed == 0; }

private:
    void Deliver(unsigned char byte);
    void HandleFrame();

    Link& m_link;
    FrameAssembler m_assembler;
    std::function<void()> m_onReply;
    std::function<void(const QString&)> m_onFault;
    std::deque<unsigned char> m_waiting;
    int m_closed = 0;
    bool m_draining = false;
};

// Closes the gate for its lifetime.
class GateScope {
public:
    explicit GateScope(FramePath& path) : m_path(path) { m_path.CloseGate(); }
    ~GateScope() { m_path.OpenGate(); }
    GateScope(const GateScope&) = delete;
    GateScope& operator=(const GateScope&) = delete;

private:
    FramePath& m_path;
};

}  // namespace zevido
