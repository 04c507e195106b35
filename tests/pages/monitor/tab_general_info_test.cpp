// The general information page end to end against the simulator: what it
// reads on each board family, the clock of every second (and none while
// another tab is current), the ID, telephone, clock and run count commands
// as the simulator sees them, and typed text that survives the clock.

#include "pages/monitor/tab_general_info.h"

#include <QApplication>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "link/exchange.h"
#include "tests/pages/monitor/live_page_fixture.h"

namespace zevido::test {
namespace {

// Start brings up the simulator and the link, asks the board type and only then builds the page;
// it does not activate it. Each test therefore sets the controller's values first and calls
// OnActivate itself. Widgets are looked up by object name at every call, so the names used here
// must match the page's.
class GeneralPage : public LivePage {
protected:
    TabGeneral& Start(sim::Board board) {
        sim::Options options = LiveOptions(board);
        // Two digits each for year, month, day, hour, minute and second: 26-12-21 10:30:45.
        options.clock = "261221103045";
        EXPECT_TRUE(StartLink(options));
        QueryBoardType(link);
        return MakePage<TabGeneral>();
    }
    TabGeneral& General() const { return static_cast<TabGeneral&>(*page); }
    QLineEdit* Edit(const char* name) const {
        return page->findChild<QLineEdit*>(QLatin1String(name));
    }
    QString Clock() const { return page->findChild<QLabel*>(QStringLiteral("clockText"))->text(); }
    void Press(const char* name) { page->findChild<QPushButton*>(QLatin1String(name))->click(); }
    // Types as a user does, over the whole field: ASCII as key events,
    // Chinese as an input method commits it.
    void Type(QLineEdit* edit, const QString& text) {
        // selectAll makes the first typed character replace the old content. An empty text would
        // type nothing and leave the field as it was.
        edit->setFocus();
        edit->selectAll();
        // Characters go in one at a time, so a field's length limit is met at the character that
        // breaks it, and those before it stay. QChar is one UTF-16 unit, which is enough for the
        // Chinese characters used here.
        for (QChar c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(edit, c.toLatin1());
            } else {
                QInputMethodEvent event;
                event.setCommitString(QString(c));
                QApplication::sendEvent(edit, &event);
            }
        }
    }
};

TEST_F(GeneralPage, ShowsWhatTheControllerHoldsAndTheClockAdvances) {
    Start(sim::Board::kType0Long);
    sim->SetRunCount(10000);
    General().OnActivate();
    EXPECT_EQ(Edit("programName")->text(), "MB32-E V4.10");
    EXPECT_EQ(Edit("elevatorId")->text(), "DT-0001");
    EXPECT_EQ(Edit("telephone")->text(), "02188886666");
    EXPECT_EQ(Edit("runCount")->text(), "10000");
    // The last digit of the seconds is left open: the clock starts at 45 and may have moved on to
    // 49 before the text is read.
    EXPECT_TRUE(Clock().startsWith("26-12-21 10:30:4")) << Clock().toStdString();
    EXPECT_TRUE(ui.Messages().isEmpty());
    const QString first = Clock();
    EXPECT_TRUE(PumpUntil([&] { return Clock() != first; }, 3500)) << "the clock advances";
    // One request gave the first text and at least one more the changed text, so the clock is read
    // from the controller again and not counted on locally.
    EXPECT_GE(Count('A', '9'), 2);
}

TEST_F(GeneralPage, BoardTypeOneReadsNameAndRunCountOnly) {
    Start(sim::Board::kType1);
    sim->SetRunCount(4321);
    General().OnActivate();
    EXPECT_EQ(Edit("programName")->text(), "N32-MB V3.02");
    EXPECT_EQ(Edit("runCount")->text(), "4321");
    EXPECT_TRUE(Edit("elevatorId")->text().isEmpty());
    EXPECT_TRUE(Edit("telephone")->text().isEmpty());
    // On this board the run count appears although AA is never sent. A7, which fetches the
    // telephone on board type 0, goes out once while the telephone field stays empty.
    EXPECT_EQ(Count('A', '2'), 0);
    EXPECT_EQ(Count('A', 'A'), 0);
    EXPECT_EQ(Count('A', '7'), 1);
}

TEST_F(GeneralPage, GbkTextsShowAsTheyAre) {
    Start(sim::Board::kType2);
    // The literal is split because a hex escape takes all hex digits that follow: "\xDD7" would be
    // read as one escape. The telephone below is split for the same reason.
    sim->SetElevatorId(
        "\xB5\xE7\xCC\xDD"
        "7");  // 电梯7
    sim->SetTelephone(
        "\xD2\xBB\xBA\xC5"
        "8888");  // 一号8888
    General().OnActivate();
    EXPECT_EQ(Edit("elevatorId")->text(), QStringLiteral("电梯7"));
    EXPECT_EQ(Edit("telephone")->text(), QStringLiteral("一号8888"));
}

TEST_F(GeneralPage, SetIdAndTelephoneChangeTheController) {
    Start(sim::Board::kType0Long);
    General().OnActivate();
    Type(Edit("elevatorId"), QStringLiteral("梯A-12"));
    Press("setIdButton");
    // The simulator holds wire bytes, so the one Chinese character of the field arrives as the two
    // GBK bytes CC DD, followed by plain ASCII.
    EXPECT_EQ(sim->ElevatorId(),
              "\xCC\xDD"
              "A-12");
    EXPECT_EQ(Edit("elevatorId")->text(), QStringLiteral("梯A-12")) << "read back";

    Type(Edit("telephone"), QStringLiteral("13912345678"));
    Press("setTelephoneButton");
    EXPECT_EQ(sim->Telephone(), "13912345678");
    // The list covers the whole test so far, so this also shows that setting the ID brought up no
    // message.
    EXPECT_EQ(ui.Messages(), QStringList{QStringLiteral("电话号码修改成功")});
    EXPECT_EQ(Edit("telephone")->text(), "13912345678");
}

TEST_F(GeneralPage, FieldLimitsCountWireBytes) {
    Start(sim::Board::kType0Long);
    General().OnActivate();
    // Nine bytes: four two-byte characters fit, the fifth does not.
    Type(Edit("elevatorId"), QStringLiteral("电梯一号楼"));
    // Four characters are 8 bytes; a fifth would make 10, over the limit of 9. With the leading
    // "1" below, 1 + 8 fills the limit exactly.
    EXPECT_EQ(Edit("elevatorId")->text(), QStringLiteral("电梯一号"));
    Type(Edit("elevatorId"), QStringLiteral("1电梯一号楼"));
    EXPECT_EQ(Edit("elevatorId")->text(), QStringLiteral("1电梯一号"));
    Press("setIdButton");
    EXPECT_EQ(sim->ElevatorId(), "1\xB5\xE7\xCC\xDD\xD2\xBB\xBA\xC5");
    Type(Edit("telephone"), QStringLiteral("0123456789ABCDEF"));
    // Sixteen characters are typed and the first 13 stay.
    EXPECT_EQ(Edit("telephone")->text(), "0123456789ABC");
}

TEST_F(GeneralPage, TypedTextSurvivesTheClockReplies) {
    Start(sim::Board::kType0Long);
    General().OnActivate();
    Type(Edit("elevatorId"), QStringLiteral("NEW-9"));
    Type(Edit("telephone"), QStringLiteral("555"));
    const QString before = Clock();
    ASSERT_TRUE(AwaitRequests('A', '9', 3, 5000));
    // A request counts as soon as the simulator has it, before the page has its reply. This pause
    // lets the last reply reach the page, so that the fields are checked after it was handled.
    PumpFor(200);
    EXPECT_NE(Clock(), before);
    EXPECT_EQ(Edit("elevatorId")->text(), "NEW-9");
    EXPECT_EQ(Edit("telephone")->text(), "555");
    // "刷新" shows what the controller holds again.
    Press("refreshButton");
    EXPECT_EQ(Edit("elevatorId")->text(), "DT-0001");
    EXPECT_EQ(Edit("telephone")->text(), "02188886666");
}

TEST_F(GeneralPage, NoClockRequestWhileAnotherTabIsCurrent) {
    Start(sim::Board::kType0Long);
    General().OnActivate();
    ASSERT_TRUE(AwaitRequests('A', '9', 1, 3000));
    host.current = 3;  // the tab control has another page, not yet told this one
    const uint64_t mark = sim->RequestCount();
    PumpFor(2500);
    // The page has had no deactivation call yet, so the other tab index alone must keep it quiet,
    // over a time in which two clock ticks would have come.
    EXPECT_EQ(Count('A', '9', mark), 0);
    host.current = 1;
    // The index no longer has the value that silenced the page above, so the silence must now come
    // from this call.
    General().OnDeactivate();
    PumpFor(1500);
    EXPECT_EQ(Count('A', '9', mark), 0);
}

TEST_F(GeneralPage, RunCountResetAsksFirst) {
    Start(sim::Board::kType0Long);
    sim->SetRunCount(77);
    General().OnActivate();
    // The answer is queued before the press, because click() runs the page's handler, question
    // included, before it returns.
    ui.QueueConfirm(false);
    uint64_t mark = sim->RequestCount();
    Press("resetRunCountButton");
    EXPECT_EQ(sim->RequestCount(), mark) << "取消 sends nothing";
    EXPECT_EQ(sim->RunCount(), 77u);

    ui.QueueConfirm(true);
    Press("resetRunCountButton");
    EXPECT_EQ(sim->RunCount(), 0u);
    EXPECT_EQ(Edit("runCount")->text(), "0");
}

TEST_F(GeneralPage, SetClockThroughTheDialog) {
    Start(sim::Board::kType0Long);
    General().OnActivate();
    QStringList shown;
    ui.QueueDialog([&shown](QDialog& dialog) {
        // The old texts are collected before the new ones are typed over them. They are checked
        // after the dialog has closed.
        for (const char* name : {"year", "month", "day", "hour", "minute", "second"})
            shown << dialog.findChild<QLineEdit*>(QLatin1String(name))->text();
        const char* const values[][2] = {{"year", "27"}, {"month", "0"},  {"day", "0"},
                                         {"hour", "8"},  {"minute", "5"}, {"second", "1"}};
        for (const auto& v : values)
            dialog.findChild<QLineEdit*>(QLatin1String(v[0]))->setText(QLatin1String(v[1]));
        Click(dialog, "ok");
    });
    Press("setClockButton");
    // An empty list would mean the dialog never opened; stopping here keeps the checks below from
    // reading a missing result.
    ASSERT_EQ(shown.size(), 6);
    EXPECT_EQ(shown.mid(0, 3), (QStringList{"26", "12", "21"}));
    // Each field is padded to two digits, and a month and day of 0 are passed on: 27 00 00 08 05
    // 01.
    EXPECT_EQ(sim->WaitForRequest('F', '9', std::chrono::milliseconds(0))->args, "270000080501");
    // The seconds are left out of both comparisons because the controller's clock runs on after it
    // is set.
    EXPECT_TRUE(sim->ClockText().rfind("2700000805", 0) == 0) << sim->ClockText();
    EXPECT_TRUE(Clock().startsWith("27-00-00 08:05")) << Clock().toStdString();

    // Cancel sends no clock.
    const uint64_t mark = sim->RequestCount();
    Press("setClockButton");
    EXPECT_EQ(Count('F', '9', mark), 0);
}

struct FailedReadCase {
    const char* request;
    const char* message;
    const char* missing;  // as the notice names it
    // AA requests expected. One shows that reading went on after another field failed; the AA row
    // has two, because an unanswered request is asked a second time.
    int runCountReads;
    const char* setButton;  // the field's 设置, which must not write what never came
    // Command letter after 'F'; unused where setButton is null.
    char setCommand;
};

// Makes a failing case print its request instead of the bytes of the struct.
void PrintTo(const FailedReadCase& c, std::ostream* os) {
    *os << c.request;
}

class GeneralPageFailedRead : public GeneralPage,
                              public ::testing::WithParamInterface<FailedReadCase> {};

// The other fields are still read; the missing one is named in place, its
// message shown once, and the clock does not start.
TEST_P(GeneralPageFailedRead, ShowsItsMessageOnceNamesTheFieldAndStopsTheClock) {
    const FailedReadCase& c = GetParam();
    Start(sim::Board::kType0Long);
    // Two drops take both the request and its repeat; after a single drop the repeat would be
    // answered.
    sim->InjectFault({sim::FaultKind::kDrop, 0, c.request}, 2);
    General().OnActivate();
    EXPECT_EQ(ui.Messages(), QStringList{QString::fromUtf8(c.message)});
    EXPECT_EQ(Count('A', 'A'), c.runCountReads);
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("loadNotice"))->text(),
              QStringLiteral("读取不完整：缺少 %1（无应答）").arg(QString::fromUtf8(c.missing)));
    const uint64_t mark = sim->RequestCount();
    PumpFor(1300);
    EXPECT_EQ(Count('A', '9', mark), 0) << "no clock after a failed read";
    EXPECT_EQ(link.Port.CommBusy.load(), 0);
    if (c.setButton) {
        // Drops the message of the failed load, so that the check below sees only what the button
        // itself brings up.
        ui.Clear();
        page->findChild<QPushButton*>(QLatin1String(c.setButton))->click();
        EXPECT_EQ(Count('F', c.setCommand, mark), 0) << "an unread field is not written back";
        EXPECT_EQ(ui.Messages(), QStringList{QString::fromUtf8(c.message)});
    }
}

const FailedReadCase kFailedReads[] = {
    {"AB", "程序版本读取错误,请刷新!", "程序名称", 1, nullptr, 0},
    {"A2", "电梯ID读取错误,请刷新!", "电梯ID", 1, "setIdButton", '1'},
    // The telephone, with the ID's message.
    {"A7", "电梯ID读取错误,请刷新!", "电话号码", 1, "setTelephoneButton", '2'},
    {"AA", "运行次数读取错误,请刷新!", "运行次数", 2, nullptr, 0},
};
// The request codes serve as test names: they are unique and alphanumeric, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Reads, GeneralPageFailedRead, ::testing::ValuesIn(kFailedReads),
                         [](const auto& info) { return std::string(info.param.request); });

}  // namespace
}  // namespace zevido::test
