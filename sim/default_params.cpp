/*
 * Builds the starting parameter sets of a simulated controller and of its door machine as vectors
 * indexed by parameter number. DefaultParameters works in layers: zeros for the board's full set,
 * a sparse preset table, floor masks and the floor count from the building's height, then display
 * codes. A later layer overwrites an earlier one at the same index, so the order matters. The door
 * set is one preset table over zeros and depends on neither board nor floors.
 */
#include "sim/default_params.h"

#include "sim/board_profile.h"

namespace zevido {
namespace sim {
namespace {

// One table entry: n is the parameter number and so the index into the vector that Apply fills.
struct Preset {
    int n;
    uint16_t value;
};

// Values a commissioning engineer finds on a fresh board: speeds in mm/s,
// times in 0.1 s, masks all set. Parameters not listed are 0.
const Preset kType0LongPresets[] = {
    {0, 60},     {1, 60},     {2, 12},    {3, 8},    {4, 8},      {5, 12},    {6, 1000},
    {7, 1450},   {8, 1024},   {9, 1},     {12, 250}, {13, 60},    {14, 30},   {15, 30},
    {16, 5},     {17, 5},     {18, 1},    {20, 600}, {21, 2},     {23, 0},    {24, 1},
    {36, 20},    {40, 0},     {43, 0},    {44, 255}, {45, 1300},  {46, 2400}, {47, 3200},
    {48, 20},    {49, 1},     {56, 10},   {57, 10},  {58, 3},     {59, 20},   {62, 450},
    {63, 2},     {115, 150},  {116, 150}, {117, 50}, {118, 150},  {120, 5},   {122, 3},
    {125, 2800}, {126, 1100}, {127, 250}, {128, 0},  {152, 1800}, {175, 20},
};

const Preset kType0ShortPresets[] = {
    {0, 60},    {1, 60},   {2, 12},   {3, 8},   {4, 8},    {5, 12},   {6, 1000},  {7, 1450},
    {8, 1024},  {9, 1},    {12, 250}, {13, 60}, {14, 30},  {15, 30},  {16, 5},    {17, 5},
    {18, 1},    {20, 600}, {21, 2},   {24, 1},  {36, 20},  {44, 255}, {45, 1300}, {46, 2400},
    {47, 3200}, {49, 1},   {56, 10},  {57, 10}, {62, 450},
};

const Preset kType1Presets[] = {
    {0, 60},    {1, 60},    {2, 12},     {3, 8},      {4, 8},      {5, 12},    {6, 1000},
    {7, 1450},  {8, 1024},  {9, 1},      {12, 250},   {13, 60},    {14, 30},   {15, 30},
    {16, 5},    {17, 5},    {18, 1},     {19, 1},     {20, 600},   {21, 10},   {22, 1},
    {24, 1},    {33, 10},   {36, 20},    {44, 255},   {45, 1300},  {46, 2400}, {47, 3200},
    {56, 10},   {57, 10},   {58, 3},     {62, 450},   {63, 2},     {117, 50},  {118, 150},
    {120, 5},   {122, 3},   {152, 1800}, {157, 4000}, {158, 4800}, {164, 0},   {175, 20},
    {180, 100}, {181, 0},   {182, 2},    {183, 300},  {186, 5},    {204, 30},  {205, 50},
    {206, 25},  {207, 40},  {208, 20},   {209, 35},   {210, 15},   {211, 30},  {212, 10},
    {213, 25},  {214, 5},   {215, 25},   {216, 100},  {217, 5},    {218, 1},   {219, 4},
    {220, 380}, {222, 100}, {223, 150},  {224, 14},   {225, 8},    {226, 0},   {229, 1},
};

// Serves kType2 and kType3 alike, so a change here reaches both boards.
const Preset kType2Presets[] = {
    {6, 1000},  {7, 1450},  {8, 1024},  {9, 1},   {12, 30},    {14, 30},    {15, 30},   {16, 5},
    {17, 5},    {18, 1},    {20, 600},  {21, 2},  {24, 0},     {33, 10},    {36, 20},   {44, 255},
    {45, 1300}, {46, 2400}, {47, 3200}, {48, 20}, {49, 1},     {58, 3},     {62, 450},  {115, 150},
    {116, 150}, {117, 50},  {120, 5},   {122, 3}, {125, 2800}, {126, 1100}, {127, 250}, {152, 1800},
};

// Door machine: version and function code, a 900 mm door, speeds in 0.01 Hz.
const Preset kDoorPresets[] = {
    {0, 2010}, {1, 0},     {2, 0},    {3, 0},    {4, 900},   {5, 100},   {6, 200},  {7, 95},
    {8, 5},    {10, 500},  {11, 800}, {12, 800}, {13, 3500}, {14, 3000}, {15, 500}, {16, 400},
    {17, 60},  {18, 60},   {19, 60},  {20, 60},  {21, 20},   {22, 10},   {23, 10},  {24, 70},
    {25, 30},  {29, 150},  {30, 40},  {31, 40},  {32, 20},   {33, 10},   {34, 20},  {39, 30},
    {42, 20},  {43, 30},   {44, 10},  {46, 8},   {47, 8},    {48, 220},  {49, 180}, {50, 200},
    {51, 40},  {54, 1024}, {55, 100},
};

// N is deduced from the table, so rows can be added without keeping a count.
template <size_t N>
void Apply(std::vector<uint16_t>& values, const Preset (&presets)[N]) {
    for (const Preset& preset : presets) {
        // An entry beyond the end of the set is skipped and the vector never grows; its size stays
        // the one the caller chose.
        if (preset.n >= 0 && static_cast<size_t>(preset.n) < values.size()) {
            values[preset.n] = preset.value;
        }
    }
}

// Bits for floors first..first+15 that exist in a building of `floors`.
uint16_t FloorMask(int floors, int first) {
    // Bit 0 stands for floor `first`. With 20 floors, first = 1 gives 0xFFFF and first = 17 gives
    // 0x000F (floors 17..20); a word that starts above the top floor is 0.
    uint16_t mask = 0;
    for (int bit = 0; bit < 16; ++bit) {
        if (first + bit <= floors) mask |= static_cast<uint16_t>(1u << bit);
    }
    return mask;
}

// Spreads one floor mask over several parameters, 16 floors to each. The place in `firsts` decides
// the floors: the first number listed gets 1..16, the second 17..32, the third 33..48, the fourth
// 49..64.
void SetMasks(std::vector<uint16_t>& values, int floors, std::initializer_list<int> firsts) {
    int first = 1;
    for (int n : firsts) {
        if (n >= 0 && static_cast<size_t>(n) < values.size()) values[n] = FloorMask(floors, first);
        // Advances even when the parameter was skipped, so the later masks keep their own floors.
        first += 16;
    }
}

}  // namespace

std::vector<uint16_t> DefaultParameters(Board board, int floors) {
    const BoardProfile& profile = ProfileFor(board);
    std::vector<uint16_t> values(profile.parameterCount, 0);
    switch (board) {
        case Board::kType0Long:
            Apply(values, kType0LongPresets);
            SetMasks(values, floors, {29, 30, 31});     // served floors
            SetMasks(values, floors, {50, 51, 52});     // front doors
            SetMasks(values, floors, {134, 135, 136});  // true floors (a clear bit: fake floor)
            SetMasks(values, floors, {137, 138, 139});  // NS-SW service floors
            break;
        case Board::kType0Short:
            Apply(values, kType0ShortPresets);
            SetMasks(values, floors, {29, 30, 31});
            SetMasks(values, floors, {50, 51, 52});
            break;
        case Board::kType1:
            Apply(values, kType1Presets);
            // The fourth number in each list carries floors 49..64, and it does not follow on from
            // the first three.
            SetMasks(values, floors, {29, 30, 31, 190});
            SetMasks(values, floors, {50, 51, 52, 191});
            SetMasks(values, floors, {137, 138, 139, 199});
            break;
        case Board::kType2:
        case Board::kType3:
            Apply(values, kType2Presets);
            // These boards get one mask word per purpose, and 0x7FFF clears bit 15, so floor 16 is
            // never marked: 16 floors give 0x7FFF, 10 floors give 0x03FF. The writes here index
            // directly, without the size test of SetMasks, so the set must reach past parameter
            // 134.
            values[29] = FloorMask(floors, 1) & 0x7FFF;
            values[50] = FloorMask(floors, 1) & 0x7FFF;
            values[134] = FloorMask(floors, 1) & 0x7FFF;
            break;
    }
    // Parameters 10 and 11 are written for every board after its presets, so an entry for them in
    // a table would have no effect.
    values[10] = 0;  // offset real floors
    values[11] = static_cast<uint16_t>(floors);
    if (board == Board::kType0Long || board == Board::kType2 || board == Board::kType3) {
        values[119] = 0;  // offset fake floors
    }
    // Runs to the board's maxFloors, not to `floors`, so floors above the building's top get their
    // codes as well. A parameter number outside the set is passed over.
    for (int floor = 1; floor <= profile.maxFloors; ++floor) {
        const int n = DisplayCodeParameter(board, floor);
        // Display codes 1..48 show the floor numbers themselves and code 119
        // shows "49"; no code shows 50..64, so those floors start blank.
        if (n >= 0 && static_cast<size_t>(n) < values.size()) {
            values[n] = static_cast<uint16_t>(floor <= 48 ? floor : (floor == 49 ? 119 : 0));
        }
    }
    return values;
}

// 127 entries, indices 0..126; the presets stop at 55, so everything above starts at 0.
std::vector<uint16_t> DefaultDoorParameters() {
    std::vector<uint16_t> values(127, 0);
    Apply(values, kDoorPresets);
    return values;
}

}  // namespace sim
}  // namespace zevido
