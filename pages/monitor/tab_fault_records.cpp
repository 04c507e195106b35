/*
 * Lists the controller's fault records, explains a clicked one and can clear them all. Activating
 * the page runs Load: a probe shows whether the controller answers and which record form it uses,
 * then ReadItems works through the indexes with ReadRecord, which adds the rows. The form, kept in
 * m_longForm, steers the request, the decoding, the record count and the later choice of fault
 * text, so it must be settled before the first record is read.
 */
#include "pages/monitor/tab_fault_records.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "i18n/shown_text.h"
#include "link/exchange.h"
#include "link/param_client.h"
#include "pages/monitor/data_list.h"
#include "core/monitor/echo_reply.h"
#include "core/monitor/fault_record.h"
#include "core/params/fault_text_id.h"
#include "ui/load_notice.h"
#include "ui/look.h"

namespace zevido {

namespace {

constexpr ReplyWait kProbeWait{50};
constexpr ExchangeTiming kRecordRead{50, 2};
constexpr ReplyWait kResetWait{50};
const char kCommFailed[] = QT_TRANSLATE_NOOP("zevido::TabFault", "通讯失败，请刷新!");
const char kResetDone[] = QT_TRANSLATE_NOOP("zevido::TabFault", "复位电梯故障记录命令发出成功");
const char kResetFailed[] = QT_TRANSLATE_NOOP("zevido::TabFault", "复位电梯故障记录命令发出失败");
const char kResetQuestion[] =
    QT_TRANSLATE_NOOP("zevido::TabFault", "复位将清除控制器中保存的全部故障记录。确定复位吗?");

enum Column { kNumber, kCode, kFloor, kTime };

Request RecordRequest(int index, bool longForm) {
    if (longForm) return Request::WithByte('A', '1', static_cast<uint8_t>(index));
    // The short form names the record by one hex digit, index 10 as 'A'; the mask keeps the lookup
    // within the 16 digits.
    return Request::WithChar('A', '1', "0123456789ABCDEF"[index & 0xF]);
}

}  // namespace

TabFault::TabFault(const PageContext& context, QWidget* parent) : CPage(context, 4, parent) {
    m_list = new CDataList({{QT_TRANSLATE_NOOP("zevido::CDataList", "编号"), 40},
                            {QT_TRANSLATE_NOOP("zevido::CDataList", "故障码"), 60},
                            {QT_TRANSLATE_NOOP("zevido::CDataList", "楼层"), 40},
                            {QT_TRANSLATE_NOOP("zevido::CDataList", "时间"), 150, true}},
                           this);
    m_list->setObjectName(QStringLiteral("faultList"));
    m_list->setMinimumHeight(DluY(150));
    // An item view gets its mouse events on the viewport, so a filter on the list itself would
    // miss the clicks.
    m_list->viewport()->installEventFilter(this);
    m_notice = new CLoadNotice(this);
    m_resetButton = PageButton(this, tr("复位"), "resetButton", 41);
    m_reloadButton = PageButton(this, tr("刷新"), "reloadButton", 41);
    connect(m_resetButton, &QPushButton::clicked, this, &TabFault::Reset);
    connect(m_reloadButton, &QPushButton::clicked, this, &TabFault::Reload);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_resetButton);
    buttons->addSpacing(DluX(30));
    buttons->addWidget(m_reloadButton);
    buttons->addSpacing(DluX(3));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(DluX(11), DluY(7), DluX(16), DluY(18));
    page->setSpacing(DluY(9));
    page->addWidget(m_list, 1);
    page->addWidget(m_notice);
    page->addLayout(buttons);
}

void TabFault::OnActivate() {
    Load();
    // Emitted even when Load gave up after a silent probe.
    emit LoadFinished();
}

