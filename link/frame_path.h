#pragma once
// The path of every received byte outside a waiting exchange: the frame
// assembly, the fault event and the hand-over of replies to the current page.
//
// A delivery gate keeps re-entrancy out: while a modal box runs its own event
// loop (the fault event box, any message shown mid-operation) the gate is
// closed and bytes wait in order; they are delivered when it opens again.
//
// A fault event that comes while an exchange owns the line (in place of a
// reply, or among the bytes a write would discard) is held and shown, and
// acknowledged, once the link is idle: the controller repeats an event until
// it is acknowledged, and an engineer must see every one.
//
// An observer (the recorder) sees every verified frame as it arrives, before
// the gate: it shows nothing and runs nothing, and must not stop while a
// fault box waits for the morning.

#include <QByteArray>
#include <QString>
#include <deque>
#include <functional>
#include <string>

#include "core/wire/frame_assembler.h"
#include "core/wire/verified_reply.h"

namespace zevido {

class Link;

class FrameObserver {
public:
    virtual ~FrameObserver() = default;
    // A verified frame off the line (also while the gate is closed), or one
    // an exchange read in place of its reply. True takes it: nobody else
    // gets it (it answers the observer's own request). A fault event goes on
    // to its box whatever the answer.
    virtual bool OnFrame(const VerifiedReply& frame) = 0;
};

class FramePath {
public:
    explicit FramePath(Link& link) : m_link(link) {}

    // Called with each verified reply (`WM_REPLY_READY` to the current page).
    using ReplyHandler = std::function<void(const VerifiedReply& reply)>;
    void SetReplyHandler(ReplyHandler handler) { m_onReply = std::move(handler); }
    // Shows "故障码: %c%c" with the code and returns once the user closed it.
    void SetFaultHandler(std::function<void(const QString& code)> handler) {
        m_onFault = std::move(handler);
    }

    // One observer at a time; null for none.
    void SetObserver(FrameObserver* observer) { m_observer = observer; }

    // WM_RX_CHAR.
    void OnRxChar(unsigned char byte);

    // True when `frame`, read by an exchange, is a fault event: it is held
    // and shown once the link is idle. The observer sees it, event or not.
    bool HoldIfFaultEvent(const VerifiedReply& frame);
    // Holds the fault events among bytes taken off the port unread (and
    // lets the observer see each frame among them). A frame the bytes end in
    // the middle of (an event whose start had come when the next request
    // went out) stays open for CompleteHeldFrame.
    void HoldFaultEventsIn(const QByteArray& bytes);
    // The rest of that frame, read by an exchange in place of its reply:
    // true when it closed a fault event, which is then held.
    bool CompleteHeldFrame(const char* text, size_t length);

    // Gate: nested closes need as many opens. Opening the last one delivers
    // the frames that waited, in order.
    void CloseGate() { ++m_closed; }
    void OpenGate();
    bool GateOpen() const { return m_closed == 0; }

private:
    void TakeFrame();
    void Deliver(const VerifiedReply& frame);
    // The box, then the acknowledgement; the gate stays closed meanwhile.
    void ShowFaultEvent(const std::string& code);
    void ShowHeldEvents();
    // One byte of the frames an exchange took off the port; true when it
    // closed a fault event.
    bool FeedHeld(unsigned char byte);

    Link& m_link;
    FrameAssembler m_assembler;
    FrameAssembler m_heldAssembler;  // the frames an exchange took off the port
    ReplyHandler m_onReply;
    std::function<void(const QString&)> m_onFault;
    FrameObserver* m_observer = nullptr;
    std::deque<std::string> m_heldEvents;
    std::deque<VerifiedReply> m_waiting;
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
