// The I/O page end to end against the simulator: lamps grey until known,
// then following the inputs the test sets (the car board's active-low
// inputs included), requests a quarter second apart, and no lamp repainted
// for a reply that changes nothing.

#include "pages/monitor/tab_io.h"

#include <QLabel>
#include <set>

#include "link/exchange.h"
#include "pages/monitor/lamp_ctrl.h"
#include "ui/link_notice.h"
#include "tests/pages/monitor/live_page_fixture.h"
#include "ui/look.h"

namespace zevido::test {
namespace {

constexpr int kLit = 0;
constexpr int kDark = 1;
constexpr int kGrey = 2;

class IoPage : public LivePage {
protected:
    TabIO& Start(const sim::Options& options) {
        EXPECT_TRUE(StartLink(options));
        // The status page, the first one shown, leaves the board type here.
        QueryBoardType(link);
        TabIO& io = MakePage<TabIO>();
        io.OnActivate();
        return io;
    }
    CLampCtrl* Input(int i) const {
        return page->findChild<CLampCtrl*>(QStringLiteral("input%1").arg(i));
    }
    CLampCtrl* Output(int j) const {
        return page->findChild<CLampCtrl*>(QStringLiteral("output%1").arg(j));
    }
    bool AwaitColumn(CLampCtrl* lamp, int column) {
        return PumpUntil([&] { return lamp->Column() == column; }, 3000);
    }
};

TEST_F(IoPage, NinetySixLampsInFourGroupsGreyUntilTheFirstReply) {
    ASSERT_TRUE(StartLink(LiveOptions(sim::Board::kType1)));
    MakePage<TabIO>();
    for (const char* heading :
         {"主板输入(X):", "轿厢板输入(TX):", "主板输出(Y):", "轿厢板输出(TY):"}) {
        bool found = false;
        for (QLabel* label : page->findChildren<QLabel*>()) {
            found = found || label->text() == QString::fromUtf8(heading);
        }
        EXPECT_TRUE(found) << heading;
    }
    for (int i = 0; i < 64; ++i) {
        ASSERT_NE(Input(i), nullptr) << i;
        EXPECT_EQ(Input(i)->Column(), kGrey) << i;
        EXPECT_EQ(Input(i)->Row(), 0) << i;
        EXPECT_EQ(Input(i)->isHidden(), i >= 56) << "TX24-TX31 hidden: " << i;
    }
    for (int j = 0; j < 32; ++j) {
        ASSERT_NE(Output(j), nullptr) << j;
        EXPECT_EQ(Output(j)->Column(), kGrey) << j;
    }
    // As high as the template's page: the notice of a silent line stands
    // beside the lamps, not above them.
    page->setFont(DialogFont());
    EXPECT_LE(page->minimumSizeHint().height(), DluY(338));
    // Without the focus nothing is asked.
    PumpFor(400);
    EXPECT_EQ(Count('A', '4'), 0);
}

struct BoardCase {
    const char* name;
    sim::Board board;
    int knownInputs;  // lamps a reply sets
};

class IoLampsOnBoard : public IoPage, public ::testing::WithParamInterface<BoardCase> {};

TEST_P(IoLampsOnBoard, LampsFollowInputsSetInTheSimulator) {
    const BoardCase& c = GetParam();
    Start(LiveOptions(c.board, 10, /*manualTime=*/true));
    ASSERT_TRUE(PumpUntil([&] { return Input(0)->Column() != kGrey; }, 3000));
    ASSERT_TRUE(AwaitRequests('A', '4', 1, 2000));
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(Input(i)->Column() == kGrey, i >= c.knownInputs) << "input lamp " << i;
    }
    for (int j = 0; j < 32; ++j) EXPECT_NE(Output(j)->Column(), kGrey) << "output lamp " << j;

