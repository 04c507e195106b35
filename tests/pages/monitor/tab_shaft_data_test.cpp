// The shaft data page end to end against the simulator: the request indexes
// and rows of both board families, the end of the floor rows on a reply
// with another command, the failures of the floor count and of a floor, and
// the learning start accepted, refused and locked.

#include "pages/monitor/tab_shaft_data.h"

#include <QLabel>
#include <QPushButton>

#include "link/exchange.h"
#include "pages/monitor/data_list.h"
#include "tests/pages/monitor/live_page_fixture.h"

namespace zevido::test {
namespace {

// The tests compare whole messages with these texts, so a change of wording in the page has to be
// made here too.
const QString kCommFailed = QStringLiteral("通讯失败，请刷新!");
const QString kSent = QStringLiteral("井道自学习发出，若电梯启动，则正在进行自学习");
const QString kRefused = QStringLiteral(
    "不具备井道自学习条件。请将电梯置于自动运行状态下，并将轿厢移到基层，然后再试一次");

// Works like the fixture of the general page: Start builds the page but leaves activation to the
// test. The learning tests never activate it, so they begin with no shaft data read.
class ShaftPage : public LivePage {
protected:
    Tab4& Start(sim::Board board, int floorCount) {
        EXPECT_TRUE(StartLink(LiveOptions(board)));
        // Parameter 11 is the floor count the page asks for with A5, so it has to be in place
        // before the page is activated.
        sim->SetParameter(11, static_cast<uint16_t>(floorCount));
        QueryBoardType(link);
        return MakePage<Tab4>();
    }
    Tab4& Shaft() const { return static_cast<Tab4&>(*page); }
    QStringList Labels() const {
        QStringList labels;
        for (int r = 0; r < Shaft().List()->RowCount(); ++r)
            labels << Shaft().List()->RowTexts(r)[0];
        return labels;
    }
    // Item indexes of the A6 requests in the order they arrived, from request number `from` on. A
    // repeated request appears twice, which is how the tests see retries. The arguments are
    // hexadecimal: "31" is 49 and "40" is 64.
    std::vector<int> ShaftIndexes(uint64_t from = 0) const {
        std::vector<int> indexes;
        for (const sim::Request& r : sim->Requests()) {
            if (r.index >= from && r.cls == 'A' && r.cmd == '6')
                indexes.push_back(std::stoi(r.args, nullptr, 16));
        }
        return indexes;
    }
    QPushButton* Button(const char* name) const {
        return page->findChild<QPushButton*>(QLatin1String(name));
    }
};

TEST_F(ShaftPage, BoardTypeZeroWithThreeFloors) {
    Start(sim::Board::kType0Long, 3);
    Shaft().OnActivate();
    // Board type 0 counts floors from 1 and has five extra items, 49 to 53, after them.
    EXPECT_EQ(ShaftIndexes(), (std::vector<int>{1, 2, 3, 49, 50, 51, 52, 53}));
    EXPECT_EQ(Labels(), (QStringList{"1楼", "2楼", "3楼", "平层插板长度平层开关间距之和",
                                     "双层上强慢开关位置", "单层上强慢开关位置",
                                     "双层下强慢开关位置", "单层下强慢开关位置"}));
    // Floors 3 m apart from 150 cm, as the simulator's shaft is built.
    EXPECT_EQ(Shaft().List()->RowTexts(0)[1], "150");
    // Row 2 is the third floor: 150 + 2 x 300 = 750.
    EXPECT_EQ(Shaft().List()->RowTexts(2)[1], "750");
    EXPECT_TRUE(ui.Messages().isEmpty());
    ASSERT_EQ(ui.ProgressValues().size(), 1u);
    // The one progress display ends at the number of items read, 3 floors + 5 extra items.
    EXPECT_EQ(ui.ProgressValues().front().back(), 8);
    EXPECT_EQ(link.Port.CommBusy.load(), 0);
}

TEST_F(ShaftPage, BoardTypeOneWithThreeFloors) {
    Start(sim::Board::kType1, 3);
    Shaft().OnActivate();
    // Board type 1 counts floors from 0 and has ten extra items, 64 to 73, so three floors give 13
    // rows.
    EXPECT_EQ(ShaftIndexes(), (std::vector<int>{0, 1, 2, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73}));
    const QStringList labels = Labels();
    ASSERT_EQ(labels.size(), 13);
    EXPECT_EQ(labels.mid(0, 3), (QStringList{"1楼", "2楼", "3楼"}));
    EXPECT_EQ(labels[4], "平层开关中心距");
    EXPECT_EQ(labels[12], "4层下强慢开关位置");
    EXPECT_EQ(Shaft().List()->RowTexts(1)[1], "450");
}

TEST_F(ShaftPage, NoFloorsListsOnlyTheExtraItems) {
    Start(sim::Board::kType2, 0);
    Shaft().OnActivate();
    EXPECT_EQ(ShaftIndexes(), (std::vector<int>{49, 50, 51, 52, 53}));
    EXPECT_EQ(Labels().size(), 5);
}

// A stray frame in place of a floor's reply (another command, a spoiled
// checksum) is asked again, so that one bad frame does not end the table.
TEST_F(ShaftPage, AStrayFrameInPlaceOfAFloorIsAskedAgainAndTheTableIsWhole) {
    Start(sim::Board::kType0Long, 4);
    // The fault text is class, command and argument: A6 with 02 is floor 2 on this board. Each
    // fault spoils one reply, so floors 2 and 3 are each asked twice and the second answer fills
    // the row.
    sim->InjectFault({sim::FaultKind::kWrongCommand, 0, "A602"});
    sim->InjectFault({sim::FaultKind::kBadChecksum, 0, "A603"});
    Shaft().OnActivate();
    EXPECT_EQ(ShaftIndexes(), (std::vector<int>{1, 2, 2, 3, 3, 4, 49, 50, 51, 52, 53}));
    EXPECT_EQ(Labels().size(), 9);
    EXPECT_EQ(Labels()[1], "2楼");
    EXPECT_TRUE(ui.Messages().isEmpty());
    EXPECT_TRUE(page->findChild<QLabel*>(QStringLiteral("loadNotice"))->text().isEmpty());
}

TEST_F(ShaftPage, AnUnansweredItemIsNamedTheMessageShownOnceAndTheRestFollows) {
    Start(sim::Board::kType0Long, 4);
    // Both the request and its repeat go unanswered, so the item is given up. A633 is hex 33,
    // index 51, the third extra item.
    sim->InjectFault({sim::FaultKind::kDrop, 0, "A603"}, 2);
    sim->InjectFault({sim::FaultKind::kDrop, 0, "A633"}, 2);
    Shaft().OnActivate();
    EXPECT_EQ(ShaftIndexes(), (std::vector<int>{1, 2, 3, 3, 4, 49, 50, 51, 51, 52, 53}));
    // Two items fail but the message comes once; the notice below the list names both.
    EXPECT_EQ(ui.Messages(), QStringList{kCommFailed});
    // 4 floors + 5 extra items, less the two that never came.
    EXPECT_EQ(Labels().size(), 7);
    EXPECT_FALSE(Labels().contains("3楼"));
    EXPECT_FALSE(Labels().contains("单层上强慢开关位置"));
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("loadNotice"))->text(),
              QStringLiteral("读取不完整：缺少 3楼, 单层上强慢开关位置（无应答）"));
}

