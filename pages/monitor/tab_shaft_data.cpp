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
#include "pages/monitor/echo_reply.h"
#include "pages/monitor/shaft_data.h"
#include "ui/look.h"

namespace zevido {

namespace {

constexpr uint8_t kFloorCountParameter = 11;
constexpr ExchangeTiming kFloorCountRead{50, 20, 2};
constexpr ReplyWait kShaftRead{50, 80};
constexpr ReplyWait kLearningStart{50, 20};
const char kCommFailed[] = QT_TRANSLATE_NOOP("zevido::Tab4", "通讯失败，请刷新!");
const char kLearningSent[] =
    QT_TRANSLATE_NOOP("zevido::Tab4", "井道自学习发出，若电梯启动，则正在进行自学习");
const char kLearningRefused[] = QT_TRANSLATE_NOOP(
    "zevido::Tab4",
    "不具备井道自学习条件。请将电梯置于自动运行状态下，并将轿厢移到基层，然后再试一次");

// The floors an item index can address before the extra items begin: a
// blank board's F11 of 65535 would otherwise ask for the extra items and
// beyond as floors.
int MaxFloors(int boardType) {
    return ShaftExtraItems(boardType).items[0].index - (boardType == 1 ? 0 : 1);
}

}  // namespace

Tab4::Tab4(const PageContext& context, QWidget* parent) : CPage(context, 2, parent) {
    m_list = new CDataList({{QT_TRANSLATE_NOOP("zevido::CDataList", "说明"), 200},
                            {QT_TRANSLATE_NOOP("zevido::CDataList", "井道数据"), 65}},
                           this);
    m_list->setObjectName(QStringLiteral("shaftList"));
    m_list->setMinimumSize(DluX(155), DluY(200));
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
    page->addWidget(m_list, 1);
    page->addLayout(buttons);
}

void Tab4::OnActivate() {
    Load();
    emit LoadFinished();
}

void Tab4::Load() {
    Link& link = GetLink();
    const int boardType = link.BoardType;
    WaitCursor wait(Ui());
    std::optional<ParamValue> floors;
    {
        BusyScope busy(link);
        floors = ReadParameter(link, kFloorCountParameter, kFloorCountRead, ReadCheck::Checked);
    }
    if (!floors) {
        wait.End();
        Ui().ShowMessage(tr(kCommFailed));
        return;
    }
    const int n = std::min<int>(floors->value, MaxFloors(boardType));
    m_list->clear();

    BusyScope busy(link);
    const ShaftItems extras = ShaftExtraItems(boardType);
    std::unique_ptr<ProgressTask> progress =
        Ui().BeginProgress(tr("正在读取井道数据"), n + static_cast<int>(extras.count), true);
    int done = 0;
    const auto step = [&] {
        progress->SetValue(++done);
        return !progress->Cancelled();
    };
    for (int k = 0; k < n; ++k) {
        const size_t read = WriteAndRead(
            link, Request::WithByte('A', '6', ShaftFloorIndex(boardType, k)), kShaftRead);
        const char* reply = link.RxFrame.Buffer();
        if (read > 0 && !EchoIs(reply, 'A', '6')) break;  // no more floors on this board
        const std::optional<uint16_t> value = read > 0 ? DecodeShaftValue(reply) : std::nullopt;
        if (!value) {
            // Nothing, or a reply cut short: the extra items are still asked.
            Ui().ShowMessage(tr(kCommFailed));
            break;
        }
        m_list->AddRow({ShownShaftLabel(ShaftFloorLabel(k + 1)), QString::number(*value)});
        if (!step()) return;
    }
    done = n;
    for (size_t i = 0; i < extras.count; ++i) {
        const size_t read =
            WriteAndRead(link, Request::WithByte('A', '6', extras.items[i].index), kShaftRead);
        const std::optional<uint16_t> value =
            read > 0 ? DecodeShaftValue(link.RxFrame.Buffer()) : std::nullopt;
        if (value) {
            m_list->AddRow({ShownShaftLabel(extras.items[i].label), QString::number(*value)});
        }
        if (!step()) return;
    }
}

void Tab4::StartLearning() {
    Link& link = GetLink();
    const int boardType = link.BoardType;
    if (boardType == 1 && QueryAccess(link) == 0) return;
    const Request start =
        boardType == 1 ? Request::WithChar('F', '4', '0') : Request::Plain('F', '4');
    const size_t read = WriteAndRead(link, start, kLearningStart);
    const bool started = read > 0 && LearningStarted(link.RxFrame.Buffer());
    Ui().ShowMessage(tr(started ? kLearningSent : kLearningRefused),
                     started ? UiServices::Icon::Information : UiServices::Icon::Warning);
}

void Tab4::Reload() {
    m_list->clear();
    TakeFocus();
}

}  // namespace zevido
