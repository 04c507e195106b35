#pragma once
// The I/O status page (tab 3, "I/O状态"): the main board's and the car
// board's inputs and outputs as lamps, lit red when the signal is on, dark
// red when it is off and grey until a reply has told. While it is the
// current page it asks for the I/O state ('A','4') every 250 ms. When the
// replies stop for more than a few polls, or the line goes away, the lamps
// turn grey under the in-place notice until replies come again.

#include <array>

#include "core/monitor/io_reply.h"
#include "ui/link_recovery.h"
#include "ui/page.h"

namespace zevido {

class CLampCtrl;
class CLinkNotice;

class TabIO : public CPage {
    Q_OBJECT
public:
    explicit TabIO(const PageContext& context, QWidget* parent = nullptr);

    void OnActivate() override;
    void OnDeactivate() override;
    void OnReplyReady(const VerifiedReply& reply) override;

protected:
    void OnTimer1() override;

private:
    void BuildView();
    void ShowState(const IoState& state);
    void ShowLinkState();

    // X0-X31, then TX0-TX31 (TX24-TX31 hidden: the car board has no such
    // inputs); Y0-Y15, then TY0-TY15.
    std::array<CLampCtrl*, kIoInputBits> m_inputs{};
    std::array<CLampCtrl*, kIoOutputBits> m_outputs{};
    LinkRecovery m_recovery;
    CLinkNotice* m_notice = nullptr;
};

}  // namespace zevido
