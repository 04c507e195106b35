// One edit of a parameter row, end to end against the simulator: the editor
// the catalogue names, what goes on the wire, and the row after the re-read.

#include "pages/params/param_editing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "link/param_service.h"
#include "tests/pages/monitor/live_page_fixture.h"

namespace zevido::test {
namespace {

// Fixture for one edit. A test calls Prepare, queues what the user does in the dialog, then calls
// Edit. The dialog handler has to be queued before Edit, because Edit runs the whole exchange
// before it returns.
class ParamEditing : public LivePage {
protected:
    // A list with the row of parameter n (keyed by n), selected, read from
    // the controller holding `value`.
    void Prepare(sim::Board board, int boardType, int n, const QString& value) {
        ASSERT_TRUE(StartLink(LiveOptions(board)));
        link.BoardType = boardType;
        sim->SetParameter(n, static_cast<uint16_t>(value.toUInt()));
        // Fills link.Params, from which the list takes its row; without this read the row would
        // have no value to show.
        ASSERT_TRUE(ReadParam(link, Set(), static_cast<uint8_t>(n), ExchangeTiming{50, 2}));
        list = std::make_unique<CParamList>(365);
        list->Show(link.Params.Of(Set()), {{n, n}});
        list->selectRow(0);
        ASSERT_EQ(list->ValueText(0), value);
        // Taken last, so that the requests of the link start and of the first read are not counted
        // as part of the edit.
        mark = sim->RequestCount();
    }
    // Long records are assumed, which gives set A on type 0. The floor lock test needs that: set B
    // ends at F113 and has no F161.
    ParamSet Set() const { return SelectSet(link.BoardType, true); }
    void Edit() {
        // The list was filled with the parameter number as its key, so the key is the number
        // already.
        EditParam(ParamEditContext{link, ui, nullptr, Set()}, *list, [](int key) { return key; });
    }
    // Requests since Prepare, as "A5" + args.
    std::vector<std::string> Sent() const {
        std::vector<std::string> sent;
        // Keeps the order of sending; the tests rely on it to tell the write from the read-back
        // after it.
        for (const sim::Request& r : sim->Requests())
            if (r.index >= mark) sent.push_back(std::string{r.cls, r.cmd} + r.args);
        return sent;
    }

    std::unique_ptr<CParamList> list;
    uint64_t mark = 0;
};

TEST_F(ParamEditing, ValueEditorWritesTheTypedNumberAndTheRowShowsTheReadBack) {
    Prepare(sim::Board::kType2, 2, 12, QStringLiteral("30"));
    QString shownValue;
    ui.QueueDialog([&](QDialog& dialog) {
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("value"));
        ASSERT_NE(edit, nullptr);
        shownValue = edit->text();
        // A negative entry wraps to 16 bits: -1 becomes 65535, sent as FFFF.
        edit->setText(QStringLiteral("-1"));
        Click(dialog, "ok");
    });
    Edit();
    EXPECT_EQ(shownValue, QStringLiteral("30"));
    EXPECT_EQ(sim->Parameter(12), 65535);
    // "F5" writes and "A5" reads; 0C is parameter 12. The row's new value comes from the
    // read-back.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"F50CFFFF", "A50C"}));
    EXPECT_EQ(list->ValueText(0), QStringLiteral("65535"));
    EXPECT_TRUE(ui.Messages().isEmpty());
}

TEST_F(ParamEditing, CancelSendsNothing) {
    Prepare(sim::Board::kType2, 2, 12, QStringLiteral("30"));
    ui.QueueDialog([](QDialog& dialog) { Click(dialog, "cancel"); });
    Edit();
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(list->ValueText(0), QStringLiteral("30"));
}

TEST_F(ParamEditing, DisplayCodeEditorWritesTheChosenEntrysCode) {
    Prepare(sim::Board::kType1, 1, 65, QStringLiteral("1"));
    QString shown;
    ui.QueueDialog([&](QDialog& dialog) {
        auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("codes"));
        ASSERT_NE(combo, nullptr);
        shown = combo->currentText();
        // Picks the entry by its text. The code written for it is 155, and the row then shows that
        // number and not "KE5".
        combo->setEditText(QStringLiteral("KE5"));
        Click(dialog, "ok");
    });
    Edit();
    EXPECT_EQ(shown, QStringLiteral("1"));
    EXPECT_EQ(sim->Parameter(65), 155);
    EXPECT_EQ(list->ValueText(0), QStringLiteral("155"));
    // Board type 1 asks for access first.
    EXPECT_EQ(Sent().front(), "AX");
}

TEST_F(ParamEditing, BitEditorOpensOnAFreshReadAndWritesItsDigitsUnchanged) {
    Prepare(sim::Board::kType2, 2, 25, QStringLiteral("999"));
    sim->SetParameter(25, 0x0102);  // differs from the row: the editor must show the fresh value
    std::vector<bool> ticked;
    ui.QueueDialog([&](QDialog& dialog) {
        for (int k = 0; k < 16; ++k) {
            auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("bit%1").arg(k));
            ASSERT_NE(box, nullptr);
            // The state has to be noted before the next line overwrites it.
            ticked.push_back(box->isChecked());
            box->setChecked(k == 0 || k == 15);
        }
        Click(dialog, "ok");
    });
    Edit();
    std::vector<bool> expected(16, false);
    expected[1] = true;  // low byte 02
    expected[8] = true;  // high byte 01
    EXPECT_EQ(ticked, expected);
    // Parameter 25 is 0x19. Three requests: the fresh read, the write, the read-back. Boxes 0 and
    // 15 make 0x8001, which goes out low byte first as "0180".
    EXPECT_EQ(Sent(), (std::vector<std::string>{"A519", "F5190180", "A519"}));
    EXPECT_EQ(sim->Parameter(25), 0x8001);
    EXPECT_EQ(list->ValueText(0), QStringLiteral("32769"));
}

