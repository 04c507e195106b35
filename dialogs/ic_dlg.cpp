/*
 * Authorises or blocks a single IC card, or authorises all cards in one run. The single write in
 * OnAuthorise() blocks until it is answered or has failed. The run is driven by m_timer:
 * OnInitialise() sets the counter and starts it, and each Tick() sends at most one card. m_counter
 * is the next card to write, so m_counter - 1 cards are done. StopRun() ends the run for success,
 * failure, cancel and closing alike.
 */
#include "dialogs/ic_dlg.h"

#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "link/exchange.h"
#include "link/link_pause.h"
#include "core/wire/lock_card_commands.h"
#include "ui/look.h"

namespace zevido {

namespace {
constexpr int kPauseBeforeCardMs = 1000;
// The 500 ms are the controller's: kept on the fast line too.
constexpr ExchangeTiming kCardExchange{500, 2, true};
constexpr ReplyWait kRunCardWait{50};
constexpr int kTickMs = 50;
}  // namespace

CICDlg::CICDlg(Link& link, UiServices& ui, QWidget* parent)
    : QDialog(parent),
      m_link(link),
      m_ui(ui),
      m_card(new QLineEdit(QString::number(kFirstCard), this)),
      m_valid(new QRadioButton(tr("有效"), this)),
      m_invalid(new QRadioButton(tr("无效"), this)),
      m_init(new QPushButton(tr("初始化"), this)),
      m_ok(new QPushButton(tr("确定"), this)),
      m_cancel(new QPushButton(tr("取消"), this)) {
    setObjectName(QStringLiteral("CICDlg"));
    setWindowTitle(tr("IC卡设置"));
    setFont(ShellDlgFont());
    m_card->setObjectName(QStringLiteral("card"));
    m_valid->setObjectName(QStringLiteral("valid"));
    m_invalid->setObjectName(QStringLiteral("invalid"));
    m_valid->setChecked(true);
    m_init->setObjectName(QStringLiteral("init"));
    m_ok->setObjectName(QStringLiteral("ok"));
    m_ok->setDefault(true);
    m_cancel->setObjectName(QStringLiteral("cancel"));

    auto* cardRow = new QHBoxLayout;
    cardRow->addWidget(new QLabel(tr("授权卡号："), this));
    cardRow->addWidget(m_card);
    auto* validity = new QHBoxLayout;
    validity->addWidget(m_valid);
    validity->addWidget(m_invalid);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_init);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(cardRow);
    layout->addLayout(validity);
    layout->addLayout(buttons);

