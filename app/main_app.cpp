#include "app/main_app.h"

#include <QPixmap>
#include <QTimer>
#include <cstdio>

#include "app/main_dlg.h"

namespace zevido {

CMainApp::CMainApp() : m_ui(&m_link.Frames), m_linkUi(m_link, m_ui) {
    m_link.SetUi(&m_linkUi);
}

CMainApp::~CMainApp() {
    m_link.SetUi(nullptr);
}

int CMainApp::Run(const QString& screenshotFile, int screenshotDelayMs) {
    int result = 0;
    {
        CMainDlg window(m_link, m_ui);
        m_ui.SetParentWindow(&window);
        QTimer::singleShot(0, &window, &CMainDlg::Initialise);
        if (!screenshotFile.isEmpty()) {
            QTimer::singleShot(screenshotDelayMs, &window, [&window, &result, screenshotFile] {
                if (!window.grab().save(screenshotFile, "PNG")) {
                    std::fprintf(stderr, "cannot write %s\n", qPrintable(screenshotFile));
                    result = 1;
                }
                window.close();
            });
        }
        window.exec();
        m_ui.SetParentWindow(nullptr);
    }
    return result;
}

}  // namespace zevido
