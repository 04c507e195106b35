#pragma once
// The main board's and car board's inputs and outputs as the live car drives
// them: limit and slowdown switches, levelling switches, door limits,
// direction and run outputs. Logical values (1 = signal on); the wire
// encoding (active-low car inputs on some boards) is the reply's business.

#include <bitset>
#include <cstdint>

#include "sim/elevator_model.h"

namespace zevido {
namespace sim {

// Input bit numbers: 0..31 main board X0..X31, 32..63 car board TX0..TX31.
enum InputBit : int {
    kInUpLimit = 0,
    kInDownLimit = 1,
    kInUpSlowdown = 2,
    kInDownSlowdown = 3,
    kInUpLevelling = 4,
    kInDownLevelling = 5,
    kInUpRun = 6,
    kInDownRun = 7,
    kInFireSwitch = 9,
    kInSafetyCircuit = 10,
    kInDoorLockCircuit = 11,
    kInLockOut = 17,
    kInUpMultiSlowdown = 19,
    kInDownMultiSlowdown = 20,
    kInDoorOpenLimit = 24,
    kInDoorClosedLimit = 25,
    kInSafetyEdge = 26,
    kInOverload = 27,
    kInFullLoad = 28,
    kInLightLoad = 29,
    kInAttendant = 30,
    kInCarBypass = 32,     // TX0
    kInLightCurtain = 33,  // TX1
};

// Output bit numbers: 0..15 Y0..Y15, 16..31 TY0..TY15.
enum OutputBit : int {
    kOutUp = 0,
    kOutDown = 1,
    kOutRunContactor = 2,
    kOutBrake = 3,
    kOutDoorOpen = 4,
    kOutDoorClose = 5,
    kOutHighSpeed = 6,
    kOutGong = 16,       // TY0
    kOutUpArrow = 17,    // TY1
    kOutDownArrow = 18,  // TY2
    kOutCarLight = 19,   // TY3
    kOutFan = 20,        // TY4
};

std::bitset<64> ModelInputs(const ElevatorModel& model);
std::bitset<32> ModelOutputs(const ElevatorModel& model);

}  // namespace sim
}  // namespace zevido
