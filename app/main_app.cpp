#include "app/main_app.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPixmap>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cstdio>

#include "app/line_at_start.h"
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
    m_workbench.SetFaultTraces([this](const QString& programName, const QString& elevatorId) {
        return m_recording.TraceImages(programName, elevatorId);
    });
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
    const int startPage = options.startPage;
    // The line opens, and the start's first request goes out, before the
    // window is built: the controller answers while the window, its fonts
    // and the first page are made. A box the line has for the user waits
    // for the window.
    m_linkUi.HoldBoxes();
    const LineAtStart line = OpenLineAhead(m_link, startPage);
    {
        // Outlives the window, whose timers and pages may still ask for it.
        bool recordingBegun = false;
        CMainDlg window(m_link, m_ui, [this](int index, const PageContext& context) {
            return MakeWiredPage(index, context, m_workbench);
        });
        m_ui.SetParentWindow(&window);
        window.AddCornerButton(m_recording.MakeButton(&window, m_ui));
        bool grabbed = false;
        QWidget* shot = &window;  // what the screenshot grabs
        const auto grab = [&window, &result, &grabbed, &shot, file = options.screenshotFile] {
            if (grabbed) return;
            grabbed = true;
            if (!shot->grab().save(file, "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                result = 1;
            }
            window.close();
        };
        const bool screenshot = !options.screenshotFile.isEmpty();
        const CommandLine::Recorder recorder = options.recorder;
        if (screenshot) {
            CPage* page = window.Tabs()->Page(startPage);
            if (page && recorder == CommandLine::Recorder::None) {
                // A moment after the load, so that the last rows are painted.
                QObject::connect(page, &CPage::LoadFinished, &window,
                                 [&window, grab] { QTimer::singleShot(300, &window, grab); });
            }
            const int waitMs = recorder == CommandLine::Recorder::Live
                                   ? std::max(options.screenshotWaitMs, kRecorderLiveShotMs + 5000)
                                   : options.screenshotWaitMs;
            QTimer::singleShot(waitMs, &window, grab);
        }
        // The history opens when a page first needs it; the shared history
        // starts at once, since the recorder fills the same file from the
        // start, and its worker hears of every trace and recording queued.
        const auto useShared = [this, options](const QString& password) {
            const SharedHistorySettings settings = SharedSettings(options);
            m_workbench.UseSharedHistory(settings, password);
            m_recording.SetEngineer(settings.engineer);
        };
        m_workbench.UseHistory(ParamHistory::DefaultPath());
        useShared({});
        m_recording.Store().SetQueuedHandler([this] { m_workbench.Sync().Kick(); });
        // A server's trouble is told between exchanges, never inside one.
        m_workbench.SetSharedNotice([this, &window](const QString& text) {
            WhenLinkIdle(m_link, &window, [this, text] {
                m_ui.ShowMessage(text, UiServices::Icon::Warning,
                                 QCoreApplication::translate("zevido::ParamWorkbench", "共享历史"));
            });
        });
        window.SetSharedHistoryHandler(useShared);
        // Once the window is up: what the line had to say, then the pages.
        const auto start = [this, &window, startPage, line] {
            m_linkUi.ReleaseBoxes();
            window.Initialise(startPage, line);
        };
        // The recording begins once the start page has shown what it first
        // read, so that the recorder's own start (who the controller is)
        // never comes before the page's first answer; on a page or a line
        // that shows nothing, a while after the start.
        const auto beginRecording = [this, &recordingBegun] {
            if (recordingBegun) return;
            recordingBegun = true;
            m_recording.Start(ParamHistory::DefaultPath());
        };
        QTimer::singleShot(0, &window, [&window, &shot, start, startPage, screenshot, recorder, grab,
                                        beginRecording, this] {
            start();
            CPage* first = window.Tabs()->PagesCreated() ? window.Tabs()->Page(startPage) : nullptr;
            if (first && recorder == CommandLine::Recorder::None) {
                QObject::connect(first, &CPage::LoadFinished, &window, beginRecording,
                                 Qt::SingleShotConnection);
                QTimer::singleShot(kRecorderStartLatestMs, &window, beginRecording);
            } else {
                beginRecording();
            }
            if (recorder != CommandLine::Recorder::None) {
                CRecorderDlg* dialog = m_recording.OpenWindow(&window, m_ui);
                const std::vector<TraceSummary> traces = m_recording.Store().ListTraces();
                if (recorder == CommandLine::Recorder::Trace && !traces.empty())
                    dialog->ShowTrace(traces.front().id);
                if (screenshot) {
                    shot = dialog;
                    QTimer::singleShot(recorder == CommandLine::Recorder::Live ? kRecorderLiveShotMs : 1500,
                                       &window, grab);
                }
            }
            CPageTabCtrl* tabs = window.Tabs();
            if (!tabs->PagesCreated()) {
                // No link: the window as it stands is the picture.
                QTimer::singleShot(1000, &window, grab);
            }
        });
        window.exec();
        m_recording.Stop();
        m_ui.SetParentWindow(nullptr);
    }
    return result;
}

}  // namespace zevido
