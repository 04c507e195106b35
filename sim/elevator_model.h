#pragma once
// The live elevator behind the simulated controller: one car in a shaft of
// evenly spaced floors, moving with a trapezoidal speed profile, opening and
// closing its doors at each stop, serving car and hall calls in collective
// order, and the shaft learning run. Time-driven and deterministic: nothing
// happens between calls of Advance().

#include <bitset>
#include <cstdint>

#include "sim/sim_types.h"

namespace zevido {
namespace sim {

struct MotionConfig {
    int floors = 10;
    int floorHeightMm = 3000;
    int ratedSpeedMmS = 1000;
    int accelMmS2 = 600;
    int learningSpeedMmS = 250;
    int doorMoveMs = 2000;   // opening or closing
    int doorDwellMs = 3000;  // fully open before closing again
};

class ElevatorModel {
public:
    static constexpr int kMaxFloors = 64;

    explicit ElevatorModel(const MotionConfig& config);

    // Moves the model on by `ms` milliseconds, in slices of at most 10 ms.
    void Advance(int64_t ms);

    // False when the floor is outside 1..floors, the mode does not take this
    // kind of call, or the call makes no sense (up at the top floor).
    bool RegisterCall(CallKind kind, int floor);
    bool CallRegistered(CallKind kind, int floor) const;
    // Accepted only with the car standing level at floor 1, doors closed, in
    // automatic mode with the safety circuit closed and no fault.
    bool StartLearning();

    void SetMode(Mode mode);
    void SetLoad(Load load) { m_load = load; }
    void SetSafetyCircuit(bool closed) { m_safety = closed; }
    void SetFault(bool fault) { m_fault = fault; }

    int Floors() const { return m_config.floors; }
    int Floor() const;  // nearest floor, 1-based
    int PositionMm() const { return static_cast<int>(m_position + 0.5); }
    int SpeedMmS() const;  // signed
    bool Moving() const { return m_speed > 0.0; }
    bool Level() const;                            // within 10 mm of a floor
    int Direction() const { return m_direction; }  // -1, 0, +1
    DoorState Door() const;
    Mode GetMode() const { return m_mode; }
    Load GetLoad() const { return m_load; }
    bool SafetyCircuit() const { return m_safety; }
    bool Fault() const { return m_fault; }
    bool Learning() const { return m_learning; }
    uint32_t RunCount() const { return m_runCount; }
    void SetRunCount(uint32_t count) { m_runCount = count; }
    int FloorHeightMm() const { return m_config.floorHeightMm; }
    int RatedSpeedMmS() const { return m_config.ratedSpeedMmS; }

private:
    enum class State { kIdle, kRunning, kDoorOpening, kDoorOpen, kDoorClosing };

    void Slice(double ms);
    void Run(double ms);
    void Dispatch();
    void Arrive();
    void OpenDoors();
    bool ServesCall(CallKind kind) const;
    bool AnyCallBeyond(int floor, int direction) const;
    // The next floor to stop at in `direction`, from `fromMm` on; 0 for none.
    int NextStop(int direction, double fromMm) const;
    bool ClearCallsAt(int floor);
    double FloorMm(int floor) const {
        return (floor - 1) * static_cast<double>(m_config.floorHeightMm);
    }

    MotionConfig m_config;
    State m_state = State::kIdle;
    double m_position = 0.0;  // mm above floor 1
    double m_speed = 0.0;     // mm/s, magnitude
    int m_direction = 0;
    int m_target = 1;
    double m_stateMs = 0.0;  // time left in a door state
    std::bitset<kMaxFloors + 1> m_car, m_up, m_down;
    Mode m_mode = Mode::kAutomatic;
    Load m_load = Load::kNormal;
    bool m_safety = true;
    bool m_fault = false;
    bool m_learning = false;
    uint32_t m_runCount = 0;
};

}  // namespace sim
}  // namespace zevido
