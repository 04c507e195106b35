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
#include "pages/monitor/echo_reply.h"
#include "ui/look.h"

namespace zevido {

namespace {

constexpr int kClockPeriodMs = 1000;
constexpr int kWriteSettleMs = 500;
constexpr ReplyWait kClockRead{50, 30};
constexpr ReplyWait kTelephoneWrite{kWriteSettleMs, 30};
constexpr int kReadTries = 2;
const char kNameFailed[] = QT_TRANSLATE_NOOP("zevido::TabGeneral", "程序版本读取错误,请刷新!");
const char kIdFailed[] = QT_TRANSLATE_NOOP("zevido::TabGeneral", "电梯ID读取错误,请刷新!");
const char kRunCountFailed[] = QT_TRANSLATE_NOOP("zevido::TabGeneral", "运行次数读取错误,请刷新!");
const char kTelephoneDone[] = QT_TRANSLATE_NOOP("zevido::TabGeneral", "电话号码修改成功");
const char kTelephoneFailed[] = QT_TRANSLATE_NOOP("zevido::TabGeneral", "电话号码修改失败");
const char kRunCountQuestion[] =
    QT_TRANSLATE_NOOP("zevido::TabGeneral", "运行次数将复位为0。确定复位吗?");

QString FromWire(const std::string& bytes) {
    QStringDecoder decoder("GBK");
    return decoder.decode(QByteArray::fromStdString(bytes));
}

std::string ToWire(const QString& text) {
    QStringEncoder encoder("GBK");
    return QByteArray(encoder.encode(text)).toStdString();
}

// The wait after a write that reads no reply. The window keeps painting,
// but no input reaches it, so no second command starts underneath; what
// the controller answers is delivered and ignored.
void SettleWithoutInput(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// One read of the sequence: its request, its wait, its acceptance and the
// message when both tries fail.
struct ItemRead {
    Request request;
    size_t count;
    bool checked;  // checksum and echo; otherwise any character
    const char* failure;
};

bool ReadItem(Link& link, const ItemRead& item) {
    if (item.checked) return Exchange(link, item.request, {50, item.count, kReadTries});
    for (int attempt = 0; attempt < kReadTries; ++attempt) {
        if (WriteAndRead(link, item.request, {50, item.count}) > 0) return true;
    }
    return false;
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
    connect(m_id, &QLineEdit::textEdited, this, [this] { OnEdited(kId, kElevatorIdLimit); });
    connect(m_telephone, &QLineEdit::textEdited, this,
            [this] { OnEdited(kTelephone, kTelephoneLimit); });

    // The template's rows: label, field, button, about 35 units apart.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(DluX(9));
    grid->setVerticalSpacing(DluY(22));
    const char* const labels[] = {QT_TRANSLATE_NOOP("zevido::TabGeneral", "程序名称:"),
                                  QT_TRANSLATE_NOOP("zevido::TabGeneral", "电梯ID:"),
                                  QT_TRANSLATE_NOOP("zevido::TabGeneral", "电话号码:"),
                                  QT_TRANSLATE_NOOP("zevido::TabGeneral", "运行次数:")};
    QLineEdit* const edits[] = {m_name, m_id, m_telephone, m_runCount};
    QPushButton* const buttons[] = {nullptr, setId, setTelephone, resetCount};
    for (int row = 0; row < 4; ++row) {
        grid->addWidget(new QLabel(tr(labels[row]), this), row, 0);
        grid->addWidget(edits[row], row, 1, 1, row == 0 ? 2 : 1, Qt::AlignLeft);
        if (buttons[row]) grid->addWidget(buttons[row], row, 2);
    }
    grid->addWidget(m_clock, 4, 0, 1, 2);
    grid->addWidget(setClock, 4, 2);
    grid->setColumnStretch(3, 1);
    auto* foot = new QHBoxLayout;
    foot->addStretch();
    foot->addWidget(refresh);
    foot->addSpacing(DluX(42));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(DluX(50), DluY(46), 0, DluY(24));
    page->addLayout(grid);
    page->addStretch();
    page->addLayout(foot);
}

void TabGeneral::OnActivate() {
    StopTimer1();
    if (ReadSequence()) StartTimer1(kClockPeriodMs);
    emit LoadFinished();
}

bool TabGeneral::ReadSequence() {
    Link& link = GetLink();
    const int boardType = link.BoardType;
    if (boardType < 0 || boardType > 3) return true;
    std::vector<ItemRead> items;
    items.push_back({Request::Plain('A', 'B'), 25, true, kNameFailed});
    if (boardType == 1) {
        items.push_back({Request::Plain('A', '7'), 30, true, kRunCountFailed});
    } else {
        items.push_back({Request::Plain('A', '2'), 19, false, kIdFailed});
        items.push_back({Request::Plain('A', '7'), 30, false, kIdFailed});
        items.push_back({Request::Plain('A', 'A'), 17, true, kRunCountFailed});
    }

    WaitCursor wait(Ui());
    const char* failure = nullptr;
    {
        BusyScope busy(link);
        std::unique_ptr<ProgressTask> progress =
            Ui().BeginProgress(tr("正在读取一般参数"), static_cast<int>(items.size()) + 1, true);
        for (size_t i = 0; i < items.size() && !failure; ++i) {
            if (!ReadItem(link, items[i])) {
                failure = items[i].failure;
                break;
            }
            OnReplyReady();
            progress->SetValue(static_cast<int>(i) + 1);
            if (progress->Cancelled()) return false;
        }
        if (!failure) {
            WriteAndRead(link, Request::Plain('A', '9'), kClockRead);
            OnReplyReady();
        }
    }
    if (failure) {
        wait.End();
        Ui().ShowMessage(tr(failure));
        return false;
    }
    return true;
}

void TabGeneral::OnTimer1() {
    if (!IsCurrentPage()) return;
    PostRequest(GetLink(), Request::Plain('A', '9'));
}

void TabGeneral::OnReplyReady() {
    Link& link = GetLink();
    if (std::optional<GeneralUpdate> update =
            DecodeGeneralReply(link.RxFrame.Buffer(), link.BoardType)) {
        Apply(*update);
    }
    TransferFields();
}

void TabGeneral::Apply(const GeneralUpdate& update) {
    switch (update.field) {
        case GeneralField::ProgramName:
            m_fields[kName] = FromWire(update.text);
            break;
        case GeneralField::ElevatorId:
            m_fields[kId] = FromWire(update.text);
            break;
        case GeneralField::Telephone:
            m_fields[kTelephone] = FromWire(update.text);
            break;
        case GeneralField::RunCount:
            m_fields[kRunCount] = QString::fromStdString(update.text);
            break;
        case GeneralField::Clock:
            m_fields[kClock] = QString::fromStdString(update.text);
            break;
    }
}

void TabGeneral::TransferFields() {
    const auto put = [](QLineEdit* edit, const QString& text) {
        if (edit->text() != text) edit->setText(text);
    };
    put(m_name, m_fields[kName]);
    if (!m_edited[kId]) put(m_id, m_fields[kId]);
    if (!m_edited[kTelephone]) put(m_telephone, m_fields[kTelephone]);
    put(m_runCount, m_fields[kRunCount]);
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
    while (!text.isEmpty() && ToWire(text).size() > byteLimit) {
        const int at = cursor > 0 ? cursor - 1 : text.size() - 1;
        text.remove(at, 1);
        if (cursor > 0) --cursor;
    }
    edit->setText(text);
    edit->setCursorPosition(cursor);
}

void TabGeneral::SetId() {
    Link& link = GetLink();
    StopTimer1();
    const std::string data = IdSetText(ToWire(m_id->text()));
    PostRequest(link, Request::WithText('F', '1', data));
    SettleWithoutInput(kWriteSettleMs);
    m_edited[kId] = false;
    TakeFocus();
}

void TabGeneral::SetTelephone() {
    Link& link = GetLink();
    StopTimer1();
    const std::string data = TelephoneSetText(ToWire(m_telephone->text()));
    const size_t read = WriteAndRead(link, Request::WithText('F', '2', data), kTelephoneWrite);
    const bool taken = read > 0 && TelephoneTaken(link.RxFrame.Buffer());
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
    Link& link = GetLink();
    StopTimer1();
    WriteAndRead(link, Request::Plain('A', '9'), kClockRead);
    if (std::optional<ClockFields> now = ParseClockReply(link.RxFrame.Buffer())) {
        CClockDlg dialog(Ui(), this);
        dialog.SetFields(*now);
        if (Ui().RunDialog(dialog) == QDialog::Accepted) {
            WriteAndRead(link, Request::WithText('F', '9', ClockSetText(dialog.Fields())),
                         kClockRead);
        }
    }
    TakeFocus();
}

void TabGeneral::Refresh() {
    // "刷新" shows what the controller holds, unsent edits included.
    m_edited[kId] = m_edited[kTelephone] = false;
    TakeFocus();
}

}  // namespace zevido
