// "保存" and "导入" of the elevator parameter page against two simulated
// controllers: a file saved from one carries every value into the other,
// through the compare view; a locked controller is asked first, for the
// import and for the IC card editor.

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include "core/params/param_catalogue.h"
#include "core/params/param_file_codec.h"
#include "dialogs/compare_dlg.h"
#include "pages/params/tab_elevator_params.h"
#include "tests/pages/monitor/live_page_fixture.h"

namespace zevido::test {
namespace {

class ElevatorParamFiles : public LivePage {
protected:
    void Click(const char* name) { page->findChild<QPushButton*>(QLatin1String(name))->click(); }
    // Moves COM1 to another simulator, as when the cable goes to the next
    // elevator.
    bool MoveLinkTo(const sim::Simulator& other) {
        link.Port.ClosePort();
        config.SetDevice(1, QString::fromStdString(other.DevicePath()));
        return link.OpenPort(LinkSettings{1, 'N', 8, 1, 9600, 38400, 'A'}, 9600);
    }

    QTemporaryDir folder;
};

TEST_F(ElevatorParamFiles, SaveThenImportCarriesEveryValueIntoAnotherController) {
    const sim::Options options = LiveOptions(sim::Board::kType0Short);
    ASSERT_TRUE(StartLink(options));
    sim::Simulator second(options);
    ASSERT_TRUE(second.Start()) << second.Error();
    const ParamSet set = ParamSet::B;
    const int count = ParamCount(set);
    // Different values on the two controllers; the display code rows are
    // shown, and so saved, as their low byte.
    for (int n = 0; n < count; ++n) {
        sim->SetParameter(n,
                          IsByteValue(set, n) ? uint16_t(n + 100) : uint16_t(40000 + 7 * n));
        second.SetParameter(n, 3);
    }
    link.BoardType = 0;
    auto& elevator = MakePage<TabElevParam>();
    elevator.OnActivate();
    ASSERT_EQ(elevator.List().RowCount(), count);
    ASSERT_EQ(elevator.CurrentSet(), set);

    const QString path = folder.filePath(QStringLiteral("lift.F"));
    ui.QueueSaveFile(path);
    Click("save");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.size(), 4 * count);
    file.close();

    // The next elevator: its list read, then the file beside it, every
    // difference ticked, and 写入选中.
    ASSERT_TRUE(MoveLinkTo(second));
    elevator.Refresh();
    ASSERT_EQ(elevator.List().RowCount(), count);
    ASSERT_EQ(elevator.List().ValueText(6), QStringLiteral("3"));
    const uint64_t mark = second.RequestCount();
    ui.Clear();
    ui.QueueOpenFile(path);
    int differences = -1;
    ui.QueueDialog([&](QDialog& dialog) {
        differences = static_cast<CCompareDlg&>(dialog).DifferenceCount();
        test::Click(dialog, "writeTicked");
    });
    Click("import");
    EXPECT_EQ(differences, count);
    ASSERT_EQ(ui.Messages().size(), 1);
    EXPECT_TRUE(ui.Messages()[0].startsWith(QStringLiteral("已写入并确认："))) << ui.Messages()[0].toStdString();
    EXPECT_FALSE(ui.Messages()[0].contains(QStringLiteral("未能确认")));
    for (int n = 0; n < count; ++n) EXPECT_EQ(second.Parameter(n), sim->Parameter(n)) << "F" << n;
    int writes = 0, reads = 0;
    for (const sim::Request& r : second.Requests()) {
        writes += r.index >= mark && r.cls == 'F' && r.cmd == '5';
        reads += r.index >= mark && r.cls == 'A' && r.cmd == '5';
    }
    EXPECT_EQ(writes, count);
    EXPECT_EQ(reads, count) << "one read-back each";
    // The list shows the read-backs, from the second controller.
    EXPECT_EQ(elevator.List().ValueText(6), QString::number(second.Parameter(6)));
    link.Port.ClosePort();
    second.Stop();
}

TEST_F(ElevatorParamFiles, BoardTypeOneWithoutAccessSendsNothing) {
    sim::Options options = LiveOptions(sim::Board::kType1);
    options.locked = true;
    ASSERT_TRUE(StartLink(options));
    link.BoardType = 1;
    auto& elevator = MakePage<TabElevParam>();
    ui.CancelProgressAt(3);
    elevator.OnActivate();
    ASSERT_EQ(elevator.List().RowCount(), 3);
    std::vector<ParamRecord> records;
    for (int n = 0; n < ParamCount(ParamSet::C); ++n)
        records.push_back({static_cast<uint8_t>(n), static_cast<uint16_t>(sim->Parameter(n) + 1)});
    const QString path = folder.filePath(QStringLiteral("lift.F"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const std::vector<uint8_t> bytes = EncodeParamFile(records);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    }
    ui.Clear();
    ui.QueueConfirm(true);  // the list is short: go on
    ui.QueueOpenFile(path);
    ui.QueueDialog([](QDialog& dialog) { test::Click(dialog, "writeTicked"); });
    const uint64_t mark = sim->RequestCount();
    Click("import");  // no login: the controller stays locked
    EXPECT_EQ(Count('A', 'X', mark), 1);
    EXPECT_EQ(Count('F', '5', mark), 0);

    // The IC card editor writes the card table: the same check first.
    ui.Clear();
    const uint64_t cards = sim->RequestCount();
    Click("icCard");
    EXPECT_EQ(Count('A', 'X', cards), 1);
    EXPECT_TRUE(ui.Dialogs().isEmpty()) << "no card editor without access";
}

}  // namespace
}  // namespace zevido::test
