// The live car on its own: travel times, collective call order, doors,
// shaft learning conditions, emergency stops and modes.

#include "sim/elevator_model.h"

#include <gtest/gtest.h>

#include <vector>

namespace zevido::sim {
namespace {

// Only the number of floors is set. The times and distances expected below rest on the other
// defaults of MotionConfig, such as 3 m between floors, so changing those defaults shifts them.
MotionConfig Building(int floors) {
    MotionConfig config;
    config.floors = floors;
    return config;
}

// Steps the model and records each floor at which the doors start opening.
std::vector<int> StopsWithin(ElevatorModel& model, int ms) {
    std::vector<int> stops;
    // Starting from the present state keeps a door that is already opening from counting as a
    // stop.
    DoorState last = model.Door();
    for (int t = 0; t < ms; t += 50) {
        model.Advance(50);
        // Only the change to opening counts; the doors stay in that state over many 50 ms steps,
        // and each stop must give one entry.
        if (model.Door() == DoorState::kOpening && last != DoorState::kOpening) {
            stops.push_back(model.Floor());
        }
        last = model.Door();
    }
    return stops;
}

TEST(ElevatorModel, TravelsAtAPlausibleSpeedAndCyclesItsDoors) {
    ElevatorModel model(Building(10));
    ASSERT_TRUE(model.RegisterCall(CallKind::kCar, 5));  // 12 m up
    int peak = 0;
    int ms = 0;
    // Ends when the doors start to open at the target; the 60 s limit keeps a car that never
    // arrives from hanging the test.
    while (model.Door() == DoorState::kClosed && ms < 60000) {
        model.Advance(10);
        ms += 10;
        peak = std::max(peak, model.SpeedMmS());
        if (ms == 5000) {
            EXPECT_EQ(model.Direction(), 1);
        }
    }
    // 12 m at 1 m/s with 0.6 m/s2 ramps: a little over 13 s.
    EXPECT_GE(ms, 12000);
    // 12 m at 1 m/s take 12 s, and the two ramps add 1 / 0.6 = 1.7 s, so about 13.7 s lies inside
    // the window.
    EXPECT_LE(ms, 16000);
    EXPECT_EQ(peak, 1000);
    EXPECT_EQ(model.Floor(), 5);
    EXPECT_TRUE(model.Level());
    EXPECT_FALSE(model.CallRegistered(CallKind::kCar, 5));
    EXPECT_EQ(model.RunCount(), 1u);

    // Each advance only has to land inside the next door phase, so the steps run a little past the
    // expected change.
    model.Advance(2100);
    EXPECT_EQ(model.Door(), DoorState::kOpen);
    model.Advance(3000);
    EXPECT_EQ(model.Door(), DoorState::kClosing);
    model.Advance(2100);
    EXPECT_EQ(model.Door(), DoorState::kClosed);
}

// All calls are in before the first step, with the car at floor 1, so the order they were made in
// must not show in the stops.
TEST(ElevatorModel, ServesCallsInCollectiveOrder) {
    ElevatorModel model(Building(8));
    ASSERT_TRUE(model.RegisterCall(CallKind::kCar, 6));
    ASSERT_TRUE(model.RegisterCall(CallKind::kUp, 3));
    ASSERT_TRUE(model.RegisterCall(CallKind::kDown, 4));
    ASSERT_TRUE(model.RegisterCall(CallKind::kDown, 7));
    // Up past 4 (a down call) to 3, 6 and the highest down call 7, then 4.
    EXPECT_EQ(StopsWithin(model, 90000), (std::vector<int>{3, 6, 7, 4}));
    for (int floor = 1; floor <= 8; ++floor) {
        EXPECT_FALSE(model.CallRegistered(CallKind::kCar, floor));
        EXPECT_FALSE(model.CallRegistered(CallKind::kUp, floor));
        EXPECT_FALSE(model.CallRegistered(CallKind::kDown, floor));
    }
}

TEST(ElevatorModel, TakesACallAheadOnlyWhenItCanStillStop) {
    ElevatorModel model(Building(10));
    ASSERT_TRUE(model.RegisterCall(CallKind::kCar, 8));
    // The ramp takes 1.67 s and 0.83 m, the other 4.63 s add 4.63 m: about 5.47 m, with floor 3 at
    // 6 m. The asserts below make sure of this position, without which the two calls would prove
    // nothing.
    model.Advance(6300);  // at full speed, about half a metre below floor 3
    ASSERT_GT(model.PositionMm(), 5000);
    ASSERT_LT(model.PositionMm(), 5600);
    ASSERT_EQ(model.SpeedMmS(), 1000);
    // Floor 3 is nearer than the 0.83 m the car needs to stop; floor 5 is not.
    ASSERT_TRUE(model.RegisterCall(CallKind::kUp, 3));
    ASSERT_TRUE(model.RegisterCall(CallKind::kCar, 5));
    // The call at 3 is not lost: the car passes it and serves it last, on its way back.
    EXPECT_EQ(StopsWithin(model, 90000), (std::vector<int>{5, 8, 3}));
}

TEST(ElevatorModel, RejectsCallsThatMakeNoSense) {
    ElevatorModel model(Building(6));
    EXPECT_FALSE(model.RegisterCall(CallKind::kCar, 0));
    EXPECT_FALSE(model.RegisterCall(CallKind::kCar, 7));
    // There is no way up from the top floor nor down from the bottom one, while a down call at the
    // top is valid.
    EXPECT_FALSE(model.RegisterCall(CallKind::kUp, 6));
    EXPECT_FALSE(model.RegisterCall(CallKind::kDown, 1));
    EXPECT_TRUE(model.RegisterCall(CallKind::kDown, 6));
    model.SetMode(Mode::kInspection);
    EXPECT_FALSE(model.CallRegistered(CallKind::kDown, 6)) << "a mode change cancels calls";
    EXPECT_FALSE(model.RegisterCall(CallKind::kCar, 3));
    // Independent mode still takes car calls but refuses those from the landings; inspection
    // refused even the car call.
    model.SetMode(Mode::kIndependent);
    EXPECT_FALSE(model.RegisterCall(CallKind::kUp, 2));
    EXPECT_TRUE(model.RegisterCall(CallKind::kCar, 2));
}

TEST(ElevatorModel, LearningStartsOnlyAtTheBottomInAutomaticAndRunsToTheTop) {
    ElevatorModel model(Building(5));
    // The car stands at the bottom floor, so each refusal here comes from the one condition that
    // is broken.
    model.SetMode(Mode::kInspection);
    EXPECT_FALSE(model.StartLearning());
    model.SetMode(Mode::kAutomatic);
    model.SetSafetyCircuit(false);
    EXPECT_FALSE(model.StartLearning());
    model.SetSafetyCircuit(true);

    ASSERT_TRUE(model.RegisterCall(CallKind::kCar, 3));
    // Long enough for the trip, about 8 s, and a full door cycle of about 7 s, so the car is idle
    // again afterwards.
    model.Advance(30000);
    ASSERT_EQ(model.Floor(), 3);
    EXPECT_FALSE(model.StartLearning()) << "not at the bottom floor";
    ASSERT_TRUE(model.RegisterCall(CallKind::kCar, 1));
    model.Advance(30000);
    ASSERT_EQ(model.Floor(), 1);
    // Taken after the two normal trips, so that any run counted by learning would show.
    const uint32_t runs = model.RunCount();

    ASSERT_TRUE(model.StartLearning());
    EXPECT_FALSE(model.StartLearning()) << "one run at a time";
    int peak = 0;
    // 12 m at no more than 250 mm/s need at least 48 s, so the 60 s limit leaves little room for
    // more floors or a lower speed.
    for (int t = 0; t < 60000 && model.Learning(); t += 100) {
        model.Advance(100);
        peak = std::max(peak, model.SpeedMmS());
    }
    EXPECT_FALSE(model.Learning());
    EXPECT_EQ(model.Floor(), 5);
    EXPECT_LE(peak, 250);
    EXPECT_EQ(model.RunCount(), runs) << "a learning trip is no run";
}

TEST(ElevatorModel, SafetyCircuitStopsTheCarWhereItIsAndItGoesOnWhenClosed) {
    ElevatorModel model(Building(6));
    ASSERT_TRUE(model.RegisterCall(CallKind::kCar, 4));
    // After 3 s the car is about 2.2 m up and at full speed, between floors 1 and 2.
    model.Advance(3000);
    ASSERT_TRUE(model.Moving());
    model.SetSafetyCircuit(false);
    model.Advance(2000);
    EXPECT_FALSE(model.Moving());
    EXPECT_FALSE(model.Level());
    const int stoppedAt = model.PositionMm();
    // More time with the circuit open must not move the car, although its call is still waiting.
    model.Advance(5000);
    EXPECT_EQ(model.PositionMm(), stoppedAt);
    model.SetSafetyCircuit(true);
    // No new call is made: the one for floor 4 outlives the stop and takes the car there.
    model.Advance(20000);
    EXPECT_EQ(model.Floor(), 4);
    EXPECT_TRUE(model.Level());
}

TEST(ElevatorModel, OverloadHoldsTheDoorsAndFireServiceGoesHome) {
    ElevatorModel model(Building(6));
    ASSERT_TRUE(model.RegisterCall(CallKind::kCar, 3));
    // About 7.7 s of travel and 2 s of opening, so the doors stand open at 12 s and have not begun
    // to close.
    model.Advance(12000);
    ASSERT_EQ(model.Door(), DoorState::kOpen);
    model.SetLoad(Load::kOverload);
    // Far longer than the doors stay open at normal load, less than 3 s, so only the overload can
    // be holding them.
    model.Advance(20000);
    EXPECT_EQ(model.Door(), DoorState::kOpen);
    model.SetLoad(Load::kNormal);
    // Made before the mode change so that there is a call to cancel; the car then has to reach
    // floor 1 without any call.
    ASSERT_TRUE(model.RegisterCall(CallKind::kUp, 5));
    model.SetMode(Mode::kFireService);
    EXPECT_FALSE(model.CallRegistered(CallKind::kUp, 5));
    model.Advance(40000);
    EXPECT_EQ(model.Floor(), 1);
}

}  // namespace
}  // namespace zevido::sim
