// Fault events from the controller: the box, the acknowledgement once it is
// closed, and a second event that comes while the first box is open.

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

#include "app/line_at_start.h"
#include "tests/app/shell_fixture.h"
#include "ui/qt_ui_services.h"

namespace zevido::test {
namespace {

class FaultEvent : public ShellOnSim {
protected:
    // Valid 'F','6' frames the controller received.
    int AcknowledgementsSeen() {
        int count = 0;
        for (const sim::Request& r : sim.Requests())
            count += r.cls == 'F' && r.cmd == '6' && r.valid;
        return count;
    }
};

TEST_F(FaultEvent, BoxShowsTheCodeAndTheAcknowledgementFollowsItsClose) {
    StoreSettings();
    Window().Initialise();
    int acknowledgedWhileOpen = -1;
    ui.whileMessageOpen = [&](const QString&) {
        PumpFor(300);
        acknowledgedWhileOpen = sim.FaultEventsAcknowledged();
    };
    const uint64_t from = sim.RequestCount();
    sim.RaiseFaultEvent(32);
    ASSERT_TRUE(PumpUntil([&] { return sim.FaultEventsAcknowledged() == 1; }, 3000));
    EXPECT_EQ(ui.Messages(), QStringList{QStringLiteral("故障码: 32")});
    EXPECT_EQ(acknowledgedWhileOpen, 0) << "nothing goes out while the box is open";
    std::optional<sim::Request> ack =
        sim.WaitForRequest('F', '6', std::chrono::milliseconds(500), from);
    ASSERT_TRUE(ack.has_value());
    EXPECT_TRUE(ack->valid) << ack->frame;
    EXPECT_FALSE(sim.FaultEventPending());
}

// The program sends the version query ahead before its window exists; a
// start page that asks something else first (here: nothing) leaves no input
// held back, and an event that comes then is shown.
TEST_F(FaultEvent, AStartPageThatAsksNothingLeavesTheEventsComing) {
    StoreSettings();
    ASSERT_EQ(OpenLineAhead(link, 0), LineAtStart::Open);
    Window().Initialise(0, LineAtStart::Open);
    sim.RaiseFaultEvent(32);
    ASSERT_TRUE(PumpUntil([&] { return sim.FaultEventsAcknowledged() == 1; }, 3000));
    EXPECT_EQ(ui.Messages(), QStringList{QStringLiteral("故障码: 32")});
}

TEST_F(FaultEvent, SecondEventDuringTheFirstBoxIsShownAfterIt) {
    StoreSettings();
    Window().Initialise();
    QStringList shownWhileFirstOpen;
    ui.whileMessageOpen = [&](const QString& text) {
        if (text != QStringLiteral("故障码: 32")) return;
        sim.RaiseFaultEvent(47);
        PumpFor(400);
        shownWhileFirstOpen = ui.Messages();
    };
    sim.RaiseFaultEvent(32);
    // (The simulator keeps one pending event, so it counts one of the two
    // acknowledgements; the frames on the line are counted instead.)
    ASSERT_TRUE(PumpUntil([&] { return AcknowledgementsSeen() == 2; }, 4000))
        << ui.Messages().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(shownWhileFirstOpen, QStringList{QStringLiteral("故障码: 32")});
    EXPECT_EQ(ui.Messages(),
              (QStringList{QStringLiteral("故障码: 32"), QStringLiteral("故障码: 47")}));
    EXPECT_EQ(ui.MaxOpenDepth(), 1) << "no box on top of another";
}

// The same with real message boxes and their own event loops: a "user"
// closes each box 300 ms after it appeared.
TEST_F(FaultEvent, RealBoxesComeOneAfterTheOther) {
    StoreSettings();
    QtUiServices real(&link.Frames);
    CMainDlg window(link, real);
    window.Initialise();
    ASSERT_TRUE(link.Port.IsPortOpen());

    QStringList texts;
    int mostOpen = 0;
    QElapsedTimer openFor;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        QList<QMessageBox*> open;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) open << box;
        mostOpen = std::max(mostOpen, int(open.size()));
        if (open.isEmpty()) return;
        QMessageBox* box = open.front();
        if (texts.isEmpty() || texts.back() != box->text() || !openFor.isValid()) {
            texts << box->text();
            openFor.start();
            if (texts.size() == 1) sim.RaiseFaultEvent(47);
            return;
        }
        if (openFor.elapsed() >= 300) {
            openFor.invalidate();
            box->buttons().front()->click();
        }
    });
    user.start(20);
    sim.RaiseFaultEvent(32);
    ASSERT_TRUE(PumpUntil([&] { return AcknowledgementsSeen() == 2; }, 5000))
        << texts.join(QLatin1Char('|')).toStdString();
    user.stop();
    EXPECT_EQ(texts, (QStringList{QStringLiteral("故障码: 32"), QStringLiteral("故障码: 47")}));
    EXPECT_EQ(mostOpen, 1);
}

}  // namespace
}  // namespace zevido::test
