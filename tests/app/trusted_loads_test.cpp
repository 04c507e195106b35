// What a load shows is the controller's, whole, in the program's own window
// on a small board (type 0 with short records: 114 parameters, 16 records;
// the door machine's 127):
//
// - a fault event that comes in the middle of a load is held until the load
//   has ended, then shown once and acknowledged once, and the load still
//   ends whole (not on the door machine page: the controller sends no event
//   at the door machine's line speed);
// - a reply whose data was hit on the line under the checksum of the true
//   data never shows: the item is asked again and the page shows the
//   controller's value, or, where the page asks each item once (the door
//   machine), names the item missing. A spoiled elevator ID is neither shown
//   nor written back by 设置.

#include <QLineEdit>
#include <QPushButton>
#include <chrono>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "pages/monitor/data_list.h"
#include "pages/monitor/tab_status.h"
#include "pages/params/param_list.h"
#include "tests/app/shell_fixture.h"
#include "ui/load_notice.h"

namespace zevido::test {
namespace {

constexpr int kEventCode = 32;
const QString kEventBox = QStringLiteral("故障码: 32");

template <class T>
T* Child(CPage& page, const char* name) {
    return page.findChild<T*>(QLatin1String(name));
}

QString NoticeText(CPage& page) {
    auto* notice = Child<CLoadNotice>(page, "loadNotice");
    return notice ? notice->text() : QStringLiteral("<no load notice>");
}

// The notice of a load that lacks `name` after replies that failed the checks.
QString MissingAfterSpoiledReplies(const QString& name) {
    return QStringLiteral("读取不完整：缺少 %1（应答校验错误）").arg(name);
}

// Column `column` of the first row whose first column is `key`; empty when
// there is no such row.
QString ListCell(CPage& page, const char* list, const QString& key, int column) {
    auto* rows = Child<CDataList>(page, list);
    for (int row = 0; rows && row < rows->RowCount(); ++row) {
        const QStringList texts = rows->RowTexts(row);
        if (texts.value(0) == key) return texts.value(column);
    }
    return {};
}

// The raw value of parameter `n` as the list holds it; empty without a row.
QString ParamRawValue(CPage& page, int n) {
    auto* list = page.findChild<CParamList*>();
    const int row = list ? list->FindRowByParam(n) : -1;
    const std::optional<uint16_t> value = row >= 0 ? list->RawValue(row) : std::nullopt;
    return value ? QString::number(*value) : QString();
}

struct LoadPage {
    const char* name;
    int index;
    // The progress value at which the controller raises its event; none
    // (-1) on the door machine's line speed, at which the controller sends
    // no event.
    int eventAt;
    // One request of the load, and the data character of its reply that the
    // line spoils: one of the item's value, so that it would show if taken.
    const char* request;
    int spoilAt;
    // The item as the page shows it (empty: no row for it).
    std::function<QString(CPage&)> shown;
    // The controller's value of the item; none where the page asks each item
    // once and names a spoiled one missing, as `missing`.
    std::function<QString(CPage&, sim::Simulator&)> truth;
    const char* missing;
};

void PrintTo(const LoadPage& page, std::ostream* os) {
    *os << page.name;
}

QString ShaftFloor3(CPage& p) {
    return ListCell(p, "shaftList", QStringLiteral("3楼"), 1);
}

const LoadPage kLoadPages[] = {
    // Floor 3 is item index 3 on board type 0; its value sits at 7-10.
    {"ShaftData", 2, 3, "A603", 7, ShaftFloor3,
     // The simulator keeps its shaft to itself: the truth is a clean read.
     [](CPage& p, sim::Simulator&) {
         p.OnActivate();
         return ShaftFloor3(p);
     },
     nullptr},
    // Short records: the number at 5, the code at 6-7.
    {"FaultRecords", 4, 4, "A13", 7,
     [](CPage& p) { return ListCell(p, "faultList", QStringLiteral("3"), 1); },
     [](CPage&, sim::Simulator& s) { return QString::number(s.FaultRecords().at(3).code); },
     nullptr},
    // The run count: eight digits from 5 on, lowest byte first.
    {"GeneralInformation", 1, 1, "AA", 5,
     [](CPage& p) { return Child<QLineEdit>(p, "runCount")->text(); },
     [](CPage&, sim::Simulator& s) { return QString::number(s.RunCount()); }, nullptr},
    // F3: its number at 5-6, its value at 7-10.
    {"ElevatorParams", 5, 10, "A503", 7, [](CPage& p) { return ParamRawValue(p, 3); },
     [](CPage&, sim::Simulator& s) { return QString::number(s.Parameter(3)); }, nullptr},
    {"DoorParams", 7, -1, "A503", 7, [](CPage& p) { return ParamRawValue(p, 3); }, nullptr, "F3"},
};

sim::Options SmallBoard() {
    sim::Options options = DefaultSimOptions();
    options.board = sim::Board::kType0Short;
    return options;
}

class TrustedLoads : public ShellOnSim {
protected:
    explicit TrustedLoads(sim::Options options = SmallBoard()) : ShellOnSim(options) {}

