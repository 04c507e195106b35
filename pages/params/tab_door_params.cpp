#include "pages/params/tab_door_params.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "dialogs/value_dlg.h"
#include "link/exchange.h"
#include "link/link_pause.h"
#include "link/param_client.h"
#include "link/param_commands.h"
#include "pages/params/door_read_reply.h"
#include "pages/params/param_catalogue.h"
#include "pages/params/param_files.h"
#include "pages/params/param_list.h"
#include "pages/params/param_page_tools.h"
#include "ui/look.h"

namespace zevido {

namespace {

constexpr int kDoorParamCount = 127;  // F0-F126
// The door machine needs a moment on its new line speed before the first read.
constexpr int kFirstReadDelayMs = 100;
constexpr ReplyWait kDoorRead{50, 20};
constexpr ReplyWait kDoorWrite{50, 20};
constexpr int kWriteTries = 2;
constexpr int kPauseBeforeSecondWriteMs = 100;
// Each re-read try waits before its request as well as after it: the door
// machine is still busy with the write just acknowledged.
constexpr int kReReadLeadMs = 50;
constexpr ExchangeTiming kDoorReReadTry{50, 20, 1};
constexpr int kReReadTries = 2;
// The door machine takes 'F','R','3' whatever the elevator's board type; it
// is the reset command of board type 0.
constexpr int kDoorResetBoardType = 0;
constexpr ReplyWait kDoorReset{5000, 40, true};

const char kResetFailed[] = QT_TRANSLATE_NOOP("zevido::Tab8", "复位F参数失败");
const char kResetQuestion[] = QT_TRANSLATE_NOOP("zevido::Tab8", "确定要将门机参数复位吗？");
const char kReading[] = QT_TRANSLATE_NOOP("zevido::Tab8", "正在读取门机参数…");

}  // namespace

Tab8::Tab8(const PageContext& context, QWidget* parent) : CPage(context, 7, parent) {
    BuildView();
}

void Tab8::BuildView() {
    m_list = new CParamList(375, this);
    ParamPageHooks hooks;
    hooks.page = QStringLiteral("door");
    hooks.set = [] { return ParamSet::Door; };
    hooks.format = [](int, uint16_t value) { return QString::number(value); };
    hooks.write = [this](int n, uint16_t value) -> std::optional<uint16_t> {
        if (n < 0 || n >= kDoorParamCount) return std::nullopt;
        return WriteDoorValue(static_cast<uint8_t>(n), n, value);
    };
    hooks.readFile = [this]() -> std::optional<std::vector<ParamEntry>> {
        const std::optional<ChosenParamFile> file =
            ChooseParamFile(Ui(), ImportTarget::DoorMachine, tr("对比…"), m_list->RowCount());
        if (!file) return std::nullopt;
        std::vector<ParamEntry> entries;
        // F0 is the door machine's version and function code: never written
        // from a file, so never offered either.
        for (const ParamRecord& r : file->decoded.records)
            if (r.number != 0) entries.push_back({r.number, r.value});
        return entries;
    };
    hooks.idle = [] { return true; };
    hooks.keepsHistory = true;
    m_tools = new ParamPageTools(GetLink(), Ui(), *m_list, this, std::move(hooks));
    // The door machine's list: a narrower value column, no grid lines and
    // no header drag-and-drop.
    m_list->setColumnWidth(1, 50);
    m_list->setShowGrid(false);
    m_list->horizontalHeader()->setSectionsMovable(false);

    m_save = PageButton(this, tr("保存"), "saveButton", 28);
    m_import = PageButton(this, tr("导入"), "importButton", 28);
    m_reset = PageButton(this, tr("复位"), "resetButton", 28);
    m_refresh = PageButton(this, tr("刷新"), "refreshButton", 28);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(DluX(29 - 9), 0, 0, 0);
    buttons->setSpacing(0);
    buttons->addWidget(m_save);
    buttons->addSpacing(DluX(90 - 29 - 28));
    buttons->addWidget(m_import);
    buttons->addSpacing(DluX(168 - 90 - 28));
    buttons->addWidget(m_reset);
    buttons->addSpacing(DluX(235 - 168 - 28));
    buttons->addWidget(m_refresh);
    buttons->addStretch();
    buttons->addWidget(m_tools->CompareButton());
    buttons->addWidget(m_tools->ExportButton());

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(DluX(9), DluY(8), DluX(9), DluY(8));
    page->setSpacing(DluY(9));
    page->addWidget(m_tools->SearchLine());
    page->addWidget(m_list, 1);
    page->addLayout(buttons);

    connect(m_list, &CParamList::RowClicked, this, [this](int) { EditDoorParam(); });
    connect(m_refresh, &QPushButton::clicked, this, &Tab8::Refresh);
    connect(m_reset, &QPushButton::clicked, this, &Tab8::ResetDoorParams);
    connect(m_save, &QPushButton::clicked, this,
            [this] { SaveParams(Ui(), ImportTarget::DoorMachine, *m_list); });
    connect(m_import, &QPushButton::clicked, this, [this] {
        ImportParams(GetLink(), Ui(), ImportTarget::DoorMachine, *m_list, [this] { Refresh(); });
    });
}

void Tab8::OnActivate() {
    if (m_list->RowCount() != 0) return;
    if (ReadAllDoorParams() && m_list->RowCount() > 0) m_tools->OnAllRead();
    m_tools->Refilter();
    emit LoadFinished();
}

bool Tab8::ReadAllDoorParams() {
    Link& link = GetLink();
    BusyScope busy(link);
    WaitCursor wait(Ui());
    std::unique_ptr<ProgressTask> progress =
        Ui().BeginProgress(tr(kReading), kDoorParamCount, true);
    PauseLink(link, kFirstReadDelayMs);
    for (int n = 0; n < kDoorParamCount; ++n) {
        progress->SetLabel(tr("读取门机参数：F%1 / F%2").arg(n).arg(kDoorParamCount - 1));
        if (progress->Cancelled()) return false;
        const size_t read =
            WriteAndRead(link, ParameterReadRequest(static_cast<uint8_t>(n)), kDoorRead);
        const DoorReadReply reply = ClassifyDoorRead(link.RxFrame, read);
        if (reply.kind == DoorReadReply::Kind::NoReply) break;
        if (reply.kind == DoorReadReply::Kind::Row) {
            m_list->AddRow(reply.number, n, QString::number(reply.value),
                           TextId(ParamSet::Door, n));
            m_list->SetRawValue(m_list->RowCount() - 1, reply.value);
        }
        progress->SetValue(n + 1);
    }
    return true;
}

void Tab8::EditDoorParam() {
    if (m_list->RowCount() == 0) return;
    const int row = m_list->SelectedRow();
    if (row < 0) return;
    const int key = m_list->RowKey(row);
    if (key < 0 || key >= kDoorParamCount) return;
    const auto n = static_cast<uint8_t>(key);

    CValueDlg dialog(Ui(), this);
    dialog.SetValueText(m_list->ValueText(row));
    dialog.SetDescription(m_list->Description(row));
    if (Ui().RunDialog(dialog) != QDialog::Accepted) return;
    const std::optional<uint16_t> before = m_list->RawValue(row);
    const std::optional<uint16_t> after = WriteDoorValue(n, key, dialog.Value());
    if (before && after == dialog.Value()) m_tools->OnConfirmed(n, *before, *after);
}

std::optional<uint16_t> Tab8::WriteDoorValue(uint8_t n, int key, uint16_t value) {
    Link& link = GetLink();
    BusyScope busy(link);
    for (int attempt = 0; attempt < kWriteTries; ++attempt) {
        const bool replied = WriteParameter(link, n, value, kDoorWrite);
        if (replied && WriteAcknowledged(link.RxFrame)) break;
        // Not reported: the re-read shows what the door machine holds.
        if (attempt + 1 < kWriteTries) PauseLink(link, kPauseBeforeSecondWriteMs);
    }
    for (int attempt = 0; attempt < kReReadTries; ++attempt) {
        PauseLink(link, kReReadLeadMs);
        auto read = ReadParameter(link, n, kDoorReReadTry, ReadCheck::Checked);
        if (!read) continue;
        const int target = m_list->FindRowByParam(key);
        if (target >= 0) {
            m_list->SetValueText(target, QString::number(read->value));
            m_list->SetRawValue(target, read->value);
        }
        return read->value;
    }
    return std::nullopt;
}

void Tab8::Refresh() {
    m_list->Clear();
    TakeFocus();
}

void Tab8::ResetDoorParams() {
    if (!Ui().Confirm(tr(kResetQuestion), UiServices::Buttons::OkCancel)) return;
    Link& link = GetLink();
    {
        BusyScope busy(link);
        WaitCursor wait(Ui());
        const bool done = ResetParameters(link, kDoorResetBoardType, kDoorReset);
        wait.End();
        if (!done) Ui().ShowMessage(tr(kResetFailed));
    }
    // Whatever the outcome, the list shows what the door machine holds now.
    Refresh();
}

}  // namespace zevido
