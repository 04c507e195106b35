/*
 * Checks what can be asked of a recording held in memory: the values in force at an instant, the
 * CSV of a span, and the on/off lanes drawn from a sample. The tests on RecordingData share one
 * small recording with a gap in its middle, and their expected numbers all come from its times and
 * floors. The lane test changes a single sample step by step.
 */
#include "core/recorder/recording_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zevido {
namespace {

StatusSample At(int64_t t, uint8_t floor) {
    StatusSample s;
    s.timeMs = t;
    s.floorCode = floor;
    s.running = true;
    s.doorLockClosed = true;
    s.safetyCircuit = true;
    return s;
}

IoSample IoAt(int64_t t, uint64_t inputs) {
    IoSample s;
    s.timeMs = t;
    s.io.inputs = inputs;
    // Full bit counts make every lamp a known one, so its CSV cell is "0" or "1" and not empty.
    s.io.inputBits = 64;
    s.io.outputBits = 32;
    return s;
}

// Samples at 0, 200 .. 1000 (floors 1..6), a gap 1000..3000, samples at
// 3000, 3200; I/O at 100 and 3100; a fault at 500.
RecordingData Data() {
    RecordingData d;
    // For example i = 2 gives floor 3 at 400 ms.
    for (int i = 0; i < 6; ++i) d.status.push_back(At(i * 200, static_cast<uint8_t>(i + 1)));
    d.status.push_back(At(3000, 7));
    d.status.push_back(At(3200, 8));
    d.io = {IoAt(100, 1), IoAt(3100, 2)};
    d.faults = {{500, "32", "安全回路"}};
    d.gaps = {{1000, 3000, GapCause::Busy}};
    return d;
}

// A value holds until the next sample, but not inside a gap: floor 6 still stands at 1000 and is
// gone at 1001. At 3000 the I/O of 100 is in force again until the next one at 3100. After the
// last sample the values go on holding, as 99999 shows.
TEST(RecordingData, TheValuesAtAnInstant) {
    const RecordingData d = Data();
    const struct {
        int64_t t;
        int floor;   // 0: none
        int64_t io;  // -1: none
    } cases[] = {
        {-1, 0, -1},   {0, 1, -1},    {199, 1, 1}, {200, 2, 1},  {1000, 6, 1},
        {1001, 0, -1}, {2999, 0, -1}, {3000, 7, 1}, {3150, 7, 2}, {99999, 8, 2},
    };
    for (const auto& c : cases) {
        const StatusSample* s = d.StatusAt(c.t);
        // 0 can stand for "no sample" because the floors in the data start at 1.
        EXPECT_EQ(s ? s->floorCode : 0, c.floor) << c.t;
        const IoSample* io = d.IoAt(c.t);
        EXPECT_EQ(io ? static_cast<int64_t>(io->io.inputs) : -1, c.io) << c.t;
    }
    EXPECT_TRUE(d.InGap(2000));
    EXPECT_FALSE(d.InGap(1000)) << "its ends are samples";
}

TEST(RecordingData, TheCsvOfASpan) {
    const RecordingData d = Data();
    // Both ends belong to the span: the samples at 400 and 3000 are in it, and the gap between
    // 1000 and 3000 adds no line.
    const std::string csv = d.Csv(400, 3000, 0);
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t end; (end = csv.find('\n', from)) != std::string::npos; from = end + 1)
        lines.push_back(csv.substr(from, end - from));
    ASSERT_EQ(lines.size(), 1u + 5u);  // heading, 400, 600, 800, 1000, 3000
    EXPECT_EQ(lines[0].rfind("time_s,floor,", 0), 0u);
    EXPECT_NE(lines[0].find(",X0,"), std::string::npos) << "I/O columns when there was I/O";
    EXPECT_EQ(lines[1].rfind("0.400,3,", 0), 0u);
    // The direction and speed cells are empty because At sets neither.
    EXPECT_EQ(lines[2].rfind("0.600,4,,,1,32,", 0), 0u) << "the fault at 500 in the next line";
    EXPECT_EQ(lines.back().rfind("3.000,7,", 0), 0u);
    // X0 from the I/O at 100, in force at the span's start.
    EXPECT_NE(lines[1].find(",automatic,1,"), std::string::npos) << lines[1];
}

// The last sample in the span is at 3200, so no later line can take the fault of 3300. Its line
// has the fault's own time, not the span's end at 4000.
TEST(RecordingData, AFaultAfterTheLastSampleOfTheSpanHasItsOwnLine) {
    RecordingData d = Data();
    d.faults.push_back({3300, "18", ""});
    const std::string csv = d.Csv(3100, 4000, 0);
    EXPECT_NE(csv.find("\n3.300,,,,,18,"), std::string::npos) << csv;
}

TEST(StatusLanes, EachLaneFromItsField) {
    StatusSample s = At(0, 1);
    EXPECT_TRUE(LaneValue(StatusLane::Run, s));
    EXPECT_FALSE(LaneValue(StatusLane::Fault, s));
    EXPECT_FALSE(LaneValue(StatusLane::Door, s)) << "closed and locked";
    EXPECT_TRUE(LaneValue(StatusLane::Lock, s));
    EXPECT_TRUE(LaneValue(StatusLane::Safety, s));
    s.running = false;
    s.door = DoorMotion::Opening;
    s.safetyCircuit = false;
    EXPECT_FALSE(LaneValue(StatusLane::Run, s));
    EXPECT_TRUE(LaneValue(StatusLane::Fault, s));
    // The lock is still closed here, so the door's motion alone switches the lane on.
    EXPECT_TRUE(LaneValue(StatusLane::Door, s));
    EXPECT_FALSE(LaneValue(StatusLane::Safety, s));
    s.door = DoorMotion::None;
    // Now the other way round: no motion, and the open lock alone keeps the door lane on.
    s.doorLockClosed = false;
    EXPECT_TRUE(LaneValue(StatusLane::Door, s)) << "standing open";
    EXPECT_FALSE(LaneValue(StatusLane::Lock, s));
}

}  // namespace
}  // namespace zevido
