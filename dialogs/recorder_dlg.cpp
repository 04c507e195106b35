/*
 * Plots the running recorder's data, or a stored recording or fault trace, and exports what the
 * plot spans. m_source says which of the three is shown; m_data holds its samples, faults and
 * gaps, timed in ms from m_startWallMs. For the live source a timer calls Refresh, which appends
 * what the recorder has gained since the last call; a stored span is loaded once by ShowStored and
 * Refresh leaves it alone. Redraw hands the plot everything again, while Refresh extends it.
 * BuildView must run first, because listing and drawing use its widgets.
 */
#include "dialogs/recorder_dlg.h"

#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSaveFile>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "core/monitor/floor_name.h"
#include "core/monitor/status_texts.h"
#include "core/params/status_messages.h"
#include "core/recorder/trace_window.h"
#include "dialogs/recorder_plot.h"
#include "dialogs/recorder_settings_dlg.h"
#include "i18n/shown_text.h"
#include "link/recorder_settings_store.h"

namespace zevido {

namespace {
// The data behind a chooser entry: its Source as an int, and its id in the store. The live entry
// has no id.
enum ChooserRole { kKindRole = Qt::UserRole, kIdRole };

QString WallText(int64_t wallMs, const char* format) {
    return QDateTime::fromMSecsSinceEpoch(wallMs).toLocalTime().toString(QLatin1String(format));
}

// One decimal: 90000 ms reads 1.5.
QString Minutes(int64_t ms) {
    return QString::number(static_cast<double>(ms) / 60000.0, 'f', 1);
}

// Keeps the newest items of `from` that `to` lacks: everything past `to`'s
// last time.
template <class T>
void AppendNewer(std::vector<T>& to, const std::vector<T>& from) {
    // Fixed before the loop, so several new items with one and the same time are all kept, while
    // an item at the last held time is not added twice. An empty target takes everything, as
    // INT64_MIN lies below any real time.
    const int64_t last = to.empty() ? INT64_MIN : to.back().timeMs;
    for (const T& item : from)
        if (item.timeMs > last) to.push_back(item);
}
}  // namespace

QString TraceTitle(const TraceSummary& trace, int boardType) {
    return QString::fromStdString(
        TraceName(trace.fault.code,
                  ShownFaultText(trace.fault.code, boardType, trace.fault.text).toStdString(),
                  WallText(trace.faultWallMs, "yyyy-MM-dd HH:mm:ss").toStdString()));
}

CRecorderDlg::CRecorderDlg(Recorder& recorder, RecordingStore& store, UiServices& ui,
                           QWidget* parent)
    : QDialog(parent), m_recorder(recorder), m_store(store), m_ui(ui) {
    setObjectName(QStringLiteral("CRecorderDlg"));
    setWindowTitle(tr("记录"));
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    // The widgets must exist before ListRecordings fills the chooser and ShowLive draws. The timer
    // gets its interval here but is started by showEvent.
    BuildView();
    resize(900, 600);
    m_refresh.setInterval(kRefreshMs);
    connect(&m_refresh, &QTimer::timeout, this, &CRecorderDlg::Refresh);
    ListRecordings();
    ShowLive();
}

void CRecorderDlg::BuildView() {
    m_chooser = new QComboBox(this);
    m_chooser->setObjectName(QStringLiteral("chooser"));
    m_chooser->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // activated comes from a choice by the user and not from setCurrentIndex or clear, so
    // rebuilding the list or selecting an entry in code loads nothing by itself.
    connect(m_chooser, qOverload<int>(&QComboBox::activated), this, &CRecorderDlg::OnChosen);
    auto* reload = new QPushButton(tr("刷新列表"), this);
    connect(reload, &QPushButton::clicked, this, &CRecorderDlg::ListRecordings);
    m_delete = new QPushButton(tr("删除故障记录"), this);
    m_delete->setObjectName(QStringLiteral("deleteTrace"));
    connect(m_delete, &QPushButton::clicked, this, &CRecorderDlg::DeleteTrace);

    m_follow = new QPushButton(tr("跟随"), this);
    m_follow->setObjectName(QStringLiteral("follow"));
    m_follow->setCheckable(true);
    // clicked passes the new checked state to the slot. The setChecked calls in UpdateButtons do
    // not emit it, so the slots do not call themselves in a circle.
    connect(m_follow, &QPushButton::clicked, this, &CRecorderDlg::SetFollowing);
    m_pause = new QPushButton(tr("暂停"), this);
    m_pause->setObjectName(QStringLiteral("pause"));
    m_pause->setCheckable(true);
    connect(m_pause, &QPushButton::clicked, this, &CRecorderDlg::SetPaused);
    m_lampButton = new QToolButton(this);
    m_lampButton->setObjectName(QStringLiteral("lamps"));
    m_lampButton->setText(tr("I/O…"));
    connect(m_lampButton, &QToolButton::clicked, this, &CRecorderDlg::ChooseLamps);
    auto* csv = new QPushButton(tr("导出 CSV…"), this);
    connect(csv, &QPushButton::clicked, this, &CRecorderDlg::OnExportCsv);
    auto* png = new QPushButton(tr("导出 PNG…"), this);
    connect(png, &QPushButton::clicked, this, &CRecorderDlg::OnExportPng);
    auto* settings = new QPushButton(tr("设置…"), this);
    settings->setObjectName(QStringLiteral("settings"));
    connect(settings, &QPushButton::clicked, this, &CRecorderDlg::RunSettings);
    // Keeps Enter from pressing one of these buttons, which a dialog would otherwise allow.
    for (QPushButton* b : {reload, m_delete, m_follow, m_pause, csv, png, settings})
        b->setAutoDefault(false);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("显示:"), this));
    top->addWidget(m_chooser, 1);
    top->addWidget(reload);
    top->addWidget(m_delete);
    auto* tools = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{m_follow, m_pause, m_lampButton})
        tools->addWidget(w);
    tools->addStretch();
    for (QWidget* w : std::initializer_list<QWidget*>{csv, png, settings}) tools->addWidget(w);

    m_notice = new QLabel(this);
    m_notice->setObjectName(QStringLiteral("notice"));
    m_plot = new CRecorderPlot(this);
    m_readout = new QLabel(this);
    m_readout->setObjectName(QStringLiteral("readout"));
    m_readout->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Zooming or moving the plot by hand ends following; otherwise the next refresh would pull the
    // view back to the present.
    connect(m_plot, &CRecorderPlot::SpanChangedByUser, this, [this] { SetFollowing(false); });
    connect(m_plot, &CRecorderPlot::Hovered, this, &CRecorderDlg::SetCursor);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(tools);
    layout->addWidget(m_notice);
    layout->addWidget(m_plot, 1);
    layout->addWidget(m_readout);
}

void CRecorderDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    m_refresh.start();
    // Draws at once instead of waiting for the first timeout, and catches up on what was recorded
    // while the window was hidden.
    Refresh();
}

void CRecorderDlg::hideEvent(QHideEvent* event) {
    // Closed, it draws nothing; the recorder records on.
    m_refresh.stop();
    QDialog::hideEvent(event);
}

void CRecorderDlg::ListRecordings() {
    // Read before clear, which drops the entries, so that SelectEntry can find the shown one again
    // at the end.
    const QVariant shownKind = m_chooser->currentData(kKindRole);
    const QVariant shownId = m_chooser->currentData(kIdRole);
    m_chooser->clear();
    m_chooser->addItem(tr("实时记录"));
    m_chooser->setItemData(0, static_cast<int>(Source::Live), kKindRole);
    const std::vector<RecordingSummary> recordings = m_store.ListRecordings();
    std::map<int64_t, int> boardTypes;
    // A trace does not carry its board type, so it is looked up through its recording; type 1
    // stands in when that recording is not in the list.
    for (const RecordingSummary& r : recordings) boardTypes[r.id] = r.info.boardType;
    for (const TraceSummary& t : m_store.ListTraces()) {
        const auto board = boardTypes.find(t.recordingId);
        m_chooser->addItem(
            tr("故障 %1").arg(TraceTitle(t, board == boardTypes.end() ? 1 : board->second)));
        const int i = m_chooser->count() - 1;
        m_chooser->setItemData(i, static_cast<int>(Source::Trace), kKindRole);
        m_chooser->setItemData(i, QVariant::fromValue<qlonglong>(t.id), kIdRole);
    }
    for (const RecordingSummary& r : recordings) {
        m_chooser->addItem(
            tr("记录 %1（%2 分钟，%3）")
                .arg(WallText(r.info.startWallMs, "yyyy-MM-dd HH:mm"), Minutes(r.lengthMs),
                     QString::fromStdString(r.info.elevatorId.empty() ? r.info.programName
                                                                      : r.info.elevatorId)));
        const int i = m_chooser->count() - 1;
        m_chooser->setItemData(i, static_cast<int>(Source::Recording), kKindRole);
        m_chooser->setItemData(i, QVariant::fromValue<qlonglong>(r.id), kIdRole);
    }
    // If the shown entry no longer exists, the chooser stays on the first one, the live record.
    // The plot is not touched here.
    SelectEntry(shownKind, shownId);
}

