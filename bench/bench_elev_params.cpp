// bench_elev_params: the elevator parameter page's read of all parameters of
// set C (board type 1, 255 parameters) against the controller simulator at
// 9600 baud, offscreen, with the program's real progress window. Prints the
// time of the read, its floor (255 times the 50 ms settle: the reply is on
// the line within it), their ratio, and the longest gap between two ticks of
// a 10 ms timer of the window while the read runs (how long the event loop
// was held up at most).

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <string>

#include "bench/store_device.h"
#include "link/link_context.h"
#include "pages/params/tab_elevator_params.h"
#include "sim/simulator.h"
#include "ui/qt_ui_services.h"

using namespace zevido;

namespace {

constexpr int kBaud = 9600;
constexpr int kParams = 255;
constexpr int kSettleMs = 50;
constexpr double kRatioGoal = 1.05;
constexpr qint64 kGapGoalMs = 100;

class ParamTabHost : public PageHost {
public:
    int CurrentPageIndex() const override { return 5; }
    void RunLinkSettings() override {}
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());

    sim::Options options;
    options.board = sim::Board::kType1;
    options.baud = kBaud;
    options.specialCode = 'A';
    sim::Simulator simulator(options);
    if (!simulator.Start()) {
        fprintf(stderr, "simulator: %s\n", simulator.Error().c_str());
        return 1;
    }
    if (!StoreBenchDevice(simulator.DevicePath())) {
        fprintf(stderr, "cannot write the private settings store\n");
        return 1;
    }

    Link link;
    link.SpecialCode = 'A';
    link.BoardType = 1;
    QtUiServices ui(&link.Frames);
    ParamTabHost host;
    TabElevParam page(PageContext{link, ui, host});
    ui.SetParentWindow(&page);
    if (!link.OpenPort(LinkSettings{1, 'N', 8, 1, kBaud, kBaud, 'A'}, kBaud)) {
        fprintf(stderr, "cannot open %s: %s\n", simulator.DevicePath().c_str(),
                link.Port.LastOpenError().toLocal8Bit().constData());
        return 1;
    }
    page.resize(483, 621);
    page.show();

    // The window's 10 ms timer: the longest gap between its ticks is how long
    // the event loop was held up.
    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    QTimer ticker(&page);
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout,
                     [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
    ticker.start();
    sinceTick.start();

    QElapsedTimer wall;
    wall.start();
    page.OnActivate();
    const qint64 elapsed = wall.elapsed();
    // The tick that ends the read's last gap.
    QEventLoop settle;
    QTimer::singleShot(30, &settle, &QEventLoop::quit);
    settle.exec();
    ticker.stop();
    link.Port.ClosePort();
    simulator.Stop();

    if (page.List().RowCount() != kParams) {
        fprintf(stderr, "the read stopped after %d of %d parameters\n", page.List().RowCount(),
                kParams);
        return 1;
    }
    const double seconds = elapsed / 1000.0;
    const double floor = kParams * kSettleMs / 1000.0;
    const double ratio = seconds / floor;
    printf("read of all parameters, set C (%d), board type 1, %d baud\n", kParams, kBaud);
    printf("time:                %7.3f s\n", seconds);
    printf("floor:               %7.3f s   (%d x %d ms settle)\n", floor, kParams, kSettleMs);
    printf("ratio:               %7.3f     (goal: at most %.2f)  %s\n", ratio, kRatioGoal,
           ratio <= kRatioGoal ? "met" : "MISSED");
    printf("longest timer gap:   %7lld ms  (goal: at most %lld ms) %s\n",
           static_cast<long long>(longestGap), static_cast<long long>(kGapGoalMs),
           longestGap <= kGapGoalMs ? "met" : "MISSED");
    return 0;
}
