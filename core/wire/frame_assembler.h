#pragma once
// Assembles frames from the bytes the line delivers one at a time.
//
// STX opens a frame (and restarts one already open); ETX, or any byte of 0x80
// or above, closes it (such a byte is stored as ETX, since the controller's
// line noise shows up there). Bytes outside a frame are dropped. The text is
// not checked: a closed frame is handed on whatever its checksum.
//
// A frame that does not fit the 1024-character buffer (STX, at most 1021
// characters, ETX and the NUL) is dropped whole when its 1022nd character
// arrives; the bytes up to the next STX are then ignored. A NUL byte is
// stored like any other, so the frame's text ends there for its readers.

#include <cstddef>

#include "core/wire/frame_buffer.h"

namespace zevido {

class FrameAssembler {
public:
    // Feeds one byte; true when it closed a frame, whose text is Frame().
    bool Feed(unsigned char byte);
    // The last closed frame (valid until the next Feed that opens one).
    const char* Frame() const { return m_buffer; }
    bool IsOpen() const { return m_open; }

private:
    char m_buffer[CFrameBuffer::kCapacity] = {};
    size_t m_pos = 0;
    bool m_open = false;
};

}  // namespace zevido
