#include "core/params/common_param_map.h"

namespace zevido {

namespace {
const int kRows0[] = {6, 7, 8, 11, 13, 24, 29, 32, 42, 44, 50, 53, 61};
// Deliberately not numeric: F24 and F32 follow F183 in the rows of type 1.
const int kRows1[] = {6,  7,   8,   10,  11, 12, 13,  16,  17, 23,
                      44, 181, 182, 183, 24, 32, 157, 158, 165};
const int kRows2[] = {6, 7, 8, 11, 24, 25, 26, 29, 32, 44, 45, 46, 47, 50, 61, 64};

template <size_t N>
CommonParamRows Rows(const int (&numbers)[N]) {
    return CommonParamRows{numbers, N};
}
}  // namespace

CommonParamRows CommonParamMap(int boardType) {
    if (boardType == 1) return Rows(kRows1);
    if (boardType == 2 || boardType == 3) return Rows(kRows2);
    return Rows(kRows0);
}

}  // namespace zevido
