#include "pages/monitor/tab_status.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "i18n/shown_text.h"
#include "link/exchange.h"
#include "link/link_pause.h"
#include "link/param_client.h"
#include "pages/monitor/arrow_ctrl.h"
#include "pages/monitor/cell_list_ctrl.h"
#include "core/monitor/floor_count.h"
#include "pages/monitor/lamp_ctrl.h"
#include "core/monitor/speed_reply.h"
#include "core/monitor/status_poll.h"
#include "core/monitor/status_texts.h"
#include "core/params/status_messages.h"
#include "ui/link_notice.h"
#include "ui/look.h"

namespace zevido {

namespace {

constexpr int kPollMs = 100;
constexpr ReplyWait kFocusProbe{50};
constexpr ReplyWait kDetectProbe{50};
constexpr ExchangeTiming kFloorParameterRead{50, 1};
// How long a call waits for the reply of a poll on its way: a status reply
// takes about 40 ms at 9600 baud.
constexpr int kPollReplyWaitMs = 150;
constexpr int kPollReplyLookMs = 5;
// NextFloorCountStep needs at most eight reads; more means a read that
// did not take.
constexpr int kMaxDetectSteps = 12;

// Lamp sprite rows and columns (see lamp_ctrl.h).
constexpr int kRedRow = 0;
constexpr int kGreenRow = 16;
constexpr int kLit = 0;
constexpr int kGrey = 2;

enum CallColumn { kFloorColumn, kCarColumn, kUpColumn, kDownColumn, kCallColumns };
const char* const kCallHeadings[kCallColumns] = {QT_TRANSLATE_NOOP("zevido::TabStatus", "楼层"),
                                                 QT_TRANSLATE_NOOP("zevido::TabStatus", "指令"),
                                                 QT_TRANSLATE_NOOP("zevido::TabStatus", "上召↑"),
                                                 QT_TRANSLATE_NOOP("zevido::TabStatus", "下召↓")};
constexpr int kCallWidths[kCallColumns] = {38, 38, 52, 52};  // pixels, as the list had them
const char* const kCallMarks[kCallColumns] = {"", "√", "↑", "↓"};

// The floor name and the run/fault text: "Times New Roman", 25 pixels high.
QFont BigFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                      QStringLiteral("DejaVu Serif")});
    font.setPixelSize(25);
    font.setWeight(QFont::Normal);
    font.setStyleHint(QFont::Serif, QFont::PreferQuality);
    font.setFixedPitch(false);
    return font;
}

// The call list with grid lines between its cells.
class CallList : public CCellListCtrl {
public:
    using CCellListCtrl::CCellListCtrl;

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override {
        CCellListCtrl::drawRow(painter, option, index);
        painter->save();
        painter->setPen(QColor(192, 192, 192));
        const QRect row = option.rect;
        painter->drawLine(row.left(), row.bottom(), row.right(), row.bottom());
        for (int section = 0; section < header()->count(); ++section) {
            const int right =
                header()->sectionViewportPosition(section) + header()->sectionSize(section) - 1;
            painter->drawLine(right, row.top(), right, row.bottom());
        }
        painter->restore();
    }
};

// The template's width is the least; the height is the text's (the
// template's gaps around it grow with the page).
QLabel* MakeLabel(QWidget* parent, const char* name, int widthDlu,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setMinimumWidth(DluX(widthDlu));
    label->setAlignment(alignment);
    return label;
}

// Call type character of 'F','3' for the focused column's display position:
// the floor and car call columns register a car call.
std::optional<char> CallTypeOf(int displayPosition) {
    switch (displayPosition) {
        case 0:
        case 1:
            return '0';
        case 2:
            return '1';
        case 3:
            return '2';
        default:
            return std::nullopt;
    }
}

std::optional<uint16_t> ReadFloorParameter(Link& link, int number) {
    const std::optional<ParamValue> read =
        ReadParameter(link, static_cast<uint8_t>(number), kFloorParameterRead);
    if (!read) return std::nullopt;
    return read->value;
}

}  // namespace

TabStatus::TabStatus(const PageContext& context, QWidget* parent) : CPage(context, 0, parent) {
    BuildView();
}

