// The status page end to end against the simulator: floor count, live
// texts that follow the car, calls registered from the call list and shown
// until served, no floor count detection under a fault box, and no rewrites
// for a reply that changes nothing.

#include "pages/monitor/tab_status.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QElapsedTimer>
#include <QTimer>
#include <QTreeWidgetItem>
#include <functional>
#include <set>

#include "pages/monitor/cell_list_ctrl.h"
#include "pages/monitor/lamp_ctrl.h"
#include "ui/link_notice.h"
#include "tests/pages/monitor/live_page_fixture.h"
#include "ui/look.h"

namespace zevido::test {
namespace {

// Columns of the call list: 0 floor, 1 car call, 2 up call, 3 down call.
constexpr int kUpColumn = 2;

// Start activates the page at once, but floor count detection and polling run from the event loop.
// Tests therefore pump events until a state is reached instead of checking straight after Start.
class StatusPage : public LivePage {
protected:
    TabStatus& Start(const sim::Options& options) {
        EXPECT_TRUE(StartLink(options));
        TabStatus& status = MakePage<TabStatus>();
        status.OnActivate();
        return status;
    }
    QString Text(const char* name) const {
        auto* label = page->findChild<QLabel*>(QLatin1String(name));
        // A missing label gives a marker text, so a wrong name shows up in the failure message
        // instead of crashing the test.
        return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
    }
    CCellListCtrl& Calls() const { return *page->findChild<CCellListCtrl*>("callList"); }
    // The call list row of a floor (1 = the lowest).
    QTreeWidgetItem* RowOf(int floor) const {
        // The rows run from the top floor down, so a floor is found by its text and not by its row
        // number: with 10 floors, floor 10 is row 0.
        for (int r = 0; r < Calls().topLevelItemCount(); ++r) {
            QTreeWidgetItem* item = Calls().topLevelItem(r);
            if (item->text(0) == QString::number(floor)) return item;
        }
        return nullptr;
    }
    bool AwaitFloorCount(const TabStatus& status) {
        return PumpUntil([&] { return status.FloorCount() > 0; }, 5000);
    }
    // Clicks the middle of a cell with a real mouse event. The ASSERT inside leaves only this
    // helper, not the calling test.
    void ClickCell(int floor, int column) {
        QTreeWidgetItem* item = RowOf(floor);
        ASSERT_NE(item, nullptr) << "floor " << floor;
        // Scrolling has to come first: visualItemRect gives viewport coordinates, and the point of
        // a row out of view would lie outside the viewport.
        Calls().scrollToItem(item);
        const QRect row = Calls().visualItemRect(item);
        const int x = Calls().header()->sectionViewportPosition(column) +
                      Calls().header()->sectionSize(column) / 2;
        QTest::mouseClick(Calls().viewport(), Qt::LeftButton, {}, QPoint(x, row.center().y()));
    }
    // Polling requests of this page from `from` on.
    int Polls(uint64_t from) const {
        // The three requests of one polling round: 3 for the calls, 8 for the speed and 0 for the
        // status.
        return Count('A', '0', from) + Count('A', '3', from) + Count('A', '8', from);
    }
};

// --- View ---

TEST_F(StatusPage, FitsTheTemplateAreaAndStartsEmpty) {
    // No link is started and the page is not activated, so what is checked here is the page as it
    // is built.
    TabStatus& status = MakePage<TabStatus>();
    // The size limits are in dialog units, which depend on the font, so the page gets the dialog
    // font before it is measured.
    status.setFont(DialogFont());
    // The template's 276 x 355 dialog units fit a 1366 x 768 screen with the
    // window around them; the layout must not ask for more.
    EXPECT_LE(status.minimumSizeHint().width(), DluX(276));
    EXPECT_LE(status.minimumSizeHint().height(), DluY(355));
    for (const char* name : {"modeText", "speedText", "doorText", "loadText", "doorLockText",
                             "runText", "safetyText", "groupText", "floorName", "messageLine"}) {
        EXPECT_EQ(Text(name), QString()) << name;
    }
    QTreeWidgetItem* heading = Calls().headerItem();
    ASSERT_EQ(Calls().columnCount(), 4);
    EXPECT_EQ(heading->text(0), QStringLiteral("楼层"));
    EXPECT_EQ(heading->text(1), QStringLiteral("指令"));
    EXPECT_EQ(heading->text(2), QStringLiteral("上召↑"));
    EXPECT_EQ(heading->text(3), QStringLiteral("下召↓"));
    EXPECT_EQ(Calls().topLevelItemCount(), 0);
}

// --- Floor count ---

struct FloorCountCase {
    const char* name;
    sim::Board board;
    // Floor count the simulator starts with; an entry for parameter 11 below replaces it.
    int floors;
    std::vector<std::pair<int, uint16_t>> parameters;  // set before the page starts
    // Rows expected in the call list, which may differ from the floors the simulator starts with.
    int rows;
};

class FloorCountOnBoard : public StatusPage,
                          public ::testing::WithParamInterface<FloorCountCase> {};

TEST_P(FloorCountOnBoard, CallListHasOneRowPerServedFloorTopDown) {
    const FloorCountCase& c = GetParam();
    ASSERT_TRUE(StartLink(LiveOptions(c.board, c.floors)));
    // Set between the start of the simulator and the activation of the page, so the first
    // detection already reads these values.
    for (const auto& [n, value] : c.parameters) sim->SetParameter(n, value);
    TabStatus& status = MakePage<TabStatus>();
    status.OnActivate();
    ASSERT_TRUE(AwaitFloorCount(status));
    EXPECT_EQ(status.FloorCount(), c.rows);
    ASSERT_EQ(Calls().topLevelItemCount(), c.rows);
    EXPECT_EQ(Calls().topLevelItem(0)->text(0), QString::number(c.rows));
    // The floor number is also kept as item data, apart from the text shown.
    EXPECT_EQ(Calls().topLevelItem(0)->data(0, Qt::UserRole).toInt(), c.rows);
    EXPECT_EQ(Calls().topLevelItem(c.rows - 1)->text(0), QStringLiteral("1"));
    // Polling follows the detection.
    EXPECT_TRUE(AwaitRequests('A', '0', 1, 2000));
}

// Parameter 10 at 2 raises board type 1 from 12 rows to 14. In the fake floor case 0x3FFF has one
// bit for each of 14 floors and 0x0004 is bit 2, floor 3; the mask 0x3FFB leaves 13 bits set and
// so 13 rows. A count of 65535 ends at 64 rows on board type 1 and at 48 on the short form of type
// 0.
INSTANTIATE_TEST_SUITE_P(
    Boards, FloorCountOnBoard,
    ::testing::Values(
        FloorCountCase{"Type1", sim::Board::kType1, 12, {}, 12},
        FloorCountCase{"Type1WithOffsetFloors", sim::Board::kType1, 12, {{10, 2}}, 14},
        FloorCountCase{"Type0Short", sim::Board::kType0Short, 9, {}, 9},
        FloorCountCase{"Type0Long", sim::Board::kType0Long, 12, {}, 12},
        // Two offset fake floors on top (total 14) and floor 3 a fake one:
        // 13 served floors.
        FloorCountCase{"Type0LongFakeFloor",
                       sim::Board::kType0Long,
                       12,
                       {{119, 2}, {134, 0x3FFF & ~0x0004}},
                       13},
        FloorCountCase{"Type2", sim::Board::kType2, 7, {}, 7},
        // A blank parameter set's F11 is capped at what a call reply carries.
        FloorCountCase{"Type1AbsurdCount", sim::Board::kType1, 10, {{11, 65535}}, 64},
        FloorCountCase{"Type0ShortAbsurdCount", sim::Board::kType0Short, 10, {{11, 65535}}, 48}),
    [](const ::testing::TestParamInfo<FloorCountCase>& info) { return info.param.name; });

// --- A controller that does not answer, or stops answering ---

// The event loop's promptness while something runs: the largest gap
// between the ticks of a 10 ms timer.
class Promptness {
public:
    Promptness() {
        // A coarse timer may shift its ticks, which would blur the gaps being measured.
        m_timer.setTimerType(Qt::PreciseTimer);
        // The lambda holds `this`. That is sound because the timer is a member, so the connection
        // ends with the object.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.elapsed();
            // The first tick has no tick before it and only sets m_last. Ticks at 10, 20 and 180
            // ms give gaps of 10 and 160, so worst is 160.
            if (m_last >= 0) worst = std::max(worst, now - m_last);
            m_last = now;
        });
        // The clock has to run before the timer does, or the first tick would read an elapsed time
        // that never started.
        m_clock.start();
        m_timer.start(10);
    }
    qint64 worst = 0;

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = -1;
};

