/*
 * Uses a stored network port first, otherwise the name COMn itself, without checking that such a
 * port exists.
 */
#include "link/port_names.h"
#include "link/settings_store.h"

namespace zevido {

QStringList SystemPortDevices() {
    return {};
}

QString DeviceForPort(int portNumber, QString*) {
    if (portNumber < 1) return {};
    if (std::optional<QString> network = StoredNetworkPort(portNumber)) return *network;
    return QStringLiteral("COM%1").arg(portNumber);
}

}  // namespace zevido
