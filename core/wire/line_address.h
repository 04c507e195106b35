#pragma once
// Where a line leads: a local serial device, or a serial device server on the
// network, written `rfc2217://HOST:PORT` (Telnet with the COM port option of
// RFC 2217: the program sets the far end's line) or `tcp://HOST:PORT` (raw
// TCP: the line is set at the far end). HOST is a name, an IPv4 address or an
// IPv6 address in brackets.

#include <optional>
#include <string>

namespace zevido {

enum class LineKind { Serial, Rfc2217, RawTcp };

struct NetworkAddress {
    LineKind kind = LineKind::Rfc2217;
    std::string host;  // without the brackets of an IPv6 address
    int port = 0;      // 1..65535
};

// The kind by the address's scheme (any case); anything else is a device.
LineKind KindOfAddress(const std::string& address);

// The parts of a network address; nothing for a device path or a network
// address that is malformed (no host, a port outside 1..65535, anything after
// the port).
std::optional<NetworkAddress> ParseNetworkAddress(const std::string& address);

// "rfc2217://host:port", "tcp://[::1]:port": the form ParseNetworkAddress
// reads.
std::string FormatNetworkAddress(const NetworkAddress& address);

// "host:port", "[::1]:port": the server as messages name it.
std::string ServerText(const NetworkAddress& address);

}  // namespace zevido
