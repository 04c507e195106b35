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
#include "link/settings_store.h"
#include "ui/look.h"
#include "ui/resources.h"

namespace zevido {

namespace {
const char kPortFailed[] = QT_TRANSLATE_NOOP("zevido::CMainDlg", "串口初始化失败，请重新设置");
const char kLineLost[] = QT_TRANSLATE_NOOP("zevido::CMainDlg", "连接已断开，等待设备…");
const char kLineBack[] = QT_TRANSLATE_NOOP("zevido::CMainDlg", "已重新连接");
// How long "已重新连接" stays.
constexpr int kLineBackShownMs = 5000;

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

    m_tabs = new CPageTabCtrl(PageContext{link, ui, *this}, std::move(pages), this);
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

    // The template's size, wide enough for the tab row in the font at hand,
    // and never larger than the screen (small displays, large scale factors).
    QSize size(qMax(DluX(kWidthDlu), m_tabs->sizeHint().width() + DluX(3 * kMarginDlu / 2)),
               DluY(kHeightDlu));
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize room = screen->availableGeometry().size() - QSize(16, 48);
        size = size.boundedTo(room);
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

void CMainDlg::Initialise() {
    std::optional<LinkSettings> settings = LoadLinkSettings();
    if (!settings) {
        RunLinkSettings();
    } else {
        m_link.SpecialCode = settings->specialCode;
        m_link.FastLine = settings->fastLine;
        if (!m_link.OpenPort(*settings, settings->elevatorBaud)) {
            m_ui.ShowMessage(tr(kPortFailed));
            RunLinkSettings();
        }
    }
    // The pages come in every case, after the dialog: a window without
    // them would leave no way to the settings but a restart. On a line that
    // did not open, the status page says so and keeps its settings button.
    if (!m_closeRequested) m_tabs->CreatePages();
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
    m_tabs->SetLineNotice(tr(kLineLost));
    m_reconnect.Start();
}

void CMainDlg::OnReconnected() {
    const QString back = tr(kLineBack);
    m_tabs->SetLineNotice(back);
    QTimer::singleShot(kLineBackShownMs, this, [this, back] {
        if (m_tabs->LineNotice() == back) m_tabs->SetLineNotice(QString());
    });
    m_tabs->ResumeAfterReconnect();
}

void CMainDlg::RequestClose() {
    m_closeRequested = true;
    // After the settings dialog has returned: the window closes from its own
    // event loop.
    QTimer::singleShot(0, this, [this] { close(); });
}

}  // namespace zevido
