/*
 * Answers what a numbered parameter is on a given board. SelectSet turns the board type and record
 * form into a parameter set, and the set then decides the count, the text id and whether one byte
 * or the whole value is shown. EditorFor works from the board type instead, because sets A and B
 * share their editors.
 */
#include "core/params/param_catalogue.h"

#include "core/wire/hex_codec.h"
#include "core/params/param_ranges.h"
#include "core/params/text_table.h"

namespace zevido {

namespace {
struct SetInfo {
    int count;
    int firstTextId;
};

// Row count and id of F0's text. The ids of a set are consecutive: set B runs from 355 for F0 to
// 468 for F113.
SetInfo InfoOf(ParamSet set) {
    switch (set) {
        case ParamSet::A:
            return {181, 1};
        case ParamSet::B:
            return {114, 355};
        case ParamSet::C:
            return {255, 865};
        case ParamSet::D:
            return {153, 1120};
        case ParamSet::Door:
            return {127, 600};
    }
    return {0, 0};
}

// The count itself is already outside: set A has 181 parameters, so F180 is the last.
bool InSet(ParamSet set, int n) {
    return n >= 0 && n < InfoOf(set).count;
}

// Types 2 and 3 differ only in their version text; anything unknown is the
// generic board.
int BoardClass(int boardType) {
    if (boardType == 1) return 1;
    if (boardType == 2 || boardType == 3) return 2;
    return 0;
}

constexpr int kFloorLockSwitch = 161;
constexpr int kFirstPhoneParam = 145;
constexpr int kLastPhoneParam = 151;
}  // namespace

ParamSet SelectSet(int boardType, bool extendedRecords) {
    switch (BoardClass(boardType)) {
        case 1:
            return ParamSet::C;
        case 2:
            return ParamSet::D;
        default:
            return extendedRecords ? ParamSet::A : ParamSet::B;
    }
}

const char* SetName(ParamSet set) {
    switch (set) {
        case ParamSet::A:
            return "A";
        case ParamSet::B:
            return "B";
        case ParamSet::C:
            return "C";
        case ParamSet::D:
            return "D";
        case ParamSet::Door:
            return "door";
    }
    return "";
}

int ParamCount(ParamSet set) {
    return InfoOf(set).count;
}

int TextId(ParamSet set, int n) {
    // F5 of set C gives 5 + 865 = 870. Without the range check, F181 of set A would give 182, an
    // id that is not part of that set.
    return InSet(set, n) ? n + InfoOf(set).firstTextId : 0;
}

std::string ParamText(ParamSet set, int n) {
    return TextById(TextId(set, n));
}

bool IsByteValue(ParamSet set, int n) {
    switch (set) {
        case ParamSet::A:
            return InRanges(kByteRowsA, n);
        case ParamSet::B:
            return InRanges(kByteRowsB, n);
        case ParamSet::C:
            return InRanges(kByteRowsC, n);
        case ParamSet::D:
            return InRanges(kByteRowsD, n);
        case ParamSet::Door:
            return false;
    }
    return false;
}

std::string FormatValue(ParamSet set, int n, const char* valueText) {
    // For "0102" a byte row gives 1, and any other row gives 0x0201, which is 513.
    unsigned v = IsByteValue(set, n) ? HexToByte(valueText) : HexToWordLE(valueText);
    return std::to_string(v);
}

EditorKind EditorFor(int boardType, int n) {
    // Tested ahead of the board type, so F145 to F151 get the notice on every board, whatever the
    // row tables say.
    if (n >= kFirstPhoneParam && n <= kLastPhoneParam) return EditorKind::PhoneNotice;
    switch (BoardClass(boardType)) {
        case 1:
            if (InRanges(kBitsRows1, n)) return EditorKind::Bits;
            if (InRanges(kDisplayCodeRows1, n)) return EditorKind::DisplayCode;
            return EditorKind::Value;
        case 2:
            if (InRanges(kBitsRows2, n)) return EditorKind::Bits;
            if (InRanges(kDisplayCodeRows2, n)) return EditorKind::DisplayCode;
            return EditorKind::Value;
        default:
            // Only the generic board has the floor lock here. On the other types F161 goes through
            // their row tables like any other number.
            if (n == kFloorLockSwitch) return EditorKind::FloorLock;
            if (InRanges(kBitsRows0, n)) return EditorKind::Bits;
            if (InRanges(kDisplayCodeRows0, n)) return EditorKind::DisplayCode;
            return EditorKind::Value;
    }
}

}  // namespace zevido
