/*
 * Turns link-level replies and the typed password into plain values. VersionText yields the text
 * that BoardTypeFromVersion sorts, ParsePassword yields the number that PasswordDigits encodes,
 * and LoginGrantedLevel reads the answer to a login.
 */
#include "core/wire/link_replies.h"

#include <cctype>
#include <cstring>

#include "core/wire/hex_codec.h"

namespace zevido {

int BoardTypeFromVersion(const std::string& versionText) {
    std::string text = versionText.substr(0, 16);
    if (!text.empty() && text[0] == 'N') return 1;
    if (text.find("REZ") != std::string::npos) return 3;
    if (text.find("ZIZ") != std::string::npos) return 2;
    if (text.find("LZ") != std::string::npos) return 2;
    return 0;
}

std::string VersionText(const VerifiedReply& reply) {
    const size_t data = reply.DataLength();
    return std::string(reply.Text() + 5, data < 16 ? data : 16);
}

std::string PasswordDigits(unsigned long password) {
    // Bits above the low 16 are lost: 70000 is 11170 hex and gives "7011", the same digits as
    // 4464.
    unsigned low = password & 0xFF;
    unsigned high = (password >> 8) & 0xFF;
    return ByteToHex(static_cast<uint8_t>(low)) + ByteToHex(static_cast<uint8_t>(high));
}

bool ParsePassword(const std::string& text, unsigned long* password) {
    size_t begin = text.find_first_not_of(" \t");
    size_t end = text.find_last_not_of(" \t");
    if (begin == std::string::npos) return false;
    unsigned long long value = 0;
    for (size_t i = begin; i <= end; ++i) {
        if (!isdigit(static_cast<unsigned char>(text[i]))) return false;
        value = value * 10 + static_cast<unsigned>(text[i] - '0');
        // Testing after each digit keeps the value far below the 64-bit limit however long the
        // text is; a refusal leaves *password untouched.
        if (value > 0xFFFFFFFFull) return false;
    }
    *password = static_cast<unsigned long>(value);
    return true;
}

int LoginGrantedLevel(const VerifiedReply& reply) {
    const ReplyData data = reply.Data();
    const std::optional<char> level = data.CharAt(6);
    // A missing character at 5 compares unequal to 'F', so a short reply counts as refused.
    if (data.CharAt(5) != 'F' || !level || !isdigit(static_cast<unsigned char>(*level))) return -1;
    return *level - '0';
}

}  // namespace zevido
