// The elevator parameter page on the simulator, offscreen: the read of all
// parameters for every board type, its stops, editing through the list,
// the reset, and the floor lock and IC card editors against the simulated
// controller.

#include "pages/params/tab_elevator_params.h"

#include <QLabel>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <algorithm>

#include "dialogs/floor_lock_dlg.h"
#include "dialogs/ic_dlg.h"
#include "link/param_service.h"
#include "tests/pages/monitor/live_page_fixture.h"

namespace zevido::test {
namespace {

// Drives the elevator parameter page against the simulated controller and checks both ends: what
// the list, messages and progress show, and which requests went out. A test opens the page through
// the fixture, then queues dialog answers, cancels and faults before the call that will meet them,
// because reads, resets and editors run inside that call. A request count taken as a mark just
// before an action separates its traffic from what went before. Tests that need only a few rows
// cut the first read short with a cancel.
class ElevParamPage : public LivePage {
protected:
    // The simulator's board and the type stored in the link are set separately, because type 0
    // stands for two boards with different parameter sets. The link is started and its type set
    // before the page is made.
    TabElevParam& Open(sim::Board board, int boardType, int floors = 10) {
        EXPECT_TRUE(StartLink(LiveOptions(board, floors)));
        link.BoardType = boardType;
        return MakePage<TabElevParam>();
    }
    // The cast is unchecked and relies on Open having made the page, so Open comes first in each
    // test.
    TabElevParam& Page() { return static_cast<TabElevParam&>(*page); }
    CParamList& List() { return Page().List(); }
    // ASSERT_NE returns only from this helper: a missing button fails the test without a null
    // dereference, but the test body goes on.
    void ClickButton(const char* name) {
        auto* button = page->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }
    // Takes a row index, not a parameter number. The two agree only while no parameter before it
    // was skipped: with F40 missing, row 40 holds F41. The signal is emitted directly, with no
    // mouse event.
    void ClickRow(int row) {
        List().selectRow(row);
        emit List().RowClicked(row);
    }
    // The text a row must show for parameter n of the simulator.
    QString Expected(ParamSet set, int n) const {
        // A byte-sized parameter shows only its low byte: a stored 0x1234 would read 52 (0x34)
        // instead of 4660.
        const uint16_t value = sim->Parameter(n);
        return QString::number(IsByteValue(set, n) ? (value & 0xFF) : value);
    }
    // Counts read requests, not parameters, so a parameter asked for twice counts twice.
    int Reads(uint64_t from = 0) const { return Count('A', '5', from); }
};

struct BoardCase {
    const char* name;
    sim::Board board;
    int boardType;
    ParamSet set;
    int rows;
};

// GoogleTest finds this overload through the namespace of BoardCase and prints the case name on
// failure instead of the raw bytes of the struct.
void PrintTo(const BoardCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadAll : public ElevParamPage, public ::testing::WithParamInterface<BoardCase> {};

TEST_P(ReadAll, ListsTheSetWithTheControllersValuesAndTheCataloguesTexts) {
    const BoardCase& c = GetParam();
    TabElevParam& tab = Open(c.board, c.boardType);
    // Needs both bytes, so a wrong width or byte order shows: 0x1234 is 4660, its low byte alone
    // 52, and the bytes swapped 13330.
    sim->SetParameter(12, 0x1234);
    // The spy must exist before OnActivate, since the read ends and signals inside that call.
    QSignalSpy finished(&tab, &CPage::LoadFinished);
    tab.OnActivate();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(tab.CurrentSet(), c.set);
    ASSERT_EQ(List().RowCount(), c.rows);
    for (int n = 0; n < c.rows; ++n) {
        EXPECT_EQ(List().Label(n), QStringLiteral("F%1").arg(n));
        EXPECT_EQ(List().RowKey(n), n);
        EXPECT_EQ(List().ValueText(n), Expected(c.set, n)) << "F" << n;
        EXPECT_EQ(List().Description(n), QString::fromStdString(ParamText(c.set, n))) << "F" << n;
    }
    // A literal check beside the loop: Expected relies on IsByteValue, so a wrong width there
    // could otherwise agree with the same mistake on the page.
    EXPECT_EQ(List().ValueText(12), QStringLiteral("4660"));
    EXPECT_TRUE(ui.Messages().isEmpty());
    ASSERT_EQ(ui.ProgressLabels().size(), 1u);
    // Both %1 marks take the same number, the last parameter rather than the row count: 181 rows
    // end at "F 180 / 180".
    EXPECT_EQ(ui.ProgressLabels()[0].back(), QStringLiteral("F %1 / %1").arg(c.rows - 1));
    EXPECT_EQ(ui.WaitCursorDepth(), 0);
    EXPECT_EQ(link.Port.CommBusy, 0);

    // Leaving and coming back keeps the rows without a word on the line.
    const uint64_t mark = sim->RequestCount();
    tab.OnDeactivate();
    tab.OnActivate();
    // Lets queued events run, so a read started late would still be counted.
    PumpFor(100);
    EXPECT_EQ(sim->RequestCount(), mark);
    EXPECT_EQ(List().RowCount(), c.rows);
}

// The two type 0 boards share a board type but expect 181 and 114 rows, so the page has to learn
// from the controller which set applies.
const BoardCase kBoards[] = {
    {"Type0Long", sim::Board::kType0Long, 0, ParamSet::A, 181},
    {"Type0Short", sim::Board::kType0Short, 0, ParamSet::B, 114},
    {"Type1", sim::Board::kType1, 1, ParamSet::C, 255},
    {"Type2", sim::Board::kType2, 2, ParamSet::D, 153},
    {"Type3", sim::Board::kType3, 3, ParamSet::D, 153},
};
INSTANTIATE_TEST_SUITE_P(Boards, ReadAll, ::testing::ValuesIn(kBoards),
                         [](const auto& info) { return std::string(info.param.name); });

// A parameter lost twice does not end the read: the rest comes, and the
// page says in place which one is missing, so that a short list never passes
// for a whole one.
TEST_F(ElevParamPage, AParameterFailingTwiceIsNamedAsMissingAndTheReadGoesOn) {
    TabElevParam& tab = Open(sim::Board::kType1, 1);
    // The parameter number is hexadecimal in the request: 28 is 40. Two drops use up both tries.
    sim->InjectFault(sim::Fault(sim::FaultKind::kDrop, 0, "A528"), 2);  // F40
    QSignalSpy finished(&tab, &CPage::LoadFinished);
    tab.OnActivate();
    EXPECT_EQ(List().RowCount(), 254);
    EXPECT_EQ(List().FindRowByParam(40), -1);
    // The rows close up over the gap, so from here on the row index is one less than the parameter
    // number.
    EXPECT_EQ(List().Label(40), QStringLiteral("F41"));
    const QLabel* notice = tab.findChild<QLabel*>(QStringLiteral("loadNotice"));
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->text(), QStringLiteral("读取不完整：缺少 F40（无应答）"));
    EXPECT_EQ(ui.Messages(), QStringList{QStringLiteral("通讯失败，请刷新!")});
    EXPECT_EQ(finished.count(), 1);
    // The message came after the progress and the wait cursor had gone.
    EXPECT_EQ(ui.Shown().back().waitCursorDepth, 0);
    // A list with a gap still counts as loaded; coming back to the page does not fill it.
    const uint64_t mark = sim->RequestCount();
    tab.OnActivate();
    EXPECT_EQ(sim->RequestCount(), mark) << "the next focus does not read again";
}

TEST_F(ElevParamPage, CancelOrLeavingThePageStopsTheReadAndKeepsTheRows) {
    TabElevParam& tab = Open(sim::Board::kType2, 2);
    ui.CancelProgressAt(10);
    tab.OnActivate();
    EXPECT_EQ(List().RowCount(), 10);
    EXPECT_TRUE(ui.Messages().isEmpty());

    // Leaves the page from inside the running read, once progress reaches 5. The refresh has
    // already discarded the ten earlier rows, so five remain, and leaving is no failure to report.
    ui.onProgressValue = [&](int value) {
        if (value == 5) {
            host.current = 0;
            tab.OnDeactivate();
        }
    };
    const uint64_t mark = sim->RequestCount();
    ClickButton("refresh");
    EXPECT_EQ(List().RowCount(), 5);
    EXPECT_EQ(Reads(mark), 5);
    EXPECT_TRUE(ui.Messages().isEmpty());
}

TEST_F(ElevParamPage, BoardTypeZeroWithoutProbeReplyStaysEmptyAndTriesAgainNextTime) {
    TabElevParam& tab = Open(sim::Board::kType0Short, 0);
    // With no request named, the fault takes the first one sent, which is the probe. Until the
    // probe is answered the set is unknown, so no parameter is read; the fault is then spent and
    // the second activation succeeds.
    sim->InjectFault(sim::Fault{sim::FaultKind::kDrop, 0});
    tab.OnActivate();
    EXPECT_EQ(List().RowCount(), 0);
    EXPECT_TRUE(ui.Messages().isEmpty());
    EXPECT_EQ(Reads(), 0);
    tab.OnActivate();
    EXPECT_EQ(List().RowCount(), 114);
}

TEST_F(ElevParamPage, AClickEditsTheRowAndNoOperationStartsWhileAnotherRuns) {
    TabElevParam& tab = Open(sim::Board::kType2, 2);
    ui.CancelProgressAt(20);
    tab.OnActivate();
    ASSERT_EQ(List().RowCount(), 20);
    ui.QueueDialog([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("value"))->setText(QStringLiteral("77"));
        Click(dialog, "ok");
    });
    ClickRow(12);
    EXPECT_EQ(sim->Parameter(12), 77);
    EXPECT_EQ(List().ValueText(12), QStringLiteral("77"));

