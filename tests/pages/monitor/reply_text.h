#pragma once
// Reply texts as the controller sends them, for the decoder tests.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/wire/verified_reply.h"

namespace zevido::test {

// STX, `body` (address, class, command, data), checksum digits, ETX. The
// checksum is computed here, independently of the link code.
inline std::string Frame(const std::string& body) {
    unsigned sum = 0;
    for (unsigned char c : body) sum += c;
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02X", sum & 0xFF);
    return "\x02" + body + digits + "\x03";
}

// A reply from address "FF".
inline std::string Reply(char cls, char cmd, const std::string& data) {
    return Frame(std::string("FF") + cls + cmd + data);
}

// A text in a heap block just large enough for it and its NUL, so that a
// decoder reading past the NUL is caught under AddressSanitizer.
class ExactText {
public:
    explicit ExactText(const std::string& text) : m_text(new char[text.size() + 1]) {
        std::memcpy(m_text.get(), text.c_str(), text.size() + 1);
    }
    const char* get() const { return m_text.get(); }

private:
    std::unique_ptr<char[]> m_text;
};

// The reply the frame path would hand on for `text`; none for a text that is
// not a verified reply (cut, spoiled, without its frame), which no decoder
// ever sees.
inline std::optional<VerifiedReply> Verified(const std::string& text) {
    ExactText exact(text);
    return VerifiedReply::Of(exact.get(), text.size());
}

// `decode` run on the verified reply of `text`. A decoder test gives texts
// that verify: one that does not is reported as a fault of the test (and
// gives an empty result), so that a refusal is never the frame check's.
template <typename Decoder>
auto Decoded(const std::string& text, Decoder&& decode) {
    using Result = decltype(decode(std::declval<const VerifiedReply&>()));
    const std::optional<VerifiedReply> reply = Verified(text);
    if (!reply) {
        ADD_FAILURE() << "not a verified reply: " << testing::PrintToString(text);
        return Result{};
    }
    return decode(*reply);
}

// `text` with one character of its data changed and its checksum left as it
// was: a reply spoiled on the line.
inline std::string Spoiled(std::string text) {
    text[5] ^= 0x01;
    return text;
}

}  // namespace zevido::test