void CRecorderDlg::SelectEntry(const QVariant& kind, const QVariant& id) {
    for (int i = 0; i < m_chooser->count(); ++i) {
        // The kind is compared along with the id, so a trace and a recording with equal ids are
        // not confused.
        if (m_chooser->itemData(i, kKindRole) == kind && m_chooser->itemData(i, kIdRole) == id)
            m_chooser->setCurrentIndex(i);
    }
}

void CRecorderDlg::OnChosen(int index) {
    const auto kind = static_cast<Source>(m_chooser->itemData(index, kKindRole).toInt());
    const int64_t id = m_chooser->itemData(index, kIdRole).toLongLong();
    if (kind == Source::Trace) {
        ShowTrace(id);
    } else if (kind == Source::Recording) {
        ShowRecording(id);
    } else {
        ShowLive();
    }
}

// Starts from empty data, so the Refresh at the end copies all that the recorder's rings still
// hold. The start time is set first; otherwise Refresh would take the recording for a new one and
// begin again. Following is on and pause off each time the live view is entered.
void CRecorderDlg::ShowLive() {
    m_source = Source::Live;
    m_shownId.reset();
    m_data = RecordingData{};
    m_startWallMs = m_recorder.Info().startWallMs;
    m_plot->SetBoardType(m_recorder.Info().boardType);
    m_following = true;
    m_paused = false;
    m_chooser->setCurrentIndex(0);
    Redraw();
    Refresh();
}

// A trace is a span of a recording, so both must still be in the store. If either is missing, this
// returns false before anything shown has changed.
bool CRecorderDlg::ShowTrace(int64_t id) {
    const std::optional<TraceSummary> trace = m_store.Trace(id);
    if (!trace) return false;
    const std::optional<RecordingSummary> recording = m_store.Recording(trace->recordingId);
    if (!recording) return false;
    ShowStored(Source::Trace, id, *recording, trace->span.fromMs, trace->span.toMs);
    return true;
}

bool CRecorderDlg::ShowRecording(int64_t id) {
    const std::optional<RecordingSummary> recording = m_store.Recording(id);
    if (!recording) return false;
    // At least one second, so a recording of length 0 is shown as 0 to 1000 ms and the plot does
    // not get an empty span.
    ShowStored(Source::Recording, id, *recording, 0, std::max<int64_t>(recording->lengthMs, 1000));
    return true;
}

void CRecorderDlg::ShowStored(Source source, int64_t id, const RecordingSummary& recording,
                              int64_t fromMs, int64_t toMs) {
    RecordingSpan span = m_store.LoadSpan(recording.id, fromMs, toMs);
    m_source = source;
    m_shownId = id;
    // Keeps the chooser in step when the view was not picked from it. The kind goes in as an int
    // and the id as qlonglong, the types ListRecordings stored.
    SelectEntry(static_cast<int>(source), QVariant::fromValue<qlonglong>(id));
    m_data = {std::move(span.samples.status), std::move(span.samples.io), std::move(span.faults),
              std::move(span.gaps)};
    m_startWallMs = recording.info.startWallMs;
    m_plot->SetBoardType(recording.info.boardType);
    m_following = false;
    Redraw();
    // Redraw sets a span for the live source alone, so the stored span is set here, after it, and
    // then drawn.
    m_plot->ShowSpan(fromMs, toMs);
    m_plot->RedrawNow();
}

// Gives the plot the data, start time and lamps afresh, then puts the cursor back. For the live
// source the view is also set to the last kLiveSpanMs, so changing the lamps returns it to that
// width.
void CRecorderDlg::Redraw() {
    m_plot->Show(m_data, m_startWallMs, m_lamps);
    if (m_source == Source::Live)
        m_plot->ShowSpan(m_recorder.NowMs() - kLiveSpanMs, m_recorder.NowMs());
    if (m_cursor) m_plot->SetCursor(m_cursor);
    UpdateButtons();
    ShowNotice();
    m_plot->Redraw();
}

