/*
 * Takes a record of a serial device while it is plugged in and uses that record later to find the
 * same device again. IdentifyPort fills the record from the file system and Qt's port list,
 * LocatePort turns it back into a path that can be opened, and DescribeIdentity turns it into
 * text. Paths are compared in resolved form, so a link and its target count as the same device.
 */
#include "link/port_identity.h"

#include <QDir>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <QStringList>

namespace zevido {

namespace {
// udev's names for USB and other serial adapters; absent on other systems.
const char kByIdFolder[] = "/dev/serial/by-id";

QString Resolved(const QString& path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist. Falling back to the path itself
    // keeps two absent devices from comparing equal as empty texts.
    return canonical.isEmpty() ? path : canonical;
}

QString ByIdNameOf(const QString& systemPath) {
    const QDir folder(QString::fromLatin1(kByIdFolder));
    if (!folder.exists()) return {};
    // QDir::System is needed because the links lead to device nodes, which QDir::Files alone
    // leaves out.
    for (const QFileInfo& entry :
         folder.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot))
        if (entry.canonicalFilePath() == systemPath) return entry.absoluteFilePath();
    return {};
}
}  // namespace

PortIdentity IdentifyPort(const QString& device) {
    PortIdentity identity;
    identity.device = device;
    // An absent device keeps just its path, so HasUsbIdentity is false and LocatePort goes by the
    // path.
    if (device.isEmpty() || !QFileInfo::exists(device)) return identity;
    identity.systemPath = Resolved(device);
    identity.byIdPath = ByIdNameOf(identity.systemPath);
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        if (Resolved(info.systemLocation()) != identity.systemPath) continue;
        identity.description = info.description();
        identity.manufacturer = info.manufacturer();
        identity.serialNumber = info.serialNumber();
        if (info.hasVendorIdentifier()) identity.vendorId = info.vendorIdentifier();
        if (info.hasProductIdentifier()) identity.productId = info.productIdentifier();
        break;
    }
    return identity;
}

QString LocatePort(const PortIdentity& identity) {
    if (!identity.HasUsbIdentity())
        return QFileInfo::exists(identity.device) ? identity.device : QString();
    if (!identity.byIdPath.isEmpty() && QFileInfo::exists(identity.byIdPath)) {
        // The path the user chose where it still names this adapter.
        const QString now = Resolved(identity.byIdPath);
        // If the adapter moved from ttyUSB0 to ttyUSB1, the old path no longer resolves to the
        // link's target and the by-id path is returned.
        return Resolved(identity.device) == now ? identity.device : identity.byIdPath;
    }
    // Reached when no by-id link was recorded or it is gone now. HasUsbIdentity was checked above,
    // so both ids can be dereferenced.
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        if (info.hasVendorIdentifier() && info.vendorIdentifier() == *identity.vendorId &&
            info.hasProductIdentifier() && info.productIdentifier() == *identity.productId &&
            info.serialNumber() == identity.serialNumber)
            return info.systemLocation();
    }
    return {};
}

QString DescribeIdentity(const PortIdentity& identity) {
    QStringList parts;
    if (!identity.systemPath.isEmpty() && identity.systemPath != identity.device)
        parts << QStringLiteral("→ ") + identity.systemPath;
    if (!identity.description.isEmpty()) parts << identity.description;
    if (!identity.manufacturer.isEmpty()) parts << identity.manufacturer;
    if (!identity.serialNumber.isEmpty()) parts << QStringLiteral("S/N ") + identity.serialNumber;
    // Four hexadecimal digits padded with zeros: a vendor id of 1027 prints as "0403".
    if (identity.vendorId && identity.productId)
        parts << QStringLiteral("%1:%2")
                     .arg(*identity.vendorId, 4, 16, QLatin1Char('0'))
                     .arg(*identity.productId, 4, 16, QLatin1Char('0'));
    if (!identity.byIdPath.isEmpty())
        parts << QStringLiteral("by-id ") + QFileInfo(identity.byIdPath).fileName();
    return parts.join(QStringLiteral(", "));
}

}  // namespace zevido
