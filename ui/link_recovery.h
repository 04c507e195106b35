#pragma once
// How a page that talks to the controller comes back by itself when the
// controller is silent or confused (wrong special code, wrong baud, cable
// out). The page drives it from its timer 1 and its replies; this rule says
// what the page does next and what it shows.
//
//   Activate -> Starting --start done--> Live <-----------+
//                  |                      |               | a reply
//             start failed      more than kMissedPolls    |
//                  v            polls without a reply,    |
//               Silent          a poll that could not  -> Stale
//                  |            go out, or the line
//   a reply to a listening      stopped under the page
//   request: start again
//                  v
//               Starting
//
// Silent and Stale show the in-place notice and grey the live values. A
// Silent page sends one asynchronous listening request every kListenMs
// instead of running its start again: nothing waits, so the window takes
// input, and the first answer starts the page again. A Stale page keeps
// polling; its first reply brings the values back. No state opens a box.

namespace zevido {

class LinkRecovery {
public:
    enum class State { Starting, Live, Silent, Stale };
    // What the page's next tick does.
    enum class Tick { Start, Poll, Listen };

    // Interval of the listening request of a Silent page.
    static constexpr int kListenMs = 2000;
    // Polls in a row without a reply that a Live page lets pass.
    static constexpr int kMissedPolls = 5;

    State GetState() const { return m_state; }

    // The page became current: it (re)starts.
    void Activate();
    // The start (board type, probe, whatever the page needs) was answered.
    void StartDone();
    // A step of the start went unanswered.
    void StartFailed();
    // The page stopped; `lineClosed` when the line went away under it, so
    // that what it shows is no longer true.
    void Deactivate(bool lineClosed);

    Tick NextTick() const;
    // The interval until the next tick for a page that polls every `pollMs`.
    int TickMs(int pollMs) const;

    // A poll was sent; `written` is false when it could not go out (the
    // line is closed).
    void PollSent(bool written);
    // A reply the page accepted arrived. True when the page must run its
    // start again (it was Silent: the controller answers now).
    bool ReplyArrived();

    // Silent or Stale: the notice is shown and the values are greyed.
    bool ShowsNotice() const { return m_state == State::Silent || m_state == State::Stale; }

private:
    State m_state = State::Starting;
    int m_missed = 0;
};

}  // namespace zevido
