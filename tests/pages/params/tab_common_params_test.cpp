// The common parameter page on the simulator: the rows of the board type's
// map in its order, texts from the board's set, editing through the shared
// flow with rows keyed by position, and the values shared with the elevator
// page.

#include "pages/params/tab_common_params.h"

#include <QLabel>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/params/common_param_map.h"
#include "pages/params/param_list.h"
#include "pages/params/tab_elevator_params.h"
#include "tests/pages/monitor/live_page_fixture.h"

namespace zevido::test {
namespace {

class CommonPage : public LivePage {
protected:
    // Starts the simulator link and builds the page but does not activate it, so a test can still
    // set parameters, inject faults or arm a cancel before the first read. The board type is set
    // once the link is up and before the page exists.
    Tab9& Open(sim::Board board, int boardType) {
        EXPECT_TRUE(StartLink(LiveOptions(board)));
        link.BoardType = boardType;
        return MakePage<Tab9>();
    }
    CParamList& List() const { return *page->findChild<CParamList*>(); }
    // Selects the row and then emits the signal by hand, as selecting alone is not relied on to
    // open the editor. Queue the dialog's handler beforehand: the edit has run to its end when
    // this returns.
    void ClickRow(int row) {
        List().selectRow(row);
        emit List().RowClicked(row);
    }
};

struct MapCase {
    const char* name;
    sim::Board board;
    int boardType;
    ParamSet set;
    // Holds parameter numbers, not row positions: {32, 42, 61} means F32, F42 and F61, in the
    // order the map lists them.
    std::vector<int> spare;  // rows whose text is "备用"
};

class CommonRows : public CommonPage, public ::testing::WithParamInterface<MapCase> {};

TEST_P(CommonRows, ShowTheMappedParametersInMapOrder) {
    const MapCase& c = GetParam();
    Tab9& common = Open(c.board, c.boardType);
    const CommonParamRows rows = CommonParamMap(c.boardType);
    // Each row gets its own value, so a value shown in the wrong row is caught. Row 0 gets 300 and
    // row 2 gets 2300; even the 19 rows of type 1 end at 18300, which fits in 16 bits.
    for (size_t r = 0; r < rows.count; ++r) sim->SetParameter(rows[r], uint16_t(300 + 1000 * r));
    const uint64_t mark = sim->RequestCount();
    common.OnActivate();

    ASSERT_EQ(List().RowCount(), static_cast<int>(rows.count));
    EXPECT_EQ(common.CurrentSet(), c.set);
    std::vector<int> spare;
    for (int r = 0; r < List().RowCount(); ++r) {
        const int n = rows[r];
        EXPECT_EQ(List().Label(r), QStringLiteral("F%1").arg(n));
        EXPECT_EQ(List().RowKey(r), r) << "item data is the row's position";
        EXPECT_EQ(List().ValueText(r), QString::number(300 + 1000 * r)) << "F" << n;
        EXPECT_EQ(List().Description(r), QString::fromStdString(ParamText(c.set, n)));
        if (List().Description(r) == QStringLiteral("备用")) spare.push_back(n);
    }
    EXPECT_EQ(spare, c.spare);
    // Reads in map order, after the probe on type 0.
    std::vector<int> reads;
    // The argument is the parameter number in hexadecimal, so a read of F11 arrives as "0B" and
    // parses to 11. Comparing the whole list also rules out repeated or extra reads.
    for (const sim::Request& r : sim->Requests())
        if (r.index >= mark && r.cls == 'A' && r.cmd == '5')
            reads.push_back(std::stoi(r.args, nullptr, 16));
    EXPECT_EQ(reads, std::vector<int>(rows.begin(), rows.end()));
    EXPECT_EQ(Count('A', '1', mark), c.boardType == 0 ? 1 : 0);
    EXPECT_TRUE(ui.Messages().isEmpty());
    EXPECT_EQ(link.Port.CommBusy.load(), 0);
    EXPECT_EQ(ui.WaitCursorDepth(), 0);
}

// Both type 0 boards use the same board type and therefore the same rows, yet expect different
// text sets, B and A. The board type alone cannot decide the set there. The names must be unique
// and alphanumeric because gtest builds the test names from them.
INSTANTIATE_TEST_SUITE_P(
    Boards, CommonRows,
    ::testing::Values(MapCase{"Type1", sim::Board::kType1, 1, ParamSet::C, {}},
                      MapCase{"Type0Short", sim::Board::kType0Short, 0, ParamSet::B, {32, 42, 61}},
                      MapCase{"Type0Long", sim::Board::kType0Long, 0, ParamSet::A, {}},
                      MapCase{"Type2", sim::Board::kType2, 2, ParamSet::D, {}}),
    [](const ::testing::TestParamInfo<MapCase>& info) { return info.param.name; });

// F183 stands at position 13, ahead of F24 at 14, so a list sorted by parameter number would fail
// here.
TEST_F(CommonPage, TypeOneRowsFollowTheMapNotTheNumbers) {
    Tab9& common = Open(sim::Board::kType1, 1);
    common.OnActivate();
    ASSERT_EQ(List().RowCount(), 19);
    EXPECT_EQ(List().Label(13), QStringLiteral("F183"));
    EXPECT_EQ(List().Label(14), QStringLiteral("F24"));
    EXPECT_EQ(List().Label(15), QStringLiteral("F32"));
}

TEST_F(CommonPage, UnansweredProbeLeavesTheListEmptyWithoutAWord) {
    Tab9& common = Open(sim::Board::kType0Short, 0);
    // The drop hits the next request, which on type 0 is the probe. No parameter read may follow
    // it, and since the list stays empty the second activation starts over, with the fault used
    // up.
    sim->InjectFault(sim::Fault{sim::FaultKind::kDrop});
    common.OnActivate();
    EXPECT_EQ(List().RowCount(), 0);
    EXPECT_EQ(Count('A', '5'), 0);
    EXPECT_TRUE(ui.Messages().isEmpty());
    common.OnActivate();
    EXPECT_EQ(List().RowCount(), 13) << "the next focus tries again";
}

TEST_F(CommonPage, ARowFailingTwiceIsNamedAsMissingAndTheRestIsRead) {
    Tab9& common = Open(sim::Board::kType2, 2);
    // Row 3 is F11: both of its tries go unanswered.
    sim->InjectFault(sim::Fault{sim::FaultKind::kDrop, 0, "A50B"}, 2);
    common.OnActivate();
    EXPECT_EQ(List().RowCount(), 15);
    // The lookup goes by row key, which on this page is the map position, so 3 is asked for and
    // not 11.
    EXPECT_EQ(List().FindRowByParam(3), -1) << "no row for the position of F11";
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("loadNotice"))->text(),
              QStringLiteral("读取不完整：缺少 F11（无应答）"));
    EXPECT_EQ(ui.Messages(), QStringList{QStringLiteral("通讯失败，请刷新!")});
    // Even an incomplete list counts as loaded: activating again sends nothing, and only the
    // refresh button fetches the missing row, bringing 15 rows to 16.
    const uint64_t mark = sim->RequestCount();
    common.OnActivate();
    EXPECT_EQ(sim->RequestCount(), mark) << "a list that is not empty is not read again";
    page->findChild<QPushButton*>(QStringLiteral("refresh"))->click();
    EXPECT_EQ(List().RowCount(), 16);
}