    // While the failure message of a read stands open, 刷新, a click on a row
    // and 复位 start nothing.
    sim->InjectFault(sim::Fault(sim::FaultKind::kDrop, 0, "A503"), 2);
    // Zero would also remain if the message never opened; the check of the messages below proves
    // that the callback ran.
    uint64_t during = 0;
    ui.whileMessageOpen = [&](const QString&) {
        const uint64_t mark = sim->RequestCount();
        ClickButton("refresh");
        ClickRow(1);
        ClickButton("reset");
        PumpFor(100);
        during = sim->RequestCount() - mark;
    };
    ClickButton("refresh");
    EXPECT_EQ(ui.Messages(), QStringList{QStringLiteral("通讯失败，请刷新!")});
    EXPECT_EQ(during, 0u);
    // Set D has 153 parameters and one was lost. The cancel at 20 applied to the first read only.
    EXPECT_EQ(List().RowCount(), 152) << "all but F3";
}

struct ResetCase {
    const char* name;
    sim::Board board;
    int boardType;
    const char* request;  // the reset as the controller names it
    bool fail;            // the controller leaves the reset unanswered
};

void PrintTo(const ResetCase& c, std::ostream* os) {
    *os << c.name;
}

class Reset : public ElevParamPage, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(Reset, AsksFirstThenResetsAndReadsAgainOrKeepsTheListOnFailure) {
    const ResetCase& c = GetParam();
    TabElevParam& tab = Open(c.board, c.boardType);
    ui.CancelProgressAt(15);
    tab.OnActivate();
    // Gives the reset something to undo. The value is read through the link rather than by a page
    // button, and the row still follows it.
    sim->SetParameter(12, 4321);
    ASSERT_TRUE(ReadParam(link, tab.CurrentSet(), 12, ExchangeTiming{50, 2}));
    ASSERT_EQ(List().ValueText(12), QStringLiteral("4321"));

