// What every polling page owes the line, whatever it polls: no request while
// another tab is current, and none while a fault box is open (a request then
// would purge the line's unread input, and with it a second fault event
// waiting there). A new polling page joins with one line in kPollingPages.

#include <QStringList>
#include <algorithm>
#include <string>

#include "link/exchange.h"
#include "pages/monitor/tab_general_info.h"
#include "pages/monitor/tab_io.h"
#include "pages/monitor/tab_status.h"
#include "tests/pages/monitor/live_page_fixture.h"

namespace zevido::test {
namespace {

struct PollingKind {
    const char* name;
    char poll;     // 'A' and this: the request of each tick (or each round)
    int periodMs;  // timer 1
    // The status page is the first one shown and finds the board type
    // itself; the others find it left by the status page.
    bool needsBoardType;
    CPage* (*make)(const PageContext& context);
};

template <class Page>
CPage* Make(const PageContext& context) {
    return new Page(context);
}

const PollingKind kPollingPages[] = {
    {"Status", '3', 100, false, Make<TabStatus>},  // the calls: first of each round
    {"Io", '4', 250, true, Make<TabIO>},
    {"General", '9', 1000, true, Make<TabGeneral>},  // the clock
};

class PollingPage : public LivePage, public ::testing::WithParamInterface<PollingKind> {
protected:
    // The page as the current tab, polling.
    void StartPolling() {
        ASSERT_TRUE(StartLink(LiveOptions(sim::Board::kType1)));
        if (GetParam().needsBoardType) QueryBoardType(link);
        ShowPage(GetParam().make(Context()));
        page->OnActivate();
        ASSERT_TRUE(AwaitRequests('A', GetParam().poll, 2, 5000)) << "the page polls";
    }
    // Long enough for several of the page's ticks.
    int QuietMs() const { return std::max(800, 3 * GetParam().periodMs); }
};

TEST_P(PollingPage, NoRequestWhileAnotherTabIsCurrent) {
    ASSERT_NO_FATAL_FAILURE(StartPolling());
    const int own = page->PageIndex();
    // Another tab is selected; timer 1 still runs (no focus loss was sent).
    host.current = (own + 1) % 8;
    PumpFor(100);  // a request already written reaches the simulator
    const uint64_t mark = sim->RequestCount();
    PumpFor(QuietMs());
    EXPECT_EQ(sim->RequestCount(), mark) << "no request at all";

    host.current = own;
    EXPECT_TRUE(AwaitRequests('A', GetParam().poll, 1, 2 * QuietMs()))
        << "the running timer polls again";
}

TEST_P(PollingPage, NoRequestWhileAFaultBoxIsOpenSoASecondEventIsKept) {
    ASSERT_NO_FATAL_FAILURE(StartPolling());
    int requestsWhileOpen = -1;
    SecondFaultEventWhileTheBoxIsOpen(&requestsWhileOpen, QuietMs());
    sim->RaiseFaultEvent(32);
    ASSERT_TRUE(PumpUntil([&] { return Acknowledgements() == 2; }, 4000 + QuietMs()))
        << ui.Messages().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(requestsWhileOpen, 0);
    EXPECT_EQ(ui.Messages(),
              (QStringList{QStringLiteral("故障码: 32"), QStringLiteral("故障码: 47")}));
    EXPECT_TRUE(AwaitRequests('A', GetParam().poll, 1, 2 * QuietMs())) << "polling goes on";
}

INSTANTIATE_TEST_SUITE_P(LivePages, PollingPage, ::testing::ValuesIn(kPollingPages),
                         [](const ::testing::TestParamInfo<PollingKind>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace zevido::test
