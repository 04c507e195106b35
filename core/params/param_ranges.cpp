#include "core/params/param_ranges.h"

namespace zevido {

namespace {
template <size_t N>
constexpr ParamRangeList List(const ParamRange (&ranges)[N]) {
    return ParamRangeList{ranges, N};
}

// Set A's floor codes are F65-F112; F113 and F114 follow them in the byte
// range.
const ParamRange kA[] = {{65, 114}};
const ParamRange kB[] = {{66, 113}};
// Set C: floors 1-50 at F65-F114, floors 51-64 at numbers that were spare.
const ParamRange kC[] = {{65, 114},  {159, 159}, {166, 167}, {173, 174},
                         {176, 179}, {184, 185}, {188, 189}, {198, 198}};
const ParamRange kD[] = {{65, 79}};

const ParamRange kBits0[] = {{25, 31}, {50, 55}, {134, 139}, {170, 172}};
const ParamRange kBits1[] = {{25, 31}, {50, 55}, {137, 139}, {190, 192}, {199, 199}};
const ParamRange kBits2[] = {{25, 29}, {50, 50}, {53, 53}, {134, 134}};
const ParamRange kCodes0[] = {{65, 113}};
}  // namespace

const ParamRangeList kByteRowsA = List(kA);
const ParamRangeList kByteRowsB = List(kB);
const ParamRangeList kByteRowsC = List(kC);
const ParamRangeList kByteRowsD = List(kD);

const ParamRangeList kBitsRows0 = List(kBits0);
const ParamRangeList kBitsRows1 = List(kBits1);
const ParamRangeList kBitsRows2 = List(kBits2);
const ParamRangeList kDisplayCodeRows0 = List(kCodes0);
const ParamRangeList kDisplayCodeRows1 = List(kC);
const ParamRangeList kDisplayCodeRows2 = List(kD);

bool InRanges(const ParamRangeList& list, int n) {
    for (size_t i = 0; i < list.count; ++i) {
        if (n >= list.ranges[i].first && n <= list.ranges[i].last) return true;
    }
    return false;
}

}  // namespace zevido
