#pragma once
// The pauses some operations make between their tries (after a write that
// was not acknowledged, before a floor lock period is written again, before
// an IC card write). A pause sends nothing and leaves `CommBusy` as it is.

namespace zevido {

class Link;

void PauseLink(Link& link, int ms);

// Every wait of an exchange (settle, pause, the polled read) runs the event
// loop with user input held back: the window paints and timers tick, but no
// click or key is handled until the wait ends (they are delivered then), so
// that no second operation starts inside the first. What else runs meanwhile
// keeps three rules: no asynchronous request while `CommBusy` is 1 (PostRequest
// refuses, page ticks are skipped), input reaches only a progress dialog, and a
// timer or queued call that would start an operation waits until the link is
// idle again (WhenLinkIdle in link_context.h).
void WaitWithoutInput(int ms);

}  // namespace zevido
