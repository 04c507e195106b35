#include "pages/monitor/tab_io.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "link/exchange.h"
#include "pages/monitor/lamp_ctrl.h"
#include "ui/link_notice.h"
#include "ui/look.h"

namespace zevido {

namespace {

constexpr int kPollMs = 250;
constexpr int kLampsPerRow = 11;
// The notice beside the lamps: narrow, so its two lines wrap into several.
constexpr int kNoticeWidthDlu = 110;
constexpr int kNoticeLines = 8;
// TX24-TX31: the car board has 24 inputs; their lamps exist but stay hidden.
constexpr int kFirstHiddenInput = 32 + 24;

// Lamp sprite row and columns (see lamp_ctrl.h): always the red round lamp.
constexpr int kRedRow = 0;
constexpr int kLit = 0;
constexpr int kDark = 1;
constexpr int kGrey = 2;

struct LampGroup {
    const char* heading;
    bool inputs;  // input lamps, else output lamps
    int first;    // index of the group's first lamp among them
    int count;
    int gapDlu;  // above the heading, to the group before it
};
const LampGroup kGroups[] = {
    {QT_TRANSLATE_NOOP("zevido::TabIO", "主板输入(X):"), true, 0, 32, 14},
    {QT_TRANSLATE_NOOP("zevido::TabIO", "轿厢板输入(TX):"), true, 32, 32, 4},
    {QT_TRANSLATE_NOOP("zevido::TabIO", "主板输出(Y):"), false, 0, 16, 4},
    {QT_TRANSLATE_NOOP("zevido::TabIO", "轿厢板输出(TY):"), false, 16, 16, 3},
};

}  // namespace

TabIO::TabIO(const PageContext& context, QWidget* parent) : CPage(context, 3, parent) {
    BuildView();
}

void TabIO::BuildView() {
    // The lamp groups one under the other; the notice of a silent line
    // beside them, in room of its own, so that it never pushes a lamp away.
    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(DluX(35), 0, DluX(10), 0);
    columns->setSpacing(DluX(10));
    auto* page = new QVBoxLayout;
    page->setSpacing(0);
    columns->addLayout(page, 1);
    m_notice = new CLinkNotice(this, kNoticeLines);
    m_notice->setFixedWidth(DluX(kNoticeWidthDlu));
    auto* side = new QVBoxLayout;
    side->addSpacing(DluY(kGroups[0].gapDlu));
    side->addWidget(m_notice);
    side->addStretch();
    columns->addLayout(side);
    for (const LampGroup& group : kGroups) {
        // Half of the template's gap is fixed, the rest grows with the page.
        page->addSpacing(DluY(group.gapDlu) / 2);
        page->addStretch(group.gapDlu);
        page->addWidget(new QLabel(tr(group.heading), this));

        // Each lamp with its bit number under it, eleven to a row, at the
        // template's pitch of 17 x 26 dialog units.
        auto* grid = new QGridLayout;
        grid->setContentsMargins(DluX(58 - 35) - DluX(4), 0, 0, 0);
        grid->setHorizontalSpacing(0);
        grid->setVerticalSpacing(0);
        for (int k = 0; k < group.count; ++k) {
            const int index = group.first + k;
            auto* lamp = new CLampCtrl(this);
            lamp->setObjectName(
                QStringLiteral("%1%2")
                    .arg(group.inputs ? QStringLiteral("input") : QStringLiteral("output"))
                    .arg(index));
            lamp->setFixedSize(DluX(9), DluY(10));
            lamp->SetLamp(kRedRow, kGrey, 0);
            auto* number = new QLabel(QString::number(k), this);
            number->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            number->setMinimumWidth(DluX(17));
            const int row = 2 * (k / kLampsPerRow);
            const int column = k % kLampsPerRow;
            grid->addWidget(lamp, row, column, Qt::AlignHCenter | Qt::AlignTop);
            grid->addWidget(number, row + 1, column, Qt::AlignHCenter | Qt::AlignTop);
            grid->setRowMinimumHeight(row, DluY(11));
            if (group.inputs) {
                m_inputs[index] = lamp;
            } else {
                m_outputs[index] = lamp;
            }
            if (group.inputs && index >= kFirstHiddenInput) {
                lamp->hide();
                number->hide();
            }
        }
        for (int column = 0; column < kLampsPerRow; ++column) {
            grid->setColumnMinimumWidth(column, DluX(17));
        }
        grid->setColumnStretch(kLampsPerRow, 1);
        page->addLayout(grid);
    }
    page->addStretch(100);
}

void TabIO::OnActivate() {
    // Nothing to ask before polling: the polls themselves tell whether the
    // controller answers.
    m_recovery.Activate();
    m_recovery.StartDone();
    StartTimer1(kPollMs);
}

void TabIO::OnDeactivate() {
    CPage::OnDeactivate();
    m_recovery.Deactivate(!GetLink().Port.IsPortOpen());
    ShowLinkState();
}

void TabIO::OnTimer1() {
    // The timer may still run while another page is selected.
    if (!IsCurrentPage()) return;
    Link& link = GetLink();
    m_recovery.PollSent(PostRequest(link, Request::Plain('A', '4')));
    ShowLinkState();
}

void TabIO::OnReplyReady(const VerifiedReply& reply) {
    StopTimer1();
    if (auto state = DecodeIoReply(reply, GetLink().BoardType)) {
        m_recovery.ReplyArrived();
        ShowLinkState();
        ShowState(*state);
        emit LoadFinished();
    }
    StartTimer1(kPollMs);
}

void TabIO::ShowLinkState() {
    const bool live = !m_recovery.ShowsNotice();
    m_notice->Show(!live, GetLink());
    if (live) return;
    // What the lamps showed is no longer known: grey, as before the first
    // reply, until replies come again.
    for (CLampCtrl* lamp : m_inputs)
        if (lamp->Column() != kGrey) lamp->SetLamp(kRedRow, kGrey, 0);
    for (CLampCtrl* lamp : m_outputs)
        if (lamp->Column() != kGrey) lamp->SetLamp(kRedRow, kGrey, 0);
}

void TabIO::ShowState(const IoState& state) {
    // A lamp is set only when it changes, so the 250 ms refresh does not
    // flicker; lamps beyond the bits the reply carried keep their state.
    auto update = [](CLampCtrl* lamp, bool on) {
        const int column = on ? kLit : kDark;
        if (lamp->Column() != column) lamp->SetLamp(kRedRow, column, 0);
    };
    for (int i = 0; i < state.inputBits && i < kIoInputBits; ++i)
        update(m_inputs[i], state.Input(i));
    for (int j = 0; j < state.outputBits && j < kIoOutputBits; ++j) {
        update(m_outputs[j], state.Output(j));
    }
}

}  // namespace zevido
