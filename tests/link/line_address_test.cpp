#include "core/wire/line_address.h"

#include <gtest/gtest.h>

#include <string>

namespace zevido {
namespace {

TEST(LineAddress, TheSchemeTellsTheKindInAnyCase) {
    const struct {
        const char* address;
        LineKind kind;
    } cases[] = {
        {"/dev/ttyUSB0", LineKind::Serial},
        {"COM3", LineKind::Serial},
        {"", LineKind::Serial},
        {"rfc2217://10.0.0.5:3001", LineKind::Rfc2217},
        {"RFC2217://box:3001", LineKind::Rfc2217},
        {"tcp://box:4001", LineKind::RawTcp},
        {"TCP://box:4001", LineKind::RawTcp},
        {"rfc2217:/box:1", LineKind::Serial},  // not the scheme: a (strange) path
        {"telnet://box:23", LineKind::Serial},
    };
    for (const auto& c : cases) EXPECT_EQ(KindOfAddress(c.address), c.kind) << c.address;
}

TEST(LineAddress, HostAndPortAreReadAndWrittenBackTheSame) {
    const struct {
        const char* address;
        LineKind kind;
        const char* host;
        int port;
        const char* written;  // FormatNetworkAddress
        const char* server;   // ServerText
    } cases[] = {
        {"rfc2217://10.0.0.5:3001", LineKind::Rfc2217, "10.0.0.5", 3001, "rfc2217://10.0.0.5:3001",
         "10.0.0.5:3001"},
        {"tcp://machine-room_3.example.org:1", LineKind::RawTcp, "machine-room_3.example.org", 1,
         "tcp://machine-room_3.example.org:1", "machine-room_3.example.org:1"},
        {"RFC2217://localhost:65535", LineKind::Rfc2217, "localhost", 65535,
         "rfc2217://localhost:65535", "localhost:65535"},
        {"rfc2217://[::1]:7000", LineKind::Rfc2217, "::1", 7000, "rfc2217://[::1]:7000",
         "[::1]:7000"},
        {"tcp://[fe80::1:2]:23", LineKind::RawTcp, "fe80::1:2", 23, "tcp://[fe80::1:2]:23",
         "[fe80::1:2]:23"},
    };
    for (const auto& c : cases) {
        const std::optional<NetworkAddress> parsed = ParseNetworkAddress(c.address);
        ASSERT_TRUE(parsed) << c.address;
        EXPECT_EQ(parsed->kind, c.kind) << c.address;
        EXPECT_EQ(parsed->host, c.host) << c.address;
        EXPECT_EQ(parsed->port, c.port) << c.address;
        EXPECT_EQ(FormatNetworkAddress(*parsed), c.written) << c.address;
        EXPECT_EQ(ServerText(*parsed), c.server) << c.address;
    }
}

TEST(LineAddress, MalformedAddressesAreRefused) {
    const char* const cases[] = {
        "/dev/ttyUSB0",          // a device
        "rfc2217://",            // nothing
        "rfc2217://box",         // no port
        "rfc2217://:3001",       // no host
        "rfc2217://box:",        // empty port
        "rfc2217://box:0",       // port 0
        "rfc2217://box:65536",   // past the last port
        "rfc2217://box:123456",  // too long
        "rfc2217://box:30a1",    // not a number
        "rfc2217://box:3001/",   // something after the port
        "tcp://box name:4001",   // a space in the host
        "tcp://user@box:4001",   // no user part
        "tcp://[::1:4001",       // bracket not closed
        "tcp://[::1]4001",       // no colon after the bracket
        "tcp://[]:4001",         // empty IPv6 host
        "tcp://[::g]:4001",      // not an IPv6 address
        "tcp://::1:4001",        // IPv6 without brackets
        "tcp://box:-1",
    };
    for (const char* address : cases) EXPECT_FALSE(ParseNetworkAddress(address)) << address;
}

}  // namespace
}  // namespace zevido
