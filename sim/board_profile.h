#pragma once
// What differs between the board variants on the wire: version text,
// parameter set, call and I/O reply layouts, fault record form, shaft data
// indexes, command forms and where reset replies carry their status.

#include <cstddef>

#include "sim/sim_types.h"

namespace zevido {
namespace sim {

struct BoardProfile {
    Board board;
    const char* versionText;   // 'A','B' reply data
    int parameterCount;        // 'A','5' answers F0 .. count-1
    int maxFloors;             // floors the call groups and display codes can address
    int callGroupBytes;        // bytes per group of the 'A','3' reply
    bool ioFixedLayout;        // 'A','4': 7 + 4 bytes (type 1) or two fields split by EOT
    bool carInputsActiveLow;   // TX bits travel inverted (types 0, 2, 3)
    bool longRecords;          // 20 long records, else 16 short ones
    int firstFloorShaftIndex;  // 'A','6' index of floor 1 (1, or 0 on type 1)
    int firstExtraShaftIndex;  // first extra item (49, or 64 on type 1)
    int extraShaftItems;       // 5, or 10 on type 1
    bool statusMessage;        // 'A','0' carries a message code (type 1)
    bool resetStatusAtFive;    // 'F','R' reply status at position 5 (type 1) or 6
    char parameterReset;       // 'F','R' sub-command of the parameter reset: '0' or '3'
    bool learningTakesZero;    // shaft learning is 'F','4','0' (type 1) or 'F','4'
    bool runCountOnA7;         // run count is 'A','7' (type 1); else 'A','A', 'A','7' the telephone
};

const BoardProfile& ProfileFor(Board board);

// Parameter that holds the display code of `floor` (1-based) in the board's
// set, or -1 when the set has none for that floor.
int DisplayCodeParameter(Board board, int floor);

}  // namespace sim
}  // namespace zevido
