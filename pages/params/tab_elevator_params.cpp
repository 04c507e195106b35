/*
 * Shows the elevator controller's F parameters as a list and runs the operations on it: read,
 * edit, reset, file save and import, and the IC card dialog. Each button or row handler returns at
 * once while m_running is set, so a second operation cannot start inside the first. A read detects
 * the parameter set before anything else, then fills the list, the notice and m_lastRead together.
 * Saving and the page tools work from what that last read left behind.
 */
#include "pages/params/tab_elevator_params.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "dialogs/ic_dlg.h"
#include "link/exchange.h"
#include "link/param_client.h"
#include "core/wire/param_commands.h"
#include "link/param_service.h"
#include "pages/params/param_editing.h"
#include "pages/params/param_files.h"
#include "pages/params/running_scope.h"
#include "ui/load_notice.h"
#include "ui/look.h"

namespace zevido {

namespace {
const char kCommFailed[] = QT_TRANSLATE_NOOP("zevido::TabElevParam", "通讯失败，请刷新!");
const char kResetFailed[] = QT_TRANSLATE_NOOP("zevido::TabElevParam", "复位F参数失败");

}  // namespace

TabElevParam::TabElevParam(const PageContext& context, QWidget* parent)
    : CPage(context, 5, parent),
      m_list(new CParamList(365, this)),
      m_notice(new CLoadNotice(this)),
      m_card(PageButton(this, tr("IC卡授权"), "icCard", 44)),
      m_save(PageButton(this, tr("保存"), "save", 28)),
      m_import(PageButton(this, tr("导入"), "import", 28)),
      m_reset(PageButton(this, tr("复位"), "reset", 28)),
      m_refresh(PageButton(this, tr("刷新"), "refresh", 28)) {
    setFont(DialogFont());
    // The hooks are callbacks, not values, so the tools ask for the set, the idle state and the
    // last result at the moment they need them; the set can change with each read.
    ParamPageHooks hooks;
    hooks.page = QStringLiteral("elevator");
    hooks.set = [this] { return CurrentSet(); };
    hooks.format = [this](int n, uint16_t value) {
        return QString::fromStdString(
            FormatValue(CurrentSet(), n, ValueText(value).c_str()));
    };
    hooks.hasFiles = true;
    hooks.idle = [this] { return !m_running; };
    hooks.lastRead = [this] { return m_lastRead; };
    hooks.readsIdentity = true;
    hooks.keepsHistory = true;
    m_tools = new ParamPageTools(GetLink(), Ui(), *m_list, this, std::move(hooks));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_card);
    buttons->addStretch();
    buttons->addWidget(m_tools->HistoryButton());
    buttons->addWidget(m_tools->CompareButton());
    buttons->addWidget(m_tools->ExportButton());
    buttons->addWidget(m_save);
    buttons->addWidget(m_import);
    buttons->addWidget(m_reset);
    buttons->addWidget(m_refresh);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tools->SearchLine());
    layout->addWidget(m_list);
    layout->addWidget(m_notice);
    layout->addLayout(buttons);

    connect(m_list, &CParamList::RowClicked, this, &TabElevParam::OnRowClicked);
    // The signal comes after a cancelled or failed read too, so the search filter is applied again
    // to a partial list.
    connect(this, &CPage::LoadFinished, m_tools, &ParamPageTools::Refilter);
    connect(m_refresh, &QPushButton::clicked, this, &TabElevParam::Refresh);
    connect(m_reset, &QPushButton::clicked, this, &TabElevParam::ResetParams);
    connect(m_card, &QPushButton::clicked, this, &TabElevParam::OpenCardDialog);
    connect(m_save, &QPushButton::clicked, this, &TabElevParam::SaveToFile);
    connect(m_import, &QPushButton::clicked, this, &TabElevParam::ImportFromFile);
}

void TabElevParam::SaveToFile() {
    if (m_running) return;
    RunningScope running(m_running);
    SaveParams(Ui(), WriteTarget::Elevator, *m_list, m_lastRead);
}

void TabElevParam::ImportFromFile() {
    if (m_running) return;
    m_tools->Import();
}

ParamSet TabElevParam::CurrentSet() const {
    // m_extendedRecords changes only in ReadEachParam, so until a set has been detected this
    // answers with the flag at false.
    return SelectSet(GetLink().BoardType, m_extendedRecords);
}

void TabElevParam::OnActivate() {
    if (m_list->RowCount() == 0) {
        ReadAllParams();
    } else {
        m_tools->Refilter();  // marks of writes made on the common page
    }
}

void TabElevParam::OnControllerChanged() {
    // Rows, notice and read result all describe the previous controller, so they go together. The
    // empty list then makes the next OnActivate read afresh.
    m_list->Clear();
    m_notice->Clear();
    m_lastRead = LoadResult{};
    m_tools->Forget();
}

