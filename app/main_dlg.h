#pragma once
// The main window (dialog 102, "ZEVIDO002"): owner of the link. It opens the
// line with the stored settings, holds the tab control with the eight pages,
// and takes every byte from the port through the frame path: replies go to
// the current page, fault events to a box "故障码: %c%c" that is acknowledged
// once it is closed.
//
// A device that goes away (USB unplugged) is told once, in the line under the
// tab row ("连接已断开，等待设备…"); the window waits for the same device to
// come back, opens it again, says "已重新连接" and the current page starts
// again. No box is shown for it. The window knows who answered (program
// name, board type, elevator ID, learnt once a page has shown an answer) and
// asks again after the reconnect: when another controller answers on the
// device, the line says so, naming what differs, and every page forgets what
// it read, so that each reads afresh.

#include <QDialog>
#include <functional>

#include "app/line_at_start.h"
#include "link/controller_identity.h"
#include "link/reconnector.h"
#include "ui/page.h"

namespace zevido {

class CPageTabCtrl;
class CTrafficMonitorDlg;

class CMainDlg : public QDialog, public PageHost {
    Q_OBJECT
public:
    // Builds the window and the tab control; nothing is opened, and no page
    // built, before Initialise().
    // `pages` makes the eight pages (the program's own when empty).
    CMainDlg(Link& link, UiServices& ui, std::function<CPage*(int, const PageContext&)> pages = {},
             QWidget* parent = nullptr);
    // Closes the line before the pages go.
    ~CMainDlg() override;

    // Loads the settings, opens the line and creates the pages, starting on
    // `startPage`; without settings, or when the line does not open, runs the
    // settings dialog first. The pages are made unless the dialog stored new
    // settings (the program then ends).
    void Initialise(int startPage = 0);
    // The same on a line the program opened before it built the window.
    void Initialise(int startPage, LineAtStart line);

    CPageTabCtrl* Tabs() const { return m_tabs; }
    // "通讯监视" (the button at the end of the tab row, Ctrl+M): shows the
    // traffic monitor beside the window, made on first use.
    void OpenTrafficMonitor();
    CTrafficMonitorDlg* TrafficMonitor() const { return m_monitor; }
    // Another button at the end of the tab row, before the monitor's.
    void AddCornerButton(QWidget* button);
    // True once the settings dialog stored new settings: the program ends.
    bool CloseRequested() const { return m_closeRequested; }
    // What the settings dialog's "共享历史…" hands on after storing its
    // settings (the password typed, if any).
    void SetSharedHistoryHandler(std::function<void(const QString&)> handler) {
        m_onSharedHistory = std::move(handler);
    }

    // PageHost.
    int CurrentPageIndex() const override;
    void RunLinkSettings() override;

protected:
    // Return, Enter and Escape do nothing here: the window is a dialog only
    // to the toolkit, and it has no default action.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnPortFailure();
    void OnDeviceLost(const QString& text);
    void OnReconnected();
    // The controller's identity, once, when a page has shown its answer (and
    // again when it could not be asked right after a reconnect).
    void LearnController();
    bool ControllerAnswersHere() const;
    // Asks who answers now and compares it with who answered before; true
    // when another controller answers (said in the line notice, and every
    // page forgets its reads).
    bool CompareController();
    void ShowLineNoticeFor(const QString& text, int ms);
    void RequestClose();

    Link& m_link;
    UiServices& m_ui;
    CPageTabCtrl* m_tabs;
    CTrafficMonitorDlg* m_monitor = nullptr;
    QWidget* m_corner = nullptr;
    Reconnector m_reconnect;
    ControllerIdentity m_controller;  // who answered, as far as it said
    bool m_learning = false;
    bool m_verifyPending = false;  // reconnected, but not yet asked who answers
    bool m_closeRequested = false;
    std::function<void(const QString&)> m_onSharedHistory;
};

}  // namespace zevido
