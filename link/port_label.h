#pragma once
// How every text names a port: "COM1 (/dev/ttyUSB0)", or "COM1" where the
// device is the COM name itself or unknown. Apart from the COMn lookup
// (port_names.h), so that the port names itself without knowing the store.

#include <QString>

namespace zevido {

QString PortLabel(int portNumber, const QString& device);

}  // namespace zevido
