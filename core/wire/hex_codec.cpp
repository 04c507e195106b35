#include "core/wire/hex_codec.h"

namespace zevido {

namespace {
const char kDigits[] = "0123456789ABCDEF";

// Reads up to `width` digits from p, high digit first, stopping at the first
// character that is not a digit. Returns the value and how many were read.
uint32_t LeadingDigits(const char* p, int width, int* read) {
    uint32_t value = 0;
    int n = 0;
    while (n < width) {
        int d = HexDigitValue(p[n]);
        if (d < 0) break;
        value = value * 16 + static_cast<uint32_t>(d);
        ++n;
    }
    *read = n;
    return value;
}

// Decodes `bytes` byte fields lowest first. The leading-digits rule applies to
// the field as a whole: the digits up to the first non-digit are read as a
// number in transmission order, then put back into byte order.
uint32_t HexToLittleEndian(const char* p, int bytes) {
    if (!p) return 0;
    int read = 0;
    LeadingDigits(p, bytes * 2, &read);
    uint32_t value = 0;
    for (int i = 0; i < read / 2; ++i) {
        int n = 0;
        value |= LeadingDigits(p + 2 * i, 2, &n) << (8 * i);
    }
    if (read % 2) {
        // A field cut inside a byte: the stray high digit is all that is known
        // of that byte, so the leading digits rule gives it as the low nibble.
        int n = 0;
        value |= LeadingDigits(p + read - 1, 1, &n) << (8 * (read / 2));
    }
    return value;
}
}  // namespace

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string ByteToHex(uint8_t v) {
    char out[2];
    ByteToHex(v, out);
    return std::string(out, 2);
}

void ByteToHex(uint8_t v, char* out) {
    out[0] = kDigits[v >> 4];
    out[1] = kDigits[v & 0x0F];
}

unsigned HexToNibble(const char* p) {
    if (!p) return 0;
    int d = HexDigitValue(p[0]);
    return d < 0 ? 0 : static_cast<unsigned>(d);
}

unsigned HexToByte(const char* p) {
    if (!p) return 0;
    int n = 0;
    return LeadingDigits(p, 2, &n);
}

unsigned HexToWordLE(const char* p) {
    return HexToLittleEndian(p, 2);
}

uint32_t HexToDwordLE(const char* p) {
    return HexToLittleEndian(p, 4);
}

}  // namespace zevido
