#pragma once
// The 'A','3' call reply: car calls, up hall calls and down hall calls.
//
// Three groups of call bytes follow each other from position 5: 6 bytes a
// group on board types 0, 2 and 3 (48 floors), 8 on board type 1 (64
// floors). In a group, byte k bit b (bit 0 the least significant) stands for
// floor 8k + b + 1.
//
// The three groups are one snapshot, so a reply whose data does not hold all
// of them as hex digits is not decoded at all (the page keeps its marks).
// Characters after the last group are ignored.

#include <cstdint>
#include <optional>

#include "core/wire/verified_reply.h"

namespace zevido {

struct CallSets {
    // Bit i stands for floor i + 1; bits at or past `capacity` are clear.
    uint64_t car = 0;
    uint64_t up = 0;
    uint64_t down = 0;
    int capacity = 0;  // floors the reply covers: 48, or 64 on board type 1

    // Floor numbers start at 1; a floor outside 1..capacity has no call.
    bool Car(int floor) const { return Has(car, floor); }
    bool Up(int floor) const { return Has(up, floor); }
    bool Down(int floor) const { return Has(down, floor); }

private:
    bool Has(uint64_t set, int floor) const {
        return floor >= 1 && floor <= capacity && ((set >> (floor - 1)) & 1u);
    }
};

// Floors a call reply covers for a board type: 64 on type 1, else 48.
int CallCapacity(int boardType);

// Decodes a NUL-terminated reply text (STX at 0); none when characters 3-4
// are not 'A','3' or the groups are incomplete.
std::optional<CallSets> DecodeCallReply(const VerifiedReply& reply, int boardType);

}  // namespace zevido