void TabElevParam::OnDeactivate() {
    // The progress callback in ReadEachParam returns this flag, so clearing it ends a running read
    // at its next step.
    m_keepReading = false;
    CPage::OnDeactivate();
}

void TabElevParam::Refresh() {
    if (m_running) return;
    // OnActivate reads only when the list has no rows; with rows left in it, it would just filter
    // them again.
    m_list->Clear();
    TakeFocus();
}

void TabElevParam::ReadAllParams() {
    if (m_running) return;
    {
        // The inner block releases m_running before LoadFinished is emitted, so whatever the
        // signal reaches finds the page idle.
        RunningScope running(m_running);
        if (ReadEachParam()) m_tools->OnAllRead();
    }
    emit LoadFinished();
}

bool TabElevParam::ReadEachParam() {
    Link& link = GetLink();
    WaitCursor wait(Ui());
    BusyScope busy(link);
    m_notice->Clear();
    const std::optional<ParamSet> detected = DetectParamSet(link, false);
    // Without a detected set there is no parameter count to read up to, so the read ends here as
    // Incomplete and the list is left alone.
    if (!detected) {
        m_lastRead = LoadResult{LoadResult::End::Incomplete, {}, false, true};
        m_notice->ShowNothingRead(tr("参数未读出"));
        return false;
    }
    // Has to be stored before CurrentSet is called, because SelectSet takes the flag as input.
    m_extendedRecords = *detected == ParamSet::A;
    const ParamSet set = CurrentSet();
    const int count = ParamCount(set);
    // An earlier cancel or page change leaves the flag false, which would stop this read at its
    // first step.
    m_keepReading = true;
    std::unique_ptr<ProgressTask> progress = Ui().BeginProgress(tr("读取参数"), count, true);
    const ParamReading reading = ReadParamSet(link, set, [&](int done) {
        // With a count of 181 the last label is "F 180 / 180"; at done == 181 there is no further
        // parameter to name, so the label stays.
        if (done < count) progress->SetLabel(QStringLiteral("F %1 / %2").arg(done).arg(count - 1));
        // A cancel, or leaving the page, stops here and keeps the rows.
        if (!progress->Step(done)) m_keepReading = false;
        return m_keepReading;
    });
    progress.reset();
    std::vector<ParamListRow> rows;
    for (const ParamReading::Read& read : reading.values)
        rows.push_back({static_cast<int>(read.value.number), read.item});
    // The rows are shown however the read ended, so a partial read is still usable.
    m_list->Show(link.Params.Of(set), std::move(rows));
    m_lastRead = reading.result;
    m_notice->ShowResult(reading.result, ParamLabel);
    if (reading.result.end == LoadResult::End::Incomplete) {
        // Ends the wait cursor before the message box asks for a click.
        wait.End();
        Ui().ShowMessage(tr(kCommFailed));
    }
    return reading.result.Complete();
}

void TabElevParam::OnRowClicked() {
    if (m_running) return;
    RunningScope running(m_running);
    // A row's key is the parameter number itself, so the mapping hands it back unchanged.
    EditParam(EditContext(), *m_list, [](int key) { return key; });
}

ParamEditContext TabElevParam::EditContext() {
    ParamEditContext context{GetLink(), Ui(), this, CurrentSet()};
    context.onConfirmed = [this](int n, uint16_t before, uint16_t after) {
        m_tools->OnConfirmed(n, before, after);
    };
    return context;
}

void TabElevParam::ResetParams() {
    if (m_running) return;
    // ResetDone has released m_running by the time it returns; otherwise Refresh would return
    // without reading, and the list would keep the values from before the reset.
    if (ResetDone()) Refresh();
}

bool TabElevParam::ResetDone() {
    RunningScope running(m_running);
    if (!Ui().Confirm(tr("确定复位全部F参数吗？"))) return false;
    Link& link = GetLink();
    bool done = false;
    {
        // The block closes the progress display, the wait cursor and the busy state before the
        // failure message below. Refused access leaves early, without that message.
        BusyScope busy(link);
        if (!WriteAccessGranted(link, WriteTarget::Elevator)) return false;
        WaitCursor wait(Ui());
        std::unique_ptr<ProgressTask> progress =
            Ui().BeginProgress(tr("复位F参数，请稍候…"), 0, false);
        done = ResetParamSet(link, CurrentSet());
    }
    if (!done) Ui().ShowMessage(tr(kResetFailed));
    return done;
}

void TabElevParam::OpenCardDialog() {
    if (m_running) return;
    // Held until the dialog has closed, so no read, reset or edit of this page can start beneath
    // it.
    RunningScope running(m_running);
    // The card table is written as parameters are: the same access check.
    if (!WriteAccessGranted(GetLink(), WriteTarget::Elevator)) return;
    CICDlg dialog(GetLink(), Ui(), this);
    Ui().RunDialog(dialog);
}

}  // namespace zevido
