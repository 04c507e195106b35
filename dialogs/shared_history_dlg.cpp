/*
 * Edits the shared history's address, the engineer's name and the password, starting from the
 * stored address and name. OK runs through checks that leave the dialog open on failure, then
 * stores the settings, then the password, then tells the handler, and closes last. The password
 * field starts empty and an empty one means that nothing new was typed, so it is never stored.
 */
#include "dialogs/shared_history_dlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "history/server_password.h"
#include "history/shared_server.h"
#include "link/settings_store.h"
#include "ui/look.h"

namespace zevido {

CSharedHistoryDlg::CSharedHistoryDlg(UiServices& ui, QWidget* parent)
    : QDialog(parent),
      m_ui(ui),
      m_address(new QLineEdit(this)),
      m_engineer(new QLineEdit(this)),
      m_password(new QLineEdit(this)),
      m_keyring(new QLabel(this)) {
    setObjectName(QStringLiteral("CSharedHistoryDlg"));
    setWindowTitle(tr("共享历史"));
    setFont(DialogFont());
    m_address->setObjectName(QStringLiteral("address"));
    m_address->setPlaceholderText(QStringLiteral("postgresql://user@server:5432/database"));
    m_address->setMinimumWidth(DluX(200));
    m_engineer->setObjectName(QStringLiteral("engineer"));
    m_password->setObjectName(QStringLiteral("password"));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setPlaceholderText(tr("留空：使用 ~/.pgpass 或已保存的密码"));
    m_keyring->setObjectName(QStringLiteral("keyring"));
    // The hint depends on how the program was built, so that the user knows before typing whether
    // the password will be kept.
    m_keyring->setText(BuiltWithKeyring()
                           ? tr("密码保存在系统密钥环中，不写入设置文件。")
                           : tr("本程序不能保存密码：请写入 ~/.pgpass，或每次启动后在此输入。"));

    const SharedHistorySettings stored = LoadSharedHistorySettings();
    m_address->setText(stored.address);
    m_engineer->setText(stored.engineer);

    auto* form = new QFormLayout;
    form->addRow(tr("服务器地址："), m_address);
    form->addRow(tr("工程师姓名："), m_engineer);
    form->addRow(tr("密码："), m_password);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("确定"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("同一台电梯的读取和写入记录，全组工程师共享："), this));
    layout->addLayout(form);
    layout->addWidget(m_keyring);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CSharedHistoryDlg::OnOk);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Each early return keeps the dialog open with what was typed. Up to the store call nothing has
// been changed, so a rejected address or a missing name leaves the old settings in force.
void CSharedHistoryDlg::OnOk() {
    const QString text = m_address->text().trimmed();
    std::optional<SharedServerAddress> address;
    // An empty address is valid and leaves `address` unset: the parser is skipped, no name is
    // asked for, and an empty address is stored.
    if (!text.isEmpty()) {
        QString why;
        address = ParseSharedServerAddress(text, &why);
        if (!address) {
            m_ui.ShowMessage(why);
            m_address->setFocus();
            return;
        }
    }
    if (address && m_engineer->text().trimmed().isEmpty()) {
        m_ui.ShowMessage(tr("请输入工程师姓名：每条共享记录都注明是谁做的"));
        m_engineer->setFocus();
        return;
    }
    QString why;
    // Stores the parsed address's own text rather than what was typed. The password below is filed
    // under the same text, so the two must stay alike.
    if (!StoreSharedHistorySettings({address ? address->Text() : QString(), m_engineer->text()},
                                    &why)) {
        m_ui.ShowMessage(why);
        return;
    }
    const QString password = m_password->text();
    // A failure here is only a notice: the settings are already stored, and the password still
    // reaches the handler for this run. The tests run left to right, so an empty address or
    // password never gets to the store call.
    if (address && !password.isEmpty() && !StoreServerPassword(address->Text(), password, &why))
        m_ui.ShowMessage(why + tr("。本次运行使用这个密码；要长期使用，请写入 ~/.pgpass。"),
                         UiServices::Icon::Information);
    // The handler gets the password even if it could not be saved, and runs before the dialog
    // closes. Without a handler set, this step is skipped.
    if (m_onApplied) m_onApplied(password);
    accept();
}

}  // namespace zevido