    // 取消 at the question: nothing goes out.
    uint64_t mark = sim->RequestCount();
    // No answer is queued, and an unanswered question counts as a refusal.
    ClickButton("reset");
    EXPECT_EQ(sim->RequestCount(), mark);

    if (c.fail) sim->InjectFault(sim::Fault(sim::FaultKind::kDrop, 0, c.request));
    ui.QueueConfirm(true);
    // Clears what was recorded but not the queued answer; the reset below still gets its yes.
    ui.Clear();
    mark = sim->RequestCount();
    ClickButton("reset");
    EXPECT_EQ(Count('F', 'R', mark), 1);
    bool progressShown = false;
    // Searches everything shown, because a successful reset is followed by the progress of the new
    // read.
    for (const ShownItem& item : ui.Shown())
        progressShown |= item.kind == ShownItem::Kind::Progress &&
                         item.text == QStringLiteral("复位F参数，请稍候…");
    EXPECT_TRUE(progressShown);
    if (c.fail) {
        EXPECT_EQ(ui.Messages(), QStringList{QStringLiteral("复位F参数失败")});
        EXPECT_EQ(List().RowCount(), 15);
        EXPECT_EQ(List().ValueText(12), QStringLiteral("4321"));
        // A failed reset leaves the rows as they were, so the 15 rows stay and nothing is read. A
        // successful one reads the whole set, past the earlier stop at 15.
        EXPECT_EQ(Reads(mark), 0);
    } else {
        EXPECT_TRUE(ui.Messages().isEmpty());
        EXPECT_NE(sim->Parameter(12), 4321);
        EXPECT_EQ(List().RowCount(), ParamCount(tab.CurrentSet()));
        EXPECT_EQ(List().ValueText(12), QString::number(sim->Parameter(12)));
    }
}

// The request text picks the exchange to drop. If a type 1 board sent anything but FR0, the fault
// would not match and the expected failure message would not appear.
const ResetCase kResets[] = {
    {"Type2Done", sim::Board::kType2, 2, "FR3", false},
    {"Type1Unanswered", sim::Board::kType1, 1, "FR0", true},
};
INSTANTIATE_TEST_SUITE_P(Cases, Reset, ::testing::ValuesIn(kResets),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ElevParamPage, FloorLockEditorReadsAndWritesTheControllersPeriods) {
    TabElevParam& tab = Open(sim::Board::kType0Long, 0, 3);
    // Reads just far enough to include F161, whose row opens the floor lock editor.
    ui.CancelProgressAt(162);
    tab.OnActivate();
    ASSERT_EQ(List().RowCount(), 162);

    // First edit: floor 2 gets 08:30-09:05; every floor is written.
    QStringList floors;
    // Dialogs are answered in queue order. OnListClick opens the period editor from within this
    // handler, so its answer must also be queued before the row is clicked.
    ui.QueueDialog([&](QDialog& dialog) {
        auto* list = dialog.findChild<QTableWidget*>(QStringLiteral("periods"));
        ASSERT_NE(list, nullptr);
        for (int r = 0; r < list->rowCount(); ++r) floors << list->item(r, 0)->text();
        // Floors are listed from the top down, so with three floors row 1 is floor 2.
        list->selectRow(1);
        static_cast<CFloorLockDlg&>(dialog).OnListClick();
        EXPECT_EQ(list->item(1, 1)->text(), QStringLiteral("08:30"));
        EXPECT_EQ(list->item(1, 2)->text(), QStringLiteral("09:05"));
        Click(dialog, "ok");
    });
    ui.QueueDialog([](QDialog& period) {
        period.findChild<QLineEdit*>(QStringLiteral("startHour"))->setText(QStringLiteral("8"));
        period.findChild<QLineEdit*>(QStringLiteral("startMinute"))->setText(QStringLiteral("30"));
        period.findChild<QLineEdit*>(QStringLiteral("endHour"))->setText(QStringLiteral("9"));
        period.findChild<QLineEdit*>(QStringLiteral("endMinute"))->setText(QStringLiteral("5"));
        Click(period, "ok");
    });
    ClickRow(161);
    EXPECT_EQ(floors, (QStringList{"3", "2", "1"}));
    const sim::FloorPeriod two = sim->FloorLock(2);
    EXPECT_EQ(std::vector<int>({two.startHour, two.startMinute, two.endHour, two.endMinute}),
              std::vector<int>({8, 30, 9, 5}));
    EXPECT_EQ(Count('F', 'C'), 3);

    // Second edit: floor 1's period cannot be read; OK writes the two rows
    // that hold a period and leaves floor 1 alone.
    sim->InjectFault(sim::Fault(sim::FaultKind::kDrop, 0, "AC01"), 2);
    QStringList shown;
    ui.QueueDialog([&](QDialog& dialog) {
        auto* list = dialog.findChild<QTableWidget*>(QStringLiteral("periods"));
        for (int r = 0; r < list->rowCount(); ++r)
            shown << list->item(r, 1)->text() + "-" + list->item(r, 2)->text();
        Click(dialog, "ok");
    });
    const uint64_t mark = sim->RequestCount();
    ClickRow(161);
    // An unread period shows empty cells, which keeps it apart from a real 00:00-00:00.
    EXPECT_EQ(shown, (QStringList{"00:00-00:00", "08:30-09:05", "-"}));
    EXPECT_TRUE(ui.Messages().contains(
        QStringLiteral("这些楼层的时段未能读出：1。它们只在修改后写入。")))
        << ui.Messages().join(QLatin1Char('|')).toStdString();
    std::vector<std::string> writes;
    for (const sim::Request& r : sim->Requests())
        if (r.index >= mark && r.cls == 'F' && r.cmd == 'C') writes.push_back(r.args);
    // Floor, start and end are hexadecimal bytes: 02 08 1E 09 05 is floor 2, 08:30 to 09:05. Floor
    // 1 is absent, since writing it would overwrite a period that was never seen.
    EXPECT_EQ(writes, (std::vector<std::string>{"0300000000", "02081E0905"}));
}

TEST_F(ElevParamPage, ICCardEditorAuthorisesOneCardAndRefusesNumbersOutsideTheCards) {
    Open(sim::Board::kType1, 1);
    QStringList messages;
    ui.QueueDialog([&](QDialog& dialog) {
        auto* card = dialog.findChild<QLineEdit*>(QStringLiteral("card"));
        card->setText(QStringLiteral("5"));
        Click(dialog, "ok");
        EXPECT_FALSE(Finished(dialog)) << "确定 leaves the dialog open";
        // -1 would go out as card 65535 and 65541 as card 5: refused unsent.
        for (const char* refused : {"abc", "-1", "0", "32767", "65541"}) {
            card->setText(QString::fromLatin1(refused));
            Click(dialog, "ok");
        }
        Click(dialog, "cancel");
    });
    ClickButton("icCard");
    EXPECT_TRUE(sim->CardValid(5));
    EXPECT_FALSE(sim->CardValid(6));
    const QString refusal = QStringLiteral("卡号必须是 1 到 32766 之间的整数");
    EXPECT_EQ(ui.Messages(),
              (QStringList{QStringLiteral("修改成功"), refusal, refusal, refusal, refusal, refusal}));
    const auto success = std::find_if(ui.Shown().begin(), ui.Shown().end(), [](const ShownItem& i) {
        return i.kind == ShownItem::Kind::Message;
    });
    ASSERT_NE(success, ui.Shown().end());
    EXPECT_EQ(success->icon, UiServices::Icon::Information);
    // One request for six presses of OK: only card 5 went out.
    EXPECT_EQ(Count('F', 'D'), 1);
}

TEST_F(ElevParamPage, ICCardInitialisationAsksAndACancelKeepsExactlyTheCardsWritten) {
    Open(sim::Board::kType1, 1);
    // First 取消 at the question: nothing is sent.
    ui.QueueConfirm(false);
    ui.QueueConfirm(true);
    ui.CancelProgressAt(4);
    ui.QueueDialog([&](QDialog& dialog) {
        auto& cards = static_cast<CICDlg&>(dialog);
        Click(dialog, "init");
        EXPECT_FALSE(cards.Initialising());
        Click(dialog, "init");
        // 取消 of the progress returns to the dialog, which says how far the
        // run came and offers the next card.
        PumpUntil([&] { return !cards.Initialising(); }, 20000);
        EXPECT_FALSE(Finished(dialog));
        EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("card"))->text(),
                  QStringLiteral("5"));
        Click(dialog, "cancel");
    });
    ClickButton("icCard");
    // Cancelling does not take back cards already authorised.
    for (int card = 1; card <= 4; ++card) EXPECT_TRUE(sim->CardValid(card)) << card;
    for (int card = 5; card <= 10; ++card) EXPECT_FALSE(sim->CardValid(card)) << card;
    EXPECT_EQ(Count('F', 'D'), 4);
    EXPECT_EQ(ui.Messages(),
              QStringList{QStringLiteral("初始化已取消：已授权 4 张卡（1 至 4 号）。")});
    ASSERT_EQ(ui.ProgressLabels().size(), 1u);
    // The label already names the next card, 5, when the cancel comes after the fourth.
    EXPECT_TRUE(ui.ProgressLabels()[0].back().startsWith(QStringLiteral("卡 5 / 32766")));
}

}  // namespace
}  // namespace zevido::test
