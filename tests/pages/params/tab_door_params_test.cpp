// The door machine page end to end against the simulator's door machine,
// with the line at the door baud: the list read with its skips and its end,
// the reset with its question, its failure message and its re-read.

#include "pages/params/tab_door_params.h"

#include <QLabel>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "core/params/param_catalogue.h"
#include "dialogs/compare_dlg.h"
#include "core/params/param_file_codec.h"
#include "pages/params/param_list.h"
#include "pages/params/param_page_tools.h"
#include "pages/params/param_workbench.h"
#include "tests/pages/monitor/live_page_fixture.h"

namespace zevido::test {
namespace {

constexpr int kDoorBaud = 38400;
constexpr int kDoorParams = 127;

class DoorPage : public LivePage {
protected:
    Tab8& Start(sim::Board board = sim::Board::kType1) {
        EXPECT_TRUE(StartLink(LiveOptions(board), kDoorBaud));
        return MakePage<Tab8>();
    }
    CParamList& List() const { return *page->findChild<CParamList*>(); }
    int Rows() const { return List().RowCount(); }
    void Press(const char* button) { page->findChild<QPushButton*>(button)->click(); }
    // Reads the first `rows` parameters of the list (Cancel stops the rest).
    void ReadFirstRows(Tab8& door, int rows) {
        ui.CancelProgressAt(rows);
        door.OnActivate();
        ASSERT_EQ(Rows(), rows);
    }
    void SelectRowOf(int n) { List().selectRow(List().FindRowByParam(n)); }
    // Types `text` into the value editor and presses OK.
    void QueueValueEntry(const QString& text) {
        ui.QueueDialog([text](QDialog& dialog) {
            dialog.findChild<QLineEdit*>(QStringLiteral("value"))->setText(text);
            Click(dialog, "ok");
        });
    }
    QString WriteFile(const char* name, const std::vector<ParamRecord>& records) {
        const QString path = folder.filePath(QLatin1String(name));
        QFile file(path);
        const std::vector<uint8_t> bytes = EncodeParamFile(records);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        return path;
    }
    // Requests of this class and command from `from` on, as their arguments.
    std::vector<std::string> Sent(char cls, char cmd, uint64_t from) const {
        std::vector<std::string> args;
        for (const sim::Request& r : sim->Requests())
            if (r.index >= from && r.cls == cls && r.cmd == cmd) args.push_back(r.args);
        return args;
    }
    // Parameter reads sent from `from` on, by number.
    std::vector<int> ReadsSent(uint64_t from = 0) const {
        std::vector<int> numbers;
        for (const sim::Request& r : sim->Requests())
            if (r.index >= from && r.cls == 'A' && r.cmd == '5')
                numbers.push_back(std::stoi(r.args, nullptr, 16));
        return numbers;
    }

