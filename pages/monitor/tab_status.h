#pragma once
// The status page (tab 0, "电梯状态"): the elevator's live state and its call
// list. While it is the current page it polls calls, speed and status in
// turn every 100 ms; on its first tick it works out from the controller's
// parameters how many floors the call list shows. A click on a cell of the
// call list registers a call ('F','3') on that floor; the column gives the
// call type. "串口及专用码设置" opens the link settings dialog.

#include <QString>
#include <array>

#include "pages/monitor/call_reply.h"
#include "pages/monitor/status_reply.h"
#include "ui/page.h"

class QLabel;
class QPushButton;
class QTreeWidgetItem;

namespace zevido {

class CArrowCtrl;
class CCellListCtrl;
class CLampCtrl;

class TabStatus : public CPage {
    Q_OBJECT
public:
    explicit TabStatus(const PageContext& context, QWidget* parent = nullptr);

    // Board type query and presence probe; polling starts only when the
    // probe is answered.
    void OnActivate() override;
    void OnReplyReady() override;

    // Rows of the call list; 0 until the floor count is known.
    int FloorCount() const { return m_floorCount; }

protected:
    void OnTimer1() override;

private:
    // The texts bound to the view's labels, written to them in one transfer.
    enum ViewText { Mode, Speed, Door, Load, DoorLock, Run, Safety, Group, Floor, kViewTexts };

    void BuildView();
    bool DetectFloorCount();
    void FillCallList();
    void PollStatus();
    void ShowStatus(const ElevatorStatus& status);
    void ShowCalls(const CallSets& calls);
    void TransferTexts();
    void RegisterCall();
    void OnSettingsButton();

    int m_floorCount = 0;
    int m_pollIndex = 0;
    std::array<QString, kViewTexts> m_texts;
    std::array<QLabel*, kViewTexts> m_labels{};
    QLabel* m_messageLine = nullptr;
    CLampCtrl* m_runLamp = nullptr;
    CArrowCtrl* m_arrow = nullptr;
    CCellListCtrl* m_callList = nullptr;
    QPushButton* m_settingsButton = nullptr;
};

}  // namespace zevido
