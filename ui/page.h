#pragma once
// The base of the eight pages of the main window's tab control.
//
// The tab control calls OnActivate when a page becomes the current one (the
// page "gains the focus": it starts its work, its first queries, its polling
// timer) and OnDeactivate when another page takes its place ("loses the
// focus": a polling page stops timer 1). Replies to the page's asynchronous
// requests arrive through OnReplyReady (WM_REPLY_READY), each a verified
// reply; only the current page gets them.

#include <QTimer>
#include <QWidget>

#include "link/link_context.h"
#include "ui/ui_services.h"

namespace zevido {

// What a page may ask of the window that holds it.
class PageHost {
public:
    virtual ~PageHost() = default;
    // The tab control's current page index, 0..7.
    virtual int CurrentPageIndex() const = 0;
    // Runs the link settings dialog modally ("串口及专用码设置"); the port is
    // closed while it is open and, on Cancel, re-opened at the elevator baud.
    virtual void RunLinkSettings() = 0;
};

// The services a page is built with.
struct PageContext {
    Link& link;
    UiServices& ui;
    PageHost& host;
};

class CPage : public QWidget {
    Q_OBJECT
public:
    // `index` is the page's place in the tab order, 0..7.
    CPage(const PageContext& context, int index, QWidget* parent = nullptr);

    int PageIndex() const { return m_index; }
    // The tab caption of the page.
    QString Caption() const;

    // Gains the focus. Also called again when the page gives itself the focus.
    virtual void OnActivate() {}
    // Loses the focus; the default stops timer 1.
    virtual void OnDeactivate() { StopTimer1(); }
    // WM_REPLY_READY: an asynchronous reply, verified (framing and checksum);
    // which request it answers is the page's to check.
    virtual void OnReplyReady(const VerifiedReply& reply) { (void)reply; }
    // Another controller answers on the line than the one the page read
    // (found after a reconnect): what the page keeps of its reads is not this
    // controller's. A page that reads only once (the parameter lists) forgets
    // it here, so that its next activation reads afresh; the default keeps
    // nothing to forget.
    virtual void OnControllerChanged() {}

signals:
    // A load of the page has ended: what it read is shown, or it gave up
    // (with its message, or cancelled). A live page says so each time it
    // shows a reply. The shell waits for the first before a screenshot.
    void LoadFinished();

protected:
    Link& GetLink() const { return m_context.link; }
    UiServices& Ui() const { return m_context.ui; }
    PageHost& Host() const { return m_context.host; }
    // True while this page's tab is the selected one.
    bool IsCurrentPage() const { return m_context.host.CurrentPageIndex() == m_index; }
    // "Give the page itself the focus": runs the focus-gained steps again.
    void TakeFocus() { OnActivate(); }

    // Timer 1: (re)starts with the interval in milliseconds; starting a
    // running timer begins a new interval, as setting a window timer again
    // does.
    void StartTimer1(int intervalMs);
    void StopTimer1();
    bool Timer1Running() const { return m_timer1.isActive(); }
    // One tick of timer 1. Ticks that fall while `CommBusy` is 1 (a waiting
    // exchange runs a progress box or a message underneath) are skipped, so a
    // tick never builds a request over `TxFrame` in the middle of an exchange;
    // so are ticks while a box holds the frame path's delivery gate closed.
    virtual void OnTimer1() {}

    // The page has no default button: its push buttons lose the default
    // role they would take, focused, inside the main window (a dialog).
    void showEvent(QShowEvent* event) override;

private:
    void Tick();

    PageContext m_context;
    int m_index;
    QTimer m_timer1;
};

}  // namespace zevido
