/*
 * Checks the floor count rule by playing the controller. NextFloorCountStep names one step at a
 * time, and the answer goes into a FloorCountReads that is handed back for the next step until
 * Done brings the count. A table compares both the result and the order of the reads; two plain
 * tests then cover the parameter store and the mask counting alone.
 */
#include "core/monitor/floor_count.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace zevido {
namespace {

constexpr int kProbe = -1;  // stands for the presence probe in a read log

// Runs the page's loop against a controller holding `params` whose probe is
// answered with `probeLength` characters; logs the reads in their order.
struct Controller {
    std::map<int, uint16_t> params;
    size_t probeLength = 0;
    std::vector<int> log;

    // The longest case needs seven answers and then Done, so 16 steps leave room, and a rule that
    // keeps asking ends as a test failure instead of a hang.
    int Count(int boardType) {
        FloorCountReads reads;
        for (int steps = 0; steps < 16; ++steps) {
            FloorCountStep step = NextFloorCountStep(reads, boardType);
            if (step.action == FloorCountStep::Done) return step.floorCount;
            if (step.action == FloorCountStep::Probe) {
                log.push_back(kProbe);
                // False must count as an answer too: the 22-character case expects one probe and
                // then Done, not a second probe.
                reads.extendedRecords = probeLength >= kExtendedRecordsLength;
                continue;
            }
            log.push_back(step.parameter);
            // ASSERT would not compile in a method that returns int. After a miss, operator[]
            // below adds a 0 for the parameter, so the run still goes on.
            EXPECT_TRUE(params.count(step.parameter)) << "read of F" << step.parameter;
            EXPECT_TRUE(reads.Set(step.parameter, params[step.parameter]));
        }
        ADD_FAILURE() << "the floor count never finished";
        return -1;
    }
};

struct CountCase {
    const char* name;
    int boardType;
    std::map<int, uint16_t> params;
    size_t probeLength;
    int floorCount;
    std::vector<int> reads;
};

class FloorCount : public testing::TestWithParam<CountCase> {};

TEST_P(FloorCount, ReadsWhatTheRuleNeedsAndCounts) {
    const CountCase& c = GetParam();
    Controller controller{c.params, c.probeLength, {}};
    EXPECT_EQ(controller.Count(c.boardType), c.floorCount);
    EXPECT_EQ(controller.log, c.reads);
}

// The total is F11 + F10, plus F119 with extended records; then one mask is read for each 16
// floors begun, at least one and at most three. For ExtendedFakeFloorsThreeAndFour, 10 + 0 + 2 =
// 12 floors, and 0x0FF3 has bits 2 and 3 clear, which leaves 10.
const CountCase kCountCases[] = {
    {"BoardType1VanePlusOffset", 1, {{11, 12}, {10, 2}}, 0, 14, {11, 10}},
    {"ShortRecordsVanePlusOffset", 0, {{11, 12}, {10, 2}}, 22, 14, {11, 10, kProbe}},
    {"ExtendedFakeFloorsThreeAndFour",
     0,
     {{11, 10}, {10, 0}, {119, 2}, {134, 0x0FF3}},
     23,
     10,
     {11, 10, kProbe, 119, 134}},
    {"ExtendedBoardType2",
     2,
     {{11, 10}, {10, 0}, {119, 2}, {134, 0x0FF3}},
     30,
     10,
     {11, 10, kProbe, 119, 134}},
    {"ExtendedBoardType3Short", 3, {{11, 7}, {10, 1}}, 14, 8, {11, 10, kProbe}},
    // Floors 2 (F134), 32 (F135) and 36 (F136 bit 3) are fake; bits of F136
    // past the total do not count, set or clear.
    {"ExtendedForty",
     0,
     {{11, 30}, {10, 8}, {119, 2}, {134, 0xFFFD}, {135, 0x7FFF}, {136, 0x00F7}},
     23,
     37,
     {11, 10, kProbe, 119, 134, 135, 136}},
    {"ExtendedSixteenReadsOneMask",
     0,
     {{11, 16}, {10, 0}, {119, 0}, {134, 0x7FFF}},
     23,
     15,
     {11, 10, kProbe, 119, 134}},
    {"ExtendedSeventeenReadsTwoMasks",
     0,
     {{11, 16}, {10, 1}, {119, 0}, {134, 0xFFFF}, {135, 0xFFFE}},
     23,
     16,
     {11, 10, kProbe, 119, 134, 135}},
    {"ExtendedThirtyThreeReadsThreeMasks",
     0,
     {{11, 33}, {10, 0}, {119, 0}, {134, 0xFFFF}, {135, 0xFFFF}, {136, 0xFFFE}},
     23,
     32,
     {11, 10, kProbe, 119, 134, 135, 136}},
    // Past floor 48 there is no mask bit: those floors count as fake.
    {"ExtendedPastFortyEight",
     0,
     {{11, 50}, {10, 2}, {119, 0}, {134, 0xFFFF}, {135, 0xFFFF}, {136, 0xFFFF}},
     23,
     48,
     {11, 10, kProbe, 119, 134, 135, 136}},
    {"ExtendedNone",
     0,
     {{11, 0}, {10, 0}, {119, 0}, {134, 0xFFFF}},
     23,
     0,
     {11, 10, kProbe, 119, 134}},
    {"BoardType1IgnoresAnyProbe", 1, {{11, 20}, {10, 0}}, 23, 20, {11, 10}},
};

// GoogleTest builds test names from these strings, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, FloorCount, testing::ValuesIn(kCountCases),
                         [](const testing::TestParamInfo<CountCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(FloorCountReads, StoresOnlyTheRuleParameters) {
    FloorCountReads reads;
    EXPECT_FALSE(reads.Set(12, 5));
    EXPECT_FALSE(reads.Set(137, 5));
    EXPECT_TRUE(reads.Set(136, 0x1234));
    EXPECT_EQ(reads.fakeFloorMasks[2], 0x1234);
    EXPECT_FALSE(reads.fakeFloorMasks[0]);
    EXPECT_FALSE(reads.vaneFloors);
}

// Bit 0 of the first mask is floor 1. The masks have 10, 0 and 16 bits set, so 48 floors give 26,
// and asking for 60 adds nothing.
TEST(CountServedFloors, CountsSetBitsOfTheFirstFloorsOnly) {
    const uint16_t masks[3] = {0x0FF3, 0x0000, 0xFFFF};
    EXPECT_EQ(CountServedFloors(12, masks), 10);
    EXPECT_EQ(CountServedFloors(2, masks), 2);
    EXPECT_EQ(CountServedFloors(20, masks), 10);  // floors 17-20 all fake
    EXPECT_EQ(CountServedFloors(48, masks), 26);
    EXPECT_EQ(CountServedFloors(60, masks), 26);
    EXPECT_EQ(CountServedFloors(0, masks), 0);
    EXPECT_EQ(CountServedFloors(-3, masks), 0);
}

}  // namespace
}  // namespace zevido
