/*
 * Tells a serial device from a network server by the scheme at the front of an address, and splits
 * or rebuilds the network form. ParseNetworkAddress cuts the scheme off, finds the colon before
 * the port, then checks host and port separately. ServerText puts back the brackets that parsing
 * removed from an IPv6 host, and FormatNetworkAddress sets the scheme in front of it.
 */
#include "core/wire/line_address.h"

#include <cctype>

namespace zevido {

namespace {
constexpr char kRfc2217Scheme[] = "rfc2217://";
constexpr char kTcpScheme[] = "tcp://";

bool StartsWithNoCase(const std::string& text, const char* prefix) {
    for (size_t i = 0; prefix[i] != '\0'; ++i) {
        if (i >= text.size()) return false;
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

size_t Length(const char* text) {
    size_t n = 0;
    while (text[n] != '\0') ++n;
    return n;
}

bool IsHostCharacter(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    return std::isalnum(u) || c == '-' || c == '.' || c == '_';
}

std::optional<int> PortOf(const std::string& text) {
    // Five digits reach at most 99999, so the sum below cannot overflow; leading zeros pass,
    // "00080" being 80.
    if (text.empty() || text.size() > 5) return std::nullopt;
    int port = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        port = port * 10 + (c - '0');
    }
    if (port < 1 || port > 65535) return std::nullopt;
    return port;
}
}  // namespace

LineKind KindOfAddress(const std::string& address) {
    if (StartsWithNoCase(address, kRfc2217Scheme)) return LineKind::Rfc2217;
    if (StartsWithNoCase(address, kTcpScheme)) return LineKind::RawTcp;
    return LineKind::Serial;
}

std::optional<NetworkAddress> ParseNetworkAddress(const std::string& address) {
    NetworkAddress parsed;
    parsed.kind = KindOfAddress(address);
    if (parsed.kind == LineKind::Serial) return std::nullopt;
    const std::string rest =
        address.substr(Length(parsed.kind == LineKind::Rfc2217 ? kRfc2217Scheme : kTcpScheme));
    size_t colon;
    if (!rest.empty() && rest[0] == '[') {
        const size_t close = rest.find(']');
        if (close == std::string::npos || close + 1 >= rest.size() || rest[close + 1] != ':')
            return std::nullopt;
        parsed.host = rest.substr(1, close - 1);
        for (char c : parsed.host)
            if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.')
                return std::nullopt;
        colon = close + 1;
    } else {
        // The last colon is taken, so an earlier one stays in the host and fails the character
        // check: an IPv6 address without brackets, as in "::1:80", is refused.
        colon = rest.rfind(':');
        if (colon == std::string::npos) return std::nullopt;
        parsed.host = rest.substr(0, colon);
        for (char c : parsed.host)
            if (!IsHostCharacter(c)) return std::nullopt;
    }
    if (parsed.host.empty()) return std::nullopt;
    const std::optional<int> port = PortOf(rest.substr(colon + 1));
    if (!port) return std::nullopt;
    parsed.port = *port;
    return parsed;
}

std::string ServerText(const NetworkAddress& address) {
    // A colon marks an IPv6 host, since parsing lets one through only between brackets.
    const bool v6 = address.host.find(':') != std::string::npos;
    return (v6 ? "[" + address.host + "]" : address.host) + ":" + std::to_string(address.port);
}

std::string FormatNetworkAddress(const NetworkAddress& address) {
    return std::string(address.kind == LineKind::RawTcp ? kTcpScheme : kRfc2217Scheme) +
           ServerText(address);
}

}  // namespace zevido
