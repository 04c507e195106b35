/*
 * Edits a network serial line as kind, host and port, and turns the three fields into one address
 * text and back. SetAddress and Address both go through ParseNetworkAddress, so the box gives out
 * no text that the parser refuses.
 */
#include "dialogs/network_port_box.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "core/wire/line_address.h"

namespace zevido {

namespace {
// ser2net's examples start their ports here.
constexpr int kDefaultServerPort = 2000;
}  // namespace

CNetworkPortBox::CNetworkPortBox(QWidget* parent)
    : QGroupBox(tr("串口服务器"), parent),
      m_kind(new QComboBox(this)),
      m_host(new QLineEdit(this)),
      m_port(new QSpinBox(this)),
      m_problem(new QLabel(this)) {
    setObjectName(QStringLiteral("networkPort"));
    setCheckable(true);
    // Unticked, the group box disables its fields.
    setChecked(false);
    m_kind->setObjectName(QStringLiteral("networkKind"));
    // The order counts: SetAddress and Address take index 0 as RFC 2217 and index 1 as raw TCP.
    m_kind->addItem(tr("RFC 2217（程序设定波特率）"), QStringLiteral("rfc2217"));
    m_kind->addItem(tr("TCP（波特率由服务器设定）"), QStringLiteral("tcp"));
    m_host->setObjectName(QStringLiteral("networkHost"));
    m_host->setPlaceholderText(tr("主机名或 IP 地址"));
    m_port->setObjectName(QStringLiteral("networkServerPort"));
    // The range must come before the value: a new QSpinBox stops at 99 and would cut 2000 down to
    // that.
    m_port->setRange(1, 65535);
    m_port->setValue(kDefaultServerPort);
    m_problem->setObjectName(QStringLiteral("networkProblem"));
    m_problem->setWordWrap(true);
    m_problem->hide();
    auto* form = new QFormLayout(this);
    form->addRow(tr("类型："), m_kind);
    form->addRow(tr("主机："), m_host);
    form->addRow(tr("端口号："), m_port);
    form->addRow(m_problem);
}

bool CNetworkPortBox::SetAddress(const QString& address) {
    const std::optional<NetworkAddress> parsed = ParseNetworkAddress(address.toStdString());
    // A refused address leaves the fields as they were.
    if (!parsed) return false;
    m_kind->setCurrentIndex(parsed->kind == LineKind::RawTcp ? 1 : 0);
    m_host->setText(QString::fromStdString(parsed->host));
    m_port->setValue(parsed->port);
    return true;
}

std::optional<QString> CNetworkPortBox::Address() const {
    NetworkAddress address;
    address.kind = m_kind->currentIndex() == 1 ? LineKind::RawTcp : LineKind::Rfc2217;
    // Blanks around a pasted host name are dropped before the check.
    address.host = m_host->text().trimmed().toStdString();
    address.port = m_port->value();
    // What the parser takes back is what is stored: a host it refuses is
    // refused here.
    const std::string text = FormatNetworkAddress(address);
    if (address.host.empty() || !ParseNetworkAddress(text)) return std::nullopt;
    return QString::fromStdString(text);
}

// An empty text hides the line again.
void CNetworkPortBox::ShowProblem(const QString& text) {
    m_problem->setText(text);
    m_problem->setVisible(!text.isEmpty());
}

}  // namespace zevido