    void SetUp() override {
        ShellOnSim::SetUp();
        pages = nullptr;  // the program's own
        StoreSettings();
        Window().Initialise();
        ASSERT_TRUE(link.Port.IsPortOpen());
        ASSERT_TRUE(PumpUntil(
            [&] { return static_cast<TabStatus*>(Tabs().Page(0))->FloorCount() > 0; }, 5000));
        ASSERT_EQ(link.BoardType, 0);
        ui.Clear();
    }

    CPage& Page(int index) { return *Tabs().Page(index); }
    // Runs `action` once, when a load's progress reaches `atValue`: from its
    // first value on, only the load's requests reach the controller.
    void OnceTheLoadRuns(int atValue, std::function<void()> action) {
        auto done = std::make_shared<bool>(false);
        ui.onProgressValue = [atValue, action, done](int value) {
            if (*done || value != atValue) return;
            *done = true;
            action();
        };
    }
    // Valid requests "CLASS COMMAND ARGUMENTS" from `from` on.
    int Asked(const std::string& request, uint64_t from) const {
        int n = 0;
        for (const sim::Request& r : sim.Requests())
            n += r.index >= from && r.valid && std::string{r.cls, r.cmd} + r.args == request;
        return n;
    }
    int AcknowledgementsOnLine() const { return Asked("F6", 0); }
    bool EventSent() const {
        for (const std::string& line : sim.Transcript())
            if (line.find(" evt ") != std::string::npos) return true;
        return false;
    }
};

// The page, and the controller's turnaround: at 25 ms an event the
// simulator sends right behind a reply is still on the line when the next
// request goes out, so the write's purge takes its start and the next read
// its rest.
class EventDuringLoad : public TrustedLoads,
                        public ::testing::WithParamInterface<std::tuple<LoadPage, int>> {
protected:
    EventDuringLoad() : TrustedLoads(WithTurnaround(std::get<1>(GetParam()))) {}
    static sim::Options WithTurnaround(int ms) {
        sim::Options options = SmallBoard();
        options.turnaroundMs = ms;
        return options;
    }
};

TEST_P(EventDuringLoad, IsShownOnceAfterTheWholeLoad) {
    const LoadPage& row = std::get<0>(GetParam());
    bool raised = false;
    OnceTheLoadRuns(row.eventAt, [&] {
        raised = true;
        sim.RaiseFaultEvent(kEventCode);
    });
    Tabs().SelectTab(row.index);
    ASSERT_TRUE(raised) << "the load never reached progress " << row.eventAt;
    EXPECT_EQ(NoticeText(Page(row.index)), QString()) << "the load is whole";
    EXPECT_TRUE(EventSent()) << "the event came before the load had ended";
    ASSERT_TRUE(PumpUntil([&] { return sim.FaultEventsAcknowledged() >= 1; }, 5000))
        << ui.Messages().join('|').toStdString();
    // Room for a second box, or a second acknowledgement, to show.
    PumpFor(300);
    EXPECT_EQ(ui.Messages(), QStringList{kEventBox});
    EXPECT_EQ(sim.FaultEventsAcknowledged(), 1);
    EXPECT_EQ(AcknowledgementsOnLine(), 1);
    EXPECT_FALSE(sim.FaultEventPending());
}

class SpoiledDataDuringLoad : public TrustedLoads,
                              public ::testing::WithParamInterface<LoadPage> {};

TEST_P(SpoiledDataDuringLoad, NeverShows) {
    const LoadPage& row = GetParam();
    OnceTheLoadRuns(0, [&] {
        sim.InjectFault(sim::Fault{sim::FaultKind::kSpoilData, row.spoilAt, row.request});
    });
    const uint64_t mark = sim.RequestCount();
    Tabs().SelectTab(row.index);
    ASSERT_EQ(sim.PendingFaults(), 0) << "the load did not ask " << row.request;
    CPage& page = Page(row.index);
    const QString shown = row.shown(page);
    if (row.truth) {
        EXPECT_EQ(Asked(row.request, mark), 2)
            << "the spoiled reply is refused, the item asked again";
        EXPECT_EQ(NoticeText(page), QString());
        EXPECT_TRUE(ui.Messages().isEmpty()) << ui.Messages().join('|').toStdString();
        EXPECT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown, row.truth(page, sim));
    } else {
        EXPECT_EQ(Asked(row.request, mark), 1);
        EXPECT_EQ(shown, QString()) << "the item has no row";
        EXPECT_EQ(NoticeText(page), MissingAfterSpoiledReplies(QLatin1String(row.missing)));
    }
}

const auto kPageName = [](const ::testing::TestParamInfo<LoadPage>& info) {
    return std::string(info.param.name);
};
std::vector<LoadPage> PagesWithEvents() {
    std::vector<LoadPage> rows;
    for (const LoadPage& row : kLoadPages)
        if (row.eventAt >= 0) rows.push_back(row);
    return rows;
}
INSTANTIATE_TEST_SUITE_P(
    LoadPages, EventDuringLoad,
    ::testing::Combine(::testing::ValuesIn(PagesWithEvents()), ::testing::Values(5, 25)),
    [](const ::testing::TestParamInfo<std::tuple<LoadPage, int>>& info) {
        return std::string(std::get<0>(info.param).name) + "_Turnaround" +
               std::to_string(std::get<1>(info.param));
    });
INSTANTIATE_TEST_SUITE_P(LoadPages, SpoiledDataDuringLoad, ::testing::ValuesIn(kLoadPages),
                         kPageName);

struct IdSpoil {
    const char* name;
    int spoiledTries;  // of the read's two
};

void PrintTo(const IdSpoil& spoil, std::ostream* os) {
    *os << spoil.name;
}

const IdSpoil kIdSpoils[] = {{"FirstTry", 1}, {"BothTries", 2}};

class SpoiledElevatorId : public TrustedLoads, public ::testing::WithParamInterface<IdSpoil> {
protected:
    // The texts of the ID writes ('F','1') from `from` on.
    std::vector<std::string> IdWrites(uint64_t from) const {
        std::vector<std::string> texts;
        for (const sim::Request& r : sim.Requests())
            if (r.index >= from && r.cls == 'F' && r.cmd == '1') texts.push_back(r.args);
        return texts;
    }
};

TEST_P(SpoiledElevatorId, IsNeitherShownNorWrittenBack) {
    const IdSpoil& spoil = GetParam();
    const std::string trueId = sim.ElevatorId();
    OnceTheLoadRuns(0, [&] {
        sim.InjectFault(sim::Fault{sim::FaultKind::kSpoilData, 0, "A2"}, spoil.spoiledTries);
    });
    Tabs().SelectTab(1);
    ASSERT_EQ(sim.PendingFaults(), 0) << "each try of the ID read got a spoiled reply";
    CPage& page = Page(1);
    auto* id = Child<QLineEdit>(page, "elevatorId");
    const bool secondTryGood = spoil.spoiledTries < 2;
    EXPECT_EQ(id->text().toStdString(), secondTryGood ? trueId : std::string());
    EXPECT_EQ(NoticeText(page),
              secondTryGood ? QString() : MissingAfterSpoiledReplies(QStringLiteral("电梯ID")));

    ui.Clear();
    const uint64_t mark = sim.RequestCount();
    Child<QPushButton>(page, "setIdButton")->click();
    // A write of 设置 is on the line before the requests of the read after it.
    Child<QPushButton>(page, "refreshButton")->click();
    if (secondTryGood) {
        EXPECT_EQ(IdWrites(mark), std::vector<std::string>{trueId + "\r"});
        EXPECT_TRUE(ui.Messages().isEmpty()) << ui.Messages().join('|').toStdString();
    } else {
        EXPECT_EQ(IdWrites(mark), std::vector<std::string>{}) << "设置 writes no ID it did not get";
        EXPECT_EQ(ui.Messages(), QStringList{QStringLiteral("电梯ID读取错误,请刷新!")});
    }
    EXPECT_EQ(sim.ElevatorId(), trueId);
    EXPECT_EQ(id->text().toStdString(), trueId) << "刷新 reads it again";
}

INSTANTIATE_TEST_SUITE_P(IdReads, SpoiledElevatorId, ::testing::ValuesIn(kIdSpoils),
                         [](const ::testing::TestParamInfo<IdSpoil>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace zevido::test
