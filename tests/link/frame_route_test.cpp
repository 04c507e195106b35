/*
 * Checks the two steps that decide what becomes of a received text: VerifiedReply::Of looks for a
 * frame with a matching checksum, then RouteFrame sorts it into reply, fault event or drop. Class
 * 'E' marks an event, whatever its command character. Its two-character code stands at positions
 * 14 and 15, counted from the frame's own STX, and must lie wholly within the data. An event
 * without room for that code is dropped and not passed on as a reply.
 */
#include "core/wire/frame_route.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/wire/hex_codec.h"

#include "tests/pages/monitor/reply_text.h"

namespace zevido {
namespace {

using test::Frame;

TEST(FrameRoute, DecidesReplyFaultEventOrDrop) {
    const std::string event = Frame(
        "FFE0"
        "123456789"
        "32");
    std::string badSum = event;
    // Size minus 2 is the last checksum digit. The characters add up to 0x343, so "43" becomes
    // "42" and the frame keeps its shape but fails verification.
    badSum[event.size() - 2] ^= 1;
    struct Case {
        const char* name;
        // A std::string, because one case holds a NUL that a plain C string would end at.
        std::string text;
        bool verified;  // false: the frame path drops it before any route
        FrameRoute route;
        // Empty unless the route is FaultEvent.
        const char* code;
    } cases[] = {
        {"reply with a valid checksum", Frame("FFAX3"), true, FrameRoute::Reply, ""},
        {"reply without data", Frame("FFA3"), true, FrameRoute::Reply, ""},
        {"reply after line noise", "\x01zz" + Frame("FFA312"), true, FrameRoute::Reply, ""},
        {"reply, checksum wrong",
         "\x02"
         "FFA312\x03",
         false, FrameRoute::Drop, ""},
        {"shortest text with a class",
         "\x02"
         "FFA",
         false, FrameRoute::Drop, ""},
        {"cut by a NUL after STX", std::string("\x02\x00\x03", 3), false, FrameRoute::Drop, ""},
        {"no class character",
         "\x02"
         "FF\x03",
         false, FrameRoute::Drop, ""},
        {"empty", "", false, FrameRoute::Drop, ""},
        {"fault event", event, true, FrameRoute::FaultEvent, "32"},
        {"fault event with more data",
         Frame("FFE0"
               "123456789"
               "47"
               "XYZ"),
         true, FrameRoute::FaultEvent, "47"},
        {"fault event, other command",
         Frame("FFE9"
               "123456789"
               "05"),
         true, FrameRoute::FaultEvent, "05"},
        {"fault event after line noise", "\x01\x02x" + event, true, FrameRoute::FaultEvent, "32"},
        {"event with a wrong checksum", badSum, false, FrameRoute::Drop, ""},
        {"event noise",
         "\x02"
         "ABE\x03",
         false, FrameRoute::Drop, ""},
        {"valid, code is the checksum",
         Frame("FFE0"
               "123456789"
               "3"),
         true, FrameRoute::Drop, ""},
        {"valid, too short", Frame("FFE1"), true, FrameRoute::Drop, ""},
        {"valid, but the code follows ETX",
         Frame("FFE0") + "123456789"
                         "32"
                         "00\x03",
         true, FrameRoute::Drop, ""},
    };
    // Two rows verify and are still dropped, because positions 14 and 15 are not event data. With
    // the data ending in a lone "3" the checksum is "11", so a careless read would give "31". With
    // the code behind ETX, those positions hold "78".
    for (const Case& c : cases) {
        const std::optional<VerifiedReply> frame = VerifiedReply::Of(c.text);
        ASSERT_EQ(frame.has_value(), c.verified) << c.name;
        // RouteFrame takes only a verified frame, so for the others the drop is filled in here.
        const FrameDecision d = frame ? RouteFrame(*frame) : FrameDecision{FrameRoute::Drop, {}};
        EXPECT_EQ(d.route, c.route) << c.name;
        EXPECT_EQ(d.faultCode, c.code) << c.name;
    }
}

}  // namespace
}  // namespace zevido
