#pragma once
// The status page (tab 0, "电梯状态"): the elevator's live state and its call
// list. While it is the current page it polls calls, speed and status in
// turn every 100 ms; on its first tick it works out from the controller's
// parameters how many floors the call list shows. A click on a cell of the
// call list registers a call ('F','3') on that floor; the column gives the
// call type. "串口及专用码设置" opens the link settings dialog.
//
// A controller that does not answer the start (board type, probe, floor
// count) or stops answering the polls gets the in-place notice and greyed
// values instead of a box; the page listens and comes back by itself
// (LinkRecovery).

#include <QString>
#include <array>

#include "core/monitor/call_reply.h"
#include "core/monitor/status_reply.h"
#include "ui/link_recovery.h"
#include "ui/page.h"

class QLabel;
class QPushButton;
class QTreeWidgetItem;

namespace zevido {

class CArrowCtrl;
class CCellListCtrl;
class CLampCtrl;
class CLinkNotice;

class TabStatus : public CPage {
    Q_OBJECT
public:
    explicit TabStatus(const PageContext& context, QWidget* parent = nullptr);

    // Board type query, presence probe and, until it is known, the floor
    // count; polling starts once all are answered.
    void OnActivate() override;
    void OnDeactivate() override;
    void OnReplyReady(const VerifiedReply& reply) override;

    // Rows of the call list; 0 until the floor count is known.
    int FloorCount() const { return m_floorCount; }

protected:
    void OnTimer1() override;

private:
    // The texts bound to the view's labels, written to them in one transfer.
    enum ViewText { Mode, Speed, Door, Load, DoorLock, Run, Safety, Group, Floor, kViewTexts };

    void BuildView();
    void RunStart();
    bool DetectFloorCount();
    void ShowLinkState();
    void FillCallList();
    void PollStatus();
    void ShowStatus(const ElevatorStatus& status);
    void ShowCalls(const CallSets& calls);
    void TransferTexts();
    void RegisterCall();
    void OnSettingsButton();

    int m_floorCount = 0;
    // A count of 0 (no floors set) is detected again at the next start, never
    // on every tick.
    bool m_floorCountKnown = false;
    LinkRecovery m_recovery;
    // A status poll went out and its reply has not come yet.
    bool m_pollOnItsWay = false;
    int m_pollIndex = 0;
    std::array<QString, kViewTexts> m_texts;
    std::array<QLabel*, kViewTexts> m_labels{};
    QLabel* m_messageLine = nullptr;
    CLampCtrl* m_runLamp = nullptr;
    CArrowCtrl* m_arrow = nullptr;
    CCellListCtrl* m_callList = nullptr;
    QPushButton* m_settingsButton = nullptr;
    CLinkNotice* m_notice = nullptr;
};

}  // namespace zevido
