#include "link/port_names.h"

#include <QRegularExpression>
#include <QSerialPortInfo>
#include <algorithm>

#include "link/settings_store.h"

namespace zevido {

namespace {
int GroupOf(const QString& name) {
    if (name.startsWith(QLatin1String("ttyUSB"))) return 0;
    if (name.startsWith(QLatin1String("ttyACM"))) return 1;
    return 2;
}

// Splits "ttyS10" into ("ttyS", 10) so that ttyS2 sorts before ttyS10.
std::pair<QString, int> SplitNumber(const QString& name) {
    static const QRegularExpression trailing(QStringLiteral("^(.*?)(\\d+)$"));
    QRegularExpressionMatch m = trailing.match(name);
    if (!m.hasMatch()) return {name, -1};
    return {m.captured(1), m.captured(2).toInt()};
}
}  // namespace

QStringList OrderPortNames(QStringList names) {
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        int ga = GroupOf(a), gb = GroupOf(b);
        if (ga != gb) return ga < gb;
        auto sa = SplitNumber(a), sb = SplitNumber(b);
        if (sa.first != sb.first) return sa.first < sb.first;
        return sa.second < sb.second;
    });
    return names;
}

QString PortLabel(int portNumber, const QString& device) {
    const QString com = QStringLiteral("COM%1").arg(portNumber);
    if (device.isEmpty() || device == com) return com;
    return QStringLiteral("%1 (%2)").arg(com, device);
}

#ifdef Q_OS_WIN
QString DeviceForPort(int portNumber, QString*) {
    return portNumber > 0 ? QStringLiteral("COM%1").arg(portNumber) : QString();
}

#else
namespace {
// The system's ports in COM order.
QList<QSerialPortInfo> OrderedPorts() {
    QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    QStringList names;
    for (const QSerialPortInfo& info : ports) names << info.portName();
    names = OrderPortNames(names);
    QList<QSerialPortInfo> ordered;
    for (const QString& name : names)
        for (const QSerialPortInfo& info : ports)
            if (info.portName() == name) ordered << info;
    return ordered;
}
}  // namespace

QString DeviceForPort(int portNumber, QString* problem) {
    if (portNumber < 1) return {};
    QString refused;
    if (std::optional<QString> stored = StoredDeviceForPort(portNumber, &refused)) return *stored;
    if (!refused.isEmpty()) {
        // A refused value must not fall through to some system port.
        if (problem) *problem = refused;
        return {};
    }
    QList<QSerialPortInfo> ports = OrderedPorts();
    if (portNumber > ports.size()) return {};
    return ports[portNumber - 1].systemLocation();
}

#endif

}  // namespace zevido
