#pragma once
// The application object: creates the link and the user interface services,
// runs the main window modally and ends the program when it closes.

#include <QString>

#include "app/command_line.h"
#include "app/recording_session.h"
#include "app/shell_link_ui.h"
#include "link/link_context.h"
#include "pages/params/param_workbench.h"
#include "ui/qt_ui_services.h"

namespace zevido {

class CMainApp {
public:
    CMainApp();
    ~CMainApp();

    // Names the program and sets its font, before any window exists. It sets
    // no application display name: the platform would append that to every
    // caption ("ZEVIDO002 — ZEVIDO"), and the windows carry their own.
    static void ConfigureApplication();

    struct RunOptions {
        int startPage = 0;  // 0..7: the tab shown once the pages exist
        // When set, the window grabs itself into this PNG once the start
        // page's first load has finished (at most `screenshotWaitMs` after
        // the start) and closes.
        QString screenshotFile;
        int screenshotWaitMs = 60000;
        // The shared history's address for this run (--history-server);
        // empty: the stored one.
        QString historyServer;
        // The recorder window at the start; with a screenshot, the window
        // grabbed (live: after kRecorderLiveShotMs of recording).
        CommandLine::Recorder recorder = CommandLine::Recorder::None;
    };
    static constexpr int kRecorderLiveShotMs = 70000;
    // The recording begins with the start page's first load, or after this
    // long at the latest.
    static constexpr int kRecorderStartLatestMs = 3000;

    // Runs the main window; returns the program's exit code.
    int Run(const RunOptions& options);

private:
    Link m_link;
    QtUiServices m_ui;
    ShellLinkUi m_linkUi;
    ParamWorkbench m_workbench{m_ui};
    RecordingSession m_recording{m_link};
};

}  // namespace zevido