void CRecorderDlg::Refresh() {
    if (m_source != Source::Live) return;
    // Comes before the pause check: the sample and fault counts go on rising in the notice while
    // the plot stands still.
    ShowNotice();
    if (m_paused || !m_recorder.Recording()) return;
    // A new recording (the line came back after the program restarted it),
    // or more in memory than the recorder keeps: drawn again from its ring.
    if (m_recorder.Info().startWallMs != m_startWallMs ||
        m_data.status.size() > 2 * Recorder::kRecentStatus) {
        // With the data emptied, the code below copies the rings, faults and gaps from their
        // beginning. This is also what bounds the memory, since a refresh otherwise just appends.
        m_data = RecordingData{};
        m_startWallMs = m_recorder.Info().startWallMs;
        m_plot->SetBoardType(m_recorder.Info().boardType);
        m_plot->Show(m_data, m_startWallMs, m_lamps);
    }
    const SampleRing<StatusSample>& status = m_recorder.RecentStatus();
    const SampleRing<IoSample>& io = m_recorder.RecentIo();
    // INT64_MIN marks that nothing is held yet and asks for the whole ring. With a last sample at
    // 5000 the request starts at 5001, and AppendNewer still drops whatever is not later than
    // 5000.
    const int64_t lastStatus = m_data.status.empty() ? INT64_MIN : m_data.status.back().timeMs;
    const int64_t lastIo = m_data.io.empty() ? INT64_MIN : m_data.io.back().timeMs;
    AppendNewer(m_data.status,
                status.Span(lastStatus == INT64_MIN ? INT64_MIN : lastStatus + 1, INT64_MAX));
    AppendNewer(m_data.io, io.Span(lastIo == INT64_MIN ? INT64_MIN : lastIo + 1, INT64_MAX));
    // Faults and gaps are matched by position, not time: with 3 held and 5 in the recorder,
    // entries 3 and 4 are added. This needs the recorder to append to these lists without
    // reordering them during a recording.
    for (size_t i = m_data.faults.size(); i < m_recorder.Faults().size(); ++i)
        m_data.faults.push_back(m_recorder.Faults()[i].fault);
    for (size_t i = m_data.gaps.size(); i < m_recorder.Gaps().size(); ++i)
        m_data.gaps.push_back(m_recorder.Gaps()[i]);
    m_plot->Extend(m_data);
    // Following keeps the width the user chose and moves its right edge to the present: a width of
    // 60000 at time 500000 shows 440000 to 500000. The floor of one second guards against an empty
    // span.
    const int64_t span = std::max<int64_t>(m_plot->SpanToMs() - m_plot->SpanFromMs(), 1000);
    if (m_following) {
        const int64_t now = m_recorder.NowMs();
        m_plot->ShowSpan(now - span, now);
    }
    // Setting the interval of a running QTimer restarts its wait, so it is done just when the
    // value differs.
    if (m_refresh.interval() != RefreshMsFor(span)) m_refresh.setInterval(RefreshMsFor(span));
    m_plot->Redraw();
}

// Wider spans are redrawn less often, as the same time moves the picture by less. Up to 120000 ms
// the interval is kRefreshMs; a span of 300000 divides to 500, and from 600000 on the cap of 1000
// holds. kRefreshMs must not exceed that cap, since clamp needs its bounds in order.
int CRecorderDlg::RefreshMsFor(int64_t spanMs) {
    constexpr int64_t kFastSpanMs = 120000;
    constexpr int64_t kRefreshesPerSpan = 600;
    constexpr int64_t kSlowestMs = 1000;
    if (spanMs <= kFastSpanMs) return kRefreshMs;
    return static_cast<int>(
        std::clamp<int64_t>(spanMs / kRefreshesPerSpan, kRefreshMs, kSlowestMs));
}

// Following and pause exclude each other: turning one on turns the other off, and neither can be
// on for a stored source. With both off, new data is still added but the view stays where it is.
void CRecorderDlg::SetFollowing(bool following) {
    m_following = following && m_source == Source::Live;
    if (m_following) m_paused = false;
    UpdateButtons();
    Refresh();
}

// A pause stops the copying, not the recording. When it ends, Refresh fetches the missed samples
// as far as the rings still hold them; following stays off until it is chosen again.
void CRecorderDlg::SetPaused(bool paused) {
    m_paused = paused && m_source == Source::Live;
    if (m_paused) m_following = false;
    UpdateButtons();
    Refresh();
}

