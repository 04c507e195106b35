// The simulator's trips: a fault while the car runs, for recordings worth
// looking at.

#include <gtest/gtest.h>

#include "sim/control_commands.h"
#include "sim/simulator.h"

namespace zevido::sim::test {
namespace {

constexpr int kFloorMm = 3000;

class Trips : public ::testing::Test {
protected:
    Trips() : sim(MakeOptions()) {}
    static Options MakeOptions() {
        Options options;
        options.manualTime = true;
        options.floors = 10;
        return options;
    }
    // Moves model time on in steps of `stepMs` until `done`, at most `ms`.
    bool AdvanceUntil(const std::function<bool()>& done, int ms, int stepMs = 50) {
        for (int t = 0; t < ms; t += stepMs) {
            if (done()) return true;
            sim.AdvanceTime(stepMs);
        }
        return done();
    }
    bool BetweenFloors() const { return sim.CarPositionMm() % kFloorMm != 0; }

    Simulator sim;
};

TEST_F(Trips, TheSafetyCircuitThenTheDriveStopTheCarWhileItRuns) {
    sim.SetTrips(20);
    // Standing still, the car is never tripped.
    sim.AdvanceTime(30000);
    const uint8_t seeded = sim.FaultRecords()[0].code;
    EXPECT_FALSE(sim.FaultEventPending());

    // A long trip: the first fault comes as the car sets off (it was due
    // long ago), the next 20 s after the first cleared.
    ASSERT_TRUE(sim.RegisterCall(CallKind::kCar, 10));
    const uint8_t expected[] = {32, 9};
    for (uint8_t code : expected) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(AdvanceUntil([&] { return sim.FaultRecords()[0].code == code; }, 30000));
        EXPECT_TRUE(sim.FaultEventPending());
        const int trippedAt = sim.CarPositionMm();
        ASSERT_TRUE(AdvanceUntil([&] { return !sim.CarMoving(); }, 3000)) << "an emergency stop";
        EXPECT_TRUE(BetweenFloors());
        EXPECT_GE(sim.CarPositionMm(), trippedAt);
        // Four seconds after the trip the fault clears and the car goes on.
        ASSERT_TRUE(AdvanceUntil([&] { return sim.CarMoving(); }, 5000));
    }
    ASSERT_TRUE(AdvanceUntil([&] { return sim.CarFloor() == 10 && !sim.CarMoving(); }, 60000));
    EXPECT_NE(seeded, 9);
}

TEST_F(Trips, TheCommandSetsAndStopsThem) {
    EXPECT_EQ(ExecuteControlCommand(sim, "trips 5"), "ok");
    sim.SetTraffic(3);
    ASSERT_TRUE(AdvanceUntil([&] { return sim.FaultRecords()[0].code == 32; }, 60000));
    EXPECT_EQ(ExecuteControlCommand(sim, "trips 0"), "ok");
    auto codes = [&] {
        std::vector<int> list;
        for (const FaultRecord& r : sim.FaultRecords()) list.push_back(r.code);
        return list;
    };
    const std::vector<int> before = codes();
    sim.AdvanceTime(120000);
    EXPECT_EQ(codes(), before) << "no trip after trips 0";
    EXPECT_EQ(ExecuteControlCommand(sim, "trips x").rfind("error", 0), 0u);
}

}  // namespace
}  // namespace zevido::sim::test
