#include "app/main_dlg.h"

#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/page_tab_ctrl.h"
#include "dialogs/com_set_dlg.h"
#include "dialogs/traffic_monitor_dlg.h"
#include "link/controller_identity.h"
#include "ui/look.h"
#include "ui/resources.h"

namespace zevido {

namespace {
const char kPortFailed[] = QT_TRANSLATE_NOOP("zevido::CMainDlg", "串口初始化失败，请重新设置");
const char kLineLost[] = QT_TRANSLATE_NOOP("zevido::CMainDlg", "连接已断开，等待设备…");
const char kServerLost[] = QT_TRANSLATE_NOOP("zevido::CMainDlg", "连接已断开：%1。等待服务器…");
const char kLineBack[] = QT_TRANSLATE_NOOP("zevido::CMainDlg", "已重新连接");
const char kOtherController[] =
    QT_TRANSLATE_NOOP("zevido::CMainDlg", "已重新连接，但应答的是另一台控制器：%1。各页重新读取。");
// How long "已重新连接" stays; the word of another controller stays longer.
constexpr int kLineBackShownMs = 5000;
constexpr int kOtherControllerShownMs = 60000;

// The template's client area in dialog units.
constexpr int kWidthDlu = 311;
constexpr int kHeightDlu = 382;
constexpr int kMarginDlu = 8;
}  // namespace

CMainDlg::CMainDlg(Link& link, UiServices& ui, std::function<CPage*(int, const PageContext&)> pages,
                   QWidget* parent)
    : QDialog(parent), m_link(link), m_ui(ui), m_reconnect(link) {
    EnsureResources();
    setObjectName(QStringLiteral("CMainDlg"));
    setWindowTitle(QStringLiteral("ZEVIDO002"));
    setWindowIcon(QIcon(QStringLiteral(":/res/icon128.png")));
    setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::WindowSystemMenuHint);
    setFont(DialogFont());

    // Who answers is learnt once a page has shown the controller's answer:
    // each page, as it is built, says when it has.
    if (!pages) pages = &CPageTabCtrl::MakeDefaultPage;
    auto learning = [this, pages = std::move(pages)](int index, const PageContext& context) {
        CPage* page = pages(index, context);
        if (page) connect(page, &CPage::LoadFinished, this, &CMainDlg::LearnController);
        return page;
    };
    m_tabs = new CPageTabCtrl(PageContext{link, ui, *this}, std::move(learning), this);
    m_tabs->setObjectName(QStringLiteral("tabs"));
    auto* monitorButton = new QToolButton;
    monitorButton->setObjectName(QStringLiteral("trafficMonitor"));
    monitorButton->setText(tr("通讯监视"));
    monitorButton->setToolTip(tr("通讯监视 (Ctrl+M)"));
    monitorButton->setAutoRaise(true);
    m_corner = new QWidget;
    auto* corner = new QHBoxLayout(m_corner);
    corner->setContentsMargins(0, 0, 0, 0);
    corner->setSpacing(0);
    corner->addWidget(monitorButton);
    m_tabs->SetCornerWidget(m_corner);
    connect(monitorButton, &QToolButton::clicked, this, &CMainDlg::OpenTrafficMonitor);
    auto* monitorKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_M), this);
    connect(monitorKey, &QShortcut::activated, this, &CMainDlg::OpenTrafficMonitor);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(DluX(kMarginDlu), DluY(kMarginDlu), DluX(kMarginDlu / 2 + 2),
                               DluY(kMarginDlu / 2 + 1));
    layout->addWidget(m_tabs);

    // The layouts give the least size: the tab row and every page whole, in
    // the language at hand. The window opens at the template's size where
    // that is larger, and never larger than the screen.
    const QSize least = minimumSizeHint();
    QSize size = least.expandedTo(QSize(DluX(kWidthDlu), DluY(kHeightDlu)));
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize room = screen->availableGeometry().size() - QSize(16, 48);
        size = size.boundedTo(room).expandedTo(least);
        resize(size);
        move(screen->availableGeometry().center() - rect().center());
    } else {
        resize(size);
    }

    m_link.Frames.SetReplyHandler([this](const VerifiedReply& reply) {
        if (CPage* page = m_tabs->CurrentPage()) page->OnReplyReady(reply);
    });
    m_link.Frames.SetFaultHandler(
        [this](const QString& code) { m_ui.ShowMessage(tr("故障码: %1").arg(code)); });
    m_tabs->SetPortFailureHandler([this] { OnPortFailure(); });
    // Queued: the port reports the loss from inside its own error handling.
    connect(&m_link.Port, &CComPort::DeviceLost, this, &CMainDlg::OnDeviceLost,
            Qt::QueuedConnection);
    connect(&m_reconnect, &Reconnector::Reconnected, this, &CMainDlg::OnReconnected);
}

CMainDlg::~CMainDlg() {
    // The line goes first: no byte may reach a page that is being deleted.
    if (m_link.Port.IsPortOpen()) m_link.Port.ClosePort();
    delete m_monitor;
    m_link.Frames.SetReplyHandler(nullptr);
    m_link.Frames.SetFaultHandler(nullptr);
}

void CMainDlg::Initialise(int startPage) {
    Initialise(startPage, OpenStoredLine(m_link));
}

