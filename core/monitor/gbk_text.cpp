#include "core/monitor/gbk_text.h"

namespace zevido {

namespace {
// Bytes of the character that starts at `pos`: 1 for ASCII, 2 for a GBK
// pair, 4 for a GB18030 sequence (second byte a digit). A lead byte at the
// end of the text counts as one whole (broken) character.
size_t CharWidth(const std::string& s, size_t pos) {
    const auto lead = static_cast<unsigned char>(s[pos]);
    if (lead < 0x81 || lead > 0xFE || pos + 1 >= s.size()) return 1;
    const auto second = static_cast<unsigned char>(s[pos + 1]);
    if (second >= 0x30 && second <= 0x39 && pos + 3 < s.size()) return 4;
    return 2;
}
}  // namespace

std::string GbkPrefix(const std::string& bytes, size_t limit) {
    size_t end = 0;
    while (end < bytes.size()) {
        const size_t width = CharWidth(bytes, end);
        if (end + width > limit) break;
        end += width;
    }
    return bytes.substr(0, end);
}

}  // namespace zevido
