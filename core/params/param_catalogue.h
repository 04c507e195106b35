#pragma once
// What the controller's numbered parameters F0, F1, ... are for each board
// type: which list applies, its length, the text of each row, how a value is
// shown and which editor changes it. Pure lookups without state.
//
// Board types are 0-3 as the version query gives them; types 2 and 3 share
// every answer, and any other number is treated as type 0.

#include <string>

namespace zevido {

// The five parameter lists.
enum class ParamSet {
    A,     // board type 0, long fault records (181 parameters)
    B,     // board type 0, short fault records (114)
    C,     // board type 1 (255)
    D,     // board types 2 and 3 (153)
    Door,  // the door machine controller on any board type (127)
};

// The elevator parameter list of a board type; `extendedRecords` (the presence
// probe answered with 23 characters or more) chooses between A and B on type 0
// and is ignored otherwise.
ParamSet SelectSet(int boardType, bool extendedRecords);

// "A" .. "D" or "door": how reports and the history name the set.
const char* SetName(ParamSet set);

// Number of parameters of the set, F0 up to F(count - 1).
int ParamCount(ParamSet set);

// String id of the text of Fn: n plus the set's offset (1, 355, 865, 1120 or
// 600); 0, an id without a text, when n is not a parameter of the set.
int TextId(ParamSet set, int n);

// Text of Fn of the set, "" when n is not one of its parameters.
std::string ParamText(ParamSet set, int n);

// True when Fn's value is shown as its low byte alone (the floor display
// codes). The list keeps the whole value beside it, for files and compares.
bool IsByteValue(ParamSet set, int n);

// Decimal text of a value as the lists show it. `valueText` is the value's
// four hex digits as the controller sends them, low byte's pair first; a byte
// row shows the first pair alone (0-255), any other row the whole 16-bit value
// (0-65535).
std::string FormatValue(ParamSet set, int n, const char* valueText);

// The editor that a click on an elevator or common parameter opens. The door
// machine page always uses Value.
enum class EditorKind {
    Value,        // a decimal number typed by the user
    Bits,         // sixteen flags on the raw hex digits
    DisplayCode,  // a floor display code chosen from the code list
    PhoneNotice,  // no editor: the telephone number is set elsewhere
    FloorLock,    // switch of the time-period floor lock, with its periods
};

// Editor of Fn on an elevator controller of the board type.
EditorKind EditorFor(int boardType, int n);

}  // namespace zevido
