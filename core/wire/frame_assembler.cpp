/*
 * Collects single bytes into a frame, with m_open telling whether bytes are being kept or skipped
 * until the next STX.
 */
#include "core/wire/frame_assembler.h"

#include <cstring>

namespace zevido {

bool FrameAssembler::Feed(unsigned char byte) {
    if (byte == static_cast<unsigned char>(STX)) {
        memset(m_buffer, 0, sizeof m_buffer);
        m_buffer[0] = STX;
        m_pos = 1;
        m_open = true;
        return false;
    }
    if (!m_open) return false;
    if (byte == static_cast<unsigned char>(ETX) || byte >= 0x80) {
        // The room check below keeps m_pos at 1022 or less, so ETX and NUL land at 1022 and 1023
        // at the latest.
        m_buffer[m_pos] = ETX;
        m_buffer[m_pos + 1] = '\0';
        m_open = false;
        return true;
    }
    // Keep room for the closing ETX and the NUL.
    if (m_pos + 2 >= sizeof m_buffer) {
        m_open = false;
        memset(m_buffer, 0, sizeof m_buffer);
        return false;
    }
    m_buffer[m_pos++] = static_cast<char>(byte);
    return false;
}

}  // namespace zevido
