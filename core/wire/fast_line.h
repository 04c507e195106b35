#pragma once
// The fast line: an opt-in way of waiting for replies. Off, an exchange
// sleeps its whole settle time before it reads. On, the settle wait ends as
// soon as a whole, checksum-good frame is in: its ETX and checksum mark its
// end, so no quiet time after it is needed, unlike field buses whose frames
// end only by a silence. A reply that is not whole by the settle time is read
// as without the fast line.

#include <cstddef>

namespace zevido {

// True when the first `count` characters of `text` hold a frame from an STX
// to the first ETX after it whose checksum is right.
bool HoldsWholeFrame(const char* text, size_t count);

}  // namespace zevido
