/*
 * Turns parameter records into the bytes of a file and back; encoding and then decoding gives the
 * same records.
 */
#include "core/params/param_file_codec.h"

namespace zevido {

std::vector<uint8_t> EncodeParamFile(const std::vector<ParamRecord>& records) {
    std::vector<uint8_t> bytes;
    bytes.reserve(records.size() * kParamRecordSize);
    for (const ParamRecord& r : records) {
        bytes.push_back(r.number);
        bytes.push_back(0);
        // Low byte first: F12 with value 300 (0x012C) becomes 12, 0, 44, 1.
        bytes.push_back(static_cast<uint8_t>(r.value & 0xFF));
        bytes.push_back(static_cast<uint8_t>(r.value >> 8));
    }
    return bytes;
}

DecodedParamFile DecodeParamFile(const uint8_t* bytes, size_t size) {
    DecodedParamFile file;
    if (bytes == nullptr) return file;
    // Rounds down, so the loop stays within the bytes: 10 bytes give 2 records and a leftover of
    // 2.
    const size_t complete = size / kParamRecordSize;
    file.records.reserve(complete);
    for (size_t k = 0; k < complete; ++k) {
        const uint8_t* record = bytes + k * kParamRecordSize;
        ParamRecord r;
        r.number = record[0];
        r.value = static_cast<uint16_t>(record[2] | (record[3] << 8));
        file.records.push_back(r);
    }
    file.leftoverBytes = size % kParamRecordSize;
    return file;
}

}  // namespace zevido