TEST_F(ParamEditing, BitEditorFreshReadWithoutReplyAsksForAnotherClick) {
    Prepare(sim::Board::kType2, 2, 25, QStringLiteral("7"));
    // Loses two replies, as many as the read has tries, so the fresh read fails as a whole and the
    // editor must not open on the old row value.
    sim->InjectFault(sim::Fault{sim::FaultKind::kDrop, 0}, 2);
    Edit();
    EXPECT_EQ(ui.Messages(), QStringList{QStringLiteral("通讯失败，请再点击一次!")});
    EXPECT_TRUE(ui.Dialogs().isEmpty());
    EXPECT_EQ(Sent(), (std::vector<std::string>{"A519", "A519"}));
}

// Runs the same edit test on several boards; each parameter pairs the simulated board with the
// board type set on the link, and the two have to match.
class TelephoneParameter : public ParamEditing,
                           public ::testing::WithParamInterface<std::pair<sim::Board, int>> {};

TEST_P(TelephoneParameter, ShowsTheNoticeAndSendsNothing) {
    const auto [board, type] = GetParam();
    Prepare(board, type, 146, QStringLiteral("0"));
    Edit();
    EXPECT_EQ(ui.Messages(), QStringList{QStringLiteral("请在一般参数中修改电话号码")});
    EXPECT_TRUE(Sent().empty());
}

// Type 1 is not in this list because it asks for access first, so "nothing sent" would not hold
// there.
INSTANTIATE_TEST_SUITE_P(Boards, TelephoneParameter,
                         ::testing::Values(std::pair{sim::Board::kType0Long, 0},
                                           std::pair{sim::Board::kType2, 2}),
                         [](const auto& info) { return "Type" + std::to_string(info.param.second); });

TEST_F(ParamEditing, BoardTypeOneWithoutAccessSendsNothingElse) {
    Prepare(sim::Board::kType1, 1, 146, QStringLiteral("0"));
    sim->SetLocked(true);
    ui.QueueDialog([](QDialog& dialog) { Click(dialog, "cancel"); });  // the login
    Edit();
    EXPECT_EQ(Sent(), std::vector<std::string>{"AX"});
    // The access check comes before the choice of editor, so a cancelled login ends the edit at
    // once.
    EXPECT_TRUE(ui.Messages().isEmpty());  // not even the telephone notice
}

TEST_F(ParamEditing, AnUnacknowledgedWriteIsTriedTwiceAndTheRowShowsTheController) {
    Prepare(sim::Board::kType2, 2, 12, QStringLiteral("30"));
    sim->InjectFault(sim::Fault{sim::FaultKind::kDrop, 0}, 2);
    ui.QueueDialog([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("value"))->setText(QStringLiteral("40"));
        Click(dialog, "ok");
    });
    Edit();
    // Both writes reached the controller (only the replies were lost).
    EXPECT_EQ(Sent(), (std::vector<std::string>{"F50C2800", "F50C2800", "A50C"}));
    // 40 is 0x28, sent as "2800". The row shows it because the read-back returned it, although
    // neither write was acknowledged.
    EXPECT_EQ(list->ValueText(0), QStringLiteral("40"));
    EXPECT_TRUE(ui.Messages().isEmpty());
}

TEST_F(ParamEditing, FloorLockSwitchIsWrittenOnOkAndReadBackEvenOnCancel) {
    Prepare(sim::Board::kType0Long, 0, 161, QStringLiteral("0"));
    ui.QueueDialog([](QDialog& dialog) {
        dialog.findChild<QCheckBox*>(QStringLiteral("switch"))->setChecked(true);
        Click(dialog, "ok");
    });
    Edit();
    EXPECT_EQ(sim->Parameter(161), 1);
    EXPECT_EQ(list->ValueText(0), QStringLiteral("1"));
    const std::vector<std::string> sent = Sent();
    // Guards the index below. At least one request goes out before the write and the read-back, so
    // only the last two are compared.
    ASSERT_GE(sent.size(), 3u);
    EXPECT_EQ(sent[sent.size() - 2], "F5A10100");
    EXPECT_EQ(sent.back(), "A5A1");

    // Starts a new count; otherwise the write of the first edit would be found again in the loop
    // below.
    mark = sim->RequestCount();
    ui.QueueDialog([](QDialog& dialog) { Click(dialog, "cancel"); });
    Edit();
    const std::vector<std::string> afterCancel = Sent();
    EXPECT_EQ(afterCancel.back(), "A5A1");
    for (const std::string& request : afterCancel) EXPECT_NE(request.substr(0, 2), "F5");
}

}  // namespace
}  // namespace zevido::test
