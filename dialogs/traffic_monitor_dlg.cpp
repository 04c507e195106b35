/*
 * Shows the link's traffic live in a filtered table, with pause, clear and save. The dialog
 * registers itself as the traffic listener while it is visible and not paused; frames then arrive
 * in OnTraffic, go into the model and reach the view through the filter proxy. The two combo boxes
 * meet in ApplyFilter, where a command outranks a class, and the command list grows as the model
 * reports new codes. The listener has to be taken off again before the dialog is gone, which the
 * destructor sees to.
 */
#include "dialogs/traffic_monitor_dlg.h"

#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "core/wire/command_meanings.h"
#include "core/wire/traffic_record.h"
#include "dialogs/traffic_model.h"
#include "i18n/shown_text.h"
#include "link/transport.h"
#include "ui/look.h"

namespace zevido {

namespace {
// Single letters without a closing zero, so this is to be looped over as an array and not used as
// a string.
const char kClasses[] = {'A', 'C', 'E', 'F'};
// How often the round trip of a network line is shown anew.
constexpr int kRoundTripShownMs = 1000;
// The frame column's least width.
constexpr int kFrameLeastPx = 200;
}  // namespace

CTrafficMonitorDlg::CTrafficMonitorDlg(Link& link, UiServices& ui, QWidget* parent)
    : QDialog(parent, Qt::Window),
      m_link(link),
      m_ui(ui),
      m_model(new TrafficModel(this)),
      m_shown(new TrafficFilterModel(m_model, this)),
      m_view(new QTableView(this)),
      m_class(new QComboBox(this)),
      m_command(new QComboBox(this)),
      m_pause(new QPushButton(tr("暂停"), this)),
      m_clear(new QPushButton(tr("清除"), this)),
      m_save(new QPushButton(tr("保存"), this)),
      m_count(new QLabel(this)) {
    setObjectName(QStringLiteral("CTrafficMonitorDlg"));
    setWindowTitle(tr("通讯监视"));
    setModal(false);
    setFont(DialogFont());
    m_class->setObjectName(QStringLiteral("class"));
    m_command->setObjectName(QStringLiteral("command"));
    m_pause->setObjectName(QStringLiteral("pause"));
    m_pause->setCheckable(true);
    m_clear->setObjectName(QStringLiteral("clear"));
    m_save->setObjectName(QStringLiteral("save"));
    m_view->setObjectName(QStringLiteral("frames"));

    // The item's data, not its text, is what the filter reads; an empty string there means no
    // restriction.
    m_class->addItem(tr("全部类别"), QString());
    for (char c : kClasses)
        m_class->addItem(QString(QChar::fromLatin1(c)), QString(QChar::fromLatin1(c)));
    m_command->addItem(tr("全部命令"), QString());

    m_view->setModel(m_shown);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setWordWrap(false);
    m_view->verticalHeader()->hide();
    // Fixed row heights: 10,000 rows are laid out without measuring each.
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 4);
    m_view->horizontalHeader()->setStretchLastSection(true);
    // Comes after setModel, because column widths can only be set on columns the view already has.
    SizeColumns();

    auto* bar = new QHBoxLayout;
    bar->addWidget(m_class);
    bar->addWidget(m_command);
    bar->addStretch();
    // The mode in force, so that timings read in the view make sense.
    auto* mode = new QLabel(m_link.FastLine ? tr("快速通讯：开") : tr("快速通讯：关"), this);
    mode->setObjectName(QStringLiteral("lineMode"));
    bar->addWidget(mode);
    // On a network line, the round trip that the reply waits grow by.
    auto* roundTrip = new QLabel(this);
    roundTrip->setObjectName(QStringLiteral("roundTrip"));
    bar->addWidget(roundTrip);
    // The device name is asked anew at each call, so the label appears or vanishes if the line
    // changes while the dialog is open.
    auto showRoundTrip = [this, roundTrip] {
        const bool network = IsNetworkAddress(m_link.Port.DeviceName());
        roundTrip->setVisible(network);
        if (network) roundTrip->setText(tr("网络往返：%1 ms").arg(m_link.Port.RoundTripMs()));
    };
    // Called once by hand, as the timer's first tick comes only after a full interval.
    showRoundTrip();
    auto* roundTripTimer = new QTimer(this);
    connect(roundTripTimer, &QTimer::timeout, this, showRoundTrip);
    roundTripTimer->start(kRoundTripShownMs);
    bar->addWidget(m_count);
    bar->addWidget(m_pause);
    bar->addWidget(m_clear);
    bar->addWidget(m_save);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_view);
    resize(760, 420);

    // Connected only now that both combo boxes have their first items: adding one to an empty box
    // changes its current index and would already run ApplyFilter.
    connect(m_model, &TrafficModel::CodeSeen, this, &CTrafficMonitorDlg::OnCodeSeen);
    connect(m_class, &QComboBox::currentIndexChanged, this, &CTrafficMonitorDlg::ApplyFilter);
    connect(m_command, &QComboBox::currentIndexChanged, this, &CTrafficMonitorDlg::ApplyFilter);
    connect(m_pause, &QPushButton::toggled, this, &CTrafficMonitorDlg::SetPaused);
    connect(m_clear, &QPushButton::clicked, this, &CTrafficMonitorDlg::Clear);
    connect(m_save, &QPushButton::clicked, this, &CTrafficMonitorDlg::Save);
    connect(m_shown, &QAbstractItemModel::rowsInserted, this,
            [this] { m_count->setText(tr("%1 帧").arg(m_shown->rowCount())); });
}