    m_timer.setInterval(kTickMs);
    connect(&m_timer, &QTimer::timeout, this, &CICDlg::Tick);
    connect(m_ok, &QPushButton::clicked, this, &CICDlg::OnAuthorise);
    connect(m_init, &QPushButton::clicked, this, &CICDlg::OnInitialise);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Covers a dialog destroyed without having been closed through done().
CICDlg::~CICDlg() {
    StopRun();
}

// Both accept() and reject() end here, so no tick can send another card once the dialog has
// closed.
void CICDlg::done(int result) {
    StopRun();
    QDialog::done(result);
}

void CICDlg::OnAuthorise() {
    // Only the low 16 bits go on the wire: -1 would go out as card 65535,
    // 65541 as card 5. A number outside the cards the controller keeps is
    // refused here, before anything is sent.
    bool isNumber = false;
    // toInt() clears isNumber for an empty text, for "12a" and for a number too large for int, so
    // these are refused along with the cards out of range.
    const int card = m_card->text().trimmed().toInt(&isNumber);
    if (!isNumber || card < kFirstCard || card > kLastCard) {
        m_ui.ShowMessage(tr("卡号必须是 %1 到 %2 之间的整数").arg(kFirstCard).arg(kLastCard));
        m_card->setFocus();
        m_card->selectAll();
        return;
    }
    const Request request = CardWriteRequest(card, m_valid->isChecked());
    bool accepted = false;
    {
        // The scope ends the wait cursor and the busy state before the result is shown. The dialog
        // stays open after success too, ready for another card.
        WaitCursor wait(m_ui);
        BusyScope busy(m_link);
        PauseLink(m_link, kPauseBeforeCardMs);
        accepted = static_cast<bool>(Exchange(m_link, request, kCardExchange, CardWriteAccepted));
    }
    if (accepted) {
        m_ui.ShowMessage(tr("修改成功"), UiServices::Icon::Information);
    } else {
        m_ui.ShowMessage(tr("卡 %1 修改失败：控制器没有确认。请检查连接后再试。").arg(card));
    }
}

void CICDlg::OnInitialise() {
    // Asked first, so that a refusal leaves everything as it is, including a run in progress.
    if (!m_ui.Confirm(tr("初始化将授权全部IC卡（1至%1号），确定吗？").arg(kLastCard))) return;
    // A new run starts from card 1 with a fresh clock and progress, whatever an earlier one had
    // reached.
    StopRun();
    m_counter = 1;
    m_runStartMs = QDateTime::currentMSecsSinceEpoch();
    m_progress = m_ui.BeginProgress(tr("IC卡初始化"), kLastCard, true);
    ShowProgress();
    m_timer.start();
}

// Can be called with no run active: stopping an idle timer and resetting an empty pointer do
// nothing.
void CICDlg::StopRun() {
    m_timer.stop();
    m_progress.reset();
}

void CICDlg::ShowProgress() {
    // The exchange in Tick() lets events through, so the run may have been stopped, and its
    // progress dropped, before Tick() calls this.
    if (!m_progress) return;
    const int done = m_counter - 1;
    QString left;
    // No estimate before the first card is done, which also avoids a division by zero.
    if (done > 0) {
        const qint64 elapsed = QDateTime::currentMSecsSinceEpoch() - m_runStartMs;
        // Time per finished card times the cards left, in seconds. If kLastCard were 1000, 100
        // cards done in 30000 ms would give 30000 * 900 / 100 / 1000 = 270, shown as 4 minutes 30
        // seconds. Multiplying first keeps the fraction that an early division would drop.
        const qint64 remaining = elapsed * (kLastCard - done) / done / 1000;
        left = tr("，剩余约 %1 分 %2 秒").arg(remaining / 60).arg(remaining % 60);
    }
    m_progress->SetLabel(tr("卡 %1 / %2%3").arg(m_counter).arg(kLastCard).arg(left));
    m_progress->SetValue(done);
}

void CICDlg::Tick() {
    // The run's own exchange waits with the event loop running: a tick
    // inside it must not start the next card.
    if (m_link.Port.CommBusy.load() != 0) return;
    // The cards written so far stay written, and the dialog stays open with
    // the next card in its edit, so that the user knows where the run ended.
    const int done = m_counter - 1;
    // Looked at before the next card is sent, so a cancel never cuts off a write. As the run
    // starts at card 1, the number of cards done is also the last card's number.
    if (m_progress && m_progress->Cancelled()) {
        StopRun();
        m_ui.ShowMessage(
            done == 0 ? tr("初始化已取消：还没有授权任何卡。")
                      : tr("初始化已取消：已授权 %1 张卡（%2 至 %3 号）。")
                            .arg(done)
                            .arg(kFirstCard)
                            .arg(done),
            UiServices::Icon::Information);
        return;
    }
    // Reached one tick after the last card was confirmed.
    if (m_counter > kLastCard) {
        StopRun();
        m_ui.ShowMessage(tr("初始化成功！"), UiServices::Icon::Information);
        return;
    }
    // One attempt per card, written as valid whatever the radio buttons say. The first card
    // without a confirmation ends the run, and the counter still names that card in the message.
    const Answer answer =
        ExchangeOnce(m_link, CardWriteRequest(m_counter, true), kRunCardWait, CardWriteAccepted);
    if (!answer) {
        StopRun();
        m_ui.ShowMessage(tr("卡 %1 授权失败：控制器没有确认。已授权 %2 张卡。")
                             .arg(m_counter)
                             .arg(done));
        return;
    }
    // Advanced only after a confirmation, which keeps m_counter - 1 equal to the number of cards
    // written.
    ++m_counter;
    m_card->setText(QString::number(m_counter));
    ShowProgress();
}

}  // namespace zevido
