#pragma once
// Number ranges behind the parameter catalogue's lookups: which rows show a
// byte and which editor each board type opens. Inclusive at both ends.

#include <cstddef>

namespace zevido {

struct ParamRange {
    int first;
    int last;
};

struct ParamRangeList {
    const ParamRange* ranges;
    size_t count;
};

// True when n lies in one of the ranges.
bool InRanges(const ParamRangeList& list, int n);

// Rows whose value is a floor display code (plus set A's two rows after them).
extern const ParamRangeList kByteRowsA;
extern const ParamRangeList kByteRowsB;
extern const ParamRangeList kByteRowsC;
extern const ParamRangeList kByteRowsD;

// Bit-field and display code parameters by board type (2 and 3 share theirs).
extern const ParamRangeList kBitsRows0;
extern const ParamRangeList kBitsRows1;
extern const ParamRangeList kBitsRows2;
extern const ParamRangeList kDisplayCodeRows0;
extern const ParamRangeList kDisplayCodeRows1;
extern const ParamRangeList kDisplayCodeRows2;

}  // namespace zevido
