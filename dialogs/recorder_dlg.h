#pragma once
// The recorder window ("记录"): beside the main window, not modal. It shows
// the recording running now (following it live, or paused) or one kept in
// the history file, a whole recording or a fault trace: speed and floor,
// the status lanes and the I/O lamps picked, the fault events with their
// text and the gaps, on one time axis; drag pans, the wheel zooms, the cursor
// reads every trace at one instant. "导出 CSV…" and "导出 PNG…" write the
// span shown; "设置…" sets how long and how much the history keeps and the
// trace's time before and after a fault.
//
// It only looks: the recorder records whether the window is open or not.

#include <QDialog>
#include <QTimer>
#include <optional>
#include <vector>

#include "core/recorder/recording_view.h"
#include "history/recording_store.h"
#include "link/recorder.h"
#include "ui/ui_services.h"

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace zevido {

class CRecorderPlot;

// A fault trace as the window and the record name it: code, the fault's
// text in the interface's language (the board type's table) and the local
// time of the event.
QString TraceTitle(const TraceSummary& trace, int boardType);

class CRecorderDlg : public QDialog {
    Q_OBJECT
public:
    // The span shown while following live, until the user zooms.
    static constexpr int64_t kLiveSpanMs = 60000;
    static constexpr int kRefreshMs = 200;
    // How often the live view is drawn with `spanMs` in view: five times a
    // second up to two minutes; past that a refresh would move the view by
    // less than a pixel, so less often, at least once a second.
    static int RefreshMsFor(int64_t spanMs);

    CRecorderDlg(Recorder& recorder, RecordingStore& store, UiServices& ui,
                 QWidget* parent = nullptr);

    // What the window shows.
    enum class Source { Live, Trace, Recording };
    // The entries of the chooser again, from the history file.
    void ListRecordings();
    // Shows the live recording, a trace or a recording by its id.
    void ShowLive();
    bool ShowTrace(int64_t id);
    bool ShowRecording(int64_t id);
    Source Shown() const { return m_source; }
    // Follow live / pause, as the buttons do.
    void SetFollowing(bool following);
    void SetPaused(bool paused);
    // The lanes of these I/O lamps (indexes of IoLamps()).
    void SetLamps(const std::vector<int>& lamps);
    // Writes the span shown; false when nothing was written.
    bool ExportCsv(const QString& path) const;
    bool ExportPng(const QString& path);
    // Deletes the trace shown, after asking; false when it was not.
    bool DeleteTrace();
    // The values of every trace at the cursor.
    QString Readout() const;
    void SetCursor(int64_t timeMs);

    const RecordingData& Data() const { return m_data; }
    CRecorderPlot* Plot() const { return m_plot; }
    QComboBox* Chooser() const { return m_chooser; }
    QLabel* Notice() const { return m_notice; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // A kept trace or recording (`id`), the span fromMs..toMs of `recording`
    // in view.
    void ShowStored(Source source, int64_t id, const RecordingSummary& recording, int64_t fromMs,
                    int64_t toMs);
    void BuildView();
    void OnChosen(int index);
    // The chooser's entry of what is shown.
    void SelectEntry(const QVariant& kind, const QVariant& id);
    void Refresh();
    void Redraw();
    void UpdateButtons();
    void ShowNotice();
    void ChooseLamps();
    void RunSettings();
    void OnExportCsv();
    void OnExportPng();

    Recorder& m_recorder;
    RecordingStore& m_store;
    UiServices& m_ui;
    Source m_source = Source::Live;
    std::optional<int64_t> m_shownId;  // the trace or recording shown
    RecordingData m_data;
    int64_t m_startWallMs = 0;
    std::vector<int> m_lamps;
    bool m_following = true;
    bool m_paused = false;
    std::optional<int64_t> m_cursor;
    QTimer m_refresh;
    CRecorderPlot* m_plot = nullptr;
    QComboBox* m_chooser = nullptr;
    QPushButton* m_follow = nullptr;
    QPushButton* m_pause = nullptr;
    QToolButton* m_lampButton = nullptr;
    QPushButton* m_delete = nullptr;
    QLabel* m_notice = nullptr;
    QLabel* m_readout = nullptr;
};

}  // namespace zevido
