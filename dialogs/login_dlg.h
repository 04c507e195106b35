#pragma once
// The password dialog (dialog 183, "控制器密码"), opened by the access query when the
// controller is locked. 确定 sends the password ('C','1'); a right one sets
// `AccessLevel` and closes the dialog, a wrong one leaves it open showing the
// number as read, no answer shows "通讯失败,请刷新!" and leaves it open.
// 取消 leaves `AccessLevel` at 0.
//
// A text that is not a decimal number is not sent: the dialog stays open
// with the text selected for a new try, as after a wrong password.

#include <QDialog>

#include "link/link_context.h"
#include "ui/ui_services.h"

class QLineEdit;
class QPushButton;

namespace zevido {

class CLoginDlg : public QDialog {
    Q_OBJECT
public:
    CLoginDlg(Link& link, UiServices& ui, QWidget* parent = nullptr);

    // 确定.
    void OnOk();

private:
    Link& m_link;
    UiServices& m_ui;
    QLineEdit* m_password;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

}  // namespace zevido