// First line of the notice. The tests match it as a beginning, because the connection details
// follow it.
const QString kNoAnswer = QStringLiteral("控制器无应答\n");

struct SilentStartCase {
    const char* name;
    // Makes the controller silent or confused before the page starts.
    std::function<void(sim::Simulator&, Link&)> confuse;
    // Lets it answer again.
    std::function<void(sim::Simulator&, Link&)> cure;
};

// Each case makes the line silent in its own way, and one test body then checks that the page
// looks and recovers the same for all of them.
class SilentAtStart : public StatusPage, public ::testing::WithParamInterface<SilentStartCase> {
protected:
    CLinkNotice* Notice() const { return page->findChild<CLinkNotice*>("linkNotice"); }
};

TEST_P(SilentAtStart, NoticeInPlaceNoBoxWindowAliveThenLiveByItself) {
    ASSERT_TRUE(StartLink(LiveOptions(sim::Board::kType1, 12)));
    GetParam().confuse(*sim, link);
    TabStatus& status = MakePage<TabStatus>();
    {
        // Lives only in this block, so the gaps of the silent time are measured and not those of
        // the recovery below.
        Promptness loop;
        status.OnActivate();
        ASSERT_TRUE(PumpUntil([&] { return Notice()->isVisible(); }, 5000));
        // Taken once the notice is up, so the requests of the first attempt do not count against
        // the limits below.
        const uint64_t mark = sim->RequestCount();
        PumpFor(2500);  // a listening round or more
        // A wait for a reply in the window thread would stop the ticks and show up here as one
        // long gap.
        EXPECT_LT(loop.worst, Patient(150)) << "the window thread was held " << loop.worst << " ms";
        EXPECT_EQ(Polls(mark), 0) << "no polling before the controller answers";
        EXPECT_LE(Count('A', 'B', mark), 2) << "listening, not hammering";
    }
    EXPECT_TRUE(Notice()->text().startsWith(kNoAnswer)) << Notice()->text().toStdString();
    EXPECT_TRUE(Notice()->text().contains(QStringLiteral("COM1 (%1)，9600 波特，专用码 ")
                                              .arg(QString::fromStdString(sim->DevicePath()))))
        << Notice()->text().toStdString();
    EXPECT_FALSE(page->findChild<QLabel*>("runText")->isEnabled()) << "values greyed";
    // Column 2 is the grey lamp: without replies the page must not claim a running or a faulty
    // controller.
    EXPECT_EQ(page->findChild<CLampCtrl*>("runLamp")->Column(), 2) << "no red fault lamp";
    EXPECT_TRUE(ui.Shown().empty()) << ui.Messages().join(QLatin1Char('|')).toStdString();

    // Nothing activates the page again after this; it has to find the controller through its own
    // listening rounds.
    GetParam().cure(*sim, link);
    ASSERT_TRUE(PumpUntil([&] { return status.FloorCount() > 0; }, 6000));
    EXPECT_EQ(status.FloorCount(), 12);
    // The board type is settled when the controller answers again, not left at what the silent
    // start gave.
    EXPECT_EQ(link.BoardType, 1);
    EXPECT_TRUE(PumpUntil([&] { return Text("runText") == QStringLiteral("运行"); }, 3000));
    EXPECT_FALSE(Notice()->isVisible());
    EXPECT_TRUE(page->findChild<QLabel*>("runText")->isEnabled());
    EXPECT_TRUE(ui.Shown().empty());
}

