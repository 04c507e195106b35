#include "link/port_names.h"

namespace zevido {

QString DeviceForPort(int portNumber, QString*) {
    return portNumber > 0 ? QStringLiteral("COM%1").arg(portNumber) : QString();
}

}  // namespace zevido
