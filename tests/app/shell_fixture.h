#pragma once
// The main window on a link to the simulator over a pseudo-terminal, with a
// private settings store and scripted UI services.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QTabBar>
#include <memory>

#include "app/main_dlg.h"
#include "app/page_tab_ctrl.h"
#include "app/shell_link_ui.h"
#include "sim/simulator.h"
#include "tests/link/test_env.h"
#include "tests/ui/support/scripted_ui.h"

namespace zevido::test {

inline sim::Options DefaultSimOptions() {
    sim::Options options;
    options.board = sim::Board::kType1;
    options.baud = 9600;
    options.doorBaud = 38400;
    options.specialCode = 'A';
    return options;
}

// The simulator behind a link of its own (a path that names the line, as
// /dev/serial/by-id names a USB adapter), so that it can be unplugged and
// plugged in again behind the same name. Serial port lock files are named
// after the device's last path element, and tests run side by side: each
// gets its own. The simulator removes the link when it stops.
inline sim::Options LinkedSimOptions() {
    static int count = 0;
    sim::Options options = DefaultSimOptions();
    options.linkPath = QDir::temp()
                           .filePath(QStringLiteral("ttyZEVIDO%1_%2").arg(getpid()).arg(++count))
                           .toStdString();
    return options;
}

class ShellOnSim : public ::testing::Test {
protected:
    explicit ShellOnSim(sim::Options options = DefaultSimOptions()) : sim(options) {}

    void SetUp() override {
        ASSERT_TRUE(sim.Start()) << sim.Error();
        link.SetUi(&linkUi);
    }
    void TearDown() override {
        window.reset();
        link.SetUi(nullptr);
        sim.Stop();
    }

    QString SimDevice() const { return QString::fromStdString(sim.DevicePath()); }
    // COM1 on the simulator with the given framing and rates.
    void StoreSettings(const QString& comwhole = QStringLiteral("1N81"),
                       const QString& baud = QStringLiteral("9600"),
                       const QString& doorBaud = QStringLiteral("38400"),
                       const QString& code = QStringLiteral("A")) {
        config.SetDevice(1, SimDevice());
        config.WriteSettings(comwhole, baud, doorBaud, code);
    }
    CMainDlg& Window() {
        if (!window) window = std::make_unique<CMainDlg>(link, ui, pages);
        return *window;
    }
    CPageTabCtrl& Tabs() { return *Window().Tabs(); }
    QStringList Captions() {
        QStringList captions;
        for (int i = 0; i < Tabs().TabBar()->count(); ++i) captions << Tabs().TabBar()->tabText(i);
        return captions;
    }
    // The line speed the simulator sees, once it settles on `baud`.
    int LineSpeedSettled(int baud) {
        PumpUntil([&] { return sim.LineSpeed() == baud; }, 1000);
        return sim.LineSpeed();
    }

    TestConfig config;
    sim::Simulator sim;
    Link link;
    ScriptedUi ui{&link.Frames};
    ShellLinkUi linkUi{link, ui};
    // Plain pages that do nothing of their own, so that what the pages of
    // later issues do on activation stays out of these tests; empty: the
    // program's own pages.
    std::function<CPage*(int, const PageContext&)> pages =
        [](int index, const PageContext& context) { return new CPage(context, index); };
    std::unique_ptr<CMainDlg> window;
};

}  // namespace zevido::test
