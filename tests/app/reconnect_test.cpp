// A device that goes away and comes back: the simulator closes its line and
// opens a new one behind the same path (a link, as /dev/serial/by-id names a
// USB adapter). The window says so once in its notice line, waits without
// using the processor, opens the device again at the baud of the current
// page and that page starts again, without a box.

#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "core/params/param_catalogue.h"
#include "link/exchange.h"
#include "link/link_pause.h"
#include "pages/params/param_list.h"
#include "tests/app/shell_fixture.h"

namespace zevido::test {
namespace {

const QString kLost = QStringLiteral("连接已断开，等待设备…");
const QString kBack = QStringLiteral("已重新连接");

// Seconds of processor time this process has used.
double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Runs the event loop for `ms` the way the program idles: sleeping until an
// event or timer is due (PumpFor polls and would measure itself).
void IdleFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Counts its activations.
class CountingPage : public CPage {
public:
    CountingPage(const PageContext& context, int index, int& activations)
        : CPage(context, index), m_activations(activations) {}
    void OnActivate() override { ++m_activations; }

private:
    int& m_activations;
};

class Reconnect : public ShellOnSim {
protected:
    Reconnect() : ShellOnSim(LinkedSimOptions()) {}
    void SetUp() override {
        ShellOnSim::SetUp();
        // The program's pages; the door machine page counts its activations.
        pages = [this](int index, const PageContext& context) -> CPage* {
            if (index == kDoorPageIndex) return new CountingPage(context, index, doorActivations);
            return CPageTabCtrl::MakeDefaultPage(index, context);
        };
        config.SetDevice(1, QString::fromStdString(sim.GetOptions().linkPath));
        config.WriteSettings(QStringLiteral("1N81"), QStringLiteral("9600"),
                             QStringLiteral("38400"), QStringLiteral("A"));
        Window().Initialise();
        ASSERT_TRUE(link.Port.IsPortOpen());
        QObject::connect(&Tabs(), &CPageTabCtrl::LineNoticeChanged,
                         [this](const QString& text) { notices << text; });
    }
    // The first request from `from` on with this class and command at `baud`.
    bool RequestSeen(char cls, char cmd, uint64_t from, int baud, int ms = 4000) {
        return PumpUntil(
            [&] {
                for (const sim::Request& r : sim.Requests())
                    if (r.index >= from && r.cls == cls && r.cmd == cmd && r.baud == baud)
                        return true;
                return false;
            },
            ms);
    }
    void UnplugAndWaitForTheNotice() {
        sim.Unplug();
        ASSERT_TRUE(PumpUntil([&] { return !notices.isEmpty(); }, 3000));
        EXPECT_EQ(Tabs().LineNotice(), kLost);
        EXPECT_FALSE(link.Port.IsPortOpen());
    }