TEST_F(ShaftPage, AnUnansweredFloorCountKeepsTheRowsAndAsksNothingMore) {
    Start(sim::Board::kType0Long, 3);
    Shaft().OnActivate();
    ASSERT_EQ(Labels().size(), 8);
    const uint64_t before = sim->RequestCount();
    // With no request named, the fault takes the next two requests whatever they are: the floor
    // count and its repeat.
    sim->InjectFault({sim::FaultKind::kDrop, 0}, 2);
    Shaft().OnActivate();
    EXPECT_EQ(Count('A', '5', before), 2);
    EXPECT_EQ(Count('A', '6', before), 0);
    EXPECT_EQ(ui.Messages(), QStringList{kCommFailed});
    // The 3 + 5 rows of the first load are still there, so the list is not emptied before the
    // floor count has arrived.
    EXPECT_EQ(Labels().size(), 8);
    // The failed load has to give back the wait cursor as well.
    EXPECT_EQ(ui.WaitCursorDepth(), 0);
}

TEST_F(ShaftPage, LearningAsksFirstAndNoSendsNothing) {
    Start(sim::Board::kType0Long, 3);
    const uint64_t before = sim->RequestCount();
    ui.QueueConfirm(false);
    Button("learnButton")->click();
    ASSERT_EQ(ui.Shown().size(), 1u);
    EXPECT_EQ(ui.Shown()[0].kind, ShownItem::Kind::Confirm);
    EXPECT_TRUE(ui.Shown()[0].text.contains(QStringLiteral("轿厢将在整个井道中运行")));
    EXPECT_EQ(Count('F', '4', before), 0);
    EXPECT_EQ(sim->LearningRuns(), 0);
}

