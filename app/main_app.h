#pragma once
// The application object: creates the link and the user interface services,
// runs the main window modally and ends the program when it closes.

#include <QString>

#include "ui/qt_ui_services.h"
#include "app/shell_link_ui.h"
#include "link/link_context.h"

namespace zevido {

class CMainApp {
public:
    CMainApp();
    ~CMainApp();

    // Runs the main window; returns the program's exit code. With
    // `screenshotFile` set, the window grabs itself into that PNG after
    // `screenshotDelayMs` and closes.
    int Run(const QString& screenshotFile = QString(), int screenshotDelayMs = 3000);

private:
    Link m_link;
    QtUiServices m_ui;
    ShellLinkUi m_linkUi;
};

}  // namespace zevido
