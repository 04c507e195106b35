#pragma once
// Which entry of the display code list the editor shows and what a typed text
// stands for. Positions are those of DisplayCodeList().

#include <cstddef>
#include <optional>
#include <string>

namespace zevido {

// The entry the editor selects for a parameter's current code: the first
// entry with that code, or the first entry (code 1) when no entry has it.
size_t InitialCodePosition(int code);

// The code of the first entry whose text equals `typed` exactly; none when no
// entry's text does. The editor refuses such a text rather than writing the
// "nothing selected" value -1.
std::optional<int> CodeForTypedText(const std::string& typed);

}  // namespace zevido
