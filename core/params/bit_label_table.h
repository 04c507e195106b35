#pragma once
// Labels of the input masks whose bits have fixed functions on board types 2
// and 3, bit 0 first. The key table itself is declared in bit_labels.h.

namespace zevido {

extern const char* const kNamedInputsX0[16];
extern const char* const kNamedInputsX16[16];
extern const char* const kNamedInputsTX0[16];

}  // namespace zevido