// A thousand drops are far more than the requests of the silent time, so only ClearFaults ends the
// silence. In the second case the simulator works throughout and the link's code alone is wrong,
// then set back.
INSTANTIATE_TEST_SUITE_P(
    Ways, SilentAtStart,
    ::testing::Values(
        SilentStartCase{"NothingAnswers",
                        [](sim::Simulator& s, Link&) { s.InjectFault(sim::Fault{sim::FaultKind::kDrop}, 1000); },
                        [](sim::Simulator& s, Link&) { s.ClearFaults(); }},
        // The controller ignores requests that carry another code.
        SilentStartCase{"WrongSpecialCode", [](sim::Simulator&, Link& l) { l.SpecialCode = 'B'; },
                        [](sim::Simulator&, Link& l) { l.SpecialCode = 'A'; }}),
    [](const ::testing::TestParamInfo<SilentStartCase>& info) { return info.param.name; });

// One reply lost at one step of the start: the start runs again by itself
// and the page comes to life with the controller's own board type.
struct LostReplyCase {
    const char* name;
    // The text names one step of the start. A50B, for example, is A5 with argument 0B, hexadecimal
    // for parameter 11, the floor count.
    const char* request;  // class, command and arguments whose reply is lost
};

class OneLostReplyAtStart : public StatusPage,
                            public ::testing::WithParamInterface<LostReplyCase> {};

