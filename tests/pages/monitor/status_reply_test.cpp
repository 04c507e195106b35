/*
 * Checks how a status reply turns into an ElevatorStatus and how its fields turn into display
 * texts. Decode passes a verified frame to DecodeStatusReply with a board type, and DecodeFlags
 * fixes the floor so that a case varies just the two flag bytes. After the command come the floor
 * code, flags 1 and flags 2 as two hex digits each; board type 1 may add a message code further
 * on. Frames that fail verification are checked through Verified, since the decoder takes a
 * VerifiedReply.
 */
#include "core/monitor/status_reply.h"

#include <gtest/gtest.h>

#include <string>

#include "core/monitor/floor_name.h"
#include "core/monitor/status_texts.h"
#include "tests/pages/monitor/reply_text.h"

namespace zevido {
namespace {

using test::Decoded;
using test::Reply;
using test::Spoiled;
using test::Verified;

// The board type decides whether a message code is looked for; the default of 0 leaves it out.
std::optional<ElevatorStatus> Decode(const std::string& text, int boardType = 0) {
    return Decoded(text,
                   [&](const VerifiedReply& reply) { return DecodeStatusReply(reply, boardType); });
}

// Floor code 01, then the two flag bytes, then one more byte as the
// controllers send it.
std::optional<ElevatorStatus> DecodeFlags(const char* flags1, const char* flags2) {
    return Decode(Reply('A', '0', std::string("01") + flags1 + flags2 + "00"));
}

struct ModeCase {
    const char* flags1;
    const char* flags2;
    StatusMode mode;
    const char* text;
};

TEST(StatusReply, ModeFollowsPriority) {
    // Highest priority first, the bits are 0x10 of flags 1 (inspection), 0x02 of flags 2 (fire
    // service), then 0x80, 0x40 and 0x20 of flags 1 (independent, locked out, attendant). "E0"
    // with "00" sets the last three, and independent wins. "0F" with "FD" sets the bits that
    // select no mode, which leaves automatic.
    const ModeCase cases[] = {
        {"30", "00", StatusMode::Inspection, "检修"},  // inspection outranks attendant
        {"F0", "02", StatusMode::Inspection, "检修"},  // ... and everything else
        {"00", "02", StatusMode::FireService, "消防"},
        {"E0", "02", StatusMode::FireService, "消防"},  // fire outranks independent
        {"E0", "00", StatusMode::Independent, "独立"},
        {"60", "00", StatusMode::LockedOut, "锁梯"},
        {"20", "00", StatusMode::Attendant, "司机"},
        {"0F", "FD", StatusMode::Automatic, "自动"},  // no mode bit among the others
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(std::string(c.flags1) + " " + c.flags2);
        std::optional<ElevatorStatus> s = DecodeFlags(c.flags1, c.flags2);
        // Stops here when decoding failed, because the lines below dereference the optional.
        ASSERT_TRUE(s);
        EXPECT_EQ(s->mode, c.mode);
        EXPECT_STREQ(ModeText(s->mode), c.text);
    }
}

struct DoorLoadCase {
    const char* flags2;
    const char* door;
    const char* load;
};

TEST(StatusReply, DoorAndLoadTexts) {
    // In flags 2, 0x10 is opening, 0x20 closing, 0x04 full and 0x08 overload. "30" sets both door
    // bits and "0C" both load bits, which shows the winner of each pair; with neither bit set the
    // text is empty.
    const DoorLoadCase cases[] = {
        {"30", "开门", ""},                                          // opening wins over closing
        {"20", "关门", ""}, {"10", "开门", ""}, {"0C", "", "超载"},  // overload wins over full
        {"04", "", "满载"}, {"08", "", "超载"}, {"00", "", ""},
    };
    for (const DoorLoadCase& c : cases) {
        SCOPED_TRACE(c.flags2);
        std::optional<ElevatorStatus> s = DecodeFlags("00", c.flags2);
        ASSERT_TRUE(s);
        EXPECT_STREQ(DoorText(s->door), c.door);
        EXPECT_STREQ(LoadText(s->load), c.load);
    }
}

TEST(StatusReply, FlagBits) {
    // 0x0D is 0000 1101: the low three bits give arrow code 5 and 0x08 is the closed door lock.
    // 0xC1 sets 0x80, the running bit, and 0x40 and 0x01 for the safety circuit and group control.
    std::optional<ElevatorStatus> s = DecodeFlags("0D", "C1");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->arrowCode, 5);
    EXPECT_TRUE(s->doorLockClosed);
    EXPECT_TRUE(s->running);
    EXPECT_TRUE(s->safetyCircuit);
    EXPECT_TRUE(s->groupControl);
    EXPECT_STREQ(DoorLockText(s->doorLockClosed), "门锁闭合");
    EXPECT_STREQ(RunText(s->running), "运行");
    EXPECT_STREQ(SafetyText(s->safetyCircuit), "安全回路");
    EXPECT_STREQ(GroupText(s->groupControl), "群控");

