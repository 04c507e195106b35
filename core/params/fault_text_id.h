#pragma once
// Which string explains a stored fault code. The controller generations number
// their faults differently, so the explanation depends on the board type and,
// on type 0, on the record form.

#include <optional>

namespace zevido {

// String id of the explanation of `code`: code + 300 (type 0, long records,
// ids 301-352), code + 500 (type 0, short records, ids 501-552), code + 730
// (type 1, ids 730-800) or code + 801 (types 2 and 3, ids 801-864).
// `longForm` matters on type 0 only; any board type other than 1-3 counts as
// 0. A code whose id would fall outside its board's block has no explanation
// (nullopt): those ids belong to other texts.
std::optional<int> FaultTextId(int code, int boardType, bool longForm);

}  // namespace zevido
