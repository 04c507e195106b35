#include "app/page_tab_ctrl.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTabBar>
#include <QVBoxLayout>

#include "link/exchange.h"
#include "link/fixed_line.h"
#include "link/settings_store.h"
#include "pages/monitor/tab_fault_records.h"
#include "pages/monitor/tab_general_info.h"
#include "pages/monitor/tab_io.h"
#include "pages/monitor/tab_shaft_data.h"
#include "pages/monitor/tab_status.h"
#include "pages/params/tab_common_params.h"
#include "pages/params/tab_door_params.h"
#include "pages/params/tab_elevator_params.h"

namespace zevido {

CPage* CPageTabCtrl::MakeDefaultPage(int index, const PageContext& context) {
    switch (index) {
        case 0:
            return new TabStatus(context);
        case 1:
            return new TabGeneral(context);
        case 2:
            return new Tab4(context);
        case 3:
            return new TabIO(context);
        case 4:
            return new TabFault(context);
        case 5:
            return new TabElevParam(context);
        case 6:
            return new Tab9(context);
        case 7:
            return new Tab8(context);
        default:
            return nullptr;
    }
}

namespace {

// The frame of one page: its room is the page's least size, so that the
// window stops there, but never more than the screen holds (a small screen,
// a large scale factor), where the page scrolls instead of being cut off.
class PageFrame : public QScrollArea {
public:
    explicit PageFrame(QWidget* parent) : QScrollArea(parent) {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
    }
    // The page, once it is built.
    void SetPage(CPage* page) {
        setWidget(page);
        page->installEventFilter(this);
        updateGeometry();
    }
    QSize minimumSizeHint() const override {
        return widget() ? Bounded(widget()->minimumSizeHint()) : QSize();
    }
    QSize sizeHint() const override { return widget() ? Bounded(widget()->sizeHint()) : QSize(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A page whose texts grew (another language, a longer value) asks
        // for more room: the window grows to it.
        if (watched == widget() && event->type() == QEvent::LayoutRequest) updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }

private:
    QSize Bounded(QSize size) const {
        if (const QScreen* screen = this->screen()) {
            // The room a page has at most: the screen less the window's
            // title, the tab row, the notice and a task bar.
            constexpr int kAroundPage = 160;
            const QSize room = screen->availableSize() - QSize(kAroundPage / 4, kAroundPage);
            size = size.boundedTo(room);
        }
        return size;
    }
};

}  // namespace

CPageTabCtrl::CPageTabCtrl(const PageContext& context, PageFactory factory, QWidget* parent)
    : QWidget(parent),
      m_context(context),
      m_bar(new QTabBar(this)),
      m_row(new QHBoxLayout),
      m_pane(new QFrame(this)),
      m_stack(new QStackedLayout),
      m_notice(new QLabel(m_pane)) {
    m_bar->setObjectName(QStringLiteral("pageTabs"));
    m_bar->setDrawBase(false);
    m_bar->setExpanding(false);
    // Every tab whole, in either language: the window is as wide as the row.
    m_bar->setUsesScrollButtons(false);
    m_bar->setElideMode(Qt::ElideNone);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->addWidget(m_bar, 0, Qt::AlignBottom);
    m_row->addStretch(1);

    m_notice->setObjectName(QStringLiteral("lineNotice"));
    m_notice->setIndent(4);
    m_notice->setWordWrap(true);
    m_notice->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_notice->setStyleSheet(QStringLiteral("QLabel { color: #9c2a00; }"));
    QSizePolicy keepsRoom = m_notice->sizePolicy();
    keepsRoom.setRetainSizeWhenHidden(true);
    keepsRoom.setHorizontalPolicy(QSizePolicy::Ignored);
    m_notice->setSizePolicy(keepsRoom);
    m_notice->setFixedHeight(m_notice->fontMetrics().lineSpacing() * 2 + 2);
    m_notice->hide();

    m_pane->setObjectName(QStringLiteral("pagePane"));
    m_pane->setFrameShape(QFrame::StyledPanel);
    auto* paneLayout = new QVBoxLayout(m_pane);
    paneLayout->setContentsMargins(1, 1, 1, 1);
    paneLayout->setSpacing(0);
    paneLayout->addWidget(m_notice);
    paneLayout->addLayout(m_stack, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(m_row);
    layout->addWidget(m_pane, 1);

    m_factory = factory ? std::move(factory) : PageFactory(&CPageTabCtrl::MakeDefaultPage);
    for (int i = 0; i < kPageCount; ++i) {
        auto* frame = new PageFrame(m_pane);
        frame->setObjectName(QStringLiteral("page%1").arg(i));
        m_frames[i] = frame;
        m_stack->addWidget(frame);
    }
    // No page shows before the tabs are made, but the room is kept: the
    // window has its size from the start.
    QSizePolicy pane = m_pane->sizePolicy();
    pane.setRetainSizeWhenHidden(true);
    m_pane->setSizePolicy(pane);
    m_pane->hide();
}

CPage* CPageTabCtrl::Page(int index) const {
    if (index < 0 || index >= kPageCount) return nullptr;
    if (!m_pages[index]) {
        m_pages[index] = m_factory(index, m_context);
        static_cast<PageFrame*>(m_frames[index])->SetPage(m_pages[index]);
    }
    return m_pages[index];
}

namespace {
int StartPage(int first) {
    return first >= 0 && first < kPageCount ? first : 0;
}
}  // namespace

std::optional<Request> CPageTabCtrl::FirstRequest(int first) {
    if (StartPage(first) == kDoorPageIndex) return std::nullopt;
    return Request::Plain('A', 'B');
}

void CPageTabCtrl::CreatePages(int first) {
    if (m_created) return;
    for (int i = 0; i < kPageCount; ++i) m_bar->addTab(PageCaption(i));
    m_current = StartPage(first);
    m_bar->setCurrentIndex(m_current);
    connect(m_bar, &QTabBar::currentChanged, this, &CPageTabCtrl::ShowPage);
    m_created = true;
    // Built before the board type is asked: no page is made from it, and a
    // query sent ahead is answered meanwhile.
    Page(m_current);
    Link& link = m_context.link;
    if (m_current != 0 && m_current != kDoorPageIndex && link.Port.IsPortOpen()) {
        // What the pages show depends on the board type; the status page's
        // start is where it is otherwise learnt. A reply spoiled on the line
        // gets a second try, silence does not.
        BusyScope busy(link);
        bool heard = false;
        if (!RefreshBoardType(link, &heard) && heard) RefreshBoardType(link);
    }
    m_stack->setCurrentIndex(m_current);
    m_pane->show();
    if (m_current != kDoorPageIndex || LineForPage(m_current)) Page(m_current)->OnActivate();
    // A page whose start asked something else leaves no input held back.
    link.Port.DropAhead();
}

void CPageTabCtrl::SetCornerWidget(QWidget* widget) {
    m_corner = widget;
    m_corner->setParent(this);
    m_row->addWidget(m_corner, 0, Qt::AlignVCenter);
    m_corner->show();
}

void CPageTabCtrl::SetLineNotice(const QString& text) {
    if (text == LineNotice()) return;
    m_notice->setText(text);
    // Whole in its tooltip where a narrow window wraps it past its room.
    m_notice->setToolTip(text);
    m_notice->setVisible(!text.isEmpty());
    emit LineNoticeChanged(text);
}

QString CPageTabCtrl::LineNotice() const {
    return m_notice->isHidden() ? QString() : m_notice->text();
}

void CPageTabCtrl::SuspendForLostLine() {
    if (m_lineLost) return;
    m_lineLost = true;
    if (m_created) Page(m_current)->OnDeactivate();
}

void CPageTabCtrl::ResumeAfterReconnect() {
    if (!m_lineLost) return;
    m_lineLost = false;
    // Nor the door machine page on a line that cannot reach it.
    if (m_created && m_frames[m_current]->isEnabled()) Page(m_current)->OnActivate();
}

void CPageTabCtrl::ForgetReads() {
    for (CPage* page : m_pages)
        if (page) page->OnControllerChanged();  // one not built yet has read nothing
}

void CPageTabCtrl::RestartCurrentPage() {
    if (!m_created || m_lineLost) return;
    Page(m_current)->OnDeactivate();
    Page(m_current)->OnActivate();
}

void CPageTabCtrl::SelectTab(int index) {
    if (!m_created) return;
    m_bar->setCurrentIndex(index);
}

bool CPageTabCtrl::ReopenPort(const LinkSettings& settings, int baud) {
    WaitCursor wait(m_context.ui);
    if (m_context.link.Port.IsPortOpen()) m_context.link.Port.ClosePort();
    return m_context.link.OpenPort(settings, baud);
}

void CPageTabCtrl::ShowPage(int index) {
    if (!m_created || index < 0 || index >= kPageCount || index == m_current) return;

    Page(m_current)->OnDeactivate();
    m_current = index;
    Page(index);
    m_stack->setCurrentIndex(index);
    if (m_bar->currentIndex() != index) {
        QSignalBlocker quiet(m_bar);
        m_bar->setCurrentIndex(index);
    }
    if (m_lineLost) {
        // Waiting for the device: the line comes back at the baud of the page
        // then current, and that page starts once it is back.
        m_context.link.DoorMode = index == kDoorPageIndex ? 1 : 0;
        return;
    }
    if (LineForPage(index)) Page(index)->OnActivate();
}

bool CPageTabCtrl::LineForPage(int index) {
    // Settings removed while running give port 0, which no device answers to.
    const LinkSettings settings = LoadLinkSettings().value_or(LinkSettings{});
    Link& link = m_context.link;
    if (index == kDoorPageIndex) {
        link.DoorMode = 1;
        if (!ReopenPort(settings, LineBaud(settings, true))) {
            if (m_onPortFailure) m_onPortFailure();
            return false;
        }
        m_fixedLineNotice = FixedLineBaudNotice(link, settings);
        if (!m_fixedLineNotice.isEmpty()) {
            // The door machine does not hear this line; the elevator
            // controller would answer in its place, and its parameters must
            // never be read, or written, as the door machine's.
            SetLineNotice(m_fixedLineNotice);
            m_frames[index]->setEnabled(false);
            return false;
        }
    } else if (link.DoorMode == 1) {
        if (!ReopenPort(settings, LineBaud(settings, false))) {
            if (m_onPortFailure) m_onPortFailure();
            return false;
        }
        link.DoorMode = 0;
        if (!m_fixedLineNotice.isEmpty() && LineNotice() == m_fixedLineNotice)
            SetLineNotice(QString());
        m_fixedLineNotice.clear();
        m_frames[kDoorPageIndex]->setEnabled(true);
    }
    return true;
}

}  // namespace zevido
