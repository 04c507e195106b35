// The recovery rule of pages that talk to the controller, event by event.

#include "ui/link_recovery.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zevido {
namespace {

using State = LinkRecovery::State;
using Tick = LinkRecovery::Tick;

// Events: a activate, d start done, f start failed, p poll sent, x poll not
// written (line closed), r reply, l deactivated with the line gone, o
// deactivated with the line open.
struct Case {
    const char* name;
    const char* events;
    State state;
    Tick tick;
    bool notice;
    bool lastReplyRestarts;  // the last 'r' asked for a new start
};

void Apply(LinkRecovery& recovery, char event, bool* restarts) {
    switch (event) {
        case 'a': recovery.Activate(); break;
        case 'd': recovery.StartDone(); break;
        case 'f': recovery.StartFailed(); break;
        case 'p': recovery.PollSent(true); break;
        case 'x': recovery.PollSent(false); break;
        case 'r': *restarts = recovery.ReplyArrived(); break;
        case 'l': recovery.Deactivate(true); break;
        case 'o': recovery.Deactivate(false); break;
        default: FAIL() << "event " << event;
    }
}

TEST(LinkRecovery, EventsLeadToTheStateTheTickAndTheNotice) {
    const std::string fivePolls(LinkRecovery::kMissedPolls, 'p');
    const std::string tooMany = fivePolls + "p";
    const Case cases[] = {
        {"Starting", "a", State::Starting, Tick::Start, false, false},
        {"StartAnswered", "ad", State::Live, Tick::Poll, false, false},
        {"StartUnanswered", "af", State::Silent, Tick::Listen, true, false},
        {"ListeningAnswered", "afr", State::Starting, Tick::Start, false, true},
        {"SecondStartAnswered", "afrd", State::Live, Tick::Poll, false, true},
        {"PollsWithReplies", "adprprpr", State::Live, Tick::Poll, false, false},
        {"ClosedLineAtOnce", "adx", State::Stale, Tick::Poll, true, false},
        {"LineGoneUnderThePage", "adl", State::Stale, Tick::Poll, true, false},
        {"TabLeftWithTheLineOpen", "ado", State::Live, Tick::Poll, false, false},
        {"SilentStaysSilentWhenLeft", "afl", State::Silent, Tick::Listen, true, false},
        {"StaleBackWithAReply", "adxr", State::Live, Tick::Poll, false, false},
        {"StaleKeepsPolling", "adxpp", State::Stale, Tick::Poll, true, false},
        {"ActivateAfterStale", "adxa", State::Starting, Tick::Start, false, false},
    };
    for (const Case& c : cases) {
        LinkRecovery recovery;
        bool restarts = false;
        for (const char* e = c.events; *e; ++e) Apply(recovery, *e, &restarts);
        EXPECT_EQ(recovery.GetState(), c.state) << c.name;
        EXPECT_EQ(recovery.NextTick(), c.tick) << c.name;
        EXPECT_EQ(recovery.ShowsNotice(), c.notice) << c.name;
        EXPECT_EQ(restarts, c.lastReplyRestarts) << c.name;
    }

    // A few polls without a reply pass; one more makes the values stale.
    for (const auto& [polls, state] :
         std::vector<std::pair<std::string, State>>{{fivePolls, State::Live}, {tooMany, State::Stale}}) {
        LinkRecovery recovery;
        recovery.Activate();
        recovery.StartDone();
        bool restarts = false;
        for (char e : polls) Apply(recovery, e, &restarts);
        EXPECT_EQ(recovery.GetState(), state) << polls.size() << " polls";
    }
}

TEST(LinkRecovery, SilentPagesListenSlowlyOthersTickAtTheirPollRate) {
    LinkRecovery recovery;
    recovery.Activate();
    EXPECT_EQ(recovery.TickMs(100), 100);
    recovery.StartFailed();
    EXPECT_EQ(recovery.TickMs(100), LinkRecovery::kListenMs);
    EXPECT_GE(LinkRecovery::kListenMs, 1000) << "a silent line is not hammered";
    recovery.ReplyArrived();
    EXPECT_EQ(recovery.TickMs(250), 250);
}

}  // namespace
}  // namespace zevido
