#pragma once
// The shaft data the controller learned: one position per floor and the
// positions of the levelling and slowdown elements, each read with 'A','6'
// and an item index.
//
// Board types 0, 2 and 3 number the floors 1..N and their five extra items
// 49-53; board type 1 numbers the floors 0..N-1 and its ten extra items
// 64-73. The reply carries the value at positions 7-10, low byte first.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/wire/verified_reply.h"

namespace zevido {

struct ShaftItem {
    uint8_t index;      // argument of 'A','6'
    const char* label;  // row label, UTF-8
};

struct ShaftItems {
    const ShaftItem* items;
    size_t count;
};

// Item index of floor row k (0-based) on this board type.
uint8_t ShaftFloorIndex(int boardType, int k);
// Row label of floor `floor` (1-based): "%i楼".
std::string ShaftFloorLabel(int floor);
// The extra items of the board type, in the order they are read and listed.
ShaftItems ShaftExtraItems(int boardType);

// The value at positions 7-10 of an 'A','6' reply when those are four hex
// digits inside its data; none otherwise.
std::optional<uint16_t> DecodeShaftValue(const VerifiedReply& reply);

}  // namespace zevido
