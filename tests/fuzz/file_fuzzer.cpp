// Any bytes as a parameter file: the codec takes every complete record and
// counts the rest, and the records it took write back as the same bytes
// (but for the reserved byte, which is written as 0). Whatever a user hands
// the import, nothing is read past the file or made up.

#include <cstdint>
#include <vector>

#include "core/params/param_file_codec.h"
#include "tests/fuzz/fuzz_require.h"

using namespace zevido;
using zevido::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const DecodedParamFile decoded = DecodeParamFile(data, size);
    Require(decoded.leftoverBytes < kParamRecordSize, "leftover of a whole record");
    Require(decoded.records.size() * kParamRecordSize + decoded.leftoverBytes == size,
            "records and leftover do not make the file");
    const std::vector<uint8_t> encoded = EncodeParamFile(decoded.records);
    Require(encoded.size() == decoded.records.size() * kParamRecordSize, "encoded size");
    for (size_t i = 0; i < encoded.size(); ++i) {
        const bool reserved = i % kParamRecordSize == 1;
        Require(encoded[i] == (reserved ? 0 : data[i]), "record does not write back");
    }
    return 0;
}
