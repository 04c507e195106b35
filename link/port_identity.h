#pragma once
// What the system knows about a serial device, and where that same device is
// after it went away and came back.
//
// A USB adapter is known by its vendor, product and serial number and, on
// Linux, by its /dev/serial/by-id name; plugged in again it may come back
// under another /dev/ttyUSBn. A device without such an identity (a built-in
// port, a pseudo-terminal, a link the user made) is known by its path alone.

#include <QString>
#include <optional>

namespace zevido {

struct PortIdentity {
    QString device;      // the path as opened
    QString systemPath;  // the device it resolves to ("/dev/ttyUSB0")
    QString byIdPath;    // "/dev/serial/by-id/usb-FTDI_...", empty when none names it
    QString description;
    QString manufacturer;
    QString serialNumber;
    std::optional<quint16> vendorId, productId;

    // Vendor, product and serial number are known: only that adapter is ours.
    bool HasUsbIdentity() const { return vendorId && productId && !serialNumber.isEmpty(); }
};

// Everything the system says about `device` now (it must be present for more
// than the path to be known).
PortIdentity IdentifyPort(const QString& device);

// The path at which the device of `identity` can be opened now; empty while it
// is absent. A USB adapter is matched by its by-id name or its vendor, product
// and serial number, so that another adapter at the old path is never taken
// for it; any other device by its path.
QString LocatePort(const PortIdentity& identity);

// What the system knows beyond the path, for the settings dialog: "→
// /dev/ttyUSB0" (when the path is a link), "FT232R USB UART, FTDI, S/N A12345,
// 0403:6001, by-id usb-FTDI_..."; the parts the system does not know are left
// out, so a device known by its path alone gives an empty text.
QString DescribeIdentity(const PortIdentity& identity);

}  // namespace zevido
