// "保存" and "导入" of the elevator parameter page against two simulated
// controllers: a file saved from one carries every value into the other.

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include "core/params/param_catalogue.h"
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

    ASSERT_TRUE(MoveLinkTo(second));
    const uint64_t mark = second.RequestCount();
    ui.QueueOpenFile(path);
    ui.LetProgressRun();      // the import
    ui.CancelProgressAt(20);  // the re-read after it: its first rows show it
    Click("import");
    EXPECT_TRUE(ui.Messages().isEmpty()) << ui.Messages().join('|').toStdString();
    for (int n = 0; n < count; ++n) EXPECT_EQ(second.Parameter(n), sim->Parameter(n)) << "F" << n;
    int writes = 0;
    for (const sim::Request& r : second.Requests())
        writes += r.index >= mark && r.cls == 'F' && r.cmd == '5';
    EXPECT_EQ(writes, count);
    // The list was read again, from the second controller.
    ASSERT_GE(elevator.List().RowCount(), 1);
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
    ui.Clear();
    const uint64_t mark = sim->RequestCount();
    Click("import");  // no login: the controller stays locked
    EXPECT_EQ(Count('A', 'X', mark), 1);
    EXPECT_EQ(Count('F', '5', mark), 0);
    for (const ShownItem& shown : ui.Shown()) EXPECT_NE(shown.kind, ShownItem::Kind::OpenFile);
}

}  // namespace
}  // namespace zevido::test
