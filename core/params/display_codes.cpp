/*
 * Gives read access to the fixed display code table by position and by code. DisplayCodeRange
 * holds no data, so copies of it are free and all show the same table.
 */
#include "core/params/display_codes.h"

#include "core/params/display_code_table.h"

namespace zevido {

const DisplayCode* DisplayCodeRange::begin() const {
    return kDisplayCodeTable;
}

const DisplayCode* DisplayCodeRange::end() const {
    return kDisplayCodeTable + kDisplayCodeTableSize;
}

size_t DisplayCodeRange::size() const {
    return kDisplayCodeTableSize;
}

const DisplayCode& DisplayCodeRange::operator[](size_t position) const {
    return kDisplayCodeTable[position];
}

DisplayCodeRange DisplayCodeList() {
    return DisplayCodeRange();
}

// The comparison is done in int, so 257 matches nothing instead of wrapping round to code 1.
std::optional<size_t> FindCode(int code) {
    for (size_t i = 0; i < kDisplayCodeTableSize; ++i) {
        if (kDisplayCodeTable[i].code == code) return i;
    }
    return std::nullopt;
}

const char* CodeText(int code) {
    std::optional<size_t> position = FindCode(code);
    return position ? kDisplayCodeTable[*position].text : nullptr;
}

}  // namespace zevido