TEST_F(ShaftPage, LearningAcceptedThenRefused) {
    Start(sim::Board::kType0Long, 3);
    ui.QueueConfirm(true);
    Button("learnButton")->click();
    EXPECT_EQ(sim->LearningRuns(), 1);
    EXPECT_EQ(ui.Messages(), QStringList{kSent});
    EXPECT_EQ(Count('A', '6'), 0) << "the list is not read again";

    ui.Clear();
    sim->SetLearningRefused(true);
    ui.QueueConfirm(true);
    Button("learnButton")->click();
    // Still one run: the second start reached the controller, which refused it.
    EXPECT_EQ(sim->LearningRuns(), 1);
    EXPECT_EQ(ui.Messages(), QStringList{kRefused});
    std::vector<std::string> args;
    for (const sim::Request& r : sim->Requests())
        if (r.cls == 'F' && r.cmd == '4') args.push_back(r.args);
    // Both starts went out, and on board type 0 neither carries an argument.
    EXPECT_EQ(args, (std::vector<std::string>{"", ""}));
}

TEST_F(ShaftPage, LearningOnTypeOneCarriesZeroAndNeedsAccess) {
    Start(sim::Board::kType1, 3);
    ui.QueueConfirm(true);
    Button("learnButton")->click();
    EXPECT_EQ(sim->LearningRuns(), 1);
    EXPECT_EQ(ui.Messages(), QStringList{kSent});
    ASSERT_EQ(Count('F', '4'), 1);
    EXPECT_EQ(sim->WaitForRequest('F', '4', std::chrono::milliseconds(0))->args, "0");

    ui.Clear();
    sim->SetLocked(true);
    // Without a user interface the link cannot ask for the login the locked controller needs. One
    // AX request goes out, the start is held back and the page shows no message.
    link.SetUi(nullptr);  // the login is cancelled
    const uint64_t before = sim->RequestCount();
    ui.QueueConfirm(true);
    Button("learnButton")->click();
    EXPECT_EQ(Count('A', 'X', before), 1);
    EXPECT_EQ(Count('F', '4', before), 0);
    EXPECT_TRUE(ui.Messages().isEmpty());
}

TEST_F(ShaftPage, ReloadEmptiesAndReadsAgain) {
    Start(sim::Board::kType0Long, 2);
    Shaft().OnActivate();
    const uint64_t before = sim->RequestCount();
    Button("reloadButton")->click();
    EXPECT_EQ(ShaftIndexes(before), (std::vector<int>{1, 2, 49, 50, 51, 52, 53}));
    // 2 floors + 5 extra items; rows kept from the first load would make it 14.
    EXPECT_EQ(Labels().size(), 7);
}

}  // namespace
}  // namespace zevido::test
