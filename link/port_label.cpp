/*
 * Joins a COM number and its device into one text, leaving out a redundant device.
 */
#include "link/port_label.h"

namespace zevido {

QString PortLabel(int portNumber, const QString& device) {
    const QString com = QStringLiteral("COM%1").arg(portNumber);
    if (device.isEmpty() || device == com) return com;
    return QStringLiteral("%1 (%2)").arg(com, device);
}

}  // namespace zevido
