#pragma once
// The fast line: an opt-in way of waiting for replies. Off, an exchange
// sleeps its whole settle time before it reads. On, the settle wait ends as
// soon as a whole, checksum-good frame is in and the line has then been quiet
// for a guard time, as serial field buses do between frames. A reply that is
// not whole by the settle time is read as without the fast line.

#include <cstddef>
#include <cstdint>

namespace zevido {

// 3.5 character times of 10 bits at `baud`, and never less than 2 ms, in
// microseconds.
int64_t FastLineGuardUs(int baud);

// True when the first `count` characters of `text` hold a frame from an STX
// to the first ETX after it whose checksum is right.
bool HoldsWholeFrame(const char* text, size_t count);

}  // namespace zevido