void TabStatus::BuildView() {
    const QFont big = BigFont();
    m_labels[Mode] = MakeLabel(this, "modeText", 35);
    m_labels[Speed] = MakeLabel(this, "speedText", 89);
    m_labels[Door] = MakeLabel(this, "doorText", 16);
    m_labels[Load] = MakeLabel(this, "loadText", 16);
    m_labels[DoorLock] = MakeLabel(this, "doorLockText", 55);
    m_labels[Run] = MakeLabel(this, "runText", 29);
    m_labels[Safety] = MakeLabel(this, "safetyText", 50);
    m_labels[Group] = MakeLabel(this, "groupText", 39);
    m_labels[Floor] = MakeLabel(this, "floorName", 18, Qt::AlignHCenter | Qt::AlignTop);
    m_labels[Run]->setFont(big);
    m_labels[Floor]->setFont(big);
    m_messageLine = MakeLabel(this, "messageLine", 93, Qt::AlignHCenter | Qt::AlignTop);

    m_runLamp = new CLampCtrl(this);
    m_runLamp->setObjectName(QStringLiteral("runLamp"));
    m_runLamp->setFixedSize(DluX(9), DluY(10));
    m_arrow = new CArrowCtrl(this);
    m_arrow->setObjectName(QStringLiteral("arrow"));
    m_arrow->setFixedSize(DluX(18), DluY(13));

    m_callList = new CallList(this);
    m_callList->setObjectName(QStringLiteral("callList"));
    m_callList->setColumnCount(kCallColumns);
    auto* heading = new QTreeWidgetItem;
    for (int c = 0; c < kCallColumns; ++c) {
        heading->setText(c, tr(kCallHeadings[c]));
        heading->setTextAlignment(c, Qt::AlignCenter);
    }
    m_callList->setHeaderItem(heading);
    // The template's widths, wider where a heading needs it.
    const int headerMargin = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, m_callList);
    for (int c = 0; c < kCallColumns; ++c) {
        const int needed =
            m_callList->header()->fontMetrics().horizontalAdvance(heading->text(c)) + headerMargin;
        m_callList->setColumnWidth(c, std::max(kCallWidths[c], needed));
    }
    m_callList->setMinimumSize(DluX(121), DluY(120));
    connect(m_callList, &CCellListCtrl::Clicked, this, &TabStatus::RegisterCall);

    m_settingsButton = new QPushButton(tr("串口及专用码设置"), this);
    m_settingsButton->setObjectName(QStringLiteral("settingsButton"));
    KeepTemplateSize(m_settingsButton, 66, 17);
    connect(m_settingsButton, &QPushButton::clicked, this, &TabStatus::OnSettingsButton);

    // Left column: the run lamp and text, then the state texts one under the
    // other and the settings button at the foot, at the template's heights.
    auto* runRow = new QHBoxLayout;
    runRow->setSpacing(DluX(6));
    runRow->addWidget(m_runLamp, 0, Qt::AlignTop);
    runRow->addWidget(m_labels[Run]);
    runRow->addStretch();
    // The template's gaps are kept as shares of the room: a third of each is
    // fixed, the rest grows with the window, so that a small screen still
    // holds the page.
    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    const auto gap = [left](int dlu) {
        left->addSpacing(DluY(dlu) / 3);
        left->addStretch(dlu);
    };
    gap(54);
    left->addLayout(runRow);
    struct Placed {
        QLabel* label;
        int gapDlu;  // to the control above
    };
    for (const Placed& p :
         {Placed{m_labels[Mode], 15}, Placed{m_labels[Speed], 19}, Placed{m_labels[Group], 18},
          Placed{m_labels[Safety], 13}, Placed{m_labels[DoorLock], 13}}) {
        gap(p.gapDlu);
        left->addWidget(p.label);
    }
    gap(30);
    left->addWidget(m_settingsButton);
    gap(22);

    // Right column: the status message line, the load text, the arrow over
    // the floor name and the door text, then the call list.
    auto* floorBlock = new QVBoxLayout;
    floorBlock->setSpacing(0);
    floorBlock->addWidget(m_arrow, 0, Qt::AlignHCenter);
    floorBlock->addWidget(m_labels[Floor]);
    auto* floorRow = new QHBoxLayout;
    floorRow->setSpacing(DluX(4));
    floorRow->addStretch();
    floorRow->addWidget(m_labels[Load], 0, Qt::AlignBottom);
    floorRow->addLayout(floorBlock);
    floorRow->addWidget(m_labels[Door], 0, Qt::AlignBottom);
    floorRow->addStretch();
    auto* right = new QVBoxLayout;
    right->setSpacing(0);
    right->addSpacing(DluY(7));
    right->addWidget(m_messageLine);
    right->addSpacing(DluY(4));
    right->addLayout(floorRow);
    right->addSpacing(DluY(4));
    right->addWidget(m_callList, 1);
    right->addSpacing(DluY(19));

    auto* columns = new QHBoxLayout;
    columns->setContentsMargins(DluX(35), 0, DluX(13), 0);
    columns->setSpacing(DluX(16));
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    // The notice of a silent controller, above the rest while it shows.
    m_notice = new CLinkNotice(this);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, DluY(2), 0, 0);
    page->setSpacing(0);
    page->addWidget(m_notice);
    page->addLayout(columns, 1);
}

