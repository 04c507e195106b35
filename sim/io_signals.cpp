/*
 * Works out the switch and relay signals from the car model's position, direction, doors, mode and
 * load at the moment of the call. Nothing is remembered between calls, and a bit that gets no
 * value here stays 0.
 */
#include "sim/io_signals.h"

namespace zevido {
namespace sim {

std::bitset<64> ModelInputs(const ElevatorModel& model) {
    std::bitset<64> in;
    const int pos = model.PositionMm();
    const int height = model.FloorHeightMm();
    const int top = (model.Floors() - 1) * height;
    const int nearest = (model.Floor() - 1) * height;
    const int offset = pos - nearest;  // negative: below the floor
    // Limit switches are normally closed: on while the car is inside the shaft.
    in[kInUpLimit] = pos <= top + 50;
    in[kInDownLimit] = pos >= -50;
    in[kInUpSlowdown] = pos >= top - height / 2;
    in[kInDownSlowdown] = pos <= height / 2;
    // The multiplication comes first because 4 / 3 alone would be 1 in integers. With ten floors
    // of 3000 mm the top is at 27000 mm, and this switch is on from 23000 mm.
    in[kInUpMultiSlowdown] = pos >= top - 4 * height / 3;
    in[kInDownMultiSlowdown] = pos <= 4 * height / 3;
    // Two levelling switches on the car, 100 mm apart around the floor mark:
    // both on when the car stands level.
    in[kInUpLevelling] = offset >= -150 && offset <= 50;
    // At 100 mm below the floor only the up switch is on, at 100 mm above only the down switch.
    in[kInDownLevelling] = offset >= -50 && offset <= 150;
    in[kInUpRun] = model.Moving() && model.Direction() > 0;
    in[kInDownRun] = model.Moving() && model.Direction() < 0;
    in[kInFireSwitch] = model.GetMode() == Mode::kFireService;
    in[kInSafetyCircuit] = model.SafetyCircuit();
    in[kInDoorLockCircuit] = model.Door() == DoorState::kClosed;
    in[kInLockOut] = model.GetMode() == Mode::kLockedOut;
    in[kInDoorOpenLimit] = model.Door() == DoorState::kOpen;
    in[kInDoorClosedLimit] = model.Door() == DoorState::kClosed;
    in[kInOverload] = model.GetLoad() == Load::kOverload;
    // Stays on in overload too, so both load signals are then set.
    in[kInFullLoad] = model.GetLoad() != Load::kNormal;
    in[kInLightLoad] = model.GetLoad() == Load::kNormal;
    in[kInAttendant] = model.GetMode() == Mode::kAttendant;
    return in;
}

std::bitset<32> ModelOutputs(const ElevatorModel& model) {
    std::bitset<32> out;
    const bool moving = model.Moving();
    out[kOutUp] = moving && model.Direction() > 0;
    out[kOutDown] = moving && model.Direction() < 0;
    out[kOutRunContactor] = moving;
    out[kOutBrake] = moving;
    out[kOutDoorOpen] = model.Door() == DoorState::kOpening;
    out[kOutDoorClose] = model.Door() == DoorState::kClosing;
    const int speed = model.SpeedMmS();
    // The speed is signed, hence the two comparisons. A learning run at the default 250 mm/s
    // leaves this off.
    out[kOutHighSpeed] = speed > 500 || speed < -500;
    out[kOutGong] = model.Door() == DoorState::kOpening;
    // The arrows need no movement, so they also show the next direction while the doors are open.
    out[kOutUpArrow] = model.Direction() > 0;
    out[kOutDownArrow] = model.Direction() < 0;
    out[kOutCarLight] = true;
    out[kOutFan] = moving || model.Door() != DoorState::kClosed;
    return out;
}

}  // namespace sim
}  // namespace zevido
