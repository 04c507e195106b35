/*
 * Translates the short words a user types into board variants and fault kinds, and board variants
 * back into words. Matching is exact, case included, and an unknown word gives no value, so the
 * caller decides how to report it. ParseBoard and BoardName mirror each other, so a new variant
 * needs an entry in both.
 */
#include "sim/sim_types.h"

namespace zevido {
namespace sim {

std::optional<Board> ParseBoard(const std::string& text) {
    if (text == "0") return Board::kType0Long;
    if (text == "0s") return Board::kType0Short;
    if (text == "1") return Board::kType1;
    if (text == "2") return Board::kType2;
    if (text == "3") return Board::kType3;
    return std::nullopt;
}

const char* BoardName(Board board) {
    switch (board) {
        case Board::kType0Long:
            return "0";
        case Board::kType0Short:
            return "0s";
        case Board::kType1:
            return "1";
        case Board::kType2:
            return "2";
        case Board::kType3:
            return "3";
    }
    // Reached only by a value outside the enumeration.
    return "?";
}

std::optional<FaultKind> ParseFaultKind(const std::string& text) {
    if (text == "drop") return FaultKind::kDrop;
    if (text == "delay") return FaultKind::kDelay;
    if (text == "checksum") return FaultKind::kBadChecksum;
    if (text == "split") return FaultKind::kSplit;
    if (text == "command") return FaultKind::kWrongCommand;
    if (text == "noise") return FaultKind::kNoise;
    if (text == "length") return FaultKind::kLength;
    if (text == "spoil") return FaultKind::kSpoilData;
    return std::nullopt;
}

}  // namespace sim
}  // namespace zevido
