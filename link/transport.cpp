#include "link/transport.h"

#include "link/serial_transport.h"

namespace zevido {

std::unique_ptr<LineTransport> MakeTransport(const QString&) {
    return std::make_unique<SerialTransport>();
}

}  // namespace zevido