void CRecorderDlg::UpdateButtons() {
    const bool live = m_source == Source::Live;
    m_follow->setEnabled(live);
    m_pause->setEnabled(live);
    m_follow->setChecked(m_following);
    m_pause->setChecked(m_paused);
    m_delete->setEnabled(m_source == Source::Trace);
}

void CRecorderDlg::ShowNotice() {
    QString text;
    // A store that is not open comes first, whichever source is shown, because then nothing can be
    // saved.
    if (!m_store.IsOpen()) {
        text = tr("记录不能保存：%1").arg(m_store.Error());
    } else if (m_source == Source::Live && !m_recorder.Recording()) {
        text = tr("未在记录：串口未打开");
    } else if (m_source == Source::Live) {
        text = tr("正在记录：%1 个采样，%2 个故障事件")
                   .arg(m_recorder.StatusCount())
                   .arg(m_recorder.Faults().size());
    } else if (m_shownId) {
        // A trace leads to its recording through recordingId. The store is asked each time, so
        // when the entry has gone the result is empty and so is the notice.
        const std::optional<RecordingSummary> r =
            m_source == Source::Recording ? m_store.Recording(*m_shownId)
            : m_store.Trace(*m_shownId) ? m_store.Recording(m_store.Trace(*m_shownId)->recordingId)
                                        : std::nullopt;
        if (r) {
            text = tr("程序 %1，电梯编号 %2，%3，开始于 %4")
                       .arg(QString::fromStdString(r->info.programName),
                            QString::fromStdString(r->info.elevatorId),
                            QString::fromStdString(r->info.port),
                            WallText(r->info.startWallMs, "yyyy-MM-dd HH:mm:ss"));
        }
    }
    // This runs on every refresh, so an unchanged text is not set again.
    if (m_notice->text() != text) m_notice->setText(text);
}

void CRecorderDlg::SetLamps(const std::vector<int>& lamps) {
    m_lamps = lamps;
    Redraw();
    if (m_source == Source::Live) Refresh();
}

void CRecorderDlg::ChooseLamps() {
    QMenu menu(this);
    const std::vector<IoLamp>& lamps = IoLamps();
    QMenu* groups[4] = {menu.addMenu(tr("主板输入(X)")), menu.addMenu(tr("轿厢板输入(TX)")),
                        menu.addMenu(tr("主板输出(Y)")), menu.addMenu(tr("轿厢板输出(TY)"))};
    for (size_t i = 0; i < lamps.size(); ++i) {
        const IoLamp& lamp = lamps[i];
        // Picks one of four menus: inputs start at 0 and split at bit 32, outputs start at 2 and
        // split at bit 16. Input bit 40 gives 0 + 1 = 1, output bit 5 gives 2 + 0 = 2.
        QMenu* group = groups[(lamp.input ? 0 : 2) + (lamp.bit >= (lamp.input ? 32 : 16) ? 1 : 0)];
        QAction* action = group->addAction(QString::fromStdString(lamp.name));
        action->setCheckable(true);
        action->setChecked(std::find(m_lamps.begin(), m_lamps.end(), static_cast<int>(i)) !=
                           m_lamps.end());
        // The lamp's index in IoLamps is what m_lamps stores, so the order of that table must not
        // change while the window lives.
        action->setData(static_cast<int>(i));
    }
    QAction* chosen = menu.exec(m_lampButton->mapToGlobal(QPoint(0, m_lampButton->height())));
    if (!chosen) return;
    // One opening of the menu toggles one lamp. A new lamp goes to the end, so the readout lists
    // lamps in the order they were picked.
    std::vector<int> picked = m_lamps;
    const int lamp = chosen->data().toInt();
    const auto at = std::find(picked.begin(), picked.end(), lamp);
    if (at == picked.end()) {
        picked.push_back(lamp);
    } else {
        picked.erase(at);
    }
    SetLamps(picked);
}

// The last hovered time is kept, so Redraw can put the cursor back.
void CRecorderDlg::SetCursor(int64_t timeMs) {
    m_cursor = timeMs;
    m_plot->SetCursor(timeMs);
    const QString text = Readout();
    if (m_readout->text() != text) m_readout->setText(text);
}

