/*
 * Ties a recorder on the link to the history store and starts it once the port is open and the
 * link idle. Start opens the store and sets a timer polling; each tick may queue one start, and
 * polling ends when a tick finds the recorder running. The recorder window works on the same
 * recorder and store, so Stop deletes it before stopping the one and closing the other.
 */
#include "app/recording_session.h"

#include <QGuiApplication>
#include <QScreen>
#include <QToolButton>

#include "dialogs/recorder_dlg.h"
#include "dialogs/recorder_plot.h"
#include "link/recorder_settings_store.h"

namespace zevido {

namespace {
constexpr int kLookMs = 1000;
// The size of a trace's picture in the record: a page wide.
constexpr int kReportWidth = 1280;
constexpr int kReportHeight = 560;
}  // namespace

RecordingSession::RecordingSession(Link& link, QObject* parent)
    : QObject(parent), m_link(link), m_recorder(link) {
    m_recorder.SetSource("window");
    // The recorder keeps a pointer to the store; the store is declared first, so it is destroyed
    // after the recorder.
    m_recorder.AddSink(&m_store);
    m_look.setInterval(kLookMs);
    connect(&m_look, &QTimer::timeout, this, &RecordingSession::StartWhenOpen);
}

RecordingSession::~RecordingSession() {
    Stop();
}

void RecordingSession::Start(const QString& path) {
    const RecorderSettings settings = LoadRecorderSettings();
    m_store.SetLimits(settings.limits);
    m_recorder.SetTraceSettings(settings.trace);
    m_store.Open(path);
    m_look.start();
    // Tries at once instead of waiting for the first tick.
    StartWhenOpen();
}

void RecordingSession::Stop() {
    // Deleting clears the QPointer, so a second Stop, as from the destructor, deletes null and
    // does no harm here.
    delete m_window;
    m_look.stop();
    m_recorder.Stop();
    m_store.Close();
}

void RecordingSession::SetEngineer(const QString& engineer) {
    // The author is set as a whole, so the laptop is carried over unchanged.
    m_store.SetAuthor({engineer, m_store.CurrentAuthor().laptop});
}

void RecordingSession::StartWhenOpen() {
    if (m_recorder.Recording()) {
        m_look.stop();
        return;
    }
    // While a start waits for an idle link, later ticks must not queue another.
    if (!m_link.Port.IsPortOpen() || m_startQueued) return;
    // Its start reads who the controller is: not in the middle of a page's
    // exchange or under a box.
    m_startQueued = true;
    WhenLinkIdle(m_link, this, [this] {
        m_startQueued = false;
        // Checked again because the port may have closed during the wait; if the recorder is still
        // not running afterwards, the next tick tries again.
        if (!m_recorder.Recording() && m_link.Port.IsPortOpen()) m_recorder.Start();
    });
}

QToolButton* RecordingSession::MakeButton(QWidget* window, UiServices& ui) {
    // Made without a parent: the caller places the button and takes ownership.
    auto* button = new QToolButton;
    button->setObjectName(QStringLiteral("recorder"));
    button->setText(tr("记录"));
    button->setToolTip(tr("记录 (Ctrl+R)"));
    button->setAutoRaise(true);
    button->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(button, &QToolButton::clicked, this, [this, window, &ui] { OpenWindow(window, ui); });
    return button;
}

CRecorderDlg* RecordingSession::OpenWindow(QWidget* beside, UiServices& ui) {
    if (!m_window) {
        m_window = new CRecorderDlg(m_recorder, m_store, ui, beside);
        // Below the main window where the screen has room, else over it.
        QPoint at = beside->frameGeometry().bottomLeft() + QPoint(0, 8);
        if (QScreen* screen = beside->screen()) {
            const QRect room = screen->availableGeometry();
            // With room from 0 to 1039 and a height of 600, a top at 700 would end at 1300, so it
            // moves up to 439. A window taller than the room starts at its top edge.
            if (at.y() + m_window->height() > room.bottom())
                at.setY(qMax(room.top(), room.bottom() - m_window->height()));
        }
        m_window->move(at);
    }
    // Refreshed on every opening, not just when the window is made.
    m_window->ListRecordings();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    return m_window;
}

std::vector<ReportTrace> RecordingSession::TraceImages(const QString& programName,
                                                       const QString& elevatorId) {
    std::vector<ReportTrace> images;
    for (const TraceSummary& trace : m_store.ListTraces()) {
        // Counts pictures made, so traces of other controllers do not use up the limit.
        if (images.size() >= kReportTraces) break;
        const std::optional<RecordingSummary> r = m_store.Recording(trace.recordingId);
        if (!r || QString::fromStdString(r->info.programName) != programName ||
            QString::fromStdString(r->info.elevatorId) != elevatorId)
            continue;
        RecordingSpan span =
            m_store.LoadSpan(trace.recordingId, trace.span.fromMs, trace.span.toMs);
        // Moves the samples out of the span, which must not be read after this.
        const RecordingData data{std::move(span.samples.status), std::move(span.samples.io),
                                 std::move(span.faults), std::move(span.gaps)};
        CRecorderPlot plot;
        plot.SetBoardType(r->info.boardType);
        plot.Show(data, r->info.startWallMs, {});
        plot.ShowSpan(trace.span.fromMs, trace.span.toMs);
        images.push_back({TraceTitle(trace, r->info.boardType),
                          plot.Picture(kReportWidth, kReportHeight)});
    }
    return images;
}

}  // namespace zevido