    // X5 on the main board, TX3 on the car board (active low on the wire of
    // board types 0, 2 and 3: the lamp shows the signal, not the bit).
    for (int bit : {5, 32 + 3}) {
        sim->SetInput(bit, true);
        EXPECT_TRUE(AwaitColumn(Input(bit), kLit)) << "input " << bit << " on";
        sim->SetInput(bit, false);
        EXPECT_TRUE(AwaitColumn(Input(bit), kDark)) << "input " << bit << " off";
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, IoLampsOnBoard,
                         ::testing::Values(BoardCase{"Type1", sim::Board::kType1, 56},
                                           BoardCase{"Type0", sim::Board::kType0Long, 64},
                                           BoardCase{"Type3", sim::Board::kType3, 64}),
                         [](const ::testing::TestParamInfo<BoardCase>& info) {
                             return info.param.name;
                         });

TEST_F(IoPage, RequestsFollowEachOtherAtAQuarterSecond) {
    Start(LiveOptions(sim::Board::kType1));
    ASSERT_TRUE(AwaitRequests('A', '4', 5, 4000));
    std::vector<int64_t> at;
    for (const sim::Request& r : sim->Requests()) {
        if (r.cmd == '4') at.push_back(r.atMs);
    }
    for (size_t k = 1; k < at.size(); ++k) {
        // 250 ms after each reply, which itself takes some 40 ms at 9600 baud.
        EXPECT_GE(at[k] - at[k - 1], 250) << k;
        EXPECT_LT(at[k] - at[k - 1], 600) << k;
    }
}

TEST_F(IoPage, SecondIdenticalReplyRepaintsNoLamp) {
    Start(LiveOptions(sim::Board::kType0Long, 10, /*manualTime=*/true));
    ASSERT_TRUE(PumpUntil([&] { return Input(0)->Column() != kGrey; }, 3000));
    ASSERT_TRUE(AwaitRequests('A', '4', 1, 2000));

    PaintRecorder recorder;
    for (CLampCtrl* lamp : page->findChildren<CLampCtrl*>()) recorder.Watch(lamp);
    const std::set<std::string>& painted = recorder.painted;

    ASSERT_TRUE(AwaitRequests('A', '4', 3, 3000));
    EXPECT_TRUE(painted.empty()) << painted.size() << " lamps repainted, first "
                                 << *painted.begin();

    // One input changes: its lamp alone is set.
    const int before = Input(7)->Column();
    sim->SetInput(7, before != kLit);
    ASSERT_TRUE(AwaitColumn(Input(7), before == kLit ? kDark : kLit));
    ASSERT_TRUE(AwaitRequests('A', '4', 2, 3000));
    EXPECT_EQ(painted, (std::set<std::string>{"input7"}));
}

// Replies that stop, and a device that goes: every lamp grey under the
// notice; replies that come again light them as they are.
TEST_F(IoPage, LampsGreyUnderTheNoticeWhileNoReplyComes) {
    ASSERT_TRUE(StartLink(LiveOptions(sim::Board::kType1)));
    sim->SetInput(0, true);
    QueryBoardType(link);
    TabIO& io = MakePage<TabIO>();
    io.OnActivate();
    ASSERT_TRUE(AwaitColumn(Input(0), kLit));
    auto* notice = page->findChild<CLinkNotice*>("linkNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->isVisible());

    sim->InjectFault(sim::Fault{sim::FaultKind::kDrop}, 1000);
    ASSERT_TRUE(AwaitColumn(Input(0), kGrey)) << "the last state is not shown as live";
    EXPECT_TRUE(notice->isVisible());
    for (int i = 0; i < 56; ++i) EXPECT_EQ(Input(i)->Column(), kGrey) << i;
    for (int j = 0; j < 32; ++j) EXPECT_EQ(Output(j)->Column(), kGrey) << j;

    sim->ClearFaults();
    EXPECT_TRUE(AwaitColumn(Input(0), kLit));
    EXPECT_NE(Input(1)->Column(), kGrey) << "every lamp the reply carries";
    EXPECT_FALSE(notice->isVisible());

    sim->Stop();
    EXPECT_TRUE(AwaitColumn(Input(0), kGrey)) << "the device removed";
    EXPECT_TRUE(notice->text().startsWith(QStringLiteral("串口设备已断开：COM1")))
        << notice->text().toStdString();
    EXPECT_TRUE(ui.Shown().empty());
}

}  // namespace
}  // namespace zevido::test