    QStringList notices;
    int doorActivations = 0;
};

TEST_F(Reconnect, StatusPagePollsAgainWithoutUserActionOneNoticeNoBox) {
    ASSERT_TRUE(RequestSeen('A', '0', 0, 9600));
    UnplugAndWaitForTheNotice();

    // Waiting costs (next to) nothing: measured on this process, which runs
    // the window; the simulator's thread is gone with its line.
    const double cpuBefore = ProcessCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    IdleFor(3000);
    const double cpuPerWallSecond = (ProcessCpuSeconds() - cpuBefore) / (wall.elapsed() / 1000.0);
    EXPECT_LT(cpuPerWallSecond, 0.01);
    RecordProperty("cpu_seconds_per_wall_second", std::to_string(cpuPerWallSecond));

    const uint64_t from = sim.RequestCount();
    ASSERT_TRUE(sim.Plug()) << sim.Error();
    ASSERT_TRUE(PumpUntil([&] { return Tabs().LineNotice() == kBack; }, 3000));
    EXPECT_TRUE(link.Port.IsPortOpen());
    // The status page starts again: board type first, then its poll.
    EXPECT_TRUE(RequestSeen('A', 'B', from, 9600));
    EXPECT_TRUE(RequestSeen('A', '0', from, 9600));
    EXPECT_EQ(notices, (QStringList{kLost, kBack}));
    EXPECT_TRUE(ui.Shown().empty()) << ui.Messages().join(QLatin1Char('|')).toStdString();
}

TEST_F(Reconnect, DoorPageComesBackAtTheDoorBaud) {
    Tabs().SelectTab(kDoorPageIndex);
    ASSERT_EQ(LineSpeedSettled(38400), 38400);
    ASSERT_EQ(doorActivations, 1);
    UnplugAndWaitForTheNotice();
    ASSERT_TRUE(sim.Plug()) << sim.Error();
    ASSERT_TRUE(PumpUntil([&] { return Tabs().LineNotice() == kBack; }, 3000));
    EXPECT_EQ(LineSpeedSettled(38400), 38400);
    EXPECT_EQ(link.DoorMode, 1);
    EXPECT_EQ(doorActivations, 2) << "the door page starts again";
    // The door machine answers on the line as it came back.
    EXPECT_TRUE(Exchange(link, Request::WithByte('A', '5', 1), ExchangeTiming{50, 2}));
    EXPECT_TRUE(ui.Messages().isEmpty()) << ui.Messages().join(QLatin1Char('|')).toStdString();
}

TEST_F(Reconnect, PageChosenWhileWaitingStartsOnceTheDeviceIsBack) {
    Tabs().SelectTab(kDoorPageIndex);
    ASSERT_EQ(LineSpeedSettled(38400), 38400);
    UnplugAndWaitForTheNotice();
    Tabs().SelectTab(3);  // the I/O page, at the elevator baud
    PumpFor(700);
    EXPECT_FALSE(link.Port.IsPortOpen()) << "nothing is opened while the device is away";
    EXPECT_TRUE(ui.Shown().empty());

    const uint64_t from = sim.RequestCount();
    ASSERT_TRUE(sim.Plug()) << sim.Error();
    ASSERT_TRUE(PumpUntil([&] { return Tabs().LineNotice() == kBack; }, 3000));
    EXPECT_EQ(LineSpeedSettled(9600), 9600);
    EXPECT_EQ(link.DoorMode, 0);
    EXPECT_TRUE(RequestSeen('A', '4', from, 9600)) << "the I/O page polls";
    EXPECT_EQ(notices, (QStringList{kLost, kBack}));
    EXPECT_TRUE(ui.Shown().empty()) << ui.Messages().join(QLatin1Char('|')).toStdString();
}

TEST_F(Reconnect, ADeviceBackInsideAnOperationIsOpenedOnlyAfterIt) {
    ASSERT_TRUE(RequestSeen('A', '0', 0, 9600));
    {
        BusyScope operation(link);  // several exchanges, waiting with the event loop
        UnplugAndWaitForTheNotice();
        ASSERT_TRUE(sim.Plug()) << sim.Error();
        WaitWithoutInput(3 * Reconnector::kPollMs);
        EXPECT_FALSE(link.Port.IsPortOpen()) << "opened, and the page started, inside the operation";
        EXPECT_EQ(Tabs().LineNotice(), kLost);
    }
    EXPECT_TRUE(PumpUntil([&] { return Tabs().LineNotice() == kBack; }, 3000));
    EXPECT_TRUE(link.Port.IsPortOpen());
}

// Another controller behind the same device (the adapter moved to the next
// cabinet): the line says so, naming what differs, and the pages read the
// new one afresh instead of showing the old one's values as its own.
TEST_F(Reconnect, AnotherControllerOnTheSameDeviceIsSaidAndThePagesReadAfresh) {
    Tabs().SelectTab(5);  // the elevator parameters, read once from board type 1
    auto* list = Tabs().Page(5)->findChild<CParamList*>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return list->RowCount() > 0; }, 30000));
    const int typeOneRows = list->RowCount();
    // Who answers is learnt once a page has shown an answer.
    ASSERT_TRUE(PumpUntil([&] { return RequestSeen('A', '2', 0, 9600, 10); }, 5000));
    UnplugAndWaitForTheNotice();
    sim.Stop();
    sim::Options options = sim.GetOptions();
    options.board = sim::Board::kType0Long;
    sim::Simulator other(options);
    ASSERT_TRUE(other.Start()) << other.Error();
    ASSERT_TRUE(PumpUntil([&] { return Tabs().LineNotice().contains(QStringLiteral("另一台控制器")); },
                          5000))
        << Tabs().LineNotice().toStdString();
    EXPECT_TRUE(Tabs().LineNotice().contains(QStringLiteral("程序名称"))) << Tabs().LineNotice().toStdString();
    EXPECT_EQ(link.BoardType, 0);
    ASSERT_TRUE(PumpUntil([&] { return list->RowCount() > 0 && list->RowCount() != typeOneRows; },
                          30000))
        << "the list is read again from the new controller";
    EXPECT_EQ(list->RowCount(), ParamCount(ParamSet::A));
    EXPECT_TRUE(ui.Messages().isEmpty()) << ui.Messages().join(QLatin1Char('|')).toStdString();
    other.Stop();
}

// The same controller back: "已重新连接" alone, and the list is not read again.
TEST_F(Reconnect, TheSameControllerBackKeepsThePagesReads) {
    Tabs().SelectTab(5);
    auto* list = Tabs().Page(5)->findChild<CParamList*>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return list->RowCount() > 0; }, 30000));
    ASSERT_TRUE(PumpUntil([&] { return RequestSeen('A', '2', 0, 9600, 10); }, 5000));
    UnplugAndWaitForTheNotice();
    ASSERT_TRUE(sim.Plug()) << sim.Error();
    ASSERT_TRUE(PumpUntil([&] { return Tabs().LineNotice() == kBack; }, 3000));
    const uint64_t from = sim.RequestCount();
    PumpFor(500);
    EXPECT_FALSE(RequestSeen('F', '5', from, 9600, 10));
    int reads = 0;
    for (const sim::Request& r : sim.Requests()) reads += r.index >= from && r.cls == 'A' && r.cmd == '5';
    EXPECT_EQ(reads, 0) << "the list keeps its read";
    EXPECT_EQ(notices, (QStringList{kLost, kBack}));
}

}  // namespace
}  // namespace zevido::test
