/*
 * Finds the device for a COM number by trying the stored network port, then the stored device,
 * then the system's ordered port list. SystemPortDevices gives that same list, so its first entry
 * is what COM1 falls back to.
 */
#include <QSerialPortInfo>

#include "link/port_names.h"
#include "link/settings_store.h"

namespace zevido {

namespace {
// The system's ports in COM order.
QList<QSerialPortInfo> OrderedPorts() {
    QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    QStringList names;
    for (const QSerialPortInfo& info : ports) names << info.portName();
    names = OrderPortNames(names);
    QList<QSerialPortInfo> ordered;
    // Sorting handles bare names, so the port info is looked up again by name.
    for (const QString& name : names)
        for (const QSerialPortInfo& info : ports)
            if (info.portName() == name) ordered << info;
    return ordered;
}
}  // namespace

QStringList SystemPortDevices() {
    QStringList devices;
    for (const QSerialPortInfo& info : OrderedPorts()) devices << info.systemLocation();
    return devices;
}

QString DeviceForPort(int portNumber, QString* problem) {
    if (portNumber < 1) return {};
    if (std::optional<QString> network = StoredNetworkPort(portNumber)) return *network;
    QString refused;
    if (std::optional<QString> stored = StoredDeviceForPort(portNumber, &refused)) return *stored;
    if (!refused.isEmpty()) {
        // A refused value must not fall through to some system port.
        if (problem) *problem = refused;
        return {};
    }
    QList<QSerialPortInfo> ports = OrderedPorts();
    // COM numbers count from 1: with two ports, COM2 takes index 1 and COM3 gives an empty text.
    if (portNumber > ports.size()) return {};
    return ports[portNumber - 1].systemLocation();
}

}  // namespace zevido