    // Both bytes are the exact complement of the first pair, so each flag must flip and the arrow
    // code goes from 101 to 010, which is 2.
    s = DecodeFlags("F2", "3E");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->arrowCode, 2);
    EXPECT_FALSE(s->doorLockClosed);
    EXPECT_FALSE(s->running);
    EXPECT_FALSE(s->safetyCircuit);
    EXPECT_FALSE(s->groupControl);
    EXPECT_STREQ(DoorLockText(s->doorLockClosed), "门锁开启");
    EXPECT_STREQ(RunText(s->running), "故障");
    EXPECT_STREQ(SafetyText(s->safetyCircuit), "");
    EXPECT_STREQ(GroupText(s->groupControl), "单梯");
}

struct FloorCase {
    const char* digits;
    uint8_t code;
    const char* name;
};

TEST(StatusReply, FloorNameByLookupRule) {
    // The digits are hex, so "63" is code 99. Code 0 is named by a single space, which differs
    // from the empty name that 249, 250 and 255 give.
    const FloorCase cases[] = {
        {"32", 0x32, "-1"}, {"B4", 0xB4, "exex"}, {"FA", 0xFA, ""},    {"00", 0, " "},
        {"01", 1, "1"},     {"63", 99, "出口"},   {"AB", 171, "L3"},   {"AC", 172, "ex"},
        {"b3", 179, "ex"},  {"BD", 189, "exex"},  {"F3", 243, "exex"}, {"F8", 248, "ex"},
        {"F9", 249, ""},    {"FF", 255, ""},
    };
    for (const FloorCase& c : cases) {
        SCOPED_TRACE(c.digits);
        std::optional<ElevatorStatus> s = Decode(Reply('A', '0', std::string(c.digits) + "000000"));
        ASSERT_TRUE(s);
        EXPECT_EQ(s->floorCode, c.code);
        EXPECT_EQ(s->floorName, c.name);
    }
}

TEST(FloorName, ExtraCodesDoubleEveryNinthFrom180) {
    // The counter is an int so that a failure prints the code as a number; a uint8_t would be
    // streamed as a character.
    for (int code = 172; code <= 248; ++code) {
        // These are the multiples of nine from 180 = 20 * 9 to 243 = 27 * 9; no code from 172 to
        // 179 is one.
        const bool doubled = code == 180 || code == 189 || code == 198 || code == 207 ||
                             code == 216 || code == 225 || code == 234 || code == 243;
        EXPECT_STREQ(FloorName(static_cast<uint8_t>(code)), doubled ? "exex" : "ex") << code;
    }
}

TEST(StatusReply, MessageCodeOnBoardTypeOne) {
    // Characters 11-12 are not part of the layout; 13-14 carry the code.
    const std::string reply = Reply('A', '0',
                                    "05"
                                    "08"
                                    "80"
                                    "FF"
                                    "D5");
    std::optional<ElevatorStatus> s = Decode(reply, 1);
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->messageCode);
    EXPECT_EQ(*s->messageCode, 0x15);  // low 6 bits of 0xD5
    EXPECT_EQ(s->floorName, "5");

    // The same frame still decodes on the other board types, but its message code stays unset.
    for (int other : {0, 2, 3}) EXPECT_FALSE(Decode(reply, other)->messageCode) << other;
}

TEST(StatusReply, BoardTypeOneWithoutMessageCodeKeepsTheRest) {
    // The frame ends one byte earlier than the one above, so characters 13-14 hold the checksum.
    // It must not be taken for a message code, and flags 1 = 0x10 must still give inspection.
    std::optional<ElevatorStatus> s = Decode(Reply('A', '0',
                                                   "05"
                                                   "10"
                                                   "80"
                                                   "00"),
                                             1);
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->messageCode);
    EXPECT_EQ(s->mode, StatusMode::Inspection);
}

TEST(StatusReply, RefusesWhatIsNotAWholeStatusReply) {
    // These frames have a valid envelope, so it is the decoder that has to refuse them.
    const std::string cases[] = {
        Reply('A', '3', "01000000"),  // another command
        Reply('F', '0', "01000000"),  // another class
        Reply('A', '0', "0100"),      // flags 2 missing: the checksum is not read as flags
        Reply('A', '0', "01"),        //
        Reply('A', '0', ""),          //
        Reply('A', '0', "01G000"),    // flags 1 not hex
    };
    for (const std::string& c : cases) {
        SCOPED_TRACE(c);
        // Board type 1 is used because it reads furthest into the reply.
        EXPECT_FALSE(Decode(c, 1));
    }
    // These fail before decoding: without a complete frame and a matching checksum there is no
    // VerifiedReply to pass on.
    const std::string unverified[] = {
        "\x02"
        "FFA0010000",  // no ETX
        "\x02"
        "FFA",  // cut before the command
        Spoiled(Reply('A', '0', "01000000")),
        "",
    };
    for (const std::string& c : unverified) EXPECT_FALSE(Verified(c)) << c;
}

TEST(StatusReply, IgnoresWhatFollowsTheFirstEtx) {
    std::optional<ElevatorStatus> s = Decode(Reply('A', '0', "0300") + "80C0");
    EXPECT_FALSE(s);  // flags 2 would only be found behind the frame's end
    // The second frame would give floor code 255 if it were read; floor 3 and the running bit 0x80
    // come from the first.
    s = Decode(Reply('A', '0', "030080") + Reply('A', '0', "FFFFFF"));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->floorCode, 3);
    EXPECT_TRUE(s->running);
}

}  // namespace
}  // namespace zevido
