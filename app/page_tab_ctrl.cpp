#include "app/page_tab_ctrl.h"

#include <QFrame>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTabBar>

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

CPageTabCtrl::CPageTabCtrl(const PageContext& context, PageFactory factory, QWidget* parent)
    : QWidget(parent),
      m_context(context),
      m_bar(new QTabBar(this)),
      m_pane(new QFrame(this)),
      m_notice(new QLabel(this)) {
    m_notice->setObjectName(QStringLiteral("lineNotice"));
    m_notice->setIndent(4);
    m_notice->hide();
    m_bar->setObjectName(QStringLiteral("pageTabs"));
    m_bar->setDrawBase(false);
    m_bar->setExpanding(false);
    m_bar->setUsesScrollButtons(true);
    m_pane->setFrameShape(QFrame::StyledPanel);

    m_factory = factory ? std::move(factory) : PageFactory(&CPageTabCtrl::MakeDefaultPage);
    for (int i = 0; i < kPageCount; ++i) {
        // A page larger than the window (a small screen, a large scale
        // factor) scrolls instead of being cut off.
        auto* frame = new QScrollArea(this);
        frame->setFrameShape(QFrame::NoFrame);
        frame->setWidgetResizable(true);
        frame->hide();
        m_frames[i] = frame;
    }
}

CPage* CPageTabCtrl::Page(int index) const {
    if (index < 0 || index >= kPageCount) return nullptr;
    if (!m_pages[index]) {
        m_pages[index] = m_factory(index, m_context);
        m_frames[index]->setWidget(m_pages[index]);
    }
    return m_pages[index];
}

void CPageTabCtrl::CreatePages(int first) {
    if (m_created) return;
    for (int i = 0; i < kPageCount; ++i) m_bar->addTab(PageCaption(i));
    m_current = first >= 0 && first < kPageCount ? first : 0;
    m_bar->setCurrentIndex(m_current);
    connect(m_bar, &QTabBar::currentChanged, this, &CPageTabCtrl::ShowPage);
    m_created = true;
    Link& link = m_context.link;
    if (m_current != 0 && m_current != kDoorPageIndex && link.Port.IsPortOpen()) {
        // What the pages show depends on the board type; the status page's
        // start is where it is otherwise learnt. A reply spoiled on the line
        // gets a second try, silence does not.
        BusyScope busy(link);
        bool heard = false;
        if (!RefreshBoardType(link, &heard) && heard) RefreshBoardType(link);
    }
    if (m_current == kDoorPageIndex && !LineForPage(m_current)) {
        PlaceWidgets();
        m_frames[m_current]->show();
        return;
    }
    LayoutPages();
}

QRect CPageTabCtrl::PageRect() const {
    const QRect client = rect();
    const QRect item = m_bar->count() > 0 ? m_bar->tabRect(0).translated(m_bar->pos())
                                          : QRect(0, 0, 0, m_bar->sizeHint().height());
    int top = item.bottom() + 1;
    if (!m_notice->isHidden()) top += m_notice->sizeHint().height();
    return QRect(item.left(), top, client.right() - item.left() - 1, client.bottom() - top - 1);
}

void CPageTabCtrl::SetCornerWidget(QWidget* widget) {
    m_corner = widget;
    m_corner->setParent(this);
    m_corner->show();
    PlaceWidgets();
}

void CPageTabCtrl::SetLineNotice(const QString& text) {
    if (text == LineNotice()) return;
    m_notice->setText(text);
    m_notice->setVisible(!text.isEmpty());
    PlaceWidgets();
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
    for (CPage* page : m_pages) page->OnControllerChanged();
}

void CPageTabCtrl::RestartCurrentPage() {
    if (!m_created || m_lineLost) return;
    m_pages[m_current]->OnDeactivate();
    m_pages[m_current]->OnActivate();
}

void CPageTabCtrl::PlaceWidgets() {
    const int rowHeight = m_bar->sizeHint().height();
    int barWidth = width();
    if (m_corner) {
        const QSize corner = m_corner->sizeHint().boundedTo(QSize(width() / 3, rowHeight));
        m_corner->setGeometry(width() - corner.width(), (rowHeight - corner.height()) / 2,
                              corner.width(), corner.height());
        barWidth -= corner.width() + 2;
    }
    m_bar->setGeometry(0, 0, barWidth, rowHeight);
    if (!m_notice->isHidden())
        m_notice->setGeometry(0, rowHeight, width(), m_notice->sizeHint().height());
    const QRect area = PageRect();
    m_pane->setGeometry(area.adjusted(0, -1, 1, 1));
    for (QScrollArea* frame : m_frames) frame->setGeometry(area.adjusted(1, 0, -1, -1));
}

void CPageTabCtrl::LayoutPages() {
    PlaceWidgets();
    if (m_created) Page(m_current);
    for (int i = 0; i < kPageCount; ++i) m_frames[i]->setVisible(m_created && i == m_current);
    if (m_created) Page(m_current)->OnActivate();
}

void CPageTabCtrl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Only the geometry follows a resize; who is shown and focused does not.
    PlaceWidgets();
}

QSize CPageTabCtrl::sizeHint() const {
    // The row of all eight tabs, measured before they are inserted, so that
    // the window is wide enough from the start.
    QTabBar row;
    row.setFont(font());
    row.setExpanding(false);
    for (int i = 0; i < kPageCount; ++i) row.addTab(PageCaption(i));
    const QSize bar = row.sizeHint();
    const int corner = m_corner ? m_corner->sizeHint().width() + 2 : 0;
    return QSize(bar.width() + 4 + corner, bar.height() + 300);
}

void CPageTabCtrl::SelectTab(int index) {
    if (!m_created) return;
    m_bar->setCurrentIndex(index);
}

bool CPageTabCtrl::ReopenPort(const LinkSettings& settings, int baud) {
    WaitCursor wait(m_context.ui);
    // An open port is closed first; a network line is only set anew.
    return m_context.link.OpenPort(settings, baud);
}

void CPageTabCtrl::ShowPage(int index) {
    if (!m_created || index < 0 || index >= kPageCount || index == m_current) return;

    Page(m_current)->OnDeactivate();
    m_frames[m_current]->hide();
    m_current = index;
    Page(index);
    m_frames[index]->show();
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
