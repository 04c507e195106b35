/*
 * Steps one simulated car through a small state machine. Advance() cuts time into slices, and each
 * slice handles the state the car is in: idle picks a target from the call sets, running moves the
 * car there, and the door states open, hold and close before the car is idle again. The travel
 * direction outlives a stop, so the car keeps sweeping one way while calls lie ahead. Floor
 * numbers serve directly as bit indexes in the call sets.
 */
#include "sim/elevator_model.h"

#include <algorithm>
#include <cmath>

namespace zevido {
namespace sim {
namespace {

constexpr double kSliceMs = 10.0;
// Keeps the braking curve from reaching zero short of the floor. At 600 mm/s2 it takes over in the
// last 0.75 mm.
constexpr double kCreepMmS = 30.0;  // last millimetres before a stop
constexpr double kEmergencyDecelMmS2 = 1500.0;
constexpr double kLevelToleranceMm = 10.0;

}  // namespace

// The limits matter later: the call sets have room for kMaxFloors floors, Floor() divides by the
// floor height, and without speed or acceleration the car would not get anywhere.
ElevatorModel::ElevatorModel(const MotionConfig& config) : m_config(config) {
    m_config.floors = std::clamp(m_config.floors, 2, kMaxFloors);
    m_config.floorHeightMm = std::max(m_config.floorHeightMm, 500);
    m_config.ratedSpeedMmS = std::max(m_config.ratedSpeedMmS, 100);
    m_config.accelMmS2 = std::max(m_config.accelMmS2, 100);
    m_config.learningSpeedMmS = std::max(m_config.learningSpeedMmS, 50);
}

// 25 ms run as slices of 10, 10 and 5; zero or negative time does nothing.
void ElevatorModel::Advance(int64_t ms) {
    double left = static_cast<double>(ms);
    while (left > 0.0) {
        const double slice = std::min(left, kSliceMs);
        Slice(slice);
        left -= slice;
    }
}

int ElevatorModel::Floor() const {
    // At 3000 mm per floor, 4400 mm rounds to one floor up and gives floor 2; from 4500 mm on it
    // is floor 3.
    const int floor = static_cast<int>(std::lround(m_position / m_config.floorHeightMm)) + 1;
    return std::clamp(floor, 1, m_config.floors);
}

int ElevatorModel::SpeedMmS() const {
    return static_cast<int>(std::lround(m_speed)) * (m_direction < 0 ? -1 : 1);
}

bool ElevatorModel::Level() const {
    return std::fabs(m_position - FloorMm(Floor())) <= kLevelToleranceMm;
}

DoorState ElevatorModel::Door() const {
    switch (m_state) {
        case State::kDoorOpening:
            return DoorState::kOpening;
        case State::kDoorOpen:
            return DoorState::kOpen;
        case State::kDoorClosing:
            return DoorState::kClosing;
        default:
            return DoorState::kClosed;
    }
}

// Up and down calls get the same answer in every mode, so callers ask about kUp for both.
bool ElevatorModel::ServesCall(CallKind kind) const {
    switch (m_mode) {
        case Mode::kAutomatic:
        case Mode::kAttendant:
            return true;
        case Mode::kIndependent:
        case Mode::kFireService:
        case Mode::kLockedOut:
            return kind == CallKind::kCar;
        case Mode::kInspection:
            return false;
    }
    return false;
}

bool ElevatorModel::RegisterCall(CallKind kind, int floor) {
    if (floor < 1 || floor > m_config.floors || !ServesCall(kind)) return false;
    if (kind == CallKind::kUp && floor == m_config.floors) return false;
    if (kind == CallKind::kDown && floor == 1) return false;
    switch (kind) {
        case CallKind::kCar:
            m_car.set(floor);
            break;
        case CallKind::kUp:
            m_up.set(floor);
            break;
        case CallKind::kDown:
            m_down.set(floor);
            break;
    }
    return true;
}

bool ElevatorModel::CallRegistered(CallKind kind, int floor) const {
    if (floor < 1 || floor > kMaxFloors) return false;
    switch (kind) {
        case CallKind::kCar:
            return m_car.test(floor);
        case CallKind::kUp:
            return m_up.test(floor);
        case CallKind::kDown:
            return m_down.test(floor);
    }
    return false;
}

bool ElevatorModel::StartLearning() {
    if (m_state != State::kIdle || m_mode != Mode::kAutomatic || !m_safety || m_fault) return false;
    if (Floor() != 1 || !Level() || m_learning) return false;
    // Goes straight to running without Dispatch(). While m_learning is set, Run() ignores calls on
    // the way, and they wait until the car is idle at the top.
    m_learning = true;
    m_target = m_config.floors;
    m_direction = 1;
    m_state = State::kRunning;
    return true;
}

void ElevatorModel::SetMode(Mode mode) {
    if (mode == m_mode) return;
    m_mode = mode;
    // Calls the new mode does not serve are cancelled, as the controller's
    // call registers are cleared on a mode change.
    if (!ServesCall(CallKind::kUp)) {
        m_up.reset();
        m_down.reset();
    }
    if (!ServesCall(CallKind::kCar)) m_car.reset();
    // Fire service and lock-out bring the car home to floor 1.
    if ((mode == Mode::kFireService || mode == Mode::kLockedOut) && Floor() != 1) m_car.set(1);
}

// The direction must be 1 or -1, as 0 would not move the loop on. Hall calls count even when a
// full car cannot take them.
bool ElevatorModel::AnyCallBeyond(int floor, int direction) const {
    for (int f = floor + direction; f >= 1 && f <= m_config.floors; f += direction) {
        if (m_car.test(f) || m_up.test(f) || m_down.test(f)) return true;
    }
    return false;
}

// Takes the nearest stop in the travel direction, or else the farthest hall call against it. With
// down calls at 4 and 6, a car leaving floor 1 goes to 6 first and takes 4 on the way down.
int ElevatorModel::NextStop(int direction, double fromMm) const {
    const bool hallCalls = m_load != Load::kFull && ServesCall(CallKind::kUp);
    auto wantsStop = [&](int f) {
        if (m_car.test(f)) return true;
        if (!hallCalls) return false;
        return direction > 0 ? m_up.test(f) : m_down.test(f);
    };
    const double eps = 1.0;
    if (direction > 0) {
        for (int f = 1; f <= m_config.floors; ++f) {
            if (FloorMm(f) + eps >= fromMm && wantsStop(f)) return f;
        }
        // Nothing in the travel direction: the farthest hall call against it.
        if (hallCalls) {
            for (int f = m_config.floors; f >= 1; --f) {
                if (FloorMm(f) + eps >= fromMm && m_down.test(f)) return f;
            }
        }
    } else if (direction < 0) {
        for (int f = m_config.floors; f >= 1; --f) {
            if (FloorMm(f) - eps <= fromMm && wantsStop(f)) return f;
        }
        if (hallCalls) {
            for (int f = 1; f <= m_config.floors; ++f) {
                if (FloorMm(f) - eps <= fromMm && m_up.test(f)) return f;
            }
        }
    }
    return 0;
}

void ElevatorModel::Slice(double ms) {
    switch (m_state) {
        case State::kRunning:
            Run(ms);
            break;
        case State::kDoorOpening:
            if ((m_stateMs -= ms) <= 0.0) {
                m_state = State::kDoorOpen;
                m_stateMs = m_config.doorDwellMs;
            }
            break;
        case State::kDoorOpen:
            // An overloaded car keeps its doors open.
            if (m_load == Load::kOverload) m_stateMs = m_config.doorDwellMs;
            if (ClearCallsAt(Floor())) m_stateMs = m_config.doorDwellMs;
            if ((m_stateMs -= ms) <= 0.0) {
                m_state = State::kDoorClosing;
                m_stateMs = m_config.doorMoveMs;
            }
            break;
        case State::kDoorClosing:
            if (ClearCallsAt(Floor())) {
                m_state = State::kDoorOpening;
                // Opening takes as long as the doors have been closing: with 1500 of 2000 ms left,
                // they are open again after 500 ms.
                m_stateMs = m_config.doorMoveMs - m_stateMs;
                break;
            }
            if ((m_stateMs -= ms) <= 0.0) m_state = State::kIdle;
            break;
        case State::kIdle:
            Dispatch();
            break;
    }
}

// A blocked car stays in the running state and keeps its target. Even if it rolls as far as the
// floor, it arrives only after the block ends.
void ElevatorModel::Run(double ms) {
    const double dt = ms / 1000.0;
    const bool blocked = !m_safety || m_fault || m_mode == Mode::kInspection;
    const double targetMm = FloorMm(m_target);
    double remaining = std::fabs(targetMm - m_position);
    if (blocked) {
        // Emergency stop where the car is; it goes on once the fault clears.
        m_speed = std::max(0.0, m_speed - kEmergencyDecelMmS2 * dt);
    } else {
        if (!m_learning) {
            // A call that came in ahead of the car and can still be reached
            // with normal deceleration becomes the new stop.
            const double stopping = m_speed * m_speed / (2.0 * m_config.accelMmS2);
            // At 1000 mm/s and 600 mm/s2 the car needs 833 mm to stop. Going up at 5000 mm it can
            // still take floor 3 at 6000 mm; at 5200 mm the search starts at 6033 mm and passes it
            // by.
            const int nearer = NextStop(m_direction, m_position + m_direction * stopping);
            if (nearer != 0 && std::fabs(FloorMm(nearer) - m_position) < remaining) {
                m_target = nearer;
                remaining = std::fabs(FloorMm(m_target) - m_position);
            }
        }
        const double limit = m_learning ? m_config.learningSpeedMmS : m_config.ratedSpeedMmS;
        // The highest speed that still allows a stop in the distance left, such as 300 mm/s with
        // 75 mm to go at 600 mm/s2.
        const double braking = std::sqrt(2.0 * m_config.accelMmS2 * remaining);
        const double wanted = std::max(std::min(limit, braking), kCreepMmS);
        m_speed = m_speed < wanted ? std::min(wanted, m_speed + m_config.accelMmS2 * dt) : wanted;
    }
    const double step = m_speed * dt;
    if (!blocked && step >= remaining) {
        m_position = FloorMm(m_target);
        m_speed = 0.0;
        Arrive();
        return;
    }
    m_position += m_direction * std::min(step, remaining);
}

void ElevatorModel::Arrive() {
    if (m_learning) {
        // The learning trip ends at the top floor with the doors shut and
        // does not count as a run.
        m_learning = false;
        m_direction = 0;
        m_state = State::kIdle;
        return;
    }
    ++m_runCount;
    const int floor = m_target;
    m_car.reset(floor);
    if (m_direction > 0) {
        if (m_up.test(floor)) {
            m_up.reset(floor);
        } else if (!AnyCallBeyond(floor, 1)) {
            // Nothing is left above, so the car turns here and answers the down call. With calls
            // above, the down call stays registered for the way back.
            m_down.reset(floor);
            m_direction = -1;
        }
    } else if (m_direction < 0) {
        if (m_down.test(floor)) {
            m_down.reset(floor);
        } else if (!AnyCallBeyond(floor, -1)) {
            m_up.reset(floor);
            m_direction = 1;
        }
    }
    if (!AnyCallBeyond(floor, m_direction) && !AnyCallBeyond(floor, -m_direction)) m_direction = 0;
    OpenDoors();
}

void ElevatorModel::OpenDoors() {
    m_state = State::kDoorOpening;
    m_stateMs = m_config.doorMoveMs;
}

// Answers at most one hall call each time. With direction 0 the up call goes first, and a down
// call is left for the next slice.
bool ElevatorModel::ClearCallsAt(int floor) {
    if (!Level()) return false;
    bool cleared = false;
    if (m_car.test(floor)) {
        m_car.reset(floor);
        cleared = true;
    }
    // Hall calls at the floor are answered in the direction the car leaves in.
    if (m_direction >= 0 && m_up.test(floor)) {
        m_up.reset(floor);
        cleared = true;
    } else if (m_direction <= 0 && m_down.test(floor)) {
        m_down.reset(floor);
        cleared = true;
    }
    return cleared;
}

void ElevatorModel::Dispatch() {
    const bool blocked = !m_safety || m_fault || m_mode == Mode::kInspection;
    if (blocked) return;
    const int floor = Floor();
    if (!Level()) {
        // Left between floors by an emergency stop: level at the next floor.
        if (m_direction == 0) m_direction = FloorMm(floor) > m_position ? 1 : -1;
        m_target = floor;
        m_state = State::kRunning;
        return;
    }
    if (m_direction == 0) {
        if (m_up.test(floor) || (m_car.test(floor) && !m_down.test(floor))) {
            m_direction = 1;
        } else if (m_down.test(floor)) {
            m_direction = -1;
        }
    }
    if (ClearCallsAt(floor)) {
        if (!AnyCallBeyond(floor, 1) && !AnyCallBeyond(floor, -1)) m_direction = 0;
        OpenDoors();
        return;
    }
    // Tries the current direction, then the other. Hall calls that a full car passes by can make
    // both attempts fail, so the loop is bounded and the car stays idle.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int direction = m_direction != 0 ? m_direction : (AnyCallBeyond(floor, 1) ? 1 : -1);
        // Starting half a floor away leaves out the car's own floor: going up from floor 3 at 6000
        // mm, the search begins at 7500 mm and finds floor 4 first.
        const int stop = NextStop(direction, m_position + direction * m_config.floorHeightMm * 0.5);
        if (stop != 0 && stop != floor) {
            m_direction = direction;
            m_target = stop;
            m_state = State::kRunning;
            return;
        }
        m_direction = -direction;
        if (!AnyCallBeyond(floor, m_direction)) break;
    }
    // Dropping the direction lets the next slice answer a hall call at this floor that points the
    // other way.
    m_direction = 0;
}

}  // namespace sim
}  // namespace zevido
