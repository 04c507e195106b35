#pragma once
// The main window's tab control: owns the eight pages, shows one at a time,
// and re-opens the line at the door machine baud while the door machine page
// is shown (`DoorMode` 1), at the elevator baud again once it is left. A page
// is built when it is first asked for, so that the start builds only the
// page it starts on. On a line whose baud the server sets (tcp://) and a
// door baud of its own, the door machine page is greyed and not started, and
// the line notice says why.

#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "core/wire/request.h"
#include "ui/page.h"
#include "ui/page_captions.h"

class QFrame;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QStackedLayout;
class QTabBar;

namespace zevido {

class CPageTabCtrl : public QWidget {
    Q_OBJECT
public:
    // Makes the page at `index` (0..7); tests put their own pages in.
    using PageFactory = std::function<CPage*(int index, const PageContext& context)>;
    // The program's eight pages in tab order.
    static CPage* MakeDefaultPage(int index, const PageContext& context);

    // No page yet, no tab items yet. Without a factory, the program's own
    // pages.
    explicit CPageTabCtrl(const PageContext& context, PageFactory factory = nullptr,
                          QWidget* parent = nullptr);

    // Inserts the eight tab items, shows page `first` and gives it the focus.
    // A start on a page other than the status page first asks the board type
    // (the status page's own start does), except on the door machine page,
    // whose line runs at the door machine baud.
    void CreatePages(int first = 0);
    // The request a start on page `first` begins with, which the program
    // sends ahead while it builds the window: the version query that gives
    // the board type (the status page's start asks it first, and it comes
    // before any other page's load). None on the door machine page, whose
    // line opens at the door machine baud.
    static std::optional<Request> FirstRequest(int first);
    bool PagesCreated() const { return m_created; }
    // The tab control's selection change.
    void ShowPage(int index);

    // 0..7; changed only by ShowPage.
    int CurrentPageIndex() const { return m_current; }
    // The page at `index`, built now if it was not yet.
    CPage* Page(int index) const;
    CPage* CurrentPage() const { return m_created ? Page(m_current) : nullptr; }
    QTabBar* TabBar() const { return m_bar; }
    // Selects a tab as a click on it would.
    void SelectTab(int index);

    // Runs when the line cannot be re-opened on a page switch (the message
    // and the settings dialog are the window's).
    void SetPortFailureHandler(std::function<void()> handler) {
        m_onPortFailure = std::move(handler);
    }

    // A widget at the right end of the tab row (the monitor's button).
    void SetCornerWidget(QWidget* widget);

    // The line's notice: under the tab row, above the pages, in room kept
    // for it (two lines), so that the pages do not move when it comes; an
    // empty text hides it. The one place where the state of the line is
    // told, so that nothing stacks.
    void SetLineNotice(const QString& text);
    QString LineNotice() const;

    // The device went away: the current page stops (its deactivation), and
    // page switches neither touch the port nor start a page until
    // ResumeAfterReconnect, which runs the current page's activation again;
    void SuspendForLostLine();
    void ResumeAfterReconnect();
    // Another controller answers: every page forgets what it read.
    void ForgetReads();
    // The current page starts again, as a click on its tab would start it.
    void RestartCurrentPage();

signals:
    void LineNoticeChanged(const QString& text);

private:
    bool ReopenPort(const LinkSettings& settings, int baud);
    // The door machine baud for the door machine page, the elevator baud for
    // the others, as the line needs for `index`; false after the failure.
    bool LineForPage(int index);

    PageContext m_context;
    QTabBar* m_bar;
    QHBoxLayout* m_row;
    QFrame* m_pane;
    QStackedLayout* m_stack;
    QWidget* m_corner = nullptr;
    QLabel* m_notice;
    bool m_lineLost = false;
    // Shown while the door machine page runs on a line whose baud the server
    // sets (tcp://).
    QString m_fixedLineNotice;
    PageFactory m_factory;
    mutable std::array<CPage*, kPageCount> m_pages{};
    std::array<QScrollArea*, kPageCount> m_frames{};
    int m_current = 0;
    bool m_created = false;
    std::function<void()> m_onPortFailure;
};

}  // namespace zevido
