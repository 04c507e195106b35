// The fault record page end to end against the simulator: the list holds
// exactly the controller's non-empty records in order on both record forms,
// a click explains the clicked code, "复位" clears the records only when
// confirmed, and a record that fails twice keeps the rows before it.

#include "pages/monitor/tab_fault_records.h"

#include <QLabel>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "link/exchange.h"
#include "pages/monitor/data_list.h"
#include "tests/pages/monitor/live_page_fixture.h"

namespace zevido::test {
namespace {

const QString kCommFailed = QStringLiteral("通讯失败，请刷新!");

class FaultPage : public LivePage {
protected:
    TabFault& Start(sim::Board board) {
        EXPECT_TRUE(StartLink(LiveOptions(board)));
        QueryBoardType(link);  // as the status page leaves it
        return MakePage<TabFault>();
    }
    TabFault& Fault() const { return static_cast<TabFault&>(*page); }
    CDataList& List() const { return *Fault().List(); }
    // The rows the simulator's records give, as the page should show them.
    std::vector<QStringList> ExpectedRows(bool longForm) const {
        std::vector<QStringList> rows;
        const std::vector<sim::FaultRecord> records = sim->FaultRecords();
        for (size_t i = 0; i < records.size(); ++i) {
            const sim::FaultRecord& r = records[i];
            if (r.code == 0) continue;
            const QString t = QString::fromStdString(r.time);
            rows.push_back({QString::number(i), QString::number(r.code),
                            longForm ? QString::number(r.floor) : QString(),
                            longForm ? QStringLiteral("%1-%2-%3 %4:%5")
                                           .arg(t.mid(0, 2), t.mid(2, 2), t.mid(4, 2), t.mid(6, 2),
                                                t.mid(8, 2))
                                     : t});
        }
        return rows;
    }
    std::vector<QStringList> Rows() const {
        std::vector<QStringList> rows;
        for (int r = 0; r < List().RowCount(); ++r) rows.push_back(List().RowTexts(r));
        return rows;
    }
    // Arguments of the record reads, in order (the probe included).
    std::vector<std::string> RecordArgs() const {
        std::vector<std::string> args;
        for (const sim::Request& r : sim->Requests()) {
            if (r.cls == 'A' && r.cmd == '1') args.push_back(r.args);
        }
        return args;
    }
    void ClickAt(const QPoint& point) {
        QTest::mouseClick(List().viewport(), Qt::LeftButton, Qt::NoModifier, point);
    }
    QPoint RowCentre(int row) const {
        return List().visualItemRect(List().topLevelItem(row)).center();
    }
};

struct FormCase {
    const char* name;
    sim::Board board;
    bool longForm;
    int records;
};

class FaultPageForms : public FaultPage, public ::testing::WithParamInterface<FormCase> {};

TEST_P(FaultPageForms, ListsExactlyTheNonEmptyRecordsInOrder) {
    const FormCase& c = GetParam();
    Start(c.board);
    sim->AddFaultRecord(35, 4);  // now records 0, 1 and 4 hold faults
    Fault().OnActivate();
    EXPECT_EQ(Fault().LongForm(), c.longForm);
    const std::vector<QStringList> expected = ExpectedRows(c.longForm);
    ASSERT_EQ(expected.size(), 3u);
    EXPECT_EQ(Rows(), expected);
    EXPECT_TRUE(ui.Messages().isEmpty()) << ui.Messages().join('|').toStdString();

    // The probe, then every record of the form with its index as the form
    // writes it: two digits on the long form, one on the short.
    std::vector<std::string> args = RecordArgs();
    ASSERT_EQ(args.size(), static_cast<size_t>(c.records + 1));
    EXPECT_EQ(args[0], "00");
    for (int i = 0; i < c.records; ++i) {
        char digits[3];
        std::snprintf(digits, sizeof digits, c.longForm ? "%02X" : "%X", i);
        EXPECT_EQ(args[i + 1], digits);
    }
    ASSERT_EQ(ui.ProgressValues().size(), 1u);
    EXPECT_EQ(ui.ProgressValues().front().back(), c.records);
}

INSTANTIATE_TEST_SUITE_P(Forms, FaultPageForms,
                         ::testing::Values(FormCase{"Long", sim::Board::kType0Long, true, 20},
                                           FormCase{"Short", sim::Board::kType0Short, false, 16},
                                           FormCase{"BoardType1", sim::Board::kType1, true, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ExplainCase {
    const char* name;
    sim::Board board;
    int row;  // -1: the blank area below the rows
    const char* text;
};

void PrintTo(const ExplainCase& c, std::ostream* os) {
    *os << c.name;
}

class FaultPageExplains : public FaultPage, public ::testing::WithParamInterface<ExplainCase> {};

// A click on a record names its code with the text; a click beside the
// records (after one on a record, so a selection stands) says nothing.
TEST_P(FaultPageExplains, AClickNamesTheRowsCodeAndTextAndBesideTheRowsNothing) {
    const ExplainCase& c = GetParam();
    Start(c.board);
    Fault().OnActivate();
    ASSERT_EQ(List().RowCount(), 2);
    if (c.row < 0) {
        ClickAt(RowCentre(1));
        ui.Clear();
        ClickAt(QPoint(10, List().viewport()->height() - 5));
        EXPECT_TRUE(ui.Messages().isEmpty()) << ui.Messages().join('|').toStdString();
        return;
    }
    ClickAt(RowCentre(c.row));
    EXPECT_EQ(ui.Messages(), QStringList{QString::fromUtf8(c.text)});
    EXPECT_EQ(ui.Shown().back().icon, UiServices::Icon::Information);
}

// Record 0 holds code 18 (long form) or 32 (short form); record 3 code 2.
const ExplainCase kExplains[] = {
    {"LongFormFirstRow", sim::Board::kType0Long, 0, "故障码 18：自学习不能完成"},
    {"LongFormSecondRow", sim::Board::kType0Long, 1, "故障码 2：运行中门锁脱开"},
    {"ShortForm", sim::Board::kType0Short, 0, "故障码 32：安全回路断开"},
    {"Type2", sim::Board::kType2, 0, "故障码 18：自学习不能完成，仅变频用"},
    {"Type1", sim::Board::kType1, 0, "故障码 18 无说明"},
    {"Type1BesideTheRows", sim::Board::kType1, -1, ""},
};
INSTANTIATE_TEST_SUITE_P(Codes, FaultPageExplains, ::testing::ValuesIn(kExplains),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FaultPage, AClickOnAnEmptyListShowsNothing) {
    Start(sim::Board::kType1);
    sim->ClearFaultRecords();
    Fault().OnActivate();
    ASSERT_EQ(List().RowCount(), 0);
    ClickAt(QPoint(10, 10));
    EXPECT_TRUE(ui.Messages().isEmpty());
}

TEST_F(FaultPage, ResetAsksFirstThenClearsAndReloadsEmpty) {
    Start(sim::Board::kType0Long);
    Fault().OnActivate();
    ASSERT_EQ(List().RowCount(), 2);
    QPushButton* reset = page->findChild<QPushButton*>(QStringLiteral("resetButton"));
    ASSERT_NE(reset, nullptr);

    ui.QueueConfirm(false);
    const uint64_t before = sim->RequestCount();
    reset->click();
    EXPECT_EQ(sim->RequestCount(), before) << "取消 sends nothing";
    EXPECT_EQ(List().RowCount(), 2);
    EXPECT_EQ(ExpectedRows(true).size(), 2u);

    ui.QueueConfirm(true);
    reset->click();
    EXPECT_EQ(Count('F', 'R', before), 1);
    EXPECT_TRUE(ExpectedRows(true).empty()) << "the simulator's records are cleared";
    EXPECT_EQ(ui.Messages(), QStringList{QStringLiteral("复位电梯故障记录命令发出成功")});
    EXPECT_EQ(List().RowCount(), 0);
    EXPECT_EQ(Count('A', '1', before), 21) << "the list is read again";
}

TEST_F(FaultPage, ResetOnALockedTypeOneBoardNeedsTheLogin) {
    Start(sim::Board::kType1);
    sim->SetLocked(true);
    link.SetUi(nullptr);  // the login is cancelled
    Fault().OnActivate();
    ui.QueueConfirm(true);
    const uint64_t before = sim->RequestCount();
    page->findChild<QPushButton*>(QStringLiteral("resetButton"))->click();
    EXPECT_EQ(Count('A', 'X', before), 1);
    EXPECT_EQ(Count('F', 'R', before), 0);
    EXPECT_EQ(ExpectedRows(true).size(), 2u);
}

TEST_F(FaultPage, ARecordFailingTwiceIsNamedAndTheRestIsRead) {
    Start(sim::Board::kType0Long);
    sim->InjectFault({sim::FaultKind::kDrop, 0, "A104"}, 2);
    Fault().OnActivate();
    // Record 4 (empty) failed twice; the records after it were read.
    EXPECT_EQ(Rows(), ExpectedRows(true));
    EXPECT_EQ(ui.Messages(), QStringList{kCommFailed});
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("loadNotice"))->text(),
              QStringLiteral("读取不完整：缺少 记录 4（无应答）"));
    const std::vector<std::string> args = RecordArgs();
    EXPECT_EQ(std::count(args.begin(), args.end(), "04"), 2);
    EXPECT_EQ(std::count(args.begin(), args.end(), "13"), 1) << "the last record";
    EXPECT_EQ(link.Port.CommBusy.load(), 0);
}

TEST_F(FaultPage, ASilentControllerLeavesTheListAndShowsNothing) {
    Start(sim::Board::kType0Long);
    Fault().OnActivate();
    ASSERT_EQ(List().RowCount(), 2);
    sim->InjectFault({sim::FaultKind::kDrop, 0}, 100);
    QElapsedTimer clock;
    clock.start();
    page->findChild<QPushButton*>(QStringLiteral("reloadButton"))->click();
    // "刷新" empties the list; the unanswered probe leaves it so, with no box.
    EXPECT_EQ(List().RowCount(), 0);
    EXPECT_TRUE(ui.Messages().isEmpty());
    EXPECT_LT(clock.elapsed(), Patient(5000));
    EXPECT_EQ(link.Port.CommBusy.load(), 0);
}

TEST_F(FaultPage, CancelStopsTheLoadWithoutAMessage) {
    Start(sim::Board::kType0Long);
    ui.CancelProgressAt(2);
    Fault().OnActivate();
    EXPECT_TRUE(ui.Messages().isEmpty());
    EXPECT_EQ(RecordArgs().size(), 3u) << "the probe and records 0 and 1";
    EXPECT_EQ(List().RowCount(), 1);
}

}  // namespace
}  // namespace zevido::test
