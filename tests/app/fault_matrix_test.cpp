// Every page under every line fault the simulator can inject, in the program's
// own window: a page's load (or its polling) under the fault ends within its
// budget, shows at most its own failure message (never a fault box, never a
// box for a lost device: that is the notice line's), leaves the link idle,
// and the page works again once the fault has ended.
//
// A reply fault spoils four replies in a row, more than any two-try exchange
// survives; "removed" pulls the line out in the middle of the load (or the
// polling) and plugs it in again.

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <thread>

#include "pages/monitor/data_list.h"
#include "pages/monitor/lamp_ctrl.h"
#include "pages/monitor/tab_status.h"
#include "pages/params/param_list.h"
#include "tests/app/shell_fixture.h"

namespace zevido::test {
namespace {

const QString kCommFailed = QStringLiteral("通讯失败，请刷新!");
const QString kLineLost = QStringLiteral("连接已断开，等待设备…");
const QString kLineBack = QStringLiteral("已重新连接");
constexpr int kSpoiledReplies = 4;
// Rows of a long parameter list read in each load: the rest would only take
// time (the progress box's Cancel).
constexpr int kParamRows = 5;

struct PageRow {
    const char* name;
    int index;
    bool polls;           // status, I/O: the fault hits the polling
    QStringList allowed;  // the messages the page may show for a failed load
    int budgetMs;         // for the load under the fault
    // Puts something into the simulator (or takes it off the page) that
    // the page shows only once it works again; and the test that it does.
    std::function<void(CPage&, sim::Simulator&)> prepare;
    std::function<bool(CPage&, sim::Simulator&)> shows;
};

template <class T>
T* Child(CPage& page, const char* name) {
    return page.findChild<T*>(QLatin1String(name));
}

QString ParamValue(CPage& page, int key) {
    CParamList* list = page.findChild<CParamList*>();
    const int row = list ? list->FindRowByParam(key) : -1;
    return row < 0 ? QString() : list->ValueText(row);
}

const PageRow kPages[] = {
    {"Status",
     0,
     true,
     {},
     0,
     [](CPage&, sim::Simulator& s) { s.SetMode(sim::Mode::kInspection); },
     [](CPage& p, sim::Simulator&) {
         auto* mode = Child<QLabel>(p, "modeText");
         return mode && mode->text() == QStringLiteral("检修");
     }},
    {"General",
     1,
     false,
     {QStringLiteral("程序版本读取错误,请刷新!"), QStringLiteral("电梯ID读取错误,请刷新!"),
      QStringLiteral("运行次数读取错误,请刷新!")},
     20000,
     [](CPage& p, sim::Simulator&) { Child<QLineEdit>(p, "programName")->clear(); },
     [](CPage& p, sim::Simulator&) {
         return Child<QLineEdit>(p, "programName")->text() == QStringLiteral("N32-MB V3.02");
     }},
    {"ShaftData",
     2,
     false,
     {kCommFailed},
     30000,
     [](CPage& p, sim::Simulator&) { Child<CDataList>(p, "shaftList")->clear(); },
     [](CPage& p, sim::Simulator&) { return Child<CDataList>(p, "shaftList")->RowCount() > 0; }},
    {"IO",
     3,
     true,
     {},
     0,
     [](CPage&, sim::Simulator& s) { s.SetInput(5, true); },
     [](CPage& p, sim::Simulator&) {
         auto* lamp = Child<CLampCtrl>(p, "input5");
         return lamp && lamp->Column() == 0;
     }},
    {"FaultRecords",
     4,
     false,
     {kCommFailed},
     30000,
     [](CPage&, sim::Simulator& s) { s.AddFaultRecord(77, 2); },
     [](CPage& p, sim::Simulator&) {
         auto* list = Child<CDataList>(p, "faultList");
         return list->RowCount() > 0 && list->RowTexts(0).join('|').contains(QStringLiteral("77"));
     }},
    {"ElevatorParams",
     5,
     false,
     {kCommFailed},
     20000,
     [](CPage&, sim::Simulator& s) { s.SetParameter(3, 4321); },
     [](CPage& p, sim::Simulator&) { return ParamValue(p, 3) == QStringLiteral("4321"); }},
    {"CommonParams",
     6,
     false,
     {kCommFailed},
     20000,
     [](CPage&, sim::Simulator& s) { s.SetParameter(6, 4321); },
     [](CPage& p, sim::Simulator&) { return ParamValue(p, 0) == QStringLiteral("4321"); }},
    {"DoorParams",
     7,
     false,
     {},
     20000,
     [](CPage&, sim::Simulator& s) { s.SetDoorParameter(3, 4321); },
     [](CPage& p, sim::Simulator&) { return ParamValue(p, 3) == QStringLiteral("4321"); }},
};

struct LineFault {
    const char* name;
    std::optional<sim::Fault> fault;  // none: the device is removed
    // How long a reply the fault holds back may still be on its way once
    // the fault has ended: the line has recovered only after that.
    int drainMs = 200;
};

const LineFault kFaults[] = {
    {"Drop", sim::Fault{sim::FaultKind::kDrop}},
    {"Delay", sim::Fault{sim::FaultKind::kDelay}, 2500},
    {"Checksum", sim::Fault{sim::FaultKind::kBadChecksum}},
    {"Split", sim::Fault{sim::FaultKind::kSplit}, 500},
    {"Command", sim::Fault{sim::FaultKind::kWrongCommand}},
    {"Noise", sim::Fault{sim::FaultKind::kNoise}},
    {"Length", sim::Fault{sim::FaultKind::kLength, 9}},
    {"Removed", std::nullopt},
};

using Cell = std::tuple<PageRow, LineFault>;

void PrintTo(const PageRow& row, std::ostream* os) {
    *os << row.name;
}
void PrintTo(const LineFault& fault, std::ostream* os) {
    *os << fault.name;
}

class FaultMatrix : public ShellOnSim, public ::testing::WithParamInterface<Cell> {
protected:
    FaultMatrix() : ShellOnSim(LinkedSimOptions()) {}

