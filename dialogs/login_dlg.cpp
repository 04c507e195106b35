/*
 * Asks for the controller password and tries it on the link. OnOk parses the text, hands the
 * number to Login and acts on one of three results. Acceptance is the one path that ends the
 * dialog as accepted, so a caller can read success from the dialog's result; the other paths
 * return with it still open.
 */
#include "dialogs/login_dlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "link/exchange.h"
#include "core/wire/link_replies.h"
#include "ui/look.h"

namespace zevido {

CLoginDlg::CLoginDlg(Link& link, UiServices& ui, QWidget* parent)
    : QDialog(parent),
      m_link(link),
      m_ui(ui),
      m_password(new QLineEdit(this)),
      m_ok(new QPushButton(tr("确定"), this)),
      m_cancel(new QPushButton(tr("取消"), this)) {
    setObjectName(QStringLiteral("CLoginDlg"));
    setWindowTitle(tr("控制器密码"));
    setFont(DialogFont());
    m_password->setObjectName(QStringLiteral("password"));
    m_password->setEchoMode(QLineEdit::Password);
    m_ok->setObjectName(QStringLiteral("ok"));
    m_ok->setDefault(true);
    m_cancel->setObjectName(QStringLiteral("cancel"));

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(m_ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(m_cancel, QDialogButtonBox::RejectRole);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("请输入密码"), this));
    layout->addWidget(m_password);
    layout->addWidget(buttons);
    setMinimumWidth(DluX(160));

    connect(m_ok, &QPushButton::clicked, this, &CLoginDlg::OnOk);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CLoginDlg::OnOk() {
    unsigned long password = 0;
    if (!ParsePassword(m_password->text().toStdString(), &password)) {
        m_password->selectAll();
        m_password->setFocus();
        return;
    }
    LoginResult result;
    {
        // The inner block ends the busy scope as soon as Login returns, so the message box below
        // opens after it is gone.
        BusyScope busy(m_link);
        result = Login(m_link, password);
    }
    switch (result) {
        case LoginResult::Accepted:
            accept();
            return;
        case LoginResult::Refused:
            // Shown from the parsed number and not from the typed text, so leading zeros are gone.
            m_password->setText(QString::number(password));
            return;
        case LoginResult::NoAnswer:
            m_ui.ShowMessage(tr("通讯失败,请刷新!"));
            return;
    }
}

}  // namespace zevido