TEST_F(CommonPage, CancelStopsTheReadAndKeepsTheRowsWithoutAWord) {
    Tab9& common = Open(sim::Board::kType1, 1);
    ui.CancelProgressAt(5);
    common.OnActivate();
    EXPECT_EQ(List().RowCount(), 5);
    EXPECT_TRUE(ui.Messages().isEmpty());
    ASSERT_EQ(ui.ProgressValues().size(), 1u);
    // The link must be released on the cancelled path too, not only after a full read.
    EXPECT_EQ(link.Port.CommBusy.load(), 0);
}

// F50 on board type 2 is row 13: the bit-field editor on a fresh read, its
// four digits written back unchanged, the row found again by position.
TEST_F(CommonPage, F50OnTypeTwoOpensTheBitFieldEditor) {
    Tab9& common = Open(sim::Board::kType2, 2);
    common.OnActivate();
    ASSERT_EQ(List().Label(13), QStringLiteral("F50"));
    // The value changes behind the page's back after the list was read, so the editor has to fetch
    // it again. Setting bit 9 (0x0200) on 0x0005 gives 0x0205; working from the listed value could
    // lose the low bits.
    sim->SetParameter(50, 0x0005);
    ui.QueueDialog([](QDialog& dialog) {
        ASSERT_NE(dialog.findChild<QCheckBox*>(QStringLiteral("bit0")), nullptr)
            << "the bit-field editor";
        dialog.findChild<QCheckBox*>(QStringLiteral("bit9"))->setChecked(true);
        Click(dialog, "ok");
    });
    const uint64_t mark = sim->RequestCount();
    ClickRow(13);
    std::vector<std::string> sent;
    for (const sim::Request& r : sim->Requests())
        if (r.index >= mark) sent.push_back(std::string{r.cls, r.cmd} + r.args);
    // Read, write, read-back. F50 is hexadecimal 32, and the value travels low byte first, so
    // 0x0205 is sent as "0502". The list then shows it in decimal, 517.
    EXPECT_EQ(sent, (std::vector<std::string>{"A532", "F5320502", "A532"}));
    EXPECT_EQ(sim->Parameter(50), 0x0205);
    EXPECT_EQ(List().ValueText(13), QString::number(0x0205));
}

