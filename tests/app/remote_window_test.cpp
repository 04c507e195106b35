// The program's own window on a controller behind a real serial device
// server: Debian's ser2net, started by the test on 127.0.0.1 in front of the
// simulator's pseudo-terminal, named as COM1 (`comdev1`).
//
// - The status page polls over RFC 2217; the server stopped and started
//   again mid-session is told in the notice line, the page greys, and it
//   comes back by itself once the server answers, without a box.
// - Behind a proxy of the test's own that holds every chunk 150 ms each way,
//   every page loads whole and says nothing of a silent controller.

#include <QLabel>
#include <QLineEdit>

#include "link/network_transport.h"
#include "pages/monitor/data_list.h"
#include "pages/monitor/lamp_ctrl.h"
#include "pages/monitor/tab_status.h"
#include "pages/params/param_list.h"
#include "tests/app/shell_fixture.h"
#include "tests/link/delaying_proxy.h"
#include "tests/link/ser2net_server.h"
#include "ui/link_notice.h"
#include "ui/load_notice.h"

namespace zevido::test {
namespace {

const QString kBack = QStringLiteral("已重新连接");
// Each way: 300 ms for the round trip, many times a building's network.
constexpr int kDelayMs = 150;

template <class T>
T* Child(CPage& page, const char* name) {
    return page.findChild<T*>(QLatin1String(name));
}

int ParamRowsOf(CPage& page) {
    auto* list = page.findChild<CParamList*>();
    return list ? list->RowCount() : 0;
}

sim::Options SmallBoard() {
    sim::Options options = DefaultSimOptions();
    options.board = sim::Board::kType0Short;
    return options;
}

class RemoteWindow : public ShellOnSim {
protected:
    explicit RemoteWindow(sim::Options options = DefaultSimOptions()) : ShellOnSim(options) {}

    void SetUp() override {
        ZEVIDO_SKIP_WITHOUT_SER2NET();
        ShellOnSim::SetUp();
        server = std::make_unique<Ser2net>(SimDevice());
        QString why;
        ASSERT_TRUE(server->Start(&why)) << why.toStdString();
        pages = nullptr;  // the program's own
        config.WriteSettings(QStringLiteral("1N81"), QStringLiteral("9600"),
                             QStringLiteral("38400"), QStringLiteral("A"));
    }
    void TearDown() override {
        window.reset();
        proxy.reset();
        server.reset();
        ShellOnSim::TearDown();
    }
    // Opens the window on `address` and waits for the status page's start.
    void StartOn(const QString& address) {
        config.SetDevice(1, address);
        Window().Initialise();
        ASSERT_TRUE(link.Port.IsPortOpen()) << link.Port.LastOpenError().toStdString();
        QObject::connect(&Tabs(), &CPageTabCtrl::LineNoticeChanged,
                         [this](const QString& text) { notices << text; });
        ASSERT_TRUE(PumpUntil([&] { return Status().FloorCount() > 0; }, 15000));
    }
    TabStatus& Status() { return *static_cast<TabStatus*>(Tabs().Page(0)); }
    CPage& Page(int index) { return *Tabs().Page(index); }
    // A status poll from request `from` on, the window running meanwhile.
    bool PolledFrom(uint64_t from, int ms) {
        return PumpUntil(
            [&] {
                for (const sim::Request& r : sim.Requests())
                    if (r.index >= from && r.cls == 'A' && r.cmd == '0') return true;
                return false;
            },
            ms);
    }
    bool NoticeShown(CPage& page) {
        auto* notice = page.findChild<CLinkNotice*>(QStringLiteral("linkNotice"));
        return notice && !notice->isHidden();
    }

