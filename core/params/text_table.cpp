/*
 * Finds a text by walking a short table of id blocks, each pairing a first id with one of the
 * string arrays.
 */
#include "core/params/text_table.h"

#include <iterator>

#include "core/params/text_sets.h"

namespace zevido {

namespace {
struct IdBlock {
    int firstId;
    int count;
    const char* const* texts;
};

// N is deduced from the array itself, so a block's count cannot drift from its array's length.
template <int N>
constexpr IdBlock Block(int firstId, const char* const (&texts)[N]) {
    return IdBlock{firstId, N, texts};
}

const IdBlock kBlocks[] = {
    Block(1, kTextSetA),           Block(182, kStatusMessageTexts), Block(301, kFaultTextsLong),
    Block(355, kTextSetB),         Block(501, kFaultTextsShort),    Block(600, kTextSetDoor),
    Block(730, kFaultTextsBoard1), Block(801, kFaultTextsBoard2),   Block(865, kTextSetC),
    Block(1120, kTextSetD),
};
}  // namespace

std::string TextById(int id) {
    for (const IdBlock& b : kBlocks) {
        // Id 185 falls in the block from 182 and reads its entry 3; an id between blocks, such as
        // 204, matches none.
        if (id >= b.firstId && id < b.firstId + b.count) {
            const char* t = b.texts[id - b.firstId];
            return t ? std::string(t) : std::string();
        }
    }
    return std::string();
}

}  // namespace zevido