    QTemporaryDir folder;
};

TEST_F(DoorPage, ReadsAllDoorParametersAtTheDoorBaud) {
    Tab8& door = Start();
    sim->SetDoorParameter(4, 1234);
    sim->SetDoorParameter(126, 65535);
    door.OnActivate();

    ASSERT_EQ(Rows(), kDoorParams);
    for (int n = 0; n < kDoorParams; ++n) {
        EXPECT_EQ(List().Label(n), QStringLiteral("F%1").arg(n));
        EXPECT_EQ(List().RowKey(n), n);
        EXPECT_EQ(List().ValueText(n), QString::number(sim->DoorParameter(n))) << "F" << n;
        EXPECT_EQ(List().Description(n), QString::fromStdString(ParamText(ParamSet::Door, n)));
    }
    EXPECT_EQ(List().ValueText(4), QStringLiteral("1234"));
    EXPECT_EQ(List().ValueText(126), QStringLiteral("65535")) << "every row shows the whole value";
    EXPECT_EQ(List().Description(98), QStringLiteral("故障1 "));
    EXPECT_EQ(List().Description(117), QStringLiteral("故障20"));
    EXPECT_EQ(List().Description(118), QStringLiteral(" "));

    // Every request reached the door machine at its line speed.
    for (const sim::Request& r : sim->Requests()) {
        EXPECT_EQ(r.baud, kDoorBaud);
        EXPECT_EQ(r.listener, sim::Listener::kDoorMachine);
    }
    EXPECT_EQ(ReadsSent().size(), static_cast<size_t>(kDoorParams));
    EXPECT_TRUE(ui.Messages().isEmpty());
    EXPECT_EQ(ui.WaitCursorDepth(), 0);
    EXPECT_EQ(link.Port.CommBusy.load(), 0);
    ASSERT_EQ(ui.ProgressValues().size(), 1u);
    EXPECT_EQ(ui.ProgressValues().front().back(), kDoorParams);

    // A second focus with a full list reads nothing.
    const uint64_t mark = sim->RequestCount();
    door.OnActivate();
    EXPECT_EQ(sim->RequestCount(), mark);
}

// A reply that came but cannot be used costs that parameter its row, and
// the read goes on; rows keep their parameter number as item data, so an
// edit after the gap updates the right row. Noise before a sound frame is
// no part of it and costs nothing.
TEST_F(DoorPage, UnusableReplySkipsThatParameterOnly) {
    struct Case {
        const char* name;
        sim::Fault fault;
        bool skipsF5;
    };
    const Case cases[] = {
        {"11 characters", sim::Fault{sim::FaultKind::kLength, 11, "A505"}, true},
        {"bad checksum", sim::Fault{sim::FaultKind::kBadChecksum, 0, "A505"}, true},
        {"another command", sim::Fault{sim::FaultKind::kWrongCommand, 0, "A505"}, true},
        {"noise before it", sim::Fault{sim::FaultKind::kNoise, 3, "A505"}, false},
    };
    Tab8& door = Start();
    for (const Case& c : cases) {
        List().Clear();
        ui.Clear();
        sim->InjectFault(c.fault);
        const uint64_t mark = sim->RequestCount();
        ui.CancelProgressAt(9);
        door.OnActivate();
        EXPECT_EQ(ReadsSent(mark), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8})) << c.name;
        ASSERT_EQ(Rows(), c.skipsF5 ? 8 : 9) << c.name;
        for (int r = 0; r < Rows(); ++r) {
            const int n = c.skipsF5 && r >= 5 ? r + 1 : r;
            EXPECT_EQ(List().Label(r), QStringLiteral("F%1").arg(n)) << c.name;
            EXPECT_EQ(List().RowKey(r), n) << c.name;
            EXPECT_EQ(List().Description(r), QString::fromStdString(ParamText(ParamSet::Door, n)));
        }
        EXPECT_TRUE(ui.Messages().isEmpty()) << c.name;
    }

    List().Clear();
    sim->InjectFault(sim::Fault{sim::FaultKind::kBadChecksum, 0, "A505"});
    ui.CancelProgressAt(9);
    door.OnActivate();
    SelectRowOf(6);
    QueueValueEntry(QStringLiteral("250"));
    List().RowClicked(List().SelectedRow());
    EXPECT_EQ(List().Label(5), QStringLiteral("F6"));
    EXPECT_EQ(List().ValueText(5), QStringLiteral("250"));
    EXPECT_EQ(sim->DoorParameter(6), 250);
}

// A lost reply costs its parameter alone, and the page names it; a door
// machine that stops answering is given up on after three parameters, not
// asked through to F126. Either way no box, and the next focus tries again.
TEST_F(DoorPage, ALostReplyIsNamedAndASilentDoorMachineIsGivenUpOn) {
    Tab8& door = Start();
    const auto notice = [this] {
        return page->findChild<QLabel*>(QStringLiteral("loadNotice"))->text();
    };
    sim->InjectFault(sim::Fault{sim::FaultKind::kDrop});
    door.OnActivate();
    EXPECT_EQ(Rows(), kDoorParams - 1);
    EXPECT_EQ(List().FindRowByParam(0), -1);
    EXPECT_EQ(notice(), QStringLiteral("读取不完整：缺少 F0（无应答）"));

    List().Clear();
    sim->InjectFault(sim::Fault{sim::FaultKind::kDrop}, 200);
    const uint64_t mark = sim->RequestCount();
    door.OnActivate();
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(ReadsSent(mark), (std::vector<int>{0, 1, 2})) << "one try each, then given up";
    EXPECT_TRUE(notice().contains(QStringLiteral("控制器停止应答"))) << notice().toStdString();
    EXPECT_TRUE(ui.Messages().isEmpty());
    EXPECT_EQ(link.Port.CommBusy.load(), 0);

    sim->ClearFaults();
    ui.CancelProgressAt(3);  // the first rows show it
    door.OnActivate();
    EXPECT_EQ(Rows(), 3);
}

