/*
 * Fills a two-column list with the controller's shaft data and starts the shaft learning run. Load
 * first reads the floor count, which fixes the number of floor rows, and then reads the floors and
 * the board's extra items as one numbered sequence. Each value becomes a row as it arrives, while
 * the notice below the list reports the outcome. StartLearning works apart from the list: it sends
 * one command and judges its answer, without reading the table again.
 */
#include "pages/monitor/tab_shaft_data.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "i18n/shown_text.h"
#include "link/exchange.h"
#include "link/param_client.h"
#include "pages/monitor/data_list.h"
#include "core/monitor/echo_reply.h"
#include "core/monitor/shaft_data.h"
#include "ui/load_notice.h"
#include "ui/look.h"

namespace zevido {

namespace {

constexpr uint8_t kFloorCountParameter = 11;
constexpr ExchangeTiming kFloorCountRead{50, 2};
// A second try, as for the floor count: a stray frame on the line costs one
// try instead of the rest of the table.
constexpr ExchangeTiming kShaftRead{50, 2};
constexpr ReplyWait kLearningStart{50};
const char kCommFailed[] = QT_TRANSLATE_NOOP("zevido::Tab4", "通讯失败，请刷新!");
const char kLearningSent[] =
    QT_TRANSLATE_NOOP("zevido::Tab4", "井道自学习发出，若电梯启动，则正在进行自学习");
const char kLearningQuestion[] =
    QT_TRANSLATE_NOOP("zevido::Tab4",
                      "井道自学习时轿厢将在整个井道中运行。请确认井道和轿厢内无人。确定开始自学习吗?");
const char kLearningRefused[] = QT_TRANSLATE_NOOP(
    "zevido::Tab4",
    "不具备井道自学习条件。请将电梯置于自动运行状态下，并将轿厢移到基层，然后再试一次");

// The floors an item index can address before the extra items begin: a
// blank board's F11 of 65535 would otherwise ask for the extra items and
// beyond as floors.
int MaxFloors(int boardType) {
    // The limit comes from the index of the first extra item. If that were 60, board type 1 could
    // have 60 floors and the other types 59.
    return ShaftExtraItems(boardType).items[0].index - (boardType == 1 ? 0 : 1);
}

}  // namespace

Tab4::Tab4(const PageContext& context, QWidget* parent) : CPage(context, 2, parent) {
    m_list = new CDataList({{QT_TRANSLATE_NOOP("zevido::CDataList", "说明"), 200, true},
                            {QT_TRANSLATE_NOOP("zevido::CDataList", "井道数据"), 65}},
                           this);
    m_list->setObjectName(QStringLiteral("shaftList"));
    m_list->setMinimumHeight(DluY(150));
    m_notice = new CLoadNotice(this);
    m_learnButton = PageButton(this, tr("自学习"), "learnButton", 38, 14);
    m_reloadButton = PageButton(this, tr("刷新"), "reloadButton", 37, 14);
    connect(m_learnButton, &QPushButton::clicked, this, &Tab4::StartLearning);
    connect(m_reloadButton, &QPushButton::clicked, this, &Tab4::Reload);

    // The list on the left, "自学习" beside its middle and "刷新" at its foot.
    auto* buttons = new QVBoxLayout;
    buttons->addSpacing(DluY(129));
    buttons->addWidget(m_learnButton);
    buttons->addStretch();
    buttons->addWidget(m_reloadButton);
    auto* page = new QHBoxLayout(this);
    page->setContentsMargins(DluX(48), DluY(7), DluX(20), DluY(16));
    page->setSpacing(DluX(8));
    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(m_list, 1);
    listColumn->addWidget(m_notice);
    page->addLayout(listColumn, 1);
    page->addLayout(buttons);
}

void Tab4::OnActivate() {
    Load();
    // Emitted after a failed load as well, so it does not mean that the list holds new data.
    emit LoadFinished();
}

void Tab4::Load() {
    Link& link = GetLink();
    const int boardType = link.BoardType;
    WaitCursor wait(Ui());
    std::optional<ParamValue> floors;
    {
        // The line is marked busy only for this read; the scope ends before a failure message can
        // open.
        BusyScope busy(link);
        floors = ReadParameter(link, kFloorCountParameter, kFloorCountRead);
    }
    if (!floors) {
        wait.End();
        m_notice->ShowNothingRead(tr("楼层数 (F11) 未读出，井道数据未更新"));
        Ui().ShowMessage(tr(kCommFailed));
        return;
    }
    const int n = std::min<int>(floors->value, MaxFloors(boardType));
    // Cleared only once the floor count is known, so a failed count leaves the rows that were
    // there.
    m_list->clear();
    m_notice->Clear();

    // The floor rows, then the extra items, as one load.
    const ShaftItems extras = ShaftExtraItems(boardType);
    // Items below n are floors, the rest extra items. With n = 8, item 7 gets the label for floor
    // 8 and item 8 is the first extra item; with n = 0 only extra items are read.
    const auto label = [&](int item) -> std::string {
        return item < n ? ShaftFloorLabel(item + 1) : extras.items[item - n].label;
    };
    const auto index = [&](int item) {
        return item < n ? ShaftFloorIndex(boardType, item) : extras.items[item - n].index;
    };
    const int count = n + static_cast<int>(extras.count);
    LoadResult result;
    {
        BusyScope busy(link);
        std::unique_ptr<ProgressTask> progress =
            Ui().BeginProgress(tr("正在读取井道数据"), count, true);
        result = ReadItems(
            count,
            [&](int item) {
                bool heard = false;
                const std::optional<uint16_t> value =
                    ExchangeDecoded(link, Request::WithByte('A', '6', index(item)), kShaftRead,
                                    DecodeShaftValue, &heard);
                // An item without a value adds no row, so a row's position need not equal its item
                // number; ShowResult below turns missing item numbers back into labels.
                if (value) m_list->AddRow({ShownShaftLabel(label(item)), QString::number(*value)});
                return ItemReadOf(value.has_value(), heard);
            },
            [&progress](int done) { return progress->Step(done); });
    }
    m_notice->ShowResult(result, [&](int item) { return ShownShaftLabel(label(item)); });
    // A load the user stopped is not Incomplete and gets the notice but no message.
    if (result.end == LoadResult::End::Incomplete) {
        wait.End();
        Ui().ShowMessage(tr(kCommFailed));
    }
}

void Tab4::StartLearning() {
    // The learning run moves the car through the whole shaft: one click
    // too many must not start it.
    if (!Ui().Confirm(tr(kLearningQuestion))) return;
    Link& link = GetLink();
    const int boardType = link.BoardType;
    // Board type 1 alone is asked for access first; the answer 0 ends the command before anything
    // is sent to start the run.
    if (boardType == 1 && QueryAccess(link) == 0) return;
    const Request start =
        boardType == 1 ? Request::WithChar('F', '4', '0') : Request::Plain('F', '4');
    const Answer answer = ExchangeOnce(link, start, kLearningStart);
    // A missing answer is treated like a refusal and shows the same warning.
    const bool started = answer && LearningStarted(*answer);
    Ui().ShowMessage(tr(started ? kLearningSent : kLearningRefused),
                     started ? UiServices::Icon::Information : UiServices::Icon::Warning);
}

void Tab4::Reload() {
    // Load keeps old rows when the floor count cannot be read, so they are removed here first;
    // after a failed reload the list is empty rather than out of date.
    m_list->clear();
    TakeFocus();
}

}  // namespace zevido
