#include "pages/monitor/tab_status.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "i18n/shown_text.h"
#include "link/exchange.h"
#include "link/param_client.h"
#include "pages/monitor/arrow_ctrl.h"
#include "pages/monitor/cell_list_ctrl.h"
#include "pages/monitor/floor_count.h"
#include "pages/monitor/lamp_ctrl.h"
#include "pages/monitor/parameter_reply.h"
#include "pages/monitor/speed_reply.h"
#include "pages/monitor/status_poll.h"
#include "pages/monitor/status_texts.h"
#include "pages/params/status_messages.h"
#include "ui/look.h"

namespace zevido {

namespace {

constexpr int kPollMs = 100;
constexpr ReplyWait kFocusProbe{50, 80};
constexpr ReplyWait kDetectProbe{50, 30};
constexpr ExchangeTiming kFloorParameterRead{50, 20, 1};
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

QLabel* MakeLabel(QWidget* parent, const char* name, int widthDlu, int heightDlu,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setMinimumSize(DluX(widthDlu), DluY(heightDlu));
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

// Parameter read as this page takes it: the echoed 'A','5' suffices, but a
// reply cut short by the read count is not read as a value.
std::optional<uint16_t> ReadFloorParameter(Link& link, int number) {
    if (!ReadParameter(link, static_cast<uint8_t>(number), kFloorParameterRead,
                       ReadCheck::EchoOnly)) {
        return std::nullopt;
    }
    return DecodeParameterReply(link.RxFrame.Buffer());
}

}  // namespace

TabStatus::TabStatus(const PageContext& context, QWidget* parent) : CPage(context, 0, parent) {
    BuildView();
}

void TabStatus::BuildView() {
    const QFont big = BigFont();
    m_labels[Mode] = MakeLabel(this, "modeText", 35, 20);
    m_labels[Speed] = MakeLabel(this, "speedText", 89, 19);
    m_labels[Door] = MakeLabel(this, "doorText", 16, 8);
    m_labels[Load] = MakeLabel(this, "loadText", 16, 8);
    m_labels[DoorLock] = MakeLabel(this, "doorLockText", 55, 24);
    m_labels[Run] = MakeLabel(this, "runText", 29, 20);
    m_labels[Safety] = MakeLabel(this, "safetyText", 50, 22);
    m_labels[Group] = MakeLabel(this, "groupText", 39, 22);
    m_labels[Floor] = MakeLabel(this, "floorName", 18, 16, Qt::AlignHCenter | Qt::AlignTop);
    m_labels[Run]->setFont(big);
    m_labels[Floor]->setFont(big);
    m_messageLine = MakeLabel(this, "messageLine", 93, 10, Qt::AlignHCenter | Qt::AlignTop);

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
    for (int c = 0; c < kCallColumns; ++c) m_callList->setColumnWidth(c, kCallWidths[c]);
    m_callList->setMinimumSize(DluX(121), DluY(120));
    connect(m_callList, &CCellListCtrl::Clicked, this, &TabStatus::RegisterCall);

    m_settingsButton = new QPushButton(tr("串口及专用码设置"), this);
    m_settingsButton->setObjectName(QStringLiteral("settingsButton"));
    m_settingsButton->setFixedSize(DluX(66), DluY(17));
    connect(m_settingsButton, &QPushButton::clicked, this, &TabStatus::OnSettingsButton);

    // Left column: the run lamp and text, then the state texts one under the
    // other and the settings button at the foot, at the template's heights.
    auto* runRow = new QHBoxLayout;
    runRow->setSpacing(DluX(6));
    runRow->addWidget(m_runLamp, 0, Qt::AlignTop);
    runRow->addWidget(m_labels[Run]);
    runRow->addStretch();
    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    left->addSpacing(DluY(54));
    left->addLayout(runRow);
    struct Placed {
        QLabel* label;
        int gapDlu;  // to the control above
    };
    for (const Placed& p :
         {Placed{m_labels[Mode], 15}, Placed{m_labels[Speed], 19}, Placed{m_labels[Group], 18},
          Placed{m_labels[Safety], 13}, Placed{m_labels[DoorLock], 13}}) {
        left->addSpacing(DluY(p.gapDlu));
        left->addWidget(p.label);
    }
    left->addStretch();
    left->addWidget(m_settingsButton);
    left->addSpacing(DluY(22));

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

    auto* page = new QHBoxLayout(this);
    page->setContentsMargins(DluX(35), 0, DluX(13), 0);
    page->setSpacing(DluX(16));
    page->addLayout(left, 1);
    page->addLayout(right, 1);
}

void TabStatus::OnActivate() {
    Link& link = GetLink();
    WaitCursor wait(Ui());
    QueryBoardType(link);
    if (!Probe(link, kFocusProbe)) return;
    StartTimer1(kPollMs);
}

void TabStatus::OnTimer1() {
    if (!IsCurrentPage()) return;
    if (m_floorCount == 0) {
        DetectFloorCount();
        return;
    }
    PollStatus();
}

bool TabStatus::DetectFloorCount() {
    Link& link = GetLink();
    WaitCursor wait(Ui());
    BusyScope busy(link);
    FloorCountReads reads;
    for (int step = 0; step < kMaxDetectSteps; ++step) {
        const FloorCountStep next = NextFloorCountStep(reads, link.BoardType);
        if (next.action == FloorCountStep::Done) {
            // A parameter set that claims more floors than a call reply can
            // carry (F11 = 65535 on a blank board) would make a list of
            // thousands of rows that no call could ever mark.
            m_floorCount = std::clamp(next.floorCount, 0, CallCapacity(link.BoardType));
            FillCallList();
            return m_floorCount > 0;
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
    PostRequest(link, Request::Plain('A', NextStatusPoll(&m_pollIndex)));
    m_runLamp->SetLamp(kRedRow, kGrey, 0);
}

void TabStatus::OnReplyReady() {
    StopTimer1();
    Link& link = GetLink();
    const char* reply = link.RxFrame.Buffer();
    if (link.RxFrame.ClassChar() == 'A') {
        switch (link.RxFrame.CommandChar()) {
            case '0':
                if (auto status = DecodeStatusReply(reply, link.BoardType)) ShowStatus(*status);
                break;
            case '3':
                if (auto calls = DecodeCallReply(reply, link.BoardType)) ShowCalls(*calls);
                break;
            case '8':
                if (auto speed = DecodeSpeedReply(reply)) {
                    m_texts[Speed] =
                        ShownStatusText(SpeedLabel()) + QString::fromStdString(SpeedFigure(*speed));
                    TransferTexts();
                }
                break;
            default:
                break;
        }
    }
    StartTimer1(kPollMs);
}

void TabStatus::ShowStatus(const ElevatorStatus& status) {
    m_texts[Floor] = QString::fromUtf8(status.floorName.c_str());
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