TEST_F(DoorPage, CancelStopsTheReadAndKeepsTheRowsRead) {
    Tab8& door = Start();
    ui.CancelProgressAt(10);
    door.OnActivate();
    EXPECT_EQ(Rows(), 10);
    EXPECT_EQ(ReadsSent().size(), 10u);
    EXPECT_TRUE(ui.Messages().isEmpty());
    EXPECT_EQ(link.Port.CommBusy.load(), 0);
}

TEST_F(DoorPage, ResetAsksFirstAndSendsNothingWhenRefused) {
    Tab8& door = Start();
    ui.CancelProgressAt(5);
    door.OnActivate();
    ASSERT_EQ(Rows(), 5);
    const uint64_t mark = sim->RequestCount();
    ui.QueueConfirm(false);
    Press("resetButton");
    ASSERT_EQ(ui.Shown().back().kind, ShownItem::Kind::Confirm);
    PumpFor(100);
    EXPECT_EQ(sim->RequestCount(), mark);
    EXPECT_EQ(Rows(), 5);
}

// A reset is 'F','R','3' with its 5 s wait; a failed one still re-reads.
// Each re-read is cut short by Cancel once its first rows are in, to keep
// the test quick.
TEST_F(DoorPage, ResetReReadsTheListWhetherItWorkedOrNot) {
    Tab8& door =
        Start(sim::Board::kType1);  // 'F','R','3' even where the elevator takes 'F','R','0'
    ui.CancelProgressAt(5);
    door.OnActivate();
    ASSERT_EQ(Rows(), 5);
    const uint16_t factory = sim->DoorParameter(4);
    sim->SetDoorParameter(4, factory + 7);

    struct Case {
        const char* name;
        std::optional<sim::Fault> fault;
        bool failed;
    };
    const Case cases[] = {
        {"no reply", sim::Fault{sim::FaultKind::kDrop}, true},
        {"done", std::nullopt, false},
    };
    for (const Case& c : cases) {
        ui.Clear();
        const uint64_t mark = sim->RequestCount();
        if (c.fault) sim->InjectFault(*c.fault);
        ui.QueueConfirm(true);
        ui.CancelProgressAt(5);
        Press("resetButton");
        auto reset = sim->WaitForRequest('F', 'R', std::chrono::milliseconds(0), mark);
        ASSERT_TRUE(reset.has_value()) << c.name;
        EXPECT_EQ(reset->args, "3") << c.name;
        EXPECT_EQ(ui.Messages().contains(QStringLiteral("复位F参数失败")), c.failed) << c.name;
        EXPECT_EQ(ReadsSent(mark), (std::vector<int>{0, 1, 2, 3, 4})) << c.name;
        EXPECT_EQ(Rows(), 5) << c.name;
        EXPECT_EQ(link.Port.CommBusy.load(), 0) << c.name;
        EXPECT_EQ(ui.WaitCursorDepth(), 0) << c.name;
    }
    // The reset that went through restored the door machine's own values.
    EXPECT_EQ(sim->DoorParameter(4), factory);
    EXPECT_EQ(List().ValueText(4), QString::number(factory));
}

// --- Edit ---

