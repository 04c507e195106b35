/*
 * Keeps one cached text per general field in m_fields and moves it between the controller and the
 * widgets. Replies of the read sequence and of the one-second clock polls both go through
 * DecodeGeneralReply or its equivalent read into Apply, and TransferFields then copies the cache
 * to the widgets, passing over fields with unsent edits. The flags m_known and m_edited decide
 * together whether a field may be written back. A command stops timer 1 before it sends its write,
 * so that no clock poll mixes with it, and ends in TakeFocus for the read that follows.
 */
#include "pages/monitor/tab_general_info.h"

#include <QEventLoop>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <optional>

#include "dialogs/clock_dlg.h"
#include "link/exchange.h"
#include "link/general_read.h"
#include "core/monitor/echo_reply.h"
#include "ui/load_notice.h"
#include "ui/look.h"

namespace zevido {

namespace {

constexpr int kClockPeriodMs = 1000;
// Serves both kinds of write: as the blind wait after a posted one and as the reply wait of the
// telephone exchange.
constexpr int kWriteSettleMs = 500;
constexpr ReplyWait kClockRead{50};
constexpr ReplyWait kTelephoneWrite{kWriteSettleMs};
const char kNameFailed[] = QT_TRANSLATE_NOOP("zevido::TabGeneral", "程序版本读取错误,请刷新!");
const char kIdFailed[] = QT_TRANSLATE_NOOP("zevido::TabGeneral", "电梯ID读取错误,请刷新!");
const char kRunCountFailed[] = QT_TRANSLATE_NOOP("zevido::TabGeneral", "运行次数读取错误,请刷新!");
const char kTelephoneDone[] = QT_TRANSLATE_NOOP("zevido::TabGeneral", "电话号码修改成功");
const char kTelephoneFailed[] = QT_TRANSLATE_NOOP("zevido::TabGeneral", "电话号码修改失败");
const char kRunCountQuestion[] =
    QT_TRANSLATE_NOOP("zevido::TabGeneral", "运行次数将复位为0。确定复位吗?");

// The decoder keeps state between calls, so each text gets a new one and half a character at the
// end of one reply cannot spoil the next.
QString FromWire(const std::string& bytes) {
    QStringDecoder decoder("GBK");
    return decoder.decode(QByteArray::fromStdString(bytes));
}

// The size of the result is what the field limits count: "A1电" is three characters but four bytes,
// since GBK stores the Chinese character in two.
std::string ToWire(const QString& text) {
    QStringEncoder encoder("GBK");
    return QByteArray(encoder.encode(text)).toStdString();
}

// The wait after a write that reads no reply. The window keeps painting,
// but no input reaches it, so no second command starts underneath; what
// the controller answers is delivered and ignored.
void SettleWithoutInput(int ms) {
    QEventLoop loop;
    // Armed before exec, because quit has no effect on a loop that is not yet running. Timers go
    // on firing inside the loop, which is why callers stop timer 1 first.
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// The labels of the fields kName to kRunCount.
const char* const kFieldLabels[] = {QT_TRANSLATE_NOOP("zevido::TabGeneral", "程序名称:"),
                                    QT_TRANSLATE_NOOP("zevido::TabGeneral", "电梯ID:"),
                                    QT_TRANSLATE_NOOP("zevido::TabGeneral", "电话号码:"),
                                    QT_TRANSLATE_NOOP("zevido::TabGeneral", "运行次数:")};

// The message when both tries of a field's read fail.
const char* FailureText(GeneralField field) {
    switch (field) {
        case GeneralField::ProgramName:
            return kNameFailed;
        case GeneralField::RunCount:
            return kRunCountFailed;
        default:
            return kIdFailed;
    }
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, int widthDlu, bool enabled) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setFixedSize(DluX(widthDlu), DluY(14));
    edit->setEnabled(enabled);
    return edit;
}

}  // namespace

TabGeneral::TabGeneral(const PageContext& context, QWidget* parent) : CPage(context, 1, parent) {
    BuildView();
}

void TabGeneral::BuildView() {
    m_name = MakeEdit(this, "programName", 132, false);
    m_id = MakeEdit(this, "elevatorId", 95, true);
    m_telephone = MakeEdit(this, "telephone", 95, true);
    m_runCount = MakeEdit(this, "runCount", 95, false);
    m_clock = new QLabel(tr("时间"), this);
    m_clock->setObjectName(QStringLiteral("clockText"));
    m_clock->setMinimumSize(DluX(111), DluY(11));
    auto* setId = PageButton(this, tr("设置"), "setIdButton", 35, 14);
    auto* setTelephone = PageButton(this, tr("设置"), "setTelephoneButton", 35, 14);
    auto* resetCount = PageButton(this, tr("复位"), "resetRunCountButton", 35, 14);
    auto* setClock = PageButton(this, tr("设置时钟"), "setClockButton", 50, 14);
    auto* refresh = PageButton(this, tr("刷新"), "refreshButton", 38, 17);
    connect(setId, &QPushButton::clicked, this, &TabGeneral::SetId);
    connect(setTelephone, &QPushButton::clicked, this, &TabGeneral::SetTelephone);
    connect(resetCount, &QPushButton::clicked, this, &TabGeneral::ResetRunCount);
    connect(setClock, &QPushButton::clicked, this, &TabGeneral::SetClock);
    connect(refresh, &QPushButton::clicked, this, &TabGeneral::Refresh);
    // textEdited reports only the user's typing, not setText. With textChanged, each value
    // TransferFields puts in would mark the field as edited and block later reads.
    connect(m_id, &QLineEdit::textEdited, this, [this] { OnEdited(kId, kElevatorIdLimit); });
    connect(m_telephone, &QLineEdit::textEdited, this,
            [this] { OnEdited(kTelephone, kTelephoneLimit); });

    // The template's rows: label, field, button, about 35 units apart.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(DluX(9));
    grid->setVerticalSpacing(DluY(22));
    // Both arrays run in the order of kFieldLabels. The program name has no button, so its edit
    // spans the button column too.
    QLineEdit* const edits[] = {m_name, m_id, m_telephone, m_runCount};
    QPushButton* const buttons[] = {nullptr, setId, setTelephone, resetCount};
    for (int row = 0; row < 4; ++row) {
        grid->addWidget(new QLabel(tr(kFieldLabels[row]), this), row, 0);
        grid->addWidget(edits[row], row, 1, 1, row == 0 ? 2 : 1, Qt::AlignLeft);
        if (buttons[row]) grid->addWidget(buttons[row], row, 2);
    }
    grid->addWidget(m_clock, 4, 0, 1, 2);
    m_notice = new CLoadNotice(this);
    grid->addWidget(setClock, 4, 2);
    grid->setColumnStretch(3, 1);
    auto* foot = new QHBoxLayout;
    foot->addStretch();
    foot->addWidget(refresh);
    foot->addSpacing(DluX(42));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(DluX(50), DluY(46), 0, DluY(24));
    page->addLayout(grid);
    page->addWidget(m_notice);
    page->addStretch();
    page->addLayout(foot);
}

// Timer 1 stays off during the sequence, so its polls cannot mix with the reads. LoadFinished is
// emitted after a failed or stopped read as well.
void TabGeneral::OnActivate() {
    StopTimer1();
    if (ReadSequence()) StartTimer1(kClockPeriodMs);
    emit LoadFinished();
}

// Returns whether the clock polls may start: true after a complete read and also for a board type
// outside 0 to 3, where nothing is read; false when the user stopped it or a field is missing.
bool TabGeneral::ReadSequence() {
    Link& link = GetLink();
    const int boardType = link.BoardType;
    if (boardType < 0 || boardType > 3) return true;
    const std::vector<GeneralRead> items = GeneralReads(boardType);

    WaitCursor wait(Ui());
    LoadResult result;
    {
        // The inner block ends the progress display and then the busy state before any message is
        // shown.
        BusyScope busy(link);
        std::unique_ptr<ProgressTask> progress =
            Ui().BeginProgress(tr("正在读取一般参数"), static_cast<int>(items.size()) + 1, true);
        result = ReadGeneralInformation(
            link, items, [this](const GeneralUpdate& update) { Apply(update); },
            [&progress](int done) { return progress->Step(done); });
        if (result.end == LoadResult::End::Stopped) return false;
        // The clock's outcome does not enter result, so a silent clock neither fails the sequence
        // nor appears in the notice; the timer asks for it again.
        if (const Answer clock = ExchangeOnce(link, Request::Plain('A', '9'), kClockRead)) {
            if (auto update = DecodeGeneralReply(*clock, boardType)) Apply(*update);
        }
    }
    // A field the controller did not give shows nothing rather than an older
    // value that 设置 would write back.
    for (int i : result.missing) Forget(items[static_cast<size_t>(i)].field);
    // Must follow the Forget calls, so that emptied fields reach the widgets too.
    TransferFields();
    m_notice->ShowResult(result, [&](int i) {
        return FieldName(items[static_cast<size_t>(i)].field);
    });
    if (result.Complete()) return true;
    wait.End();
    // The indices in missing refer to items. The message speaks for the first missing field only,
    // while the notice was given the whole result.
    Ui().ShowMessage(tr(FailureText(items[static_cast<size_t>(result.missing.front())].field)));
    return false;
}

void TabGeneral::OnTimer1() {
    if (!IsCurrentPage()) return;
    // Posted without waiting; the reply arrives later in OnReplyReady.
    PostRequest(GetLink(), Request::Plain('A', '9'));
}

void TabGeneral::OnReplyReady(const VerifiedReply& reply) {
    if (std::optional<GeneralUpdate> update = DecodeGeneralReply(reply, GetLink().BoardType)) {
        Apply(*update);
    }
    TransferFields();
}

TabGeneral::Field TabGeneral::FieldOf(GeneralField field) {
    // There is no default case, so a compiler that checks enum switches can point out a new field
    // that has no slot here.
    switch (field) {
        case GeneralField::ProgramName:
            return kName;
        case GeneralField::ElevatorId:
            return kId;
        case GeneralField::Telephone:
            return kTelephone;
        case GeneralField::RunCount:
            return kRunCount;
        case GeneralField::Clock:
            break;
    }
    return kClock;
}

QString TabGeneral::FieldName(GeneralField field) {
    const Field shown = FieldOf(field);
    // The clock needs its own case because kFieldLabels ends at kRunCount. The others lose their
    // colon: "电梯ID:" becomes "电梯ID".
    if (shown == kClock) return tr("时间");
    return tr(kFieldLabels[shown]).remove(QLatin1Char(':'));
}

// Only the three named fields are GBK text on the wire. This changes the cache alone; callers run
// TransferFields to show it.
void TabGeneral::Apply(const GeneralUpdate& update) {
    const bool wire = update.field == GeneralField::ProgramName ||
                      update.field == GeneralField::ElevatorId ||
                      update.field == GeneralField::Telephone;
    m_fields[FieldOf(update.field)] =
        wire ? FromWire(update.text) : QString::fromStdString(update.text);
    m_known[FieldOf(update.field)] = true;
}

// The edited flag is left as it is, so text the user has typed survives a failed read and can
// still be sent.
void TabGeneral::Forget(GeneralField field) {
    m_fields[FieldOf(field)].clear();
    m_known[FieldOf(field)] = false;
}

bool TabGeneral::Writable(Field field, const char* failure) {
    if (m_known[field] || m_edited[field]) return true;
    Ui().ShowMessage(tr(failure), UiServices::Icon::Warning);
    return false;
}

void TabGeneral::TransferFields() {
    const auto put = [](QLineEdit* edit, const QString& text) {
        // setText moves the cursor and drops the selection even for equal text, so the one-second
        // refresh writes only what differs.
        if (edit->text() != text) edit->setText(text);
    };
    put(m_name, m_fields[kName]);
    if (!m_edited[kId]) put(m_id, m_fields[kId]);
    if (!m_edited[kTelephone]) put(m_telephone, m_fields[kTelephone]);
    put(m_runCount, m_fields[kRunCount]);
    // An empty clock value leaves the label as it is, at first the word "时间".
    if (!m_fields[kClock].isEmpty() && m_clock->text() != m_fields[kClock]) {
        m_clock->setText(m_fields[kClock]);
    }
}

// The limits count GBK bytes: a character that would not fit is refused
// whole, wherever it was typed.
void TabGeneral::OnEdited(Field field, size_t byteLimit) {
    QLineEdit* edit = field == kId ? m_id : m_telephone;
    m_edited[field] = true;
    QString text = edit->text();
    if (ToWire(text).size() <= byteLimit) return;
    int cursor = edit->cursorPosition();
    // Removes characters before the cursor, or from the end once the cursor is at 0. With a limit
    // of 8, typing 电 after seven digits gives 9 bytes; that character goes and the seven digits
    // stay.
    while (!text.isEmpty() && ToWire(text).size() > byteLimit) {
        const int at = cursor > 0 ? cursor - 1 : text.size() - 1;
        text.remove(at, 1);
        if (cursor > 0) --cursor;
    }
    edit->setText(text);
    // setText has put the cursor at the end, so it goes back to where the removal left it.
    edit->setCursorPosition(cursor);
}

void TabGeneral::SetId() {
    if (!Writable(kId, kIdFailed)) return;
    Link& link = GetLink();
    StopTimer1();
    const std::string data = IdSetText(ToWire(m_id->text()));
    PostRequest(link, Request::WithText('F', '1', data));
    SettleWithoutInput(kWriteSettleMs);
    // Cleared only after the wait: a reply delivered meanwhile runs TransferFields, which would
    // otherwise replace the typed ID with the older one.
    m_edited[kId] = false;
    TakeFocus();
}

void TabGeneral::SetTelephone() {
    if (!Writable(kTelephone, kIdFailed)) return;
    Link& link = GetLink();
    StopTimer1();
    const std::string data = TelephoneSetText(ToWire(m_telephone->text()));
    const Answer answer = ExchangeOnce(link, Request::WithText('F', '2', data), kTelephoneWrite);
    // No answer counts as a failure. In either case the edited flag is cleared below, so the next
    // successful read replaces the typed number with the controller's.
    const bool taken = answer && TelephoneTaken(*answer);
    Ui().ShowMessage(tr(taken ? kTelephoneDone : kTelephoneFailed),
                     taken ? UiServices::Icon::Information : UiServices::Icon::Warning);
    m_edited[kTelephone] = false;
    TakeFocus();
}

void TabGeneral::ResetRunCount() {
    if (!Ui().Confirm(tr(kRunCountQuestion))) return;
    Link& link = GetLink();
    // The access query holds the line busy, so the clock ticks pause meanwhile.
    if (link.BoardType == 1 && QueryAccess(link) == 0) return;
    StopTimer1();
    PostRequest(link, Request::WithChar('F', 'R', '1'));
    SettleWithoutInput(kWriteSettleMs);
    TakeFocus();
}

void TabGeneral::SetClock() {
    // The dialog starts from the controller's own time, so without a decoded clock reply it does
    // not open. Timer 1 stays stopped while the dialog is open, and the answer to the write is not
    // evaluated.
    Link& link = GetLink();
    StopTimer1();
    const std::optional<ClockFields> now = ExchangeDecoded(
        link, Request::Plain('A', '9'), {kClockRead.settleMs, 1}, ParseClockReply);
    if (now) {
        CClockDlg dialog(Ui(), this);
        dialog.SetFields(*now);
        if (Ui().RunDialog(dialog) == QDialog::Accepted) {
            ExchangeOnce(link, Request::WithText('F', '9', ClockSetText(dialog.Fields())),
                         kClockRead);
        }
    } else {
        Ui().ShowMessage(tr("控制器时钟未读出，请刷新!"), UiServices::Icon::Warning);
    }
    TakeFocus();
}

void TabGeneral::OnControllerChanged() {
    // With both flags false, Writable refuses to send the former controller's values to the new
    // one. The widgets themselves follow at the next TransferFields.
    m_edited.fill(false);
    m_known.fill(false);
    for (QString& field : m_fields) field.clear();
}

void TabGeneral::Refresh() {
    // "刷新" shows what the controller holds, unsent edits included.
    m_edited[kId] = m_edited[kTelephone] = false;
    // Comes after the flags are cleared, because TransferFields skips fields still marked as
    // edited.
    TakeFocus();
}

}  // namespace zevido
