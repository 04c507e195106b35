#pragma once
// How many floors the status page's call list shows, from the controller's
// parameters:
//   F11 vane floors + F10 offset real floors, on board type 1 and on
//   controllers that keep short fault records (presence probe answered with
//   fewer than 23 characters);
//   on other (extended) controllers, total = F11 + F10 + F119 offset fake
//   floors, less the fake floors: the clear bits among the first `total`
//   bits of the masks F134 (floors 1-16), F135 (17-32) and F136 (33-48).
//   Floors past 48 have no mask bit and count as fake, so the count never
//   exceeds 48 there.
//
// The page does the reads; NextFloorCountStep says what to read next from
// what it has read so far, so the page only runs the loop:
//   FloorCountReads reads;
//   for (;;) {
//       FloorCountStep step = NextFloorCountStep(reads, boardType);
//       if (step.action == FloorCountStep::Done) { count = step.floorCount; break; }
//       if (step.action == FloorCountStep::ReadParameter)  // read, then
//           reads.Set(step.parameter, value);              // (stop on failure)
//       else                                               // Probe: probe, then
//           reads.extendedRecords = answerLength >= kExtendedRecordsLength;
//   }

#include <cstdint>
#include <optional>

#include "core/wire/param_commands.h"

namespace zevido {

// Parameter numbers read by the floor count rule.
constexpr int kVaneFloorsParam = 11;
constexpr int kOffsetRealFloorsParam = 10;
constexpr int kOffsetFakeFloorsParam = 119;
constexpr int kFakeFloorMaskParam[3] = {134, 135, 136};

// What the page has read so far; a value is present once read.
struct FloorCountReads {
    std::optional<uint16_t> vaneFloors;         // F11
    std::optional<uint16_t> offsetRealFloors;   // F10
    std::optional<bool> extendedRecords;        // from the presence probe
    std::optional<uint16_t> offsetFakeFloors;   // F119
    std::optional<uint16_t> fakeFloorMasks[3];  // F134, F135, F136

    // Stores the value of one of the parameters above; false (and nothing
    // stored) for any other number.
    bool Set(int parameter, uint16_t value);
};

struct FloorCountStep {
    enum Action { ReadParameter, Probe, Done };
    Action action = Done;
    int parameter = 0;   // ReadParameter: the number to read
    int floorCount = 0;  // Done: the number of call list rows
};

// The next read for `reads` on a board type, or the count once all are in.
FloorCountStep NextFloorCountStep(const FloorCountReads& reads, int boardType);

// Floors among the first `total` floors whose bit is set in the masks
// (masks[0] bits 0-15 are floors 1-16, and so on); floors past 48 count as
// fake. A total of 0 or less gives 0.
int CountServedFloors(int total, const uint16_t masks[3]);

}  // namespace zevido