TEST_F(DoorPage, EditWritesTheTypedValueAndShowsTheDoorMachinesValue) {
    Tab8& door = Start();
    ReadFirstRows(door, 8);
    SelectRowOf(6);
    const QString before = List().ValueText(6);
    ASSERT_EQ(before, QString::number(sim->DoorParameter(6)));
    QString shown;
    ui.QueueDialog([&](QDialog& dialog) {
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("value"));
        shown = edit->text();
        edit->setText(QStringLiteral("321"));
        Click(dialog, "ok");
    });
    const uint64_t mark = sim->RequestCount();
    List().RowClicked(List().SelectedRow());
    EXPECT_EQ(shown, before);
    EXPECT_EQ(Sent('F', '5', mark), std::vector<std::string>{"064101"});
    EXPECT_EQ(ReadsSent(mark), std::vector<int>{6});
    EXPECT_EQ(sim->DoorParameter(6), 321);
    EXPECT_EQ(List().ValueText(6), QStringLiteral("321"));
    EXPECT_EQ(link.Port.CommBusy.load(), 0);
    EXPECT_TRUE(ui.Messages().isEmpty());
}

TEST_F(DoorPage, EditCancelledOrWithoutARowSendsNothing) {
    Tab8& door = Start();
    ReadFirstRows(door, 4);
    const uint64_t mark = sim->RequestCount();
    // No row selected: a click below the last row.
    List().clearSelection();
    List().RowClicked(-1);
    EXPECT_TRUE(ui.Dialogs().isEmpty());
    // The editor cancelled.
    SelectRowOf(2);
    List().RowClicked(List().SelectedRow());
    EXPECT_EQ(ui.Dialogs().size(), 1);
    EXPECT_EQ(sim->RequestCount(), mark);
}

// A write that is not acknowledged gets a second try; neither is reported,
// and the row shows what the door machine holds.
TEST_F(DoorPage, UnacknowledgedEditIsTriedTwiceAndTheRowShowsTheDoorMachine) {
    Tab8& door = Start();
    ReadFirstRows(door, 4);
    SelectRowOf(3);
    QueueValueEntry(QStringLiteral("77"));
    const uint64_t mark = sim->RequestCount();
    sim->InjectFault(sim::Fault{sim::FaultKind::kDrop}, 2);
    List().RowClicked(List().SelectedRow());
    EXPECT_EQ(Sent('F', '5', mark).size(), 2u);
    EXPECT_EQ(ReadsSent(mark), std::vector<int>{3});
    EXPECT_TRUE(ui.Messages().isEmpty()) << "an unacknowledged write is not reported";
    EXPECT_EQ(List().ValueText(3), QString::number(sim->DoorParameter(3)));
}

// --- Files ---

// A door machine backup imports: the compare view ticks what differs, and
// 写入选中 writes exactly that, each with its read-back, never F0.
TEST_F(DoorPage, ImportWritesWhatDiffersButNeverF0) {
    Tab8& door = Start();
    ReadFirstRows(door, 5);
    const uint16_t f0 = sim->DoorParameter(0);
    std::vector<ParamRecord> backup;
    for (int n = 0; n < kDoorParams; ++n)
        backup.push_back({static_cast<uint8_t>(n), sim->DoorParameter(n)});
    backup[0].value = 9999;  // would reset the door machine
    backup[1].value = 3;
    backup[2].value = 4;
    backup[4].value = 500;
    ui.QueueConfirm(true);  // the list is short: go on
    ui.QueueOpenFile(WriteFile("door.F", backup));
    int ticked = -1;
    ui.QueueDialog([&](QDialog& dialog) {
        ticked = static_cast<CCompareDlg&>(dialog).DifferenceCount();
        Click(dialog, "writeTicked");
    });
    const uint64_t mark = sim->RequestCount();
    Press("importButton");
    EXPECT_EQ(ticked, 3);
    EXPECT_EQ(Sent('F', '5', mark), (std::vector<std::string>{"010300", "020400", "04F401"}));
    EXPECT_EQ(ReadsSent(mark), (std::vector<int>{1, 2, 4})) << "each write's read-back, no list read";
    EXPECT_EQ(sim->DoorParameter(0), f0);
    EXPECT_EQ(sim->DoorParameter(4), 500);
    EXPECT_EQ(List().ValueText(4), QStringLiteral("500"));
    ASSERT_FALSE(ui.Messages().isEmpty());
    EXPECT_TRUE(ui.Messages().back().contains(QStringLiteral("已写入并确认：F1、F2、F4")))
        << ui.Messages().back().toStdString();
}

