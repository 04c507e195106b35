#pragma once
// The floor display code table itself; read it through display_codes.h.

#include <cstddef>

#include "core/params/display_codes.h"

namespace zevido {

constexpr size_t kDisplayCodeTableSize = 255;
extern const DisplayCode kDisplayCodeTable[kDisplayCodeTableSize];

}  // namespace zevido
