#pragma once
// One frame text of the controller link: STX, address, class and command
// characters, arguments as hex digits, the special code, a one-byte additive
// checksum as two hex digits, ETX. The text is NUL-terminated in memory; the
// NUL is never sent.

#include <cstddef>
#include <cstdint>

namespace zevido {

constexpr char STX = 0x02;
constexpr char ETX = 0x03;

class CFrameBuffer {
public:
    static constexpr size_t kCapacity = 1024;  // 1023 characters and the NUL

    // `specialCode` is the link's special code, read each time a request is
    // built; a buffer without one (a reply buffer) builds with NUL there.
    explicit CFrameBuffer(const char* specialCode = nullptr);

    // Copies a NUL-terminated text; a longer text is cut to 1023 characters.
    // The rest of the array is NUL, so no reader finds an older frame there.
    void CopyFrom(const char* text);
    char ClassChar() const { return m_buffer[3]; }
    char CommandChar() const { return m_buffer[4]; }
    char* Buffer() { return m_buffer; }
    const char* Buffer() const { return m_buffer; }
    // Characters before the first NUL.
    size_t Length() const;

    // Request builders: each writes a whole frame from position 0 and NULs
    // behind it to the end of the array.
    void FrameCmd(uint8_t address, char cls, char cmd);
    void FrameCmdByte(uint8_t address, char cls, char cmd, uint8_t b);
    void FrameCmd3(uint8_t address, char cls, char cmd, char c);
    void FrameCmd3Byte(uint8_t address, char cls, char cmd, char c, uint8_t b);
    // t points to at least four characters, sent unchanged.
    void FrameCmdByteText4(uint8_t address, char cls, char cmd, uint8_t b, const char* t);
    // w travels as four digits, low byte first.
    void FrameCmdByteWord(uint8_t address, char cls, char cmd, uint8_t b, uint16_t w);
    // A text longer than 1014 characters is cut so that the frame still fits.
    void FrameCmdText(uint8_t address, char cls, char cmd, const char* text);
    // c stands where the special code would; this frame carries none.
    void FrameCmdWordChar(uint8_t address, char cls, char cmd, uint16_t w, char c);

    // True when the text holds an ETX whose two preceding characters are the
    // upper-case checksum of positions 1 up to just before them.
    bool CheckFrame() const;

private:
    // Opens a request at position 0 and returns the next position.
    size_t Begin(uint8_t address, char cls, char cmd);
    // Appends the checksum of positions 1..pos-1, ETX and NUL.
    void Finish(size_t pos);
    size_t PutWordLE(size_t pos, uint16_t w);
    char Special() const { return m_specialCode ? *m_specialCode : '\0'; }

    const char* m_specialCode;
    char m_buffer[kCapacity];
};

}  // namespace zevido