void CMainDlg::Initialise(int startPage, LineAtStart line) {
    switch (line) {
        case LineAtStart::NoSettings:
            RunLinkSettings();
            break;
        case LineAtStart::NotOpened:
            m_ui.ShowMessage(tr(kPortFailed));
            RunLinkSettings();
            break;
        case LineAtStart::Open:
            break;
    }
    // The pages come in every case, after the dialog: a window without
    // them would leave no way to the settings but a restart. On a line that
    // did not open, the status page says so and keeps its settings button.
    if (!m_closeRequested) m_tabs->CreatePages(startPage);
}

void CMainDlg::OpenTrafficMonitor() {
    if (!m_monitor) {
        m_monitor = new CTrafficMonitorDlg(m_link, m_ui, this);
        // Beside the window, where the screen has room for it.
        QPoint at = frameGeometry().topRight() + QPoint(8, 0);
        if (QScreen* screen = this->screen()) {
            const QRect room = screen->availableGeometry();
            if (at.x() + m_monitor->width() > room.right())
                at.setX(qMax(room.left(), room.right() - m_monitor->width()));
        }
        m_monitor->move(at);
    }
    m_monitor->show();
    m_monitor->raise();
    m_monitor->activateWindow();
}

void CMainDlg::AddCornerButton(QWidget* button) {
    static_cast<QHBoxLayout*>(m_corner->layout())->insertWidget(0, button);
    m_tabs->SetCornerWidget(m_corner);
}

void CMainDlg::keyPressEvent(QKeyEvent* event) {
    // The window is a dialog: Escape would close the program, as Return would
    // press a default button. Engineers press both after a box on site; the
    // close box and the system menu still end the program.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
        event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

int CMainDlg::CurrentPageIndex() const {
    return m_tabs->CurrentPageIndex();
}

void CMainDlg::RunLinkSettings() {
    CComSetDlg dialog(m_link, m_ui, this);
    dialog.SetRestartHandler([this] { RequestClose(); });
    dialog.SetSharedHistoryHandler(m_onSharedHistory);
    m_ui.RunDialog(dialog);
}

void CMainDlg::OnPortFailure() {
    m_ui.ShowMessage(tr(kPortFailed));
    RunLinkSettings();
}

void CMainDlg::OnDeviceLost(const QString& text) {
    if (!m_tabs->PagesCreated()) {
        // The loss is often seen inside an exchange's wait; its box opens
        // once that exchange (and any box already open) is over.
        WhenLinkIdle(m_link, this,
                     [this, text] { m_ui.ShowMessage(text, UiServices::Icon::Error); });
        return;
    }
    m_tabs->SuspendForLostLine();
    const QString why = m_link.Port.LostReason();
    m_tabs->SetLineNotice(why.isEmpty() ? tr(kLineLost) : tr(kServerLost).arg(why));
    m_reconnect.Start();
}

bool CMainDlg::ControllerAnswersHere() const {
    // The door machine answers neither the program name nor the ID.
    return m_tabs->PagesCreated() && m_link.Port.IsPortOpen() && m_link.DoorMode == 0 &&
           !m_reconnect.Waiting();
}

void CMainDlg::LearnController() {
    if ((m_controller.Known() && !m_verifyPending) || m_learning || !ControllerAnswersHere())
        return;
    m_learning = true;
    // From the event loop, not from inside the page that said it loaded.
    QTimer::singleShot(0, this, [this] {
        WhenLinkIdle(m_link, this, [this] {
            m_learning = false;
            if (!ControllerAnswersHere()) return;
            if (m_verifyPending) {
                // The controller did not say who it was right after the
                // reconnect; it answers the pages now.
                if (CompareController()) m_tabs->RestartCurrentPage();
                return;
            }
            if (!m_controller.Known()) m_controller = ReadControllerIdentity(m_link);
        });
    });
}

bool CMainDlg::CompareController() {
    const ControllerIdentity now = ReadControllerIdentity(m_link);
    if (!now.Known()) {
        m_verifyPending = true;
        return false;
    }
    m_verifyPending = false;
    const QStringList differences = IdentityDifferences(m_controller, now);
    m_controller = now;
    if (differences.isEmpty()) return false;
    if (now.boardType) m_link.BoardType = *now.boardType;
    ShowLineNoticeFor(tr(kOtherController).arg(differences.join(tr("，"))),
                      kOtherControllerShownMs);
    m_tabs->ForgetReads();
    return true;
}

void CMainDlg::ShowLineNoticeFor(const QString& text, int ms) {
    m_tabs->SetLineNotice(text);
    QTimer::singleShot(ms, this, [this, text] {
        if (m_tabs->LineNotice() == text) m_tabs->SetLineNotice(QString());
    });
}

void CMainDlg::OnReconnected() {
    ShowLineNoticeFor(tr(kLineBack), kLineBackShownMs);
    // Before the current page starts again: it must not take another
    // controller's answers for the old one's.
    if (m_controller.Known() && ControllerAnswersHere()) CompareController();
    m_tabs->ResumeAfterReconnect();
}

void CMainDlg::RequestClose() {
    m_closeRequested = true;
    // After the settings dialog has returned: the window closes from its own
    // event loop.
    QTimer::singleShot(0, this, [this] { close(); });
}

}  // namespace zevido
