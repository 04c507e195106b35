// The hex field decoders over every position of a NUL-terminated text: a
// field cut short by the end of the text must not be read past its NUL, and
// the values must follow the field rules (leading digits, low byte first).

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/wire/hex_codec.h"
#include "tests/fuzz/fuzz_require.h"

using namespace zevido;
using zevido::fuzz::Require;

namespace {

bool IsHex(char c) {
    return c != '\0' && strchr("0123456789abcdefABCDEF", c) != nullptr;
}

// How many hex digits p starts with, at most `width`.
size_t LeadingHex(const char* p, size_t width) {
    size_t n = 0;
    while (n < width && IsHex(p[n])) ++n;
    return n;
}

unsigned long Parse(const std::string& digits) {
    return digits.empty() ? 0 : strtoul(digits.c_str(), nullptr, 16);
}

// The byte pairs of a full field in the order they are read: last pair first.
unsigned long Reordered(const char* p, size_t pairs) {
    std::string digits;
    for (size_t i = pairs; i-- > 0;) digits.append(p + 2 * i, 2);
    return Parse(digits);
}

void CheckAt(const char* p) {
    size_t nibble = LeadingHex(p, 1);
    Require(HexToNibble(p) == Parse(std::string(p, nibble)), "HexToNibble");
    size_t byte = LeadingHex(p, 2);
    Require(HexToByte(p) == Parse(std::string(p, byte)), "HexToByte");

    unsigned word = HexToWordLE(p);
    Require(word <= 0xFFFF, "HexToWordLE out of range");
    if (LeadingHex(p, 4) == 4) Require(word == Reordered(p, 2), "HexToWordLE of a full field");
    if (nibble == 0) Require(word == 0, "HexToWordLE of a field without digits");

    uint32_t dword = HexToDwordLE(p);
    if (LeadingHex(p, 8) == 8) Require(dword == Reordered(p, 4), "HexToDwordLE of a full field");
    if (nibble == 0) Require(dword == 0, "HexToDwordLE of a field without digits");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Exactly as long as the text and its NUL, so a read past it is caught.
    std::vector<char> text(data, data + size);
    text.push_back('\0');
    for (size_t i = 0; i < text.size(); ++i) CheckAt(text.data() + i);

    Require(HexToWordLE(nullptr) == 0 && HexToDwordLE(nullptr) == 0, "null field");
    for (size_t i = 0; i < size; ++i) {
        char out[2];
        ByteToHex(data[i], out);
        Require(HexToByte(out) == data[i], "ByteToHex does not read back");
    }
    return 0;
}