// Both pages show the link's table of the set: an edit on either shows on
// the other at once, without a read of its own.
TEST_F(CommonPage, AnEditOnEitherPageShowsOnTheOtherAtOnce) {
    Tab9& common = Open(sim::Board::kType2, 2);
    // The second page is built on the same link, which is what lets the two lists share values.
    TabElevParam elevator(PageContext{link, ui, host});
    ui.CancelProgressAt(10);  // F0-F9 are enough here
    host.current = 5;
    elevator.OnActivate();
    ASSERT_EQ(elevator.List().RowCount(), 10);
    host.current = 6;
    common.OnActivate();
    ASSERT_EQ(List().Label(0), QStringLiteral("F6"));
    // Only queues the handler, so it has to be called before the click that opens the dialog.
    const auto typeInto = [this](const char* value) {
        ui.QueueDialog([value](QDialog& dialog) {
            dialog.findChild<QLineEdit*>(QStringLiteral("value"))->setText(QString::fromLatin1(value));
            Click(dialog, "ok");
        });
    };

    typeInto("1750");
    ClickRow(0);
    EXPECT_EQ(sim->Parameter(6), 1750);
    EXPECT_EQ(List().ValueText(0), QStringLiteral("1750"));
    EXPECT_EQ(elevator.List().ValueText(6), QStringLiteral("1750"));

    // The mark precedes the elevator page's second activation, so the check below also proves that
    // its ten-row list is not read again.
    const uint64_t mark = sim->RequestCount();
    host.current = 5;
    elevator.OnActivate();
    typeInto("1600");
    // F6 is row 6 here, where the list starts at F0, but row 0 on the common page.
    elevator.List().selectRow(6);
    emit elevator.List().RowClicked(6);
    EXPECT_EQ(sim->Parameter(6), 1600);
    EXPECT_EQ(elevator.List().ValueText(6), QStringLiteral("1600"));
    EXPECT_EQ(List().ValueText(0), QStringLiteral("1600"));
    std::vector<std::string> sent;
    for (const sim::Request& r : sim->Requests())
        if (r.index >= mark) sent.push_back(std::string{r.cls, r.cmd} + r.args);
    // 1600 is 0x0640, sent low byte first as "4006". Unlike the bit-field editor, this edit does
    // no read before its write.
    EXPECT_EQ(sent, (std::vector<std::string>{"F5064006", "A506"}))
        << "the write and its read-back, no list read";
}

}  // namespace
}  // namespace zevido::test