void TabStatus::OnActivate() {
    m_recovery.Activate();
    RunStart();
}

void TabStatus::OnDeactivate() {
    CPage::OnDeactivate();
    m_recovery.Deactivate(!GetLink().Port.IsPortOpen());
    ShowLinkState();
}

// Each step must be answered: a lost version reply would leave the board
// type of an earlier (or no) controller, and a lost probe or parameter reply
// would stop the page for good. A step that goes unanswered leaves the page
// listening, and its start runs again at the first answer.
void TabStatus::RunStart() {
    Link& link = GetLink();
    bool answered = false;
    {
        WaitCursor wait(Ui());
        BusyScope busy(link);
        // A reply that came but was not the version (spoiled on the line) is
        // followed by a second try at once; silence is not, so that a silent
        // controller holds the window up only once.
        bool heard = false;
        const bool version = RefreshBoardType(link, &heard) || (heard && RefreshBoardType(link));
        answered = version && Probe(link, kFocusProbe).has_value() &&
                   (m_floorCountKnown || DetectFloorCount());
    }
    if (answered) {
        m_recovery.StartDone();
    } else {
        m_recovery.StartFailed();
    }
    ShowLinkState();
    StartTimer1(m_recovery.TickMs(kPollMs));
}

void TabStatus::OnTimer1() {
    if (!IsCurrentPage()) return;
    switch (m_recovery.NextTick()) {
        case LinkRecovery::Tick::Start:
            RunStart();
            break;
        case LinkRecovery::Tick::Listen:
            // Asynchronous: a silent controller holds nothing up.
            PostRequest(GetLink(), Request::Plain('A', 'B'));
            break;
        case LinkRecovery::Tick::Poll:
            PollStatus();
            break;
    }
}

// True once the controller answered every read; the count may be 0.
bool TabStatus::DetectFloorCount() {
    Link& link = GetLink();
    BusyScope busy(link);
    FloorCountReads reads;
    for (int step = 0; step < kMaxDetectSteps; ++step) {
        const FloorCountStep next = NextFloorCountStep(reads, link.BoardType);
        if (next.action == FloorCountStep::Done) {
            // A parameter set that claims more floors than a call reply can
            // carry (F11 = 65535 on a blank board) would make a list of
            // thousands of rows that no call could ever mark.
            m_floorCount = std::clamp(next.floorCount, 0, CallCapacity(link.BoardType));
            m_floorCountKnown = m_floorCount > 0;
            FillCallList();
            return true;
        }
        if (next.action == FloorCountStep::ReadParameter) {
            const std::optional<uint16_t> value = ReadFloorParameter(link, next.parameter);
            if (!value || !reads.Set(next.parameter, *value)) return false;
        } else {
            const std::optional<size_t> length = Probe(link, kDetectProbe);
            if (!length) return false;
            reads.extendedRecords = *length >= kExtendedRecordsLength;
        }
    }
    return false;
}

void TabStatus::FillCallList() {
    m_callList->clear();
    QList<QTreeWidgetItem*> rows;
    for (int r = 0; r < m_floorCount; ++r) {
        const int floor = m_floorCount - r;
        auto* item = new QTreeWidgetItem;
        item->setText(kFloorColumn, QString::number(floor));
        item->setData(kFloorColumn, Qt::UserRole, floor);
        for (int c = 0; c < kCallColumns; ++c) item->setTextAlignment(c, Qt::AlignCenter);
        rows << item;
    }
    m_callList->addTopLevelItems(rows);
}

void TabStatus::PollStatus() {
    Link& link = GetLink();
    const bool written = PostRequest(link, Request::Plain('A', NextStatusPoll(&m_pollIndex)));
    m_pollOnItsWay = written;
    m_runLamp->SetLamp(kRedRow, kGrey, 0);
    m_recovery.PollSent(written);
    ShowLinkState();
}

