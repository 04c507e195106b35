#pragma once
// What the link asks of the user, answered through the UI services: plain
// messages, the "Application Error" box of a failed port step, and the
// password dialog.

#include "ui/ui_services.h"
#include "link/link_context.h"

namespace zevido {

class ShellLinkUi : public LinkUi {
public:
    ShellLinkUi(Link& link, UiServices& ui) : m_link(link), m_ui(ui) {}

    void ShowMessage(const QString& text) override;
    void ShowCommError(const QString& text) override;
    void RunLogin() override;

private:
    Link& m_link;
    UiServices& m_ui;
};

}  // namespace zevido