TEST_P(OneLostReplyAtStart, StartRunsAgainAndThePageComesToLife) {
    ASSERT_TRUE(StartLink(LiveOptions(sim::Board::kType1, 12)));
    sim->InjectFault(sim::Fault{sim::FaultKind::kDrop, 0, GetParam().request});
    TabStatus& status = MakePage<TabStatus>();
    status.OnActivate();
    // Longer than the usual wait for the floor count, because the start has to fail once and run
    // again.
    ASSERT_TRUE(PumpUntil([&] { return status.FloorCount() > 0; }, 8000));
    EXPECT_EQ(link.BoardType, 1) << "not the board type of no answer";
    EXPECT_EQ(status.FloorCount(), 12);
    EXPECT_TRUE(AwaitRequests('A', '0', 1, 2000)) << "polling";
    // Without this check the test would also pass if the named request had never been sent and no
    // reply had been lost.
    EXPECT_EQ(sim->PendingFaults(), 0) << "the reply was lost";
    EXPECT_TRUE(ui.Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Steps, OneLostReplyAtStart,
                         ::testing::Values(LostReplyCase{"Version", "AB"},
                                           LostReplyCase{"Probe", "A100"},
                                           LostReplyCase{"VaneFloors", "A50B"}),
                         [](const ::testing::TestParamInfo<LostReplyCase>& info) {
                             return info.param.name;
                         });

TEST_F(StatusPage, FloorCountOfNoneIsNotAskedAgainOnEveryTick) {
    ASSERT_TRUE(StartLink(LiveOptions(sim::Board::kType1, 12)));
    sim->SetParameter(11, 0);
    // Parameter 10 adds floors on this board, so it has to be 0 as well for the count to come out
    // as none.
    sim->SetParameter(10, 0);
    TabStatus& status = MakePage<TabStatus>();
    status.OnActivate();
    // Waiting for a floor count above 0 would never end here, so the first status poll marks the
    // end of detection.
    ASSERT_TRUE(AwaitRequests('A', '0', 1, 2000)) << "live with an empty call list";
    const uint64_t mark = sim->RequestCount();
    PumpFor(1000);
    EXPECT_EQ(Count('A', '5', mark), 0) << "the count of 0 is not detected again and again";
    // Shows that the page was polling all the while, so the missing A5 requests do not come from a
    // page that had stopped.
    EXPECT_GE(Polls(mark), 5);
    EXPECT_EQ(status.FloorCount(), 0);
    EXPECT_EQ(Calls().topLevelItemCount(), 0);
}

TEST_F(StatusPage, ValuesGreyWhenRepliesStopAndComeBackWithThem) {
    TabStatus& status = Start(LiveOptions(sim::Board::kType1));
    ASSERT_TRUE(AwaitFloorCount(status));
    // The values have to be live first; otherwise the greying below could be the look of a page
    // that never had a reply.
    ASSERT_TRUE(PumpUntil([&] { return Text("runText") == QStringLiteral("运行"); }, 3000));
    auto* notice = page->findChild<CLinkNotice*>("linkNotice");
    auto* run = page->findChild<QLabel*>("runText");
    sim->InjectFault(sim::Fault{sim::FaultKind::kDrop}, 1000);
    // Greying comes only after several unanswered polls, so the wait pumps events instead of
    // checking at once.
    ASSERT_TRUE(PumpUntil([&] { return !run->isEnabled(); }, 3000)) << "greyed after a few polls";
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(notice->text().startsWith(kNoAnswer));
    for (const char* name : {"floorName", "speedText", "modeText"})
        EXPECT_FALSE(page->findChild<QLabel*>(name)->isEnabled()) << name;
    EXPECT_EQ(page->findChild<CLampCtrl*>("runLamp")->Column(), 2);
    sim->ClearFaults();
    EXPECT_TRUE(PumpUntil([&] { return run->isEnabled(); }, 3000)) << "live again with the replies";
    EXPECT_FALSE(notice->isVisible());
    EXPECT_TRUE(ui.Shown().empty());
}

TEST_F(StatusPage, ValuesGreyWhenTheDeviceIsRemoved) {
    TabStatus& status = Start(LiveOptions(sim::Board::kType1));
    ASSERT_TRUE(AwaitFloorCount(status));
    ASSERT_TRUE(PumpUntil([&] { return Text("runText") == QStringLiteral("运行"); }, 3000));
    // Unlike a silent controller, this takes the device itself away, and the notice begins with a
    // different text naming the port.
    sim->Stop();  // the USB adapter pulled out
    auto* run = page->findChild<QLabel*>("runText");
    ASSERT_TRUE(PumpUntil([&] { return !run->isEnabled(); }, 3000));
    auto* notice = page->findChild<CLinkNotice*>("linkNotice");
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(notice->text().startsWith(QStringLiteral("串口设备已断开：COM1")))
        << notice->text().toStdString();
    for (const char* name : {"floorName", "speedText", "modeText", "doorLockText"})
        EXPECT_FALSE(page->findChild<QLabel*>(name)->isEnabled()) << name;
    // The call list is disabled together with the values.
    EXPECT_FALSE(Calls().isEnabled());
}

// --- Live state ---

TEST_F(StatusPage, ShowsFloorNameAndModeAndFollowsTheCar) {
    // With manual time the car stands still until AdvanceTime is called, so the page has time to
    // catch up with each position.
    TabStatus& status = Start(LiveOptions(sim::Board::kType1, 10, /*manualTime=*/true));
    ASSERT_TRUE(AwaitFloorCount(status));
    ASSERT_TRUE(PumpUntil([&] { return Text("floorName") == QStringLiteral("1"); }, 3000))
        << Text("floorName").toStdString();
    EXPECT_EQ(Text("modeText"), QStringLiteral("自动"));
    EXPECT_EQ(Text("runText"), QStringLiteral("运行"));
    EXPECT_EQ(Text("doorLockText"), QStringLiteral("门锁闭合"));
    EXPECT_EQ(Text("groupText"), QStringLiteral("单梯"));
    EXPECT_EQ(Text("safetyText"), QStringLiteral("安全回路"));
    EXPECT_TRUE(Text("speedText").startsWith(QStringLiteral("速度: ")));
    // Board type 1: the status line (idle, doors closed).
    EXPECT_EQ(Text("messageLine"), QStringLiteral("门锁闭合"));

    // Send the car up three floors and move model time on step by step: the
    // page shows each floor the car is at.
    ASSERT_TRUE(sim->RegisterCall(sim::CallKind::kCar, 4));
    std::set<QString> seen;
    // The limit of 40 steps turns a car that never arrives into a failed check below instead of an
    // endless loop.
    for (int step = 0; step < 40 && (sim->CarFloor() != 4 || sim->CarMoving()); ++step) {
        sim->AdvanceTime(1200);
        const QString floor = QString::number(sim->CarFloor());
        // Model time moves on only after the page shows the present floor, so a floor cannot slip
        // by between two polls.
        ASSERT_TRUE(PumpUntil([&] { return Text("floorName") == floor; }, 3000))
            << "car at " << floor.toStdString() << ", page shows "
            << Text("floorName").toStdString();
        seen.insert(floor);
    }
    EXPECT_EQ(Text("floorName"), QStringLiteral("4"));
    // The set holds each floor the page showed on the way; a floor passed over within one step
    // would be missing here.
    EXPECT_EQ(seen, (std::set<QString>{"1", "2", "3", "4"}));

    sim->SetMode(sim::Mode::kInspection);
    EXPECT_TRUE(PumpUntil([&] { return Text("modeText") == QStringLiteral("检修"); }, 3000));
    sim->SetControllerFault(true);
    EXPECT_TRUE(PumpUntil([&] { return Text("runText") == QStringLiteral("故障"); }, 3000));
    EXPECT_TRUE(PumpUntil([&] { return Text("messageLine") == QStringLiteral("电梯故障"); }, 3000));
}

TEST_F(StatusPage, FloorNameIsTheTextOfTheFloorsDisplayCode) {
    TabStatus& status = Start(LiveOptions(sim::Board::kType1, 10, /*manualTime=*/true));
    ASSERT_TRUE(AwaitFloorCount(status));
    // The car stands at floor 1, whose display code the simulator takes
    // from F65 on this board.
    constexpr int kFloor1Code = 65;
    struct Case {
        uint16_t code;
        const char* name;
    };
    // Neighbouring cases have different texts, as does the "1" shown before the first of them, so
    // no wait can be met by the text left over from the case before. An empty text and a single
    // space count as different results.
    for (const Case& c : {Case{0x32, "-1"}, Case{0xB4, "exex"}, Case{0xAD, "ex"}, Case{0xFA, ""},
                          Case{0x00, " "}, Case{0x07, "7"}}) {
        sim->SetParameter(kFloor1Code, c.code);
        EXPECT_TRUE(PumpUntil([&] { return Text("floorName") == QString::fromUtf8(c.name); }, 3000))
            << "code " << c.code << " shows \"" << Text("floorName").toStdString() << '"';
    }
}

TEST_F(StatusPage, RunLampGreyAfterEachPollAndLitAfterEachStatus) {
    TabStatus& status = Start(LiveOptions(sim::Board::kType1, 10, true));
    ASSERT_TRUE(AwaitFloorCount(status));
    auto* lamp = page->findChild<CLampCtrl*>("runLamp");
    ASSERT_NE(lamp, nullptr);
    // Lamp pictures: column 0 is lit and column 2 grey; row 16 is green and row 0 red.
    EXPECT_TRUE(PumpUntil([&] { return lamp->Column() == 0 && lamp->Row() == 16; }, 3000))
        << "lit green while the controller runs";
    // The grey phase lasts only from a poll to the next status reply, so it has to be caught while
    // events are pumped.
    ASSERT_TRUE(PumpUntil([&] { return lamp->Column() == 2; }, 3000)) << "grey after a poll";
    sim->SetControllerFault(true);
    EXPECT_TRUE(PumpUntil([&] { return lamp->Column() == 0 && lamp->Row() == 0; }, 3000))
        << "lit red on a fault";
}

// --- Calls ---

TEST_F(StatusPage, ClickOnACellRegistersThatCallOnThatFloor) {
    TabStatus& status = Start(LiveOptions(sim::Board::kType1, 10, true));
    ASSERT_TRUE(AwaitFloorCount(status));
    struct Click {
        int floor;
        int column;
        const char* args;  // call type and floor digits
    };
    // The first digit of the arguments is the call type, 0 car, 1 up and 2 down; the other two are
    // the floor in hexadecimal, so a down call at floor 10 is "20A". A click in the floor column,
    // 0, registers a car call like column 1.
    const Click clicks[] = {
        {5, kUpColumn, "105"}, {3, 1, "003"}, {8, 3, "208"}, {6, 0, "006"}, {10, 3, "20A"}};
    for (const Click& c : clicks) {
        // A mark for each click keeps the request of an earlier one from being taken for this one.
        const uint64_t mark = sim->RequestCount();
        ClickCell(c.floor, c.column);
        // No waiting time: the request must have reached the simulator by the time the click has
        // been handled.
        auto sent = sim->WaitForRequest('F', '3', std::chrono::milliseconds(0), mark);
        ASSERT_TRUE(sent.has_value()) << "floor " << c.floor << " column " << c.column;
        EXPECT_EQ(sent->args, c.args);
        EXPECT_TRUE(sent->valid);
        // The click gives the page the focus again: it goes on polling.
        EXPECT_TRUE(AwaitRequests('A', '3', 1, 2000));
    }
}

// A click while a poll's reply is on its way waits for that reply and then
// goes out: the line never looks dead, the notice never comes (nor pushes
// the cells under the mouse), and no click is lost.
TEST_F(StatusPage, AClickDuringAPollIsSentAfterItsReplyAndTheLinkStaysLive) {
    sim::Options options = LiveOptions(sim::Board::kType1, 10, true);
    options.turnaroundMs = 30;  // the reply is on the line when the click comes
    TabStatus& status = Start(options);
    ASSERT_TRUE(AwaitFloorCount(status));
    auto* notice = page->findChild<CLinkNotice*>("linkNotice");
    bool noticeSeen = false;
    QTimer watch;
    // The flag stays set once the notice has been seen. A notice that came and went between two
    // checks of the test would otherwise be missed.
    QObject::connect(&watch, &QTimer::timeout, [&] { noticeSeen |= notice->isVisible(); });
    watch.start(5);
    PumpFor(500);  // the first replies have filled every text
    // Taken after the texts have been filled, because their first appearance may still move the
    // layout.
    const QPoint cellsBefore = Calls().mapTo(page.get(), QPoint(0, 0));
    const uint64_t first = sim->RequestCount();
    constexpr int kClicks = 8;
    for (int i = 0; i < kClicks; ++i) {
        const uint64_t mark = sim->RequestCount();
        // The wait ends when the simulator has the status poll, and its answer takes 30 ms, so the
        // click below falls into the time the line is busy.
        ASSERT_TRUE(PumpUntil([&] { return Count('A', '0', mark) > 0; }, 2000));
        // Floors 2 to 9, a different one for each click, so every click is a call of its own.
        ClickCell(2 + i, 1);
        ASSERT_TRUE(PumpUntil([&] { return Count('F', '3', mark) == 1; }, 2000)) << "click " << i;
    }
    // Leaves time for a late notice or a call sent twice to appear before the totals are checked.
    PumpFor(2500);
    EXPECT_FALSE(noticeSeen);
    // Counted over all clicks: fewer than 8 would mean a lost click, more a repeated one.
    EXPECT_EQ(Count('F', '3', first), kClicks);
    EXPECT_EQ(Calls().mapTo(page.get(), QPoint(0, 0)), cellsBefore);
    EXPECT_TRUE(page->findChild<QLabel*>("runText")->isEnabled());
}

TEST_F(StatusPage, UpCallFromTheListShowsUntilServed) {
    TabStatus& status = Start(LiveOptions(sim::Board::kType1, 10, true));
    ASSERT_TRUE(AwaitFloorCount(status));
    ASSERT_EQ(Calls().topLevelItemCount(), 10);
    ClickCell(5, kUpColumn);
    ASSERT_TRUE(sim->CallRegistered(sim::CallKind::kUp, 5));
    // The item is kept for the whole test, so the mark must come and go in the same row object.
    QTreeWidgetItem* row = RowOf(5);
    ASSERT_TRUE(PumpUntil([&] { return row->text(kUpColumn) == QStringLiteral("↑"); }, 3000));
    EXPECT_EQ(row->text(1), QString());
    EXPECT_EQ(RowOf(4)->text(kUpColumn), QString()) << "only floor 5 is marked";

    // The car travels there and opens its doors: the mark goes.
    for (int step = 0; step < 60 && sim->CallRegistered(sim::CallKind::kUp, 5); ++step) {
        // One second of model time a step. If the car never serves the call, the loop ends after
        // 60 steps and the ASSERT below reports it.
        sim->AdvanceTime(1000);
    }
    ASSERT_FALSE(sim->CallRegistered(sim::CallKind::kUp, 5));
    EXPECT_TRUE(PumpUntil([&] { return row->text(kUpColumn).isEmpty(); }, 3000));
}

TEST_F(StatusPage, CarAndDownCallsOfTheSimulatorShowInTheirColumns) {
    TabStatus& status = Start(LiveOptions(sim::Board::kType1, 10, true));
    ASSERT_TRUE(AwaitFloorCount(status));
    ASSERT_TRUE(sim->RegisterCall(sim::CallKind::kCar, 3));
    ASSERT_TRUE(sim->RegisterCall(sim::CallKind::kDown, 9));
    EXPECT_TRUE(PumpUntil([&] { return RowOf(3)->text(1) == QStringLiteral("√"); }, 3000));
    EXPECT_TRUE(PumpUntil([&] { return RowOf(9)->text(3) == QStringLiteral("↓"); }, 3000));
    // The two calls are on different floors and of different kinds, so a mark in the wrong column
    // shows up as text in a cell that should be empty.
    EXPECT_EQ(RowOf(9)->text(1), QString());
    EXPECT_EQ(RowOf(3)->text(3), QString());
}

// --- Polling and fault boxes (see also live_page_polling_test.cpp) ---

TEST_F(StatusPage, NoFloorCountDetectionWhileAFaultBoxIsOpen) {
    ASSERT_TRUE(StartLink(LiveOptions(sim::Board::kType1)));
    TabStatus& status = MakePage<TabStatus>();
    // Stays at -1 if the second event's step never runs, so the check for 0 below also proves that
    // the count was taken.
    int requestsWhileOpen = -1;
    // Has to be set up before the fault is raised, since it acts while the first box is open.
    SecondFaultEventWhileTheBoxIsOpen(&requestsWhileOpen);
    status.OnActivate();
    // The box opens before the first tick can detect the floor count.
    sim->RaiseFaultEvent(32);
    // One acknowledgement for each of the two fault events, the second of them raised while the
    // first box stood open.
    ASSERT_TRUE(PumpUntil([&] { return Acknowledgements() == 2; }, 4000))
        << ui.Messages().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(requestsWhileOpen, 0);
    EXPECT_EQ(ui.Messages().size(), 2);
    // The boxes only put detection off; it runs once they are closed.
    EXPECT_TRUE(AwaitFloorCount(status));
}

TEST_F(StatusPage, PollOrderIsCallsSpeedStatus) {
    TabStatus& status = Start(LiveOptions(sim::Board::kType1));
    ASSERT_TRUE(AwaitFloorCount(status));
    ASSERT_TRUE(AwaitRequests('A', 0, 7, 4000));
    std::string order;
    for (const sim::Request& r : sim->Requests()) {
        // Requests of the start, such as the version and the floor count, are left out, so the
        // string holds polling commands alone.
        if (r.cls == 'A' && (r.cmd == '0' || r.cmd == '3' || r.cmd == '8')) order += r.cmd;
    }
    // Two full rounds from the first poll on. Only the beginning is compared, because the number
    // of polls made by now varies.
    EXPECT_EQ(order.substr(0, 6), "380380");
}

TEST_F(StatusPage, SettingsButtonRunsTheDialogAndPollingGoesOn) {
    TabStatus& status = Start(LiveOptions(sim::Board::kType1));
    ASSERT_TRUE(AwaitFloorCount(status));
    auto* button = page->findChild<QPushButton*>("settingsButton");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("串口及专用码设置"));
    button->click();
    // The dialog run is counted by the test's host, so no real settings dialog is involved and
    // polling can be checked straight after.
    EXPECT_EQ(host.settingsRuns, 1);
    EXPECT_TRUE(AwaitRequests('A', '3', 1, 2000));
}