// Sets each column before the frame to the widest of its heading and its sample texts, and adds up
// the widths returned. That sum plus the frame column's least width becomes the view's minimum
// width. It has to follow the choice of font, which the measurements depend on.
void CTrafficMonitorDlg::SizeColumns() {
    // From the texts a column can hold, not from its rows: 10,000 rows are
    // not measured. The frame takes the rest and shows a long one whole in
    // its tooltip.
    const QFontMetrics cells(m_view->font());
    const QFontMetrics heading(m_view->horizontalHeader()->font());
    // The item's margins on both sides, and a little air.
    const int cellMargin =
        2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_view) + 1) + 4;
    const int headingMargin = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, m_view);
    // Sets the column's width and returns it for the sum. The heading is the starting value, so a
    // column is never narrower than its title.
    const auto width = [&](int column, const QStringList& texts) {
        int widest = heading.horizontalAdvance(
                         m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString()) +
                     headingMargin;
        for (const QString& text : texts)
            widest = std::max(widest, cells.horizontalAdvance(text) + cellMargin);
        m_view->setColumnWidth(column, widest);
        return widest;
    };
    QStringList commands;
    // The table ends with an entry whose cls is zero. "XX " stands for a two-letter code and the
    // blank that data() puts before the meaning.
    for (const CommandMeaning* m = kCommandMeanings; m->cls; ++m)
        commands << QStringLiteral("XX ") + ShownCommandMeaning(m->text);
    // Starts with what is not column: the frame on both sides and the vertical scroll bar, so that
    // the bar's appearance does not squeeze the columns.
    int least = 2 * m_view->frameWidth() + m_view->verticalScrollBar()->sizeHint().width();
    least += width(TrafficModel::Time, {QStringLiteral("9999999")});
    least += width(TrafficModel::Direction, {ShownTrafficText(DirectionText(TrafficDirection::Written)),
                                             ShownTrafficText(DirectionText(TrafficDirection::Read))});
    least += width(TrafficModel::Command, commands);
    least += width(TrafficModel::Checksum, {ShownTrafficText(VerdictText(ChecksumVerdict::Good)),
                                            ShownTrafficText(VerdictText(ChecksumVerdict::Bad))});
    least += width(TrafficModel::ReplyTime, {QStringLiteral("99999")});
    m_view->setMinimumSize(least + kFrameLeastPx, DluY(120));
}

// The link is only referred to here and would otherwise keep a pointer to a listener that no
// longer exists.
CTrafficMonitorDlg::~CTrafficMonitorDlg() {
    if (m_link.Traffic.Listening()) m_link.Traffic.Listen(nullptr);
}

// The bytes are copied by count, so zero bytes within a frame are kept and the caller's buffer is
// not needed afterwards. The time is in milliseconds since the dialog was first shown.
void CTrafficMonitorDlg::OnTraffic(TrafficDirection direction, const char* bytes, size_t count) {
    QScrollBar* scroll = m_view->verticalScrollBar();
    // Follows the newest row unless the user scrolled up to read.
    const bool atEnd = scroll->value() >= scroll->maximum();
    m_model->Add(direction, std::string(bytes, count), m_clock.elapsed());
    if (atEnd) m_view->scrollToBottom();
}

// Serves the button and a direct call alike. In a direct call setChecked emits toggled, which
// enters this method once more with the same value; the button then matches already, so it goes no
// deeper.
void CTrafficMonitorDlg::SetPaused(bool paused) {
    m_paused = paused;
    if (m_pause->isChecked() != paused) m_pause->setChecked(paused);
    m_pause->setText(paused ? tr("继续") : tr("暂停"));
    UpdateListening();
}