void TabStatus::OnReplyReady(const VerifiedReply& reply) {
    StopTimer1();
    m_pollOnItsWay = false;
    Link& link = GetLink();
    if (m_recovery.GetState() == LinkRecovery::State::Silent) {
        // An answer to the listening request: the start runs again on the
        // next tick (not here, inside the delivery of a byte).
        if (reply.Class() == 'A' && m_recovery.ReplyArrived()) {
            StartTimer1(kPollMs);
            return;
        }
        StartTimer1(m_recovery.TickMs(kPollMs));
        return;
    }
    std::optional<ElevatorStatus> status;
    std::optional<CallSets> calls;
    std::optional<double> speed;
    if (reply.Class() == 'A') {
        switch (reply.Command()) {
            case '0':
                status = DecodeStatusReply(reply, link.BoardType);
                break;
            case '3':
                calls = DecodeCallReply(reply, link.BoardType);
                break;
            case '8':
                speed = DecodeSpeedReply(reply);
                break;
            default:
                break;
        }
    }
    if (status || calls || speed) {
        m_recovery.ReplyArrived();
        ShowLinkState();
    }
    if (status) ShowStatus(*status);
    if (calls) ShowCalls(*calls);
    if (speed) {
        m_texts[Speed] = ShownStatusText(SpeedLabel()) + QString::fromStdString(SpeedFigure(*speed));
        TransferTexts();
    }
    StartTimer1(m_recovery.TickMs(kPollMs));
}

void TabStatus::ShowLinkState() {
    const bool live = !m_recovery.ShowsNotice();
    m_notice->Show(!live, GetLink());
    // Values of a line that no longer answers are greyed, not shown as live.
    for (QLabel* label : m_labels) label->setEnabled(live);
    m_messageLine->setEnabled(live);
    m_arrow->setEnabled(live);
    m_callList->setEnabled(live);
    if (!live) m_runLamp->SetLamp(kRedRow, kGrey, 0);
}

void TabStatus::ShowStatus(const ElevatorStatus& status) {
    m_texts[Floor] = ShownDisplayCode(status.floorName);
    m_texts[Mode] = ShownStatusText(ModeText(status.mode));
    m_arrow->SetArrow(status.arrowCode);
    m_texts[Door] = ShownStatusText(DoorText(status.door));
    m_texts[DoorLock] = ShownStatusText(DoorLockText(status.doorLockClosed));
    m_texts[Load] = ShownStatusText(LoadText(status.load));
    m_texts[Run] = ShownStatusText(RunText(status.running));
    if (status.running) {
        m_runLamp->SetLamp(kGreenRow, kLit, 0);
    } else {
        m_runLamp->SetLamp(kRedRow, kLit, 0);
    }
    m_texts[Safety] = ShownStatusText(SafetyText(status.safetyCircuit));
    m_texts[Group] = ShownStatusText(GroupText(status.groupControl));
    if (GetLink().BoardType == 1 && status.messageCode) {
        const QString message = ShownText(StatusMessageTextId(*status.messageCode));
        if (m_messageLine->text() != message) m_messageLine->setText(message);
    }
    TransferTexts();
    emit LoadFinished();
}

void TabStatus::ShowCalls(const CallSets& calls) {
    const int floors = std::min(m_floorCount, calls.capacity);
    for (int i = 0; i < floors; ++i) {
        QTreeWidgetItem* row = m_callList->topLevelItem(m_floorCount - 1 - i);
        if (!row) continue;
        const int floor = i + 1;
        const bool set[kCallColumns] = {false, calls.Car(floor), calls.Up(floor),
                                        calls.Down(floor)};
        for (int c = kCarColumn; c < kCallColumns; ++c) {
            const QString text = set[c] ? QString::fromUtf8(kCallMarks[c]) : QString();
            // Rewriting an unchanged cell would repaint it ten times a second.
            if (row->text(c) != text) row->setText(c, text);
        }
    }
}

void TabStatus::TransferTexts() {
    for (int t = 0; t < kViewTexts; ++t) {
        if (m_labels[t]->text() != m_texts[t]) m_labels[t]->setText(m_texts[t]);
    }
}

void TabStatus::RegisterCall() {
    // The call's write discards unread input: a poll's reply on its way
    // would be cut, and the page would take the line for silent. The call
    // goes out once that reply is in (or its time is up).
    QElapsedTimer waited;
    waited.start();
    const int replyWaitMs = kPollReplyWaitMs + GetLink().Port.RoundTripMs();
    while (m_pollOnItsWay && waited.elapsed() < replyWaitMs) {
        WaitWithoutInput(kPollReplyLookMs);
    }
    StopTimer1();
    Link& link = GetLink();
    const QTreeWidgetItem* row = m_callList->currentItem();
    const std::optional<char> type = CallTypeOf(m_callList->FocusedColumn());
    if (row && type) {
        const int floor = row->data(kFloorColumn, Qt::UserRole).toInt();
        PostRequest(link, Request::WithCharByte('F', '3', *type, static_cast<uint8_t>(floor)));
    }
    TakeFocus();
}

void TabStatus::OnSettingsButton() {
    StopTimer1();
    Host().RunLinkSettings();
    StartTimer1(kPollMs);
}

}  // namespace zevido
