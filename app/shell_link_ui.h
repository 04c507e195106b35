#pragma once
// What the link asks of the user, answered through the UI services: plain
// messages, the "Application Error" box of a failed port step, and the
// password dialog.

#include <functional>
#include <vector>

#include "link/link_context.h"
#include "ui/ui_services.h"

namespace zevido {

class ShellLinkUi : public LinkUi {
public:
    ShellLinkUi(Link& link, UiServices& ui) : m_link(link), m_ui(ui) {}

    void ShowMessage(const QString& text) override;
    void ShowCommError(const QString& text) override;
    void RunLogin() override;

    // Until ReleaseBoxes, messages wait and then show in order: the program
    // opens the line before the window they belong over exists.
    void HoldBoxes() { m_holding = true; }
    void ReleaseBoxes();

private:
    void Show(std::function<void()> box);

    Link& m_link;
    UiServices& m_ui;
    bool m_holding = false;
    std::vector<std::function<void()>> m_held;
};

}  // namespace zevido