    void SetUp() override {
        ShellOnSim::SetUp();
        pages = nullptr;  // the program's own
        config.SetDevice(1, QString::fromStdString(sim.GetOptions().linkPath));
        config.WriteSettings(QStringLiteral("1N81"), QStringLiteral("9600"),
                             QStringLiteral("38400"), QStringLiteral("A"));
        Window().Initialise();
        ASSERT_TRUE(link.Port.IsPortOpen());
        // The status page has asked the board type and polls.
        ASSERT_TRUE(PumpUntil(
            [&] { return static_cast<TabStatus*>(Tabs().Page(0))->FloorCount() > 0; }, 5000));
        ASSERT_EQ(link.BoardType, 1);
        QObject::connect(&Tabs(), &CPageTabCtrl::LineNoticeChanged,
                         [this](const QString& text) { notices << text; });
    }

    CPage& Page(int index) { return *Tabs().Page(index); }
    bool IsParamList(int index) const { return index == 5 || index == 7; }
    // Reads a page again as the user would: "刷新" on the parameter pages,
    // the focus on the others; the polling pages need nothing.
    void Reload(const PageRow& row) {
        if (row.polls) return;
        if (IsParamList(row.index)) ui.CancelProgressAt(kParamRows);
        for (const char* name : {"refresh", "refreshButton"}) {
            if (auto* button = Child<QPushButton>(Page(row.index), name);
                button && row.index >= 5) {
                button->click();
                return;
            }
        }
        Page(row.index).OnActivate();
    }
    // The page's load (selecting its tab) or its polling for a while.
    void RunUnderFault(const PageRow& row) {
        if (row.polls) {
            PumpFor(3000);
            return;
        }
        if (IsParamList(row.index)) ui.CancelProgressAt(kParamRows);
        Tabs().SelectTab(row.index);
    }

    QStringList notices;
};

TEST_P(FaultMatrix, PageEndsItsLoadAndWorksAgainOnceTheFaultEnds) {
    const PageRow& row = std::get<0>(GetParam());
    const LineFault& fault = std::get<1>(GetParam());
    if (row.polls && row.index != 0) {
        Tabs().SelectTab(row.index);
        ASSERT_TRUE(PumpUntil(
            [&] { return sim.WaitForRequest('A', '4', std::chrono::milliseconds(0)).has_value(); },
            3000));
    }
    ui.Clear();
    const uint64_t mark = sim.RequestCount();

    // --- the fault ---
    std::thread unplugger;
    if (fault.fault) {
        sim.InjectFault(*fault.fault, kSpoiledReplies);
    } else {
        // Pulled out once the load (or the polling) is under way.
        unplugger = std::thread([this, mark] {
            sim.WaitForRequest([](const sim::Request&) { return true; },
                               std::chrono::milliseconds(10000), mark);
            sim.Unplug();
        });
    }
    QElapsedTimer clock;
    clock.start();
    RunUnderFault(row);
    const qint64 took = clock.elapsed();
    if (unplugger.joinable()) unplugger.join();
    if (!row.polls) {
        EXPECT_LE(took, Patient(row.budgetMs)) << "the load under the fault ended late";
    }
    for (const QString& message : ui.Messages())
        EXPECT_TRUE(row.allowed.contains(message)) << "unexpected box: " << message.toStdString();
    EXPECT_EQ(link.Port.CommBusy.load(), 0);
    EXPECT_EQ(ui.WaitCursorDepth(), 0);

    // --- the fault ends ---
    sim.ClearFaults();
    if (!fault.fault) {
        ASSERT_TRUE(PumpUntil([&] { return notices.contains(kLineLost); }, 5000))
            << "the notice line says the line is lost";
        ASSERT_TRUE(sim.Plug()) << sim.Error();
        ASSERT_TRUE(PumpUntil([&] { return notices.contains(kLineBack); }, 10000));
    }
    PumpFor(fault.drainMs);
    ui.Clear();
    row.prepare(Page(row.index), sim);
    Reload(row);
    EXPECT_TRUE(PumpUntil([&] { return row.shows(Page(row.index), sim); }, 8000))
        << "the page does not work again";
    EXPECT_TRUE(ui.Messages().isEmpty()) << ui.Messages().join('|').toStdString();
    for (const ShownItem& shown : ui.Shown())
        EXPECT_FALSE(shown.text.startsWith(QStringLiteral("故障码"))) << "a fault box";
}

INSTANTIATE_TEST_SUITE_P(AllPagesAllFaults, FaultMatrix,
                         ::testing::Combine(::testing::ValuesIn(kPages),
                                            ::testing::ValuesIn(kFaults)),
                         [](const ::testing::TestParamInfo<Cell>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace zevido::test
