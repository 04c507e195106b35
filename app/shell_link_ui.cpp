#include "app/shell_link_ui.h"

#include <QApplication>

#include "dialogs/login_dlg.h"

namespace zevido {

void ShellLinkUi::ShowMessage(const QString& text) {
    m_ui.ShowMessage(text);
}

void ShellLinkUi::ShowCommError(const QString& text) {
    m_ui.ShowMessage(text, UiServices::Icon::Error, QStringLiteral("Application Error"));
}

void ShellLinkUi::RunLogin() {
    CLoginDlg dialog(m_link, m_ui, QApplication::activeWindow());
    m_ui.RunDialog(dialog);
}

}  // namespace zevido