void TabFault::Load() {
    Link& link = GetLink();
    m_longForm = true;
    std::optional<size_t> probe = Probe(link, kProbeWait);
    // Old rows could be another controller's: a silent one shows none, and
    // says so, so that an empty list never reads as "no faults".
    if (!probe) {
        m_list->clear();
        m_notice->ShowNothingRead(tr("故障记录未读出"));
        return;
    }
    // The probe yields a length, and this limit alone decides the form; the count below depends on
    // it.
    m_longForm = *probe >= kExtendedRecordsLength;
    m_list->clear();
    m_notice->Clear();

    WaitCursor wait(Ui());
    const int count = FaultRecordCount(m_longForm);
    LoadResult result;
    {
        // The block destroys the progress display and the busy scope before the result and the
        // message box are shown.
        BusyScope busy(link);
        std::unique_ptr<ProgressTask> progress =
            Ui().BeginProgress(tr("正在读取故障记录"), count, true);
        result = ReadItems(
            count, [this](int index) { return ReadRecord(index); },
            [&progress](int done) { return progress->Step(done); });
    }
    m_notice->ShowResult(result, [](int index) { return tr("记录 %1").arg(index); });
    if (result.end == LoadResult::End::Incomplete) {
        // Ended by hand, since the cursor's scope reaches past the message box.
        wait.End();
        Ui().ShowMessage(tr(kCommFailed));
    }
}

// Reads record `index`; a record cut short or spoiled counts as a failed
// try: on a noisy line the second try usually brings it whole.
ItemRead TabFault::ReadRecord(int index) {
    bool heard = false;
    // One copy serves both the request and the decoder, so a reply is decoded in the form it was
    // asked for.
    const bool longForm = m_longForm;
    const std::optional<FaultRecordData> record = ExchangeDecoded(
        GetLink(), RecordRequest(index, longForm), kRecordRead,
        [longForm](const VerifiedReply& reply) { return DecodeFaultRecord(reply, longForm); },
        &heard);
    // A record with code 0 adds no row but still counts as read, as the result below asks only
    // whether decoding succeeded. A record without a floor leaves that cell empty.
    if (record && record->code != 0) {
        m_list->AddRow({QString::number(record->number), QString::number(record->code),
                        record->floor ? QString::number(*record->floor) : QString(),
                        QString::fromLatin1(record->time.c_str())},
                       static_cast<int>(record->code));
    }
    return ItemReadOf(record.has_value(), heard);
}

bool TabFault::eventFilter(QObject* watched, QEvent* event) {
    // The row under the pointer when the button comes up: a click on the
    // blank area below the rows names no record, so it explains nothing.
    if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            if (QTreeWidgetItem* item = m_list->itemAt(mouse->position().toPoint()))
                Explain(item->data(0, Qt::UserRole).toInt());
        }
    }
    // The click is not consumed here; the base class decides whether the list gets it too.
    return CPage::eventFilter(watched, event);
}

QString TabFault::FaultText(int code) const {
    // Looked up with the form of the last load, the one the rows were read in. No id gives an
    // empty text, which Explanation words for the user.
    if (const std::optional<int> id = FaultTextId(code, GetLink().BoardType, m_longForm))
        return ShownText(*id).trimmed();
    return {};
}

QString TabFault::Explanation(int code) const {
    const QString text = FaultText(code);
    // A code this board's table does not reach, or one it leaves blank.
    if (text.isEmpty()) return tr("故障码 %1 无说明").arg(code);
    // The code goes in first: its digits cannot hold a place marker, whereas a fault text might,
    // and the second arg would then fill it.
    return tr("故障码 %1：%2").arg(code).arg(text);
}

void TabFault::Explain(int code) {
    Ui().ShowMessage(Explanation(code), UiServices::Icon::Information);
}

void TabFault::Reset() {
    if (!Ui().Confirm(tr(kResetQuestion))) return;
    Link& link = GetLink();
    const int boardType = link.BoardType;
    // On board type 1 a zero from QueryAccess ends the reset before anything is sent, with no
    // message from this page.
    if (boardType == 1 && QueryAccess(link) == 0) return;
    const Answer answer = ExchangeOnce(link, Request::WithChar('F', 'R', '2'), kResetWait);
    // The answer is tested before it is dereferenced; silence and a wrong echo both count as
    // failure.
    const bool done = answer && FaultResetDone(*answer, boardType);
    Ui().ShowMessage(tr(done ? kResetDone : kResetFailed),
                     done ? UiServices::Icon::Information : UiServices::Icon::Warning);
    TakeFocus();
}

void TabFault::Reload() {
    m_list->clear();
    TakeFocus();
}

}  // namespace zevido
