#pragma once
// "共享历史" (opened from the settings dialog): the team's shared history
// address (postgresql://user@host:port/database, empty: none), the name this
// laptop's records carry, and the server's password. The password goes to
// the system's keyring where there is one, never into the settings file;
// without a keyring it serves this run only, and the dialog says to put it
// in ~/.pgpass. 确定 stores the address and name and takes effect at once.

#include <QDialog>
#include <functional>

#include "ui/ui_services.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zevido {

class CSharedHistoryDlg : public QDialog {
    Q_OBJECT
public:
    explicit CSharedHistoryDlg(UiServices& ui, QWidget* parent = nullptr);

    // Called after 确定 stored the settings, with the password typed (empty:
    // none typed, the keyring's or ~/.pgpass serves).
    void SetAppliedHandler(std::function<void(const QString& password)> handler) {
        m_onApplied = std::move(handler);
    }
    void OnOk();

private:
    UiServices& m_ui;
    std::function<void(const QString&)> m_onApplied;
    QLineEdit* m_address;
    QLineEdit* m_engineer;
    QLineEdit* m_password;
    QLabel* m_keyring;
};

}  // namespace zevido
