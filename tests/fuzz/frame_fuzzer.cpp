// Line bytes through the frame assembly and the checksum check: nothing may
// read or write outside a buffer whatever the controller (or the noise on the
// line) sends. The checksum rule is also compared with a plain restatement of
// it, so a wrong answer is caught as well as a crash.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/wire/frame_assembler.h"
#include "core/wire/frame_buffer.h"
#include "tests/fuzz/fuzz_require.h"

using namespace zevido;
using zevido::fuzz::Require;

namespace {

// Valid when some ETX at position 3 or later is preceded by the upper-case
// "%02X" of the sum of positions 1 up to just before those two digits.
bool ReferenceCheck(const char* text) {
    size_t length = strlen(text);
    for (size_t i = 3; i < length; ++i) {
        if (text[i] != ETX) continue;
        unsigned sum = 0;
        for (size_t k = 1; k + 3 <= i; ++k) sum += static_cast<unsigned char>(text[k]);
        char digits[3];
        snprintf(digits, sizeof digits, "%02X", sum & 0xFF);
        if (text[i - 2] == digits[0] && text[i - 1] == digits[1]) return true;
    }
    return false;
}

// The reply check, against its plain restatement. (What the decoders and the
// frame route make of a text is fuzzed by reply_fuzzer.)
void Examine(const CFrameBuffer& reply) {
    Require(reply.Length() < CFrameBuffer::kCapacity, "frame text not terminated");
    Require(reply.CheckFrame() == ReferenceCheck(reply.Buffer()), "CheckFrame disagrees");
}

// A closed frame is STX, then characters that are neither STX, ETX nor of
// 0x80 and above, then ETX (a NUL from the line cuts the text short).
void CheckAssembled(const char* frame) {
    size_t length = strnlen(frame, CFrameBuffer::kCapacity);
    Require(length < CFrameBuffer::kCapacity, "assembled frame not terminated");
    Require(length >= 1 && frame[0] == STX, "assembled frame does not start with STX");
    for (size_t i = 1; i < length; ++i) {
        unsigned char c = static_cast<unsigned char>(frame[i]);
        Require(c != STX && c < 0x80, "stray STX or high byte inside a frame");
        Require(c != ETX || i == length - 1, "ETX inside a frame");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FrameAssembler assembler;
    CFrameBuffer reply;
    for (size_t i = 0; i < size; ++i) {
        if (!assembler.Feed(data[i])) continue;
        CheckAssembled(assembler.Frame());
        reply.CopyFrom(assembler.Frame());
        Examine(reply);
    }

    // The input as one text, as ReadReply would leave it: on the heap and
    // exactly as long as needed, so that reading past its NUL is caught.
    std::vector<char> text(data, data + size);
    text.push_back('\0');
    reply.CopyFrom(text.data());
    Examine(reply);
    return 0;
}
