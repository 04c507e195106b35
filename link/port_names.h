#pragma once
// Which device stands behind "COMn".
//
// A network port stored as `comnet<n>` (rfc2217://HOST:PORT, tcp://HOST:PORT)
// comes first, on every system. Otherwise, Windows: the device "COMn". Linux
// and other systems: the device named by the per-user value `comdev<n>` when
// it is stored (any path: /dev/ttyUSB0, a /dev/serial/by-id link, a
// pseudo-terminal); otherwise the n-th serial port
// the system lists, ordered ttyUSB first, then ttyACM, then the rest, in
// numeric order within each group.

#include <QString>
#include <QStringList>

namespace zevido {

// The device for COMn, or an empty text when there is none; `problem` then
// says why when the stored device was refused (see StoredDeviceForPort).
QString DeviceForPort(int portNumber, QString* problem = nullptr);
// Orders system port names as above (exposed for tests).
QStringList OrderPortNames(QStringList names);

// The system's serial devices in COM order. Empty on Windows, where every
// COMn is its own device name and none can hide behind another.
QStringList SystemPortDevices();

}  // namespace zevido