// --- Nothing rewritten for an unchanged reply ---

TEST_F(StatusPage, SecondIdenticalReplyRewritesNothing) {
    // Manual time keeps the car and the doors as they are, so replies that follow each other
    // really are the same.
    TabStatus& status = Start(LiveOptions(sim::Board::kType1, 10, /*manualTime=*/true));
    ASSERT_TRUE(AwaitFloorCount(status));
    ASSERT_TRUE(PumpUntil([&] { return !Text("floorName").isEmpty(); }, 3000));
    // One more calls request after the texts are there, so the first filling is over before the
    // recorders below are attached.
    ASSERT_TRUE(AwaitRequests('A', '3', 1, 3000));

    // Counts changes in the call list's model, while the paint recorder below covers the labels.
    QSignalSpy cellWrites(Calls().model(), &QAbstractItemModel::dataChanged);
    PaintRecorder labels;
    for (QLabel* label : page->findChildren<QLabel*>()) labels.Watch(label);

    // Two more rounds of calls, speed and status with nothing changed.
    ASSERT_TRUE(AwaitRequests('A', '3', 2, 3000));
    EXPECT_EQ(cellWrites.count(), 0);
    EXPECT_EQ(labels.paints, 0);

    // One new call: exactly its cell is written, once.
    ASSERT_TRUE(sim->RegisterCall(sim::CallKind::kCar, 7));
    ASSERT_TRUE(PumpUntil([&] { return RowOf(7)->text(1) == QStringLiteral("√"); }, 3000));
    // Two more rounds repeat the same call, so a count of 1 shows that the cell was not written
    // again for them.
    ASSERT_TRUE(AwaitRequests('A', '3', 2, 3000));
    EXPECT_EQ(cellWrites.count(), 1);
}

}  // namespace
}  // namespace zevido::test
