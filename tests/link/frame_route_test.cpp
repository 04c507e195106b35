#include "link/frame_route.h"

#include <gtest/gtest.h>

#include <string>

#include "link/hex_codec.h"

namespace zevido {
namespace {

// STX, body, the body's checksum, ETX.
std::string Valid(const std::string& body) {
    unsigned sum = 0;
    for (char c : body) sum += static_cast<unsigned char>(c);
    return "\x02" + body + ByteToHex(static_cast<uint8_t>(sum)) + "\x03";
}

TEST(FrameRoute, DecidesReplyFaultEventOrDrop) {
    const std::string event = Valid("FFE0" "123456789" "32");
    std::string badSum = event;
    badSum[event.size() - 2] ^= 1;
    struct Case {
        const char* name;
        std::string text;
        FrameRoute route;
        const char* code;
    } cases[] = {
        {"reply, checksum not looked at", "\x02" "FFA312\x03", FrameRoute::Reply, ""},
        {"reply with a valid checksum", Valid("FFAX3"), FrameRoute::Reply, ""},
        {"shortest text with a class", "\x02" "FFA", FrameRoute::Reply, ""},
        {"cut by a NUL after STX", std::string("\x02\x00\x03", 3), FrameRoute::Drop, ""},
        {"no class character", "\x02" "FF\x03", FrameRoute::Drop, ""},
        {"empty", "", FrameRoute::Drop, ""},
        {"fault event", event, FrameRoute::FaultEvent, "32"},
        {"fault event with more data", Valid("FFE0" "123456789" "47" "XYZ"), FrameRoute::FaultEvent,
         "47"},
        {"fault event, other command", Valid("FFE9" "123456789" "05"), FrameRoute::FaultEvent, "05"},
        {"event with a wrong checksum", badSum, FrameRoute::Drop, ""},
        {"event noise", "\x02" "ABE\x03", FrameRoute::Drop, ""},
        {"valid, code is the checksum", Valid("FFE0" "123456789" "3"), FrameRoute::Drop, ""},
        {"valid, too short", Valid("FFE1"), FrameRoute::Drop, ""},
        {"valid, but the code follows ETX", Valid("FFE0") + "123456789" "32" "00\x03",
         FrameRoute::Drop, ""},
    };
    for (const Case& c : cases) {
        CFrameBuffer frame;
        frame.CopyFrom(c.text.c_str());
        FrameDecision d = RouteFrame(frame);
        EXPECT_EQ(d.route, c.route) << c.name;
        EXPECT_EQ(d.faultCode, c.code) << c.name;
    }
}

}  // namespace
}  // namespace zevido
