/*
 * Holds the fixed differences between the simulated boards and maps a floor to the parameter with
 * its display code. DisplayCodeParameter does not consult the profile table, so its floor limits
 * of 48, 64 and 15 have to stay in step with maxFloors there.
 */
#include "sim/board_profile.h"

namespace zevido {
namespace sim {
namespace {

// Version texts: type 1 begins with 'N', type 3 carries "REZ", type 2 "LZ";
// type 0 none of these.
const BoardProfile kProfiles[] = {
    {Board::kType0Long, "MB32-E V4.10", 181, 48, 6, false, true, true, 1, 49, 5, false, false, '3',
     false, false},
    {Board::kType0Short, "MB16 V2.07", 114, 48, 6, false, true, false, 1, 49, 5, false, false, '3',
     false, false},
    {Board::kType1, "N32-MB V3.02", 255, 64, 8, true, false, true, 0, 64, 10, true, true, '0', true,
     true},
    {Board::kType2, "LZ-4 V2.40", 153, 15, 6, false, true, true, 1, 49, 5, false, false, '3', false,
     false},
    {Board::kType3, "REZ-32 V1.05", 153, 15, 6, false, true, true, 1, 49, 5, false, false, '3',
     false, false},
};

// Display codes of floors 51..64 on type 1 sit at scattered numbers.
const int kType1HighFloorCodes[] = {159, 166, 167, 173, 174, 176, 177,
                                    178, 179, 184, 185, 188, 189, 198};

}  // namespace

const BoardProfile& ProfileFor(Board board) {
    for (const BoardProfile& profile : kProfiles) {
        if (profile.board == board) return profile;
    }
    // Reached only by a board value the table does not hold. Index 2 is the type 1 row, so
    // reordering the table changes this fallback.
    return kProfiles[2];
}

int DisplayCodeParameter(Board board, int floor) {
    if (floor < 1) return -1;
    switch (board) {
        case Board::kType0Long:
            return floor <= 48 ? 64 + floor : -1;
        case Board::kType0Short:
            return floor <= 48 ? 65 + floor : -1;
        case Board::kType1:
            // Floors 1 to 50 run straight on, floor 50 being parameter 114. Floor 51 then takes
            // table entry 0, parameter 159, and floor 64 entry 13, parameter 198.
            if (floor <= 50) return 64 + floor;
            if (floor <= 64) return kType1HighFloorCodes[floor - 51];
            return -1;
        case Board::kType2:
        case Board::kType3:
            return floor <= 15 ? 64 + floor : -1;
    }
    return -1;
}

}  // namespace sim
}  // namespace zevido
