#pragma once
// A reply frame that passed the link's checks, as one value.
//
// The line gives bytes; only a frame that opens with STX, closes with its
// first ETX and carries the right checksum before that ETX becomes a
// `VerifiedReply`. Everything shown, stored or written back is decoded from
// one of these, so a reply spoiled on the line (its data changed, its
// checksum not) never reaches a page: it counts as no reply at all.
//
// Positions are those of the frame: STX at 0, the address at 1-2, the echoed
// class and command at 3 and 4, data from 5, the two checksum digits and ETX
// last. The text is NUL-terminated and ends there, in a block just large
// enough for it, so a decoder that reads past its end is caught by the
// sanitizers.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/wire/reply_data.h"

namespace zevido {

class VerifiedReply {
public:
    // The frame within the first `length` characters of `text`: the first ETX
    // that has an STX before it closes it and the last such STX opens it, so
    // line noise before a reply (the tail of an earlier one too) does not
    // spoil it. None when there is no such frame, when it is too short to
    // carry class, command and checksum or longer than a frame buffer holds
    // (1023 characters), when it holds a NUL, or when the checksum (two
    // upper-case digits) does not match.
    static std::optional<VerifiedReply> Of(const char* text, size_t length);
    static std::optional<VerifiedReply> Of(const std::string& text) {
        return Of(text.c_str(), text.size());
    }

    char Class() const { return m_text[3]; }
    char Command() const { return m_text[4]; }
    bool Echoes(char cls, char cmd) const { return Class() == cls && Command() == cmd; }

    // STX .. ETX and a NUL.
    const char* Text() const { return m_text.data(); }
    // Characters STX to ETX, both counted.
    size_t Length() const { return m_text.size() - 1; }
    // Characters of data (between the command and the checksum).
    size_t DataLength() const { return Length() - kFrameOverhead; }
    // The data characters, for the position-checked readers.
    ReplyData Data() const;

    // STX, address, class, command, checksum and ETX.
    static constexpr size_t kFrameOverhead = 8;

private:
    explicit VerifiedReply(std::vector<char> text) : m_text(std::move(text)) {}

    std::vector<char> m_text;
};

}  // namespace zevido
