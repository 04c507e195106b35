/*
 * Builds the door machine's parameter page with its list, buttons and connections. OnActivate
 * reads the whole set into an empty list, and ReadAllDoorParams keeps the outcome in m_lastRead
 * for saving and for the page tools. A row click takes a value from a dialog, writes it and
 * reports the change to the tools only when the value read back agrees. Refresh and a change of
 * controller empty the list, and a confirmed reset ends in a refresh.
 */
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
#include "core/wire/param_commands.h"
#include "link/param_service.h"
#include "core/params/param_catalogue.h"
#include "pages/params/param_files.h"
#include "pages/params/param_list.h"
#include "pages/params/param_page_tools.h"
#include "ui/load_notice.h"
#include "ui/look.h"

namespace zevido {

namespace {

// Total for the progress box and exclusive upper bound for row keys, so the highest key accepted
// for editing is 126.
constexpr int kDoorParamCount = 127;  // F0-F126
const char kResetFailed[] = QT_TRANSLATE_NOOP("zevido::Tab8", "复位F参数失败");
const char kResetQuestion[] = QT_TRANSLATE_NOOP("zevido::Tab8", "确定要将门机参数复位吗？");
const char kReading[] = QT_TRANSLATE_NOOP("zevido::Tab8", "正在读取门机参数…");

}  // namespace

Tab8::Tab8(const PageContext& context, QWidget* parent) : CPage(context, 7, parent) {
    BuildView();
}

void Tab8::BuildView() {
    m_list = new CParamList(375, this);
    m_notice = new CLoadNotice(this);
    ParamPageHooks hooks;
    hooks.page = QStringLiteral("door");
    hooks.set = [] { return ParamSet::Door; };
    hooks.format = [](int, uint16_t value) { return QString::number(value); };
    hooks.hasFiles = true;
    hooks.idle = [] { return true; };
    hooks.lastRead = [this] { return m_lastRead; };
    hooks.keepsHistory = true;
    m_tools = new ParamPageTools(GetLink(), Ui(), *m_list, this, std::move(hooks));
    // The door machine's list: no grid lines and no header drag-and-drop.
    m_list->setShowGrid(false);
    m_list->horizontalHeader()->setSectionsMovable(false);

    m_save = PageButton(this, tr("保存"), "saveButton", 28);
    m_import = PageButton(this, tr("导入"), "importButton", 28);
    m_reset = PageButton(this, tr("复位"), "resetButton", 28);
    m_refresh = PageButton(this, tr("刷新"), "refreshButton", 28);

    auto* buttons = new QHBoxLayout;
    // The buttons start at 29, 90, 168 and 235 and are 28 wide; the page margin already supplies 9
    // of the first 29, and the gaps between them come to 33, 50 and 39.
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
    page->addWidget(m_notice);
    page->addLayout(buttons);

    connect(m_list, &CParamList::RowClicked, this, [this](int) { EditDoorParam(); });
    connect(m_refresh, &QPushButton::clicked, this, &Tab8::Refresh);
    connect(m_reset, &QPushButton::clicked, this, &Tab8::ResetDoorParams);
    connect(m_save, &QPushButton::clicked, this,
            [this] { SaveParams(Ui(), WriteTarget::DoorMachine, *m_list, m_lastRead); });
    connect(m_import, &QPushButton::clicked, m_tools, &ParamPageTools::Import);
}

void Tab8::OnActivate() {
    if (m_list->RowCount() != 0) {
        m_tools->Refilter();
        return;
    }
    // A partial read still shows its rows, but OnAllRead runs only after a complete one that gave
    // at least one row.
    if (ReadAllDoorParams() && m_list->RowCount() > 0) m_tools->OnAllRead();
    m_tools->Refilter();
    emit LoadFinished();
}

bool Tab8::ReadAllDoorParams() {
    Link& link = GetLink();
    BusyScope busy(link);
    WaitCursor wait(Ui());
    m_notice->Clear();
    std::unique_ptr<ProgressTask> progress =
        Ui().BeginProgress(tr(kReading), kDoorParamCount, true);
    const ParamReading reading = ReadParamSet(link, ParamSet::Door, [&](int done) {
        // A step count of 127 leaves no parameter to name; without the test the label would read
        // F127 / F126.
        if (done < kDoorParamCount) {
            progress->SetLabel(tr("读取门机参数：F%1 / F%2").arg(done).arg(kDoorParamCount - 1));
        }
        return progress->Step(done);
    });
    progress.reset();
    std::vector<ParamListRow> rows;
    for (const ParamReading::Read& read : reading.values)
        rows.push_back({static_cast<int>(read.value.number), read.item});
    m_list->Show(link.Params.Of(ParamSet::Door), std::move(rows));
    m_lastRead = reading.result;
    m_notice->ShowResult(reading.result, ParamLabel);
    return reading.result.Complete();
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
    // Taken before the write, because the list shows the link's table and could afterwards give
    // the new value.
    const std::optional<uint16_t> before = m_list->RawValue(row);
    const std::optional<uint16_t> after = WriteDoorValue(n, dialog.Value());
    // Asked for 50 and read back as 50, the change is reported; read back as 48, or not at all, it
    // is not, since an empty result never equals a value.
    if (before && after == dialog.Value()) m_tools->OnConfirmed(n, *before, *after);
}

// Returns what was read back after the write, which can differ from the value sent; no read-back
// gives nullopt.
std::optional<uint16_t> Tab8::WriteDoorValue(uint8_t n, uint16_t value) {
    const WriteOutcome outcome =
        WriteConfirmed(GetLink(), ParamSet::Door, n, ParamWrite{value, {}});
    if (!outcome.readBack) return std::nullopt;
    return outcome.readBack->value;
}

void Tab8::OnControllerChanged() {
    m_list->Clear();
    m_notice->Clear();
    m_lastRead = LoadResult{};
    m_tools->Forget();
}

void Tab8::Refresh() {
    // OnActivate reads nothing while rows remain, so the list has to be empty before the page
    // takes focus.
    m_list->Clear();
    TakeFocus();
}

void Tab8::ResetDoorParams() {
    if (!Ui().Confirm(tr(kResetQuestion), UiServices::Buttons::OkCancel)) return;
    Link& link = GetLink();
    {
        // This block ends before Refresh, so the busy state and wait cursor of the reset are gone
        // when the new read sets up its own.
        BusyScope busy(link);
        WaitCursor wait(Ui());
        const bool done = ResetParamSet(link, ParamSet::Door);
        wait.End();
        if (!done) Ui().ShowMessage(tr(kResetFailed));
    }
    // Whatever the outcome, the list shows what the door machine holds now.
    Refresh();
}

}  // namespace zevido
