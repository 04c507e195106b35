#pragma once
// Floor display codes: the code a floor display shows for a floor (the value
// of a floor's display code parameter, the floor field of the status reply)
// and the text the display makes of it ("B1", "12A", "出口", ...). Texts are
// UTF-8.

#include <cstddef>
#include <cstdint>
#include <optional>

namespace zevido {

struct DisplayCode {
    uint8_t code;      // 1..255
    const char* text;  // never null
};

// The fixed table: 255 entries, codes 1 to 255 in ascending order, each once.
class DisplayCodeRange {
public:
    const DisplayCode* begin() const;
    const DisplayCode* end() const;
    size_t size() const;
    // Entry at a table position, 0..size()-1.
    const DisplayCode& operator[](size_t position) const;
};

// The table in its order, for filling a choice list.
DisplayCodeRange DisplayCodeList();

// Text of the entry with that code; null for codes outside 1..255.
const char* CodeText(int code);

// Table position (0..254) of the first entry with that code; none when no
// entry has it.
std::optional<size_t> FindCode(int code);

}  // namespace zevido