void CTrafficMonitorDlg::Clear() {
    m_model->Clear();
    // Set by hand, because clearing resets the model and inserts no rows, and the count label
    // otherwise follows insertions.
    m_count->setText(tr("0 帧"));
}

// A cancelled file choice returns false without a message; only a failed write is reported.
bool CTrafficMonitorDlg::Save() {
    const QString path =
        m_ui.GetSaveFileName(tr("保存"), tr("文本文件 (*.txt)"), QStringLiteral("txt"));
    if (path.isEmpty()) return false;
    if (SaveTo(path)) return true;
    m_ui.ShowMessage(tr("无法写入文件 %1").arg(path));
    return false;
}

// Writes a header and then the rows the filter lets through, in the order shown. Text mode turns
// each '\n' into the platform's line ending.
bool CTrafficMonitorDlg::SaveTo(const QString& path) const {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
    QByteArray text = QByteArray::fromStdString(TrafficLogHeader()) + '\n';
    const auto& records = m_model->Store().Records();
    for (int row = 0; row < m_shown->rowCount(); ++row) {
        // The proxy's row numbers differ from the store's once rows are filtered out: if only
        // records 1 and 4 match, shown row 1 is record 4.
        const int source = m_shown->mapToSource(m_shown->index(row, 0)).row();
        text += QByteArray::fromStdString(TrafficLogLine(records[static_cast<size_t>(source)]));
        text += '\n';
    }
    // Flushing is part of the test, since written data may wait in a buffer and an error such as a
    // full disk may show only then.
    return file.write(text) == text.size() && file.flush();
}

void CTrafficMonitorDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Started on the first show only, before listening begins, so times keep counting from there
    // when the dialog is hidden and shown again.
    if (!m_clock.isValid()) m_clock.start();
    UpdateListening();
}

void CTrafficMonitorDlg::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    UpdateListening();
}

// The one place that decides about listening; showing, hiding and pausing all end here. Qt has
// already updated isVisible() when it sends the show or hide event, and a minimised window still
// counts as visible, so recording goes on there.
void CTrafficMonitorDlg::UpdateListening() {
    const bool listen = isVisible() && !m_paused;
    if (listen) {
        m_link.Traffic.Listen(this);
    } else if (m_link.Traffic.Listening()) {
        m_link.Traffic.Listen(nullptr);
    }
}

// Called by the model's signal for a new code and by ApplyFilter when it rebuilds the list. A code
// outside the selected class is left out.
void CTrafficMonitorDlg::OnCodeSeen(const QString& code, const QString& meaning) {
    const QString selectedClass = m_class->currentData().toString();
    if (!selectedClass.isEmpty() && !code.startsWith(selectedClass)) return;
    const QString text = meaning.isEmpty() ? code : code + QLatin1Char(' ') + meaning;
    // In code order, after "全部命令".
    int at = 1;
    while (at < m_command->count() && m_command->itemData(at).toString() < code) ++at;
    m_command->insertItem(at, text, code);
}

void CTrafficMonitorDlg::ApplyFilter() {
    const QString cls = m_class->currentData().toString();
    // sender() tells which box changed. Only a change of class rebuilds the commands; doing so on
    // a change of command would throw away the very choice just made.
    if (sender() == m_class) {
        // The command list follows the class: only its codes are offered.
        QSignalBlocker quiet(m_command);
        m_command->clear();
        m_command->addItem(tr("全部命令"), QString());
        QSet<QString> codes;
        for (const TrafficRecord& record : m_model->Store().Records()) {
            const QString code = QString::fromStdString(record.code);
            // Frames without a code have nothing to offer, and a code that occurs in many records
            // is listed once.
            if (code.isEmpty() || codes.contains(code)) continue;
            codes.insert(code);
            OnCodeSeen(code, ShownCommandMeaning(record.meaning));
        }
    }
    TrafficFilter filter;
    const QString code = m_command->currentData().toString();
    // A command's code carries its class as the first letter: "C12" gives class C and command
    // "12". After a change of class the command is back at its first entry, so the class alone
    // decides. With neither chosen the filter keeps its defaults.
    if (!code.isEmpty()) {
        filter.cls = code[0].toLatin1();
        filter.command = code.mid(1).toStdString();
    } else if (!cls.isEmpty()) {
        filter.cls = cls[0].toLatin1();
    }
    // The filter goes in before the count is read, since rowCount() here is the number of rows it
    // lets through.
    m_shown->SetFilter(filter);
    m_count->setText(tr("%1 帧").arg(m_shown->rowCount()));
}

}  // namespace zevido
