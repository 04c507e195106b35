#pragma once
// What the simulated controller stores besides the live car: parameters of
// both sets, fault records, identity, cards, floor lock periods, access, and
// the forced input bits.

#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "sim/sim_types.h"

namespace zevido {
namespace sim {

struct ControllerData {
    std::vector<uint16_t> params;      // the board's set
    std::vector<uint16_t> doorParams;  // the door machine's 127
    // Parameters whose writes are acknowledged but not stored, as on a
    // controller whose parameter is locked by its own settings.
    std::bitset<256> readOnlyParams;
    std::vector<FaultRecord> records;  // 20 long or 16 short, index = record number
    std::string elevatorId = "DT-0001";
    std::string telephone = "02188886666";
    std::bitset<32767> cards;          // bit k: card k authorised (1..32766)
    std::vector<FloorPeriod> periods;  // index = floor, 1..64
    bool locked = false;
    int accessLevel = 3;
    uint16_t password = 1234;
    bool learningRefused = false;
    int learningRuns = 0;
    std::bitset<64> forcedMask;  // inputs taken over by SetInput
    std::bitset<64> forcedValue;
    int eventsSent = 0;
    int eventsAcknowledged = 0;
    bool eventPending = false;  // an 'E' went out and no 'F','6' came yet
};

}  // namespace sim
}  // namespace zevido
