#pragma once
// The name the status page shows for the floor code of a status reply.

#include <cstdint>

namespace zevido {

// Code 0 is one blank; 1..171 the floor display code text; 172..248 "ex",
// but "exex" for 180, 189, ..., 243 (every ninth from 180); 249..255 empty.
// UTF-8, never null.
const char* FloorName(uint8_t code);

}  // namespace zevido
