/*
 * Maps a floor code to its display text by testing ranges from the lowest up, so each test needs
 * only an upper bound.
 */
#include "core/monitor/floor_name.h"

#include "core/params/display_codes.h"

namespace zevido {

namespace {
constexpr int kLastDisplayCode = 171;
constexpr int kLastExtraCode = 248;
constexpr int kFirstDoubleExtra = 180;
constexpr int kDoubleExtraStep = 9;
}  // namespace

const char* FloorName(uint8_t code) {
    if (code == 0) return " ";
    if (code <= kLastDisplayCode) return CodeText(code);
    if (code <= kLastExtraCode) {
        // 189 - 180 = 9 leaves remainder 0, so doubled; 190 leaves 1.
        const bool doubled =
            code >= kFirstDoubleExtra && (code - kFirstDoubleExtra) % kDoubleExtraStep == 0;
        return doubled ? "exex" : "ex";
    }
    return "";
}

}  // namespace zevido
