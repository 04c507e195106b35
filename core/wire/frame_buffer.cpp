/*
 * Builds request frames in place in one fixed array and looks for a valid checksum in a stored
 * text. The builders share one path: Begin writes the five opening characters, the arguments
 * follow at a running position, and Finish closes the frame with checksum, ETX and NULs. That
 * position is the only record of how long the frame is, and Finish has to come last because the
 * special code and the arguments all count in the sum.
 */
#include "core/wire/frame_buffer.h"

#include <cstring>

#include "core/wire/hex_codec.h"

namespace zevido {

CFrameBuffer::CFrameBuffer(const char* specialCode) : m_specialCode(specialCode), m_buffer{} {}

void CFrameBuffer::CopyFrom(const char* text) {
    // Stopping at 1023 leaves at least one byte for the memset below, so the copy ends in a NUL
    // even when the text was cut.
    size_t n = strnlen(text, kCapacity - 1);
    memcpy(m_buffer, text, n);
    // Nothing of an older, longer frame stays readable behind the terminator.
    memset(m_buffer + n, 0, kCapacity - n);
}

size_t CFrameBuffer::Length() const {
    return strnlen(m_buffer, kCapacity);
}

size_t CFrameBuffer::Begin(uint8_t address, char cls, char cmd) {
    m_buffer[0] = STX;
    ByteToHex(address, m_buffer + 1);
    m_buffer[3] = cls;
    m_buffer[4] = cmd;
    return 5;
}

void CFrameBuffer::Finish(size_t pos) {
    unsigned sum = 0;
    for (size_t i = 1; i < pos; ++i) sum += static_cast<unsigned char>(m_buffer[i]);
    // Only the low byte of the sum is sent. FrameCmd(1, 'A', 'B') with special code 'A' sums
    // 30+31+41+42+41 hex to 125 hex, so the digits are "25".
    ByteToHex(static_cast<uint8_t>(sum), m_buffer + pos);
    m_buffer[pos + 2] = ETX;
    // pos must not exceed 1020, or no NUL remains behind ETX and a larger pos makes the unsigned
    // count wrap. The longest FrameCmdText reaches exactly 5 + 1014 + 1 = 1020.
    memset(m_buffer + pos + 3, 0, kCapacity - pos - 3);
}

size_t CFrameBuffer::PutWordLE(size_t pos, uint16_t w) {
    ByteToHex(static_cast<uint8_t>(w & 0xFF), m_buffer + pos);
    ByteToHex(static_cast<uint8_t>(w >> 8), m_buffer + pos + 2);
    return pos + 4;
}

void CFrameBuffer::FrameCmd(uint8_t address, char cls, char cmd) {
    size_t pos = Begin(address, cls, cmd);
    m_buffer[pos++] = Special();
    Finish(pos);
}

void CFrameBuffer::FrameCmdByte(uint8_t address, char cls, char cmd, uint8_t b) {
    size_t pos = Begin(address, cls, cmd);
    ByteToHex(b, m_buffer + pos);
    pos += 2;
    m_buffer[pos++] = Special();
    Finish(pos);
}

void CFrameBuffer::FrameCmd3(uint8_t address, char cls, char cmd, char c) {
    size_t pos = Begin(address, cls, cmd);
    m_buffer[pos++] = c;
    m_buffer[pos++] = Special();
    Finish(pos);
}

void CFrameBuffer::FrameCmd3Byte(uint8_t address, char cls, char cmd, char c, uint8_t b) {
    size_t pos = Begin(address, cls, cmd);
    m_buffer[pos++] = c;
    ByteToHex(b, m_buffer + pos);
    pos += 2;
    m_buffer[pos++] = Special();
    Finish(pos);
}

void CFrameBuffer::FrameCmdByteText4(uint8_t address, char cls, char cmd, uint8_t b,
                                     const char* t) {
    size_t pos = Begin(address, cls, cmd);
    ByteToHex(b, m_buffer + pos);
    pos += 2;
    memcpy(m_buffer + pos, t, 4);
    pos += 4;
    m_buffer[pos++] = Special();
    Finish(pos);
}

void CFrameBuffer::FrameCmdByteWord(uint8_t address, char cls, char cmd, uint8_t b, uint16_t w) {
    size_t pos = Begin(address, cls, cmd);
    ByteToHex(b, m_buffer + pos);
    pos = PutWordLE(pos + 2, w);
    m_buffer[pos++] = Special();
    Finish(pos);
}

void CFrameBuffer::FrameCmdText(uint8_t address, char cls, char cmd, const char* text) {
    constexpr size_t kMaxText = kCapacity - 10;  // envelope of 9 and the NUL
    size_t pos = Begin(address, cls, cmd);
    size_t n = strnlen(text, kMaxText);
    memcpy(m_buffer + pos, text, n);
    pos += n;
    m_buffer[pos++] = Special();
    Finish(pos);
}

void CFrameBuffer::FrameCmdWordChar(uint8_t address, char cls, char cmd, uint16_t w, char c) {
    size_t pos = PutWordLE(Begin(address, cls, cmd), w);
    m_buffer[pos++] = c;
    Finish(pos);
}

bool CFrameBuffer::CheckFrame() const {
    size_t length = Length();
    unsigned sum = 0;  // running sum of positions 1 .. i-3
    for (size_t i = 3; i < length; ++i) {
        // The sum trails the scan by three places: with ETX at i it covers 1 to i-3 and leaves out
        // the two digits at i-2 and i-1. At i = 3 nothing is added, since STX is not summed.
        if (i - 3 >= 1) sum += static_cast<unsigned char>(m_buffer[i - 3]);
        // An ETX whose digits do not match does not end the search; the sum runs on and a later
        // ETX can still pass.
        if (m_buffer[i] != ETX) continue;
        char digits[2];
        ByteToHex(static_cast<uint8_t>(sum), digits);
        if (m_buffer[i - 2] == digits[0] && m_buffer[i - 1] == digits[1]) return true;
    }
    return false;
}

}  // namespace zevido
