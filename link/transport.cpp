/*
 * Picks the line class for an address. Both functions ask KindOfAddress, so the transport made and
 * the network test cannot disagree.
 */
#include "link/transport.h"

#include "core/wire/line_address.h"
#include "link/rfc2217_transport.h"
#include "link/serial_transport.h"
#include "link/tcp_transport.h"

namespace zevido {

std::unique_ptr<LineTransport> MakeTransport(const QString& address) {
    switch (KindOfAddress(address.toStdString())) {
        case LineKind::Rfc2217:
            return std::make_unique<Rfc2217Transport>();
        case LineKind::RawTcp:
            return std::make_unique<TcpTransport>();
        // Leaves the switch, so that a kind without a case also ends in a serial transport.
        case LineKind::Serial:
            break;
    }
    return std::make_unique<SerialTransport>();
}

bool IsNetworkAddress(const QString& address) {
    return KindOfAddress(address.toStdString()) != LineKind::Serial;
}

}  // namespace zevido
