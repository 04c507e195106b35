/*
 * Shows the link's messages through the UI services, at once or, while holding, from a queue that
 * ReleaseBoxes runs in order.
 */
#include "app/shell_link_ui.h"

#include <QApplication>

#include "dialogs/login_dlg.h"

namespace zevido {

void ShellLinkUi::ShowMessage(const QString& text) {
    // The text is captured by copy, since a held box runs after the caller has returned.
    Show([this, text] { m_ui.ShowMessage(text); });
}

void ShellLinkUi::ShowCommError(const QString& text) {
    Show([this, text] {
        m_ui.ShowMessage(text, UiServices::Icon::Error, QStringLiteral("Application Error"));
    });
}

void ShellLinkUi::ReleaseBoxes() {
    m_holding = false;
    // Taken into a local first, so a box that leads to new messages cannot change the list being
    // walked.
    const std::vector<std::function<void()>> held = std::move(m_held);
    m_held.clear();
    for (const std::function<void()>& box : held) box();
}

void ShellLinkUi::Show(std::function<void()> box) {
    if (m_holding) {
        m_held.push_back(std::move(box));
    } else {
        box();
    }
}

void ShellLinkUi::RunLogin() {
    CLoginDlg dialog(m_link, m_ui, QApplication::activeWindow());
    m_ui.RunDialog(dialog);
}

}  // namespace zevido