    std::unique_ptr<Ser2net> server;
    std::unique_ptr<DelayingProxy> proxy;
    QStringList notices;
};

TEST_F(RemoteWindow, StatusPagePollsOverRfc2217AndComesBackAfterTheServerRestarts) {
    StartOn(server->Rfc2217Address());
    ASSERT_TRUE(PolledFrom(0, 3000));
    auto* mode = Child<QLabel>(Status(), "modeText");
    ASSERT_TRUE(mode);
    EXPECT_TRUE(mode->isEnabled());

    server->Stop();
    ASSERT_TRUE(PumpUntil([&] { return !notices.isEmpty(); }, 5000));
    EXPECT_TRUE(notices[0].contains(QStringLiteral("关闭了连接"))) << notices[0].toStdString();
    EXPECT_TRUE(notices[0].contains(QStringLiteral("等待服务器"))) << notices[0].toStdString();
    EXPECT_FALSE(link.Port.IsPortOpen());
    EXPECT_FALSE(mode->isEnabled()) << "the values of a lost line are greyed";
    PumpFor(1500);

    const uint64_t from = sim.RequestCount();
    ASSERT_TRUE(server->Start());
    ASSERT_TRUE(PumpUntil([&] { return Tabs().LineNotice() == kBack; }, 10000));
    EXPECT_TRUE(link.Port.IsPortOpen());
    ASSERT_TRUE(PolledFrom(from, 5000)) << "the status page polls again by itself";
    EXPECT_TRUE(PumpUntil([&] { return mode->isEnabled(); }, 5000));
    EXPECT_EQ(notices.size(), 2);
    EXPECT_TRUE(ui.Shown().empty()) << ui.Messages().join('|').toStdString();
}

TEST_F(RemoteWindow, TheTrafficMonitorShowsTheRoundTripOfANetworkLine) {
    proxy = std::make_unique<DelayingProxy>(server->Rfc2217Port(), kDelayMs);
    StartOn(QStringLiteral("rfc2217://127.0.0.1:%1").arg(proxy->Port()));
    Window().OpenTrafficMonitor();
    auto* monitor = Window().findChild<QDialog*>(QStringLiteral("CTrafficMonitorDlg"));
    ASSERT_NE(monitor, nullptr);
    auto* roundTrip = monitor->findChild<QLabel*>(QStringLiteral("roundTrip"));
    ASSERT_NE(roundTrip, nullptr);
    EXPECT_FALSE(roundTrip->isHidden());
    EXPECT_EQ(roundTrip->text(), QStringLiteral("网络往返：%1 ms").arg(link.Port.RoundTripMs()));
    EXPECT_GE(link.Port.RoundTripMs(), 2 * kDelayMs);
}

TEST_F(RemoteWindow, RawTcpServesTheElevatorAndNamesTheDoorBaudItCannotSet) {
    StartOn(server->TcpAddress());
    ASSERT_TRUE(PolledFrom(0, 3000));
    EXPECT_FALSE(NoticeShown(Status()));
    const uint64_t from = sim.RequestCount();
    Tabs().SelectTab(kDoorPageIndex);
    EXPECT_TRUE(Tabs().LineNotice().contains(server->TcpAddress()))
        << Tabs().LineNotice().toStdString();
    EXPECT_TRUE(Tabs().LineNotice().contains(QStringLiteral("38400")));
    // Nothing is read of the elevator controller as if it were the door
    // machine, and nothing there can be pressed.
    PumpFor(1000);
    for (const sim::Request& r : sim.Requests())
        EXPECT_FALSE(r.index >= from && r.cls == 'A' && r.cmd == '5') << r.frame;
    EXPECT_EQ(ParamRowsOf(Page(kDoorPageIndex)), 0);
    EXPECT_FALSE(Page(kDoorPageIndex).isEnabled());
    Tabs().SelectTab(0);
    EXPECT_EQ(Tabs().LineNotice(), QString());
    EXPECT_TRUE(Page(kDoorPageIndex).isEnabled());
    EXPECT_TRUE(PolledFrom(from, 3000));
}

// A page and how it shows that its load came whole.
struct RemotePage {
    const char* name;
    int index;
    std::function<bool(CPage&, sim::Simulator&)> loaded;
};

void PrintTo(const RemotePage& page, std::ostream* os) {
    *os << page.name;
}

bool LoadWhole(CPage& page) {
    auto* notice = page.findChild<CLoadNotice*>(QStringLiteral("loadNotice"));
    return !notice || notice->text().isEmpty();
}

const RemotePage kRemotePages[] = {
    {"Status", 0,
     [](CPage& p, sim::Simulator&) {
         return static_cast<TabStatus&>(p).FloorCount() > 0 &&
                Child<QLabel>(p, "modeText")->isEnabled();
     }},
    {"General", 1,
     [](CPage& p, sim::Simulator& s) {
         return !Child<QLineEdit>(p, "programName")->text().isEmpty() &&
                Child<QLineEdit>(p, "runCount")->text() == QString::number(s.RunCount());
     }},
    {"ShaftData", 2,
     [](CPage& p, sim::Simulator&) { return Child<CDataList>(p, "shaftList")->RowCount() > 0; }},
    {"IO", 3, [](CPage& p, sim::Simulator&) { return Child<CLampCtrl>(p, "input5")->isEnabled(); }},
    {"FaultRecords", 4,
     [](CPage& p, sim::Simulator& s) {
         int stored = 0;
         for (const sim::FaultRecord& record : s.FaultRecords()) stored += record.code != 0;
         return stored > 0 && Child<CDataList>(p, "faultList")->RowCount() == stored;
     }},
    {"ElevatorParams", 5, [](CPage& p, sim::Simulator&) { return ParamRowsOf(p) == 114; }},
    {"CommonParams", 6, [](CPage& p, sim::Simulator&) { return ParamRowsOf(p) == 13; }},
    {"DoorParams", 7, [](CPage& p, sim::Simulator&) { return ParamRowsOf(p) == 127; }},
};

class SlowNetwork : public RemoteWindow, public ::testing::WithParamInterface<RemotePage> {
protected:
    SlowNetwork() : RemoteWindow(SmallBoard()) {}
};

TEST_P(SlowNetwork, EveryPageLoadsWithoutAFalseNoAnswer) {
    const RemotePage& row = GetParam();
    sim.AddFaultRecord(32, 3);
    sim.AddFaultRecord(17, 5);
    proxy = std::make_unique<DelayingProxy>(server->Rfc2217Port(), kDelayMs);
    StartOn(QStringLiteral("rfc2217://127.0.0.1:%1").arg(proxy->Port()));
    EXPECT_GE(link.Port.RoundTripMs(), 2 * kDelayMs) << "measured when the line opened";
    Tabs().SelectTab(row.index);
    CPage& page = Page(row.index);
    // The loads are over once the tab is shown; the polling pages get time
    // for their polls.
    EXPECT_TRUE(PumpUntil([&] { return row.loaded(page, sim); }, 10000));
    PumpFor(2000);
    EXPECT_TRUE(row.loaded(page, sim));
    EXPECT_TRUE(LoadWhole(page));
    EXPECT_FALSE(NoticeShown(page)) << "a silent controller was said";
    EXPECT_TRUE(ui.Messages().isEmpty()) << ui.Messages().join('|').toStdString();
    EXPECT_TRUE(notices.isEmpty()) << notices.join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pages, SlowNetwork, ::testing::ValuesIn(kRemotePages),
                         [](const ::testing::TestParamInfo<RemotePage>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace zevido::test
