#pragma once
// The data characters of a reply text, for the live-page decoders.
//
// A reply text is NUL-terminated: STX, two address characters, the echoed
// class and command characters at 3 and 4, data from 5, two checksum digits
// and ETX. The data ends two characters before the first ETX found from
// position 5 on. Nothing at or past the NUL is ever read, and at most one
// frame buffer's worth of characters is looked at, so a text that lost its
// NUL cannot lead a decoder out of the buffer.
//
// A text without ETX has no known end of data (the checksum cannot be told
// from data) and is refused. The frame assembler only hands on texts closed
// by an ETX, so this refuses cut or overwritten buffers, never a real reply.

#include <cstddef>
#include <cstdint>
#include <optional>

namespace zevido {

class ReplyData {
public:
    // The data of `reply` when its characters 3 and 4 are `cls` and `cmd` and
    // it holds an ETX; none otherwise (also for a null reply).
    static std::optional<ReplyData> Of(const char* reply, char cls, char cmd);

    // Position one past the last data character (at least 5).
    size_t End() const { return m_end; }
    // True when the data holds the two characters at pos and pos+1 and both
    // are hex digits; their value, high digit first, goes to *value.
    bool ByteAt(size_t pos, uint8_t* value) const;
    // Same for the four digits at pos, low byte's pair first.
    bool WordLEAt(size_t pos, uint16_t* value) const;
    // The data character at pos, if the data holds one.
    std::optional<char> CharAt(size_t pos) const;
    // Position of the first `c` among the data characters, if any.
    std::optional<size_t> Find(char c) const;

private:
    ReplyData(const char* text, size_t end) : m_text(text), m_end(end) {}
    bool HexDigitsAt(size_t pos, size_t count) const;

    const char* m_text;
    size_t m_end;
};

}  // namespace zevido
