// Any bytes as a stored batch of samples (a history file damaged, or written
// by something else): the decoder reads nothing past them, every sample it
// gives holds values its fields can hold, times never run backwards, and
// what it gives, written again, reads back as the same samples (the bytes
// may differ: a varint with needless bytes, the two kinds in another order
// at one instant).

#include <cstdint>
#include <string>

#include "core/recorder/batch_codec.h"
#include "tests/fuzz/fuzz_require.h"

using namespace zevido;
using zevido::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr int64_t kBase = 123456;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const DecodedBatch decoded = DecodeBatch(bytes, kBase);
    int64_t previous = kBase;
    for (const StatusSample& s : decoded.batch.status) {
        Require(s.timeMs >= previous, "status times run backwards");
        previous = s.timeMs;
        Require(s.arrowCode <= 7, "arrow code");
        Require(static_cast<int>(s.mode) <= static_cast<int>(StatusMode::Automatic), "mode");
        Require(!s.messageCode || *s.messageCode <= 63, "message code");
    }
    previous = kBase;
    for (const IoSample& s : decoded.batch.io) {
        Require(s.timeMs >= previous, "I/O times run backwards");
        previous = s.timeMs;
        Require(s.io.inputBits <= kIoInputBits && s.io.outputBits <= kIoOutputBits, "bit counts");
    }
    const DecodedBatch again = DecodeBatch(EncodeBatch(decoded.batch, kBase), kBase);
    Require(again.whole, "what was decoded does not write whole");
    Require(again.batch.status == decoded.batch.status && again.batch.io == decoded.batch.io,
            "what was decoded does not read back");
    return 0;
}
