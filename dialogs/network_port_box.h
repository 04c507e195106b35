#pragma once
// The settings dialog's network port: a serial device server on the network
// in place of a COM port, by kind (RFC 2217, where the program sets the far
// end's line, or raw TCP, where the server sets it), host and port. Ticking
// the box chooses it. The dialog stores it as `comnet<n>` for a COM number
// of its own (settings_store.h).

#include <QGroupBox>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace zevido {

class CNetworkPortBox : public QGroupBox {
    Q_OBJECT
public:
    explicit CNetworkPortBox(QWidget* parent = nullptr);

    // Fills the fields from a stored address (rfc2217://HOST:PORT or
    // tcp://HOST:PORT); false when it is none.
    bool SetAddress(const QString& address);
    // The address the fields make; nothing while the host is empty or not a
    // host name or address.
    std::optional<QString> Address() const;
    // A line under the fields, for why the server did not answer last time.
    void ShowProblem(const QString& text);

private:
    QComboBox* m_kind;
    QLineEdit* m_host;
    QSpinBox* m_port;
    QLabel* m_problem;
};

}  // namespace zevido
