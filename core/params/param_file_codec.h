#pragma once
// The parameter file (*.F): a headerless sequence of 4-byte records, one for
// each row of a parameter list, in row order. A record holds the parameter
// number, a reserved byte written as 0 and ignored when read, and the whole
// value the controller reported, little-endian (a byte row shows only its low
// byte, but its file keeps both).
// Nothing says which board type or page a file came from.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zevido {

constexpr size_t kParamRecordSize = 4;

struct ParamRecord {
    uint8_t number = 0;
    uint16_t value = 0;

    bool operator==(const ParamRecord& other) const {
        return number == other.number && value == other.value;
    }
};

// The bytes of a file holding `records`, in their order.
std::vector<uint8_t> EncodeParamFile(const std::vector<ParamRecord>& records);

struct DecodedParamFile {
    std::vector<ParamRecord> records;  // every complete record, in file order
    size_t leftoverBytes = 0;          // 0..3 bytes of an incomplete last record
};

// The complete records of `size` bytes at `bytes`; an incomplete last record
// is left out and counted in `leftoverBytes`.
DecodedParamFile DecodeParamFile(const uint8_t* bytes, size_t size);

}  // namespace zevido
