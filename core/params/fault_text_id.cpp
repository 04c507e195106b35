/*
 * Maps a fault code to a string id by adding the board's base, then refuses ids outside its block.
 */
#include "core/params/fault_text_id.h"

namespace zevido {

namespace {
struct FaultBlock {
    int base;     // id = code + base
    int firstId;  // ids of this board's explanations
    int lastId;
};

// Type 0 ids start one above the base, so code 0 has no text there, while on the other types it
// has.
FaultBlock BlockFor(int boardType, bool longForm) {
    if (boardType == 1) return {730, 730, 800};
    if (boardType == 2 || boardType == 3) return {801, 801, 864};
    return longForm ? FaultBlock{300, 301, 352} : FaultBlock{500, 501, 552};
}
}  // namespace

std::optional<int> FaultTextId(int code, int boardType, bool longForm) {
    FaultBlock b = BlockFor(boardType, longForm);
    int id = code + b.base;
    if (id < b.firstId || id > b.lastId) return std::nullopt;
    return id;
}

}  // namespace zevido
