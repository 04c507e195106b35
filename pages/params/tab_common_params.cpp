/*
 * Builds a page that reads a short list of parameters, shows them and lets a click edit one.
 * OnActivate starts a read only into an empty list; ReadMappedParams first detects the parameter
 * set, then reads the numbers the board type's map gives and fills the list and the notice.
 * m_running keeps reads and edits from overlapping, and m_lastRead hands the latest outcome to the
 * page tools. A refresh or a change of controller empties the list, which is what allows the next
 * read.
 */
#include "pages/params/tab_common_params.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "link/exchange.h"
#include "link/param_client.h"
#include "link/param_service.h"
#include "core/params/common_param_map.h"
#include "pages/params/param_editing.h"
#include "pages/params/param_list.h"
#include "pages/params/param_page_tools.h"
#include "pages/params/running_scope.h"
#include "ui/load_notice.h"
#include "ui/look.h"

namespace zevido {

namespace {
const char kCommFailed[] = QT_TRANSLATE_NOOP("zevido::Tab9", "通讯失败，请刷新!");

}  // namespace

Tab9::Tab9(const PageContext& context, QWidget* parent)
    : CPage(context, 6, parent),
      m_list(new CParamList(370, this)),
      m_notice(new CLoadNotice(this)),
      m_refresh(new QPushButton(tr("刷新"), this)) {
    setFont(ShellDlgFont());
    ParamPageHooks hooks;
    hooks.page = QStringLiteral("common");
    hooks.set = [this] { return CurrentSet(); };
    hooks.format = [](int, uint16_t value) { return QString::number(value); };
    hooks.idle = [this] { return !m_running; };
    hooks.readsIdentity = true;
    hooks.lastRead = [this] { return m_lastRead; };
    // Looks up the parameter number with the board type in force at the call, not the one at
    // construction; a position outside the map gives -1.
    hooks.numberOfItem = [this](int item) {
        const CommonParamRows rows = CommonParamMap(GetLink().BoardType);
        return item >= 0 && static_cast<size_t>(item) < rows.count ? rows[item] : -1;
    };
    m_tools = new ParamPageTools(GetLink(), Ui(), *m_list, this, std::move(hooks));
    m_refresh->setObjectName(QStringLiteral("refresh"));
    KeepTemplateSize(m_refresh, 37);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_tools->HistoryButton());
    buttons->addWidget(m_tools->ExportButton());
    buttons->addStretch();
    buttons->addWidget(m_refresh);
    buttons->addSpacing(DluX(336 - 271 - 37 - 7));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(DluX(7), DluY(7), DluX(7), DluY(7));
    layout->addWidget(m_tools->SearchLine());
    layout->addWidget(m_list, 1);
    layout->addWidget(m_notice);
    layout->addLayout(buttons);

    connect(m_list, &CParamList::RowClicked, this, &Tab9::OnRowClicked);
    connect(m_refresh, &QPushButton::clicked, this, &Tab9::Refresh);
    connect(this, &CPage::LoadFinished, m_tools, &ParamPageTools::Refilter);
}

ParamSet Tab9::CurrentSet() const {
    return SelectSet(GetLink().BoardType, m_extendedRecords);
}

void Tab9::OnActivate() {
    if (m_running || m_list->RowCount() != 0) return;
    {
        // The inner block clears m_running before LoadFinished goes out, so Refilter and the idle
        // hook find the page idle.
        RunningScope running(m_running);
        ReadMappedParams();
    }
    emit LoadFinished();
}

void Tab9::OnControllerChanged() {
    m_list->Clear();
    m_notice->Clear();
    m_lastRead = LoadResult{};
    m_tools->Forget();
}

void Tab9::Refresh() {
    if (m_running) return;
    m_list->Clear();
    TakeFocus();
}

void Tab9::ReadMappedParams() {
    Link& link = GetLink();
    BusyScope busy(link);
    WaitCursor wait(Ui());
    m_notice->Clear();
    // Without a detected set no parameter is read: the list stays empty, so a later activation
    // tries again.
    const std::optional<ParamSet> detected = DetectParamSet(link, false);
    if (!detected) {
        m_lastRead = LoadResult{LoadResult::End::Incomplete, {}, false, true};
        m_notice->ShowNothingRead(tr("参数未读出"));
        return;
    }
    // Has to come before CurrentSet, which passes this flag to SelectSet; otherwise the read would
    // use the set of the previous detection.
    m_extendedRecords = *detected == ParamSet::A;
    const ParamSet set = CurrentSet();
    const CommonParamRows rows = CommonParamMap(link.BoardType);
    std::vector<int> numbers;
    for (size_t r = 0; r < rows.count; ++r) numbers.push_back(rows[r]);
    // On a slow line the rows take a while: the progress (shown after about a
    // second) says how far it is, and Cancel keeps the rows read so far.
    std::unique_ptr<ProgressTask> progress =
        Ui().BeginProgress(tr("读取常用参数"), static_cast<int>(rows.count), true);
    const ParamReading reading =
        ReadParams(link, set, numbers, [&progress](int done) { return progress->Step(done); });
    progress.reset();
    std::vector<ParamListRow> shown;
    // The key is read.item, the index into numbers, so a row keeps its map position even when
    // others are absent.
    for (const ParamReading::Read& read : reading.values)
        shown.push_back({static_cast<int>(read.value.number), read.item});
    m_list->Show(link.Params.Of(set), std::move(shown));
    m_lastRead = reading.result;
    m_notice->ShowResult(reading.result, [&numbers](int item) {
        return ParamLabel(numbers[static_cast<size_t>(item)]);
    });
    // The wait cursor ends first so that the message does not appear under it.
    if (reading.result.end == LoadResult::End::Incomplete) {
        wait.End();
        Ui().ShowMessage(tr(kCommFailed));
    }
}

void Tab9::OnRowClicked() {
    if (m_running) return;
    // Held until EditParam returns, so a refresh or a second row click during the edit is ignored.
    RunningScope running(m_running);
    // The key is the row's position; the board type in force at the click
    // says which parameter that position stands for.
    const CommonParamRows rows = CommonParamMap(GetLink().BoardType);
    ParamEditContext context{GetLink(), Ui(), this, CurrentSet()};
    context.onConfirmed = [this](int n, uint16_t before, uint16_t after) {
        m_tools->OnConfirmed(n, before, after);
    };
    EditParam(context, *m_list, [rows](int key) {
        return key >= 0 && static_cast<size_t>(key) < rows.count ? rows[key] : -1;
    });
}

}  // namespace zevido
