#pragma once
// The program's recording: the recorder on the link and the history file it
// records into, started once the line is open (looked for every second
// until it is) and kept through lost and re-opened lines, ended with the
// program. The recorder window ("记录") is made on first use, beside the
// main window.

#include <QObject>
#include <QPointer>
#include <QTimer>

#include "dialogs/recorder_dlg.h"
#include "history/recording_store.h"
#include "link/recorder.h"
#include "pages/params/report_pdf.h"
#include "ui/ui_services.h"

class QToolButton;

namespace zevido {

class RecordingSession : public QObject {
    Q_OBJECT
public:
    explicit RecordingSession(Link& link, QObject* parent = nullptr);
    ~RecordingSession() override;

    // Opens the history file at `path` (a file that cannot serve leaves the
    // recording unstored; the window says why) and records from the moment
    // the line is open and idle.
    void Start(const QString& path);
    // Ends the recording and closes its window.
    void Stop();
    // The engineer's name as the settings hold it, for the recordings.
    void SetEngineer(const QString& engineer);

    // The tab row's button "记录" for `window`; it opens the recorder window.
    QToolButton* MakeButton(QWidget* window, UiServices& ui);
    // Opens the recorder window beside `window`, made on first use.
    CRecorderDlg* OpenWindow(QWidget* window, UiServices& ui);
    CRecorderDlg* Window() const { return m_window; }
    // The pictures of the newest fault traces (at most kReportTraces) of the
    // controller with this program name and elevator ID, for the
    // commissioning record.
    static constexpr size_t kReportTraces = 10;
    std::vector<ReportTrace> TraceImages(const QString& programName, const QString& elevatorId);
    Recorder& GetRecorder() { return m_recorder; }
    RecordingStore& Store() { return m_store; }

private:
    void StartWhenOpen();

    Link& m_link;
    RecordingStore m_store;
    Recorder m_recorder;
    QTimer m_look;
    bool m_startQueued = false;  // a start waits for the link to be idle
    // A child of the main window, which may go first.
    QPointer<CRecorderDlg> m_window;
};

}  // namespace zevido
