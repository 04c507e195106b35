/*
 * Holds the page's state and its count of missed polls. Activate opens a visit, StartDone or
 * StartFailed settles it, and then PollSent and ReplyArrived move it between Live and Stale.
 * NextTick and TickMs only read the state.
 */
#include "ui/link_recovery.h"

namespace zevido {

void LinkRecovery::Activate() {
    m_state = State::Starting;
    m_missed = 0;
}

void LinkRecovery::StartDone() {
    m_state = State::Live;
    m_missed = 0;
}

void LinkRecovery::StartFailed() {
    m_state = State::Silent;
}

void LinkRecovery::Deactivate(bool lineClosed) {
    // Silent is kept, since a Stale page would poll instead of listen.
    if (lineClosed && m_state != State::Silent) m_state = State::Stale;
}

LinkRecovery::Tick LinkRecovery::NextTick() const {
    switch (m_state) {
        case State::Starting:
            return Tick::Start;
        case State::Silent:
            return Tick::Listen;
        case State::Live:
        case State::Stale:
            break;
    }
    return Tick::Poll;
}

int LinkRecovery::TickMs(int pollMs) const {
    return m_state == State::Silent ? kListenMs : pollMs;
}

void LinkRecovery::PollSent(bool written) {
    if (m_state != State::Live) return;
    // The count restarts with each reply, so the sixth poll in a row without one makes the page
    // Stale.
    if (!written || ++m_missed > kMissedPolls) m_state = State::Stale;
}

bool LinkRecovery::ReplyArrived() {
    switch (m_state) {
        case State::Silent:
            m_state = State::Starting;
            return true;
        case State::Stale:
        case State::Live:
            m_state = State::Live;
            m_missed = 0;
            return false;
        case State::Starting:
            break;
    }
    return false;
}

}  // namespace zevido
