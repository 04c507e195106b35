/*
 * Checks how the reply to command A3 becomes sets of car, up and down calls by floor. Groups holds
 * the call bytes and writes them as hex digits, Decode wraps them in a reply and runs the decoder
 * for a board type, and Floors turns a decoded set back into floor numbers. The parameterized
 * tests repeat the same checks for board types 0 to 3: type 1 has 8 bytes a group for 64 floors,
 * the others 6 bytes for 48.
 */
#include "core/monitor/call_reply.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/pages/monitor/reply_text.h"

namespace zevido {
namespace {

using test::Decoded;
using test::Reply;
using test::Spoiled;
using test::Verified;

// Three groups of `bytes` call bytes, all zero but the ones given.
struct Groups {
    explicit Groups(int bytes) : car(bytes, 0), up(bytes, 0), down(bytes, 0) {}
    // The groups follow each other as car, up, down, with two digits a byte, so 6 bytes a group
    // make 36 characters. A value must lie in 0 to 255: the buffer has room for two digits and the
    // NUL.
    std::string Data() const {
        std::string data;
        for (const std::vector<int>* g : {&car, &up, &down}) {
            for (int b : *g) {
                char digits[3];
                std::snprintf(digits, sizeof digits, "%02X", b);
                data += digits;
            }
        }
        return data;
    }
    std::vector<int> car, up, down;
};

std::optional<CallSets> Decode(const std::string& data, int boardType) {
    return Decoded(Reply('A', '3', data),
                   [&](const VerifiedReply& reply) { return DecodeCallReply(reply, boardType); });
}

// Takes the accessor as a member pointer, so that one loop serves Car, Up and Down. It runs from 0
// to 65, one past either end of the largest layout, so that a call on a floor that does not exist
// would show up.
std::vector<int> Floors(const CallSets& calls, bool (CallSets::*has)(int) const) {
    std::vector<int> floors;
    for (int floor = 0; floor <= 65; ++floor) {
        if ((calls.*has)(floor)) floors.push_back(floor);
    }
    return floors;
}

TEST(CallReply, CarCallByteMarksFloorsOneAndThree) {
    Groups g(6);
    // 0x05 has bits 0 and 2 set. Bit b of byte n stands for floor 8 * n + b + 1, which gives
    // floors 1 and 3.
    g.car[0] = 0x05;
    std::optional<CallSets> calls = Decode(g.Data(), 0);
    ASSERT_TRUE(calls);
    EXPECT_EQ(Floors(*calls, &CallSets::Car), (std::vector<int>{1, 3}));
    EXPECT_TRUE(Floors(*calls, &CallSets::Up).empty());
    EXPECT_TRUE(Floors(*calls, &CallSets::Down).empty());
    // A list of 10 floors shows floor f in row 10 - f: rows 9 and 7.
    const int floorCount = 10;
    std::vector<int> rows;
    for (int floor : Floors(*calls, &CallSets::Car)) rows.push_back(floorCount - floor);
    EXPECT_EQ(rows, (std::vector<int>{9, 7}));
}

struct LayoutCase {
    int boardType;
    int bytes;     // per group
    int capacity;  // floors
};

class CallLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(CallLayout, GroupsFollowEachOtherByteByByte) {
    const LayoutCase c = GetParam();
    Groups g(c.bytes);
    g.car[0] = 0x80;            // floor 8
    // Bit 7 of the last byte is the highest floor: 8 * 5 + 8 = 48 with 6 bytes, 8 * 7 + 8 = 64
    // with 8.
    g.car[c.bytes - 1] = 0x80;  // the last floor
    g.up[1] = 0x01;             // floor 9
    // 0x42 has bits 1 and 6 set; in byte 2 they are 16 + 2 = 18 and 16 + 7 = 23.
    g.down[2] = 0x42;           // floors 18 and 23
    std::optional<CallSets> calls = Decode(g.Data(), c.boardType);
    ASSERT_TRUE(calls);
    EXPECT_EQ(calls->capacity, c.capacity);
    EXPECT_EQ(Floors(*calls, &CallSets::Car), (std::vector<int>{8, c.capacity}));
    EXPECT_EQ(Floors(*calls, &CallSets::Up), (std::vector<int>{9}));
    EXPECT_EQ(Floors(*calls, &CallSets::Down), (std::vector<int>{18, 23}));
}

// The data is 54 characters, or 27 bytes, of ones. The layouts use 18 or 24 of them, so the
// surplus must neither add floors nor make the decoder refuse the reply.
TEST_P(CallLayout, AllCallsSetMarkEveryFloorOfTheCapacity) {
    const LayoutCase c = GetParam();
    // A reply longer than the layout: the extra bytes are not floors.
    std::optional<CallSets> calls = Decode(std::string(6 * 8 + 6, 'F'), c.boardType);
    ASSERT_TRUE(calls);
    for (auto has : {&CallSets::Car, &CallSets::Up, &CallSets::Down}) {
        std::vector<int> floors = Floors(*calls, has);
        ASSERT_EQ(floors.size(), static_cast<size_t>(c.capacity));
        EXPECT_EQ(floors.front(), 1);
        EXPECT_EQ(floors.back(), c.capacity);
    }
}

TEST_P(CallLayout, IncompleteGroupsAreNotDecoded) {
    const LayoutCase c = GetParam();
    std::string data = Groups(c.bytes).Data();
    // The full data decodes, so the refusals below come from what is cut or changed: half a byte,
    // a whole byte, everything behind the car group, and a last digit that is not hex.
    EXPECT_TRUE(Decode(data, c.boardType));
    EXPECT_FALSE(Decode(data.substr(0, data.size() - 1), c.boardType));
    EXPECT_FALSE(Decode(data.substr(0, data.size() - 2), c.boardType));
    EXPECT_FALSE(Decode(data.substr(0, 2 * c.bytes), c.boardType));
    data[data.size() - 1] = 'x';
    EXPECT_FALSE(Decode(data, c.boardType));
}

INSTANTIATE_TEST_SUITE_P(BoardTypes, CallLayout,
                         testing::Values(LayoutCase{0, 6, 48}, LayoutCase{1, 8, 64},
                                         LayoutCase{2, 6, 48}, LayoutCase{3, 6, 48}),
                         [](const testing::TestParamInfo<LayoutCase>& info) {
                             // The name may hold only letters, digits and underscores and must
                             // differ for each case, so it is built from the board type.
                             return "BoardType" + std::to_string(info.param.boardType);
                         });

// The reply has 36 characters where board type 1 needs 48. Car and up would take 32 of them, which
// leaves two bytes for down.
TEST(CallReply, ShortLayoutReplyOnBoardTypeOneIsNotDecoded) {
    // A board type 1 reads 8 bytes a group: a 6-byte layout leaves its down
    // group short, and must not be taken for one with shifted groups.
    EXPECT_FALSE(Decode(Groups(6).Data(), 1));
}

TEST(CallReply, RefusesOtherReplies) {
    // The data would decode as calls and the reply verifies, so only the command 0 in place of 3
    // can make the decoder refuse it.
    std::optional<VerifiedReply> status = Verified(Reply('A', '0', Groups(6).Data()));
    ASSERT_TRUE(status);
    EXPECT_FALSE(DecodeCallReply(*status, 0));
    // Cut before its ETX or spoiled on the line, a call reply never reaches
    // the decoder.
    const std::string whole = Reply('A', '3', Groups(6).Data());
    EXPECT_FALSE(Verified(whole.substr(0, whole.size() - 1)));
    EXPECT_FALSE(Verified(Spoiled(whole)));
}

TEST(CallSets, FloorsOutsideTheCapacityHaveNoCall) {
    CallSets calls;
    // With every bit set, the answer depends on the range check alone: floor 49 has its bit set
    // and must still be refused at a capacity of 48. Floors -1, 0 and 65 have no bit in the 64-bit
    // word.
    calls.car = ~uint64_t{0};
    calls.capacity = 48;
    EXPECT_FALSE(calls.Car(0));
    EXPECT_TRUE(calls.Car(48));
    EXPECT_FALSE(calls.Car(49));
    EXPECT_FALSE(calls.Car(-1));
    calls.capacity = 64;
    EXPECT_TRUE(calls.Car(64));
    EXPECT_FALSE(calls.Car(65));
}

}  // namespace
}  // namespace zevido
