#pragma once
// A live page on a link to the in-process simulator over a pseudo-terminal:
// a private settings store, scripted UI services and a stand-in for the main
// window that says which tab is current and delivers replies to the current
// page only, as the main window does.

#include <gtest/gtest.h>

#include <QEvent>
#include <QObject>
#include <QPoint>
#include <QString>
#include <memory>
#include <set>
#include <string>

#include "ui/page.h"
#include "link/link_context.h"
#include "sim/simulator.h"
#include "tests/ui/support/scripted_ui.h"
#include "tests/link/test_env.h"

namespace zevido::test {

class FakeHost : public PageHost {
public:
    int CurrentPageIndex() const override { return current; }
    void RunLinkSettings() override { ++settingsRuns; }

    int current = 0;
    int settingsRuns = 0;
};

// Records the names of the widgets it watches that get a paint event.
class PaintRecorder : public QObject {
public:
    void Watch(QObject* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted.insert(watched->objectName().toStdString());
            ++paints;
        }
        return false;
    }

    std::set<std::string> painted;
    int paints = 0;
};

inline sim::Options LiveOptions(sim::Board board, int floors = 10, bool manualTime = false) {
    sim::Options options;
    options.board = board;
    options.floors = floors;
    options.baud = 9600;
    options.specialCode = 'A';
    options.manualTime = manualTime;
    return options;
}

class LivePage : public ::testing::Test {
protected:
    void TearDown() override {
        page.reset();
        link.Frames.SetReplyHandler(nullptr);
        link.Frames.SetFaultHandler(nullptr);
        if (link.Port.IsPortOpen()) link.Port.ClosePort();
        if (sim) sim->Stop();
    }

    // Starts the simulator and opens COM1 on it at `baud` (the door machine
    // page runs at the simulator's door baud).
    bool StartLink(const sim::Options& options, int baud = 9600) {
        sim = std::make_unique<sim::Simulator>(options);
        if (!sim->Start()) {
            ADD_FAILURE() << sim->Error();
            return false;
        }
        config.SetDevice(1, QString::fromStdString(sim->DevicePath()));
        link.SpecialCode = 'A';
        link.Frames.SetReplyHandler([this](const VerifiedReply& reply) {
            if (page && host.current == page->PageIndex()) page->OnReplyReady(reply);
        });
        link.Frames.SetFaultHandler([this](const QString& code) {
            ui.ShowMessage(QStringLiteral("故障码: ") + code, UiServices::Icon::Warning, QString());
        });
        if (!link.OpenPort(LinkSettings{1, 'N', 8, 1, 9600, 38400, 'A'}, baud)) {
            ADD_FAILURE() << link.Port.LastOpenError().toStdString();
            return false;
        }
        return true;
    }

    // Creates the page, shown at the template's size, as the current tab.
    template <class Page>
    Page& MakePage() {
        auto* created = new Page(PageContext{link, ui, host});
        ShowPage(created);
        return *created;
    }
    void ShowPage(CPage* created) {
        page.reset(created);
        host.current = created->PageIndex();
        created->resize(483, 621);
        created->show();
    }
    PageContext Context() { return PageContext{link, ui, host}; }

    // Requests with this class and command (0: any) received from `from` on.
    int Count(char cls, char cmd, uint64_t from = 0) const {
        int n = 0;
        for (const sim::Request& r : sim->Requests()) {
            if (r.index >= from && r.cls == cls && (cmd == 0 || r.cmd == cmd)) ++n;
        }
        return n;
    }
    // Runs the event loop until `n` more such requests have come, or `ms` pass.
    bool AwaitRequests(char cls, char cmd, int n, int ms) {
        const int target = Count(cls, cmd) + n;
        return PumpUntil([&] { return Count(cls, cmd) >= target; }, ms);
    }

    // Runs while the first fault box is open: raises a second event, lets
    // the line run for `openMs` and counts the requests that went out.
    void SecondFaultEventWhileTheBoxIsOpen(int* requestsWhileOpen, int openMs = 500) {
        ui.whileMessageOpen = [this, requestsWhileOpen, openMs](const QString& text) {
            if (text != QStringLiteral("故障码: 32")) return;
            const uint64_t mark = sim->RequestCount();
            sim->RaiseFaultEvent(47);
            PumpFor(openMs);
            *requestsWhileOpen = static_cast<int>(sim->RequestCount() - mark);
        };
    }
    int Acknowledgements() const {
        int n = 0;
        for (const sim::Request& r : sim->Requests()) n += r.cls == 'F' && r.cmd == '6' && r.valid;
        return n;
    }

    TestConfig config;
    std::unique_ptr<sim::Simulator> sim;
    Link link;
    ScriptedUi ui{&link.Frames};
    FakeHost host;
    std::unique_ptr<CPage> page;  // last: goes first
};

}  // namespace zevido::test