QString CRecorderDlg::Readout() const {
    if (!m_cursor) return {};
    const int64_t t = *m_cursor;
    QStringList parts;
    // Sample times count from the start of the recording; adding the start gives the time of day.
    parts << WallText(m_startWallMs + t, "HH:mm:ss.zzz");
    const StatusSample* s = m_data.StatusAt(t);
    if (!s) {
        // Without a status sample for this time there is nothing more to say, and the I/O values
        // are left out too.
        parts << tr("无数据");
        return parts.join(QStringLiteral("  "));
    }
    // The speed is stored in mm/s: 1500 reads 1.50 m/s. A sample without a speed shows a dash, not
    // 0.
    parts << (s->speedMmS ? tr("速度 %1 m/s").arg(*s->speedMmS / 1000.0, 0, 'f', 2) : tr("速度 -"));
    parts << tr("楼层 %1").arg(ShownDisplayCode(FloorName(s->floorCode)));
    switch (DirectionOfArrow(s->arrowCode)) {
        case CarDirection::Up:
            parts << tr("上行");
            break;
        case CarDirection::Down:
            parts << tr("下行");
            break;
        case CarDirection::None:
            break;
    }
    parts << ShownStatusText(RunText(s->running));
    parts << ShownStatusText(ModeText(s->mode));
    if (s->door != DoorMotion::None) parts << ShownStatusText(DoorText(s->door));
    parts << ShownStatusText(DoorLockText(s->doorLockClosed));
    parts << (s->safetyCircuit ? tr("安全回路闭合") : tr("安全回路断开"));
    if (s->messageCode) parts << ShownText(StatusMessageTextId(*s->messageCode));
    // I/O samples are a series of their own, looked up apart from the status. A lamp without a
    // value in the sample shows a dash, which keeps unknown apart from off.
    if (const IoSample* io = m_data.IoAt(t)) {
        for (int lamp : m_lamps) {
            const IoLamp& l = IoLamps()[static_cast<size_t>(lamp)];
            const std::optional<bool> on = LampValue(l, io->io);
            parts << QStringLiteral("%1 %2").arg(
                QString::fromStdString(l.name),
                on ? QString::number(*on ? 1 : 0) : QStringLiteral("-"));
        }
    }
    return parts.join(QStringLiteral("  "));
}

bool CRecorderDlg::ExportCsv(const QString& path) const {
    // Exports the span now visible in the plot, not all the data held.
    const std::string text = m_data.Csv(m_plot->SpanFromMs(), m_plot->SpanToMs(), 0);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(text.data(), static_cast<qint64>(text.size()));
    // QSaveFile writes to a temporary file and puts it in place on commit. An earlier write error
    // makes commit return false, and a file already at the path then stays as it was.
    return file.commit();
}

bool CRecorderDlg::ExportPng(const QString& path) {
    return m_plot->SavePng(path);
}

void CRecorderDlg::OnExportCsv() {
    const QString path =
        m_ui.GetSaveFileName(tr("导出 CSV"), tr("CSV 文件 (*.csv)"), QStringLiteral("csv"));
    // An empty path means no file was chosen, so it ends without a message.
    if (path.isEmpty()) return;
    if (!ExportCsv(path)) m_ui.ShowMessage(tr("无法写入 %1").arg(path));
}

void CRecorderDlg::OnExportPng() {
    const QString path =
        m_ui.GetSaveFileName(tr("导出 PNG"), tr("PNG 图像 (*.png)"), QStringLiteral("png"));
    if (path.isEmpty()) return;
    if (!ExportPng(path)) m_ui.ShowMessage(tr("无法写入 %1").arg(path));
}

// True just when the trace is gone from the store. With no trace shown, a refused question or a
// failed deletion, the view stays as it is.
bool CRecorderDlg::DeleteTrace() {
    if (m_source != Source::Trace || !m_shownId) return false;
    if (!m_ui.Confirm(tr("删除这条故障记录？其记录数据随后按保留期限删除。"))) return false;
    if (!m_store.DeleteTrace(*m_shownId)) return false;
    // The list is rebuilt without the trace before ShowLive selects its first entry and forgets
    // the deleted id.
    ListRecordings();
    ShowLive();
    return true;
}

void CRecorderDlg::RunSettings() {
    CRecorderSettingsDlg dialog(LoadRecorderSettings(), this);
    if (m_ui.RunDialog(dialog) != QDialog::Accepted) return;
    const RecorderSettings settings = dialog.Settings();
    if (!StoreRecorderSettings(settings)) m_ui.ShowMessage(tr("设置无法保存"));
    // Reached also when the settings could not be saved: the recorder and the store take them over
    // in any case. Cancelling the dialog has already returned above and changes nothing.
    m_recorder.SetTraceSettings(settings.trace);
    m_store.SetLimits(settings.limits);
}

}  // namespace zevido
