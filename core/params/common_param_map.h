#pragma once
// The fixed selection of elevator parameters that the common parameter page
// lists, per board type.

#include <cstddef>

namespace zevido {

// Parameter numbers in row order: row r shows numbers[r].
struct CommonParamRows {
    const int* numbers;
    size_t count;

    const int* begin() const { return numbers; }
    const int* end() const { return numbers + count; }
    int operator[](size_t r) const { return numbers[r]; }
};

// Rows of the board type: 13 on type 0, 19 on type 1, 16 on types 2 and 3;
// any other board type gets the rows of type 0.
CommonParamRows CommonParamMap(int boardType);

}  // namespace zevido
