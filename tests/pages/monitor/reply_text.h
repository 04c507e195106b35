#pragma once
// Reply texts as the controller sends them, for the decoder tests.

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace zevido::test {

// STX, address "FF", class, command, data, checksum digits, ETX. The checksum
// is computed here, independently of the link code.
inline std::string Reply(char cls, char cmd, const std::string& data) {
    std::string body = std::string("FF") + cls + cmd + data;
    unsigned sum = 0;
    for (unsigned char c : body) sum += c;
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02X", sum & 0xFF);
    return "\x02" + body + digits + "\x03";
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

}  // namespace zevido::test