// The elevator page's file on the door machine page is named for what it is,
// and no means nothing goes out.
TEST_F(DoorPage, ImportOfTheElevatorsFileIsNamedAndSendsNothing) {
    Tab8& door = Start();
    ReadFirstRows(door, 5);
    std::vector<ParamRecord> elevator;
    for (int n = 0; n < 255; ++n) elevator.push_back({static_cast<uint8_t>(n), 1450});
    ui.QueueConfirm(true);  // the list is short: go on
    ui.QueueOpenFile(WriteFile("lift.F", elevator));
    ui.QueueConfirm(false);
    const uint64_t mark = sim->RequestCount();
    Press("importButton");
    EXPECT_EQ(sim->RequestCount(), mark);
    ASSERT_EQ(ui.Shown().back().kind, ShownItem::Kind::Confirm);
    EXPECT_TRUE(ui.Shown().back().text.contains(QStringLiteral("是电梯参数（C 表）的文件")))
        << ui.Shown().back().text.toStdString();
    EXPECT_TRUE(ui.Dialogs().isEmpty()) << "no compare view";
}

// The door machine's reads and edits are kept in the history as the
// elevator's are.
TEST_F(DoorPage, ACompleteReadAndAnEditGoIntoTheHistory) {
    ParamWorkbench workbench{ui};
    workbench.UseHistory(folder.filePath(QStringLiteral("history.sqlite")));
    ASSERT_TRUE(workbench.History());
    Tab8& door = Start();
    door.Tools().SetWorkbench(&workbench);
    door.OnActivate();
    ASSERT_EQ(Rows(), kDoorParams);
    ASSERT_TRUE(workbench.History()) << ui.Messages().join('|').toStdString();
    const std::vector<SnapshotSummary> snapshots = workbench.History()->ListSnapshots("door");
    ASSERT_EQ(snapshots.size(), 1u);
    EXPECT_EQ(snapshots[0].valueCount, kDoorParams);
    EXPECT_EQ(snapshots[0].origin.paramSet, "door");

    const uint16_t before = sim->DoorParameter(7);
    SelectRowOf(7);
    QueueValueEntry(QStringLiteral("45"));
    List().RowClicked(List().SelectedRow());
    ASSERT_EQ(sim->DoorParameter(7), 45);
    const std::vector<ConfirmedWrite> writes = workbench.History()->WritesOf("door", 7);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].oldValue, before);
    EXPECT_EQ(writes[0].newValue, 45);
}

TEST_F(DoorPage, SaveWritesTheRowsWithTheDoorMachinesName) {
    Tab8& door = Start();
    ReadFirstRows(door, 6);
    const QString path = folder.filePath(QStringLiteral("door.F"));
    // The read was stopped at F6: the save asks first.
    ui.QueueConfirm(true);
    ui.QueueSaveFile(path);
    Press("saveButton");
    ASSERT_GE(ui.Shown().size(), 2u);
    EXPECT_EQ(ui.Shown()[ui.Shown().size() - 2].kind, ShownItem::Kind::Confirm);
    const ShownItem& dialog = ui.Shown().back();
    EXPECT_EQ(dialog.kind, ShownItem::Kind::SaveFile);
    EXPECT_EQ(dialog.proposedName, QStringLiteral("门机参数"));
    EXPECT_EQ(dialog.filter, QStringLiteral("门机参数(*.F)"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    std::vector<ParamRecord> expected;
    for (int n = 0; n < 6; ++n)
        expected.push_back({static_cast<uint8_t>(n), sim->DoorParameter(n)});
    const std::vector<uint8_t> want = EncodeParamFile(expected);
    EXPECT_EQ(bytes, QByteArray(reinterpret_cast<const char*>(want.data()),
                                static_cast<qsizetype>(want.size())));
}

}  // namespace
}  // namespace zevido::test
