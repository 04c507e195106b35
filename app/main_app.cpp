#include "app/main_app.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPixmap>
#include <QTimer>
#include <cstdio>

#include "app/main_dlg.h"
#include "app/page_tab_ctrl.h"
#include "app/page_wiring.h"
#include "ui/look.h"

namespace zevido {

namespace {
// The stored settings, with this run's address from the command line.
SharedHistorySettings SharedSettings(const CMainApp::RunOptions& options) {
    SharedHistorySettings settings = LoadSharedHistorySettings();
    if (!options.historyServer.isEmpty()) settings.address = options.historyServer;
    return settings;
}
}  // namespace

CMainApp::CMainApp() : m_ui(&m_link.Frames), m_linkUi(m_link, m_ui) {
    m_link.SetUi(&m_linkUi);
}

CMainApp::~CMainApp() {
    m_link.SetUi(nullptr);
}

void CMainApp::ConfigureApplication() {
    QApplication::setApplicationName(QStringLiteral("zevido"));
    QApplication::setFont(DialogFont());
}

int CMainApp::Run(const RunOptions& options) {
    int result = 0;
    {
        CMainDlg window(m_link, m_ui, [this](int index, const PageContext& context) {
            return MakeWiredPage(index, context, m_workbench);
        });
        m_ui.SetParentWindow(&window);
        bool grabbed = false;
        const auto grab = [&window, &result, &grabbed, file = options.screenshotFile] {
            if (grabbed) return;
            grabbed = true;
            if (!window.grab().save(file, "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                result = 1;
            }
            window.close();
        };
        const int startPage = options.startPage;
        const bool screenshot = !options.screenshotFile.isEmpty();
        if (screenshot) {
            if (CPage* page = window.Tabs()->Page(startPage)) {
                // A moment after the load, so that the last rows are painted.
                QObject::connect(page, &CPage::LoadFinished, &window,
                                 [&window, grab] { QTimer::singleShot(300, &window, grab); });
            }
            QTimer::singleShot(options.screenshotWaitMs, &window, grab);
        }
        // The history opens when a page first needs it, and the shared
        // history starts with it.
        m_workbench.UseHistory(ParamHistory::DefaultPath());
        m_workbench.UseSharedHistory(SharedSettings(options));
        // A server's trouble is told between exchanges, never inside one.
        m_workbench.SetSharedNotice([this, &window](const QString& text) {
            WhenLinkIdle(m_link, &window, [this, text] {
                m_ui.ShowMessage(text, UiServices::Icon::Warning,
                                 QCoreApplication::translate("zevido::ParamWorkbench", "共享历史"));
            });
        });
        window.SetSharedHistoryHandler([this, options](const QString& password) {
            m_workbench.UseSharedHistory(SharedSettings(options), password);
        });
        QTimer::singleShot(0, &window, [&window, startPage, screenshot, grab] {
            window.Initialise(startPage);
            if (!window.Tabs()->PagesCreated() && screenshot) {
                // No link: the window as it stands is the picture.
                QTimer::singleShot(1000, &window, grab);
            }
        });
        window.exec();
        m_ui.SetParentWindow(nullptr);
    }
    return result;
}

}  // namespace zevido
