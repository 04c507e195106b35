#pragma once
// The samples of one batch (about a second of a recording) as the bytes the
// history file keeps, and back.
//
//   byte 0       format version (1)
//   then records in time order, each:
//     tag        'S' status sample or 'I' I/O sample
//     varint     milliseconds after the previous record (the first: after
//                the batch's base time), 7 bits a byte, low bits first
//     'S':  floor code, arrow code | mode << 3, door | load << 2 | lock << 4
//           | run << 5 | safety << 6 | group << 7, presence (bit 0 message
//           code, bit 1 speed), [message code], [speed: int16, low byte first]
//     'I':  input bit count, output bit count, then the bytes those bits
//           fill (inputs, then outputs), low byte first
//
// Decoding stops at the first record that is cut short or out of range and
// says so; what came before it is kept.

#include <cstdint>
#include <string>
#include <vector>

#include "core/recorder/recorder_sample.h"

namespace zevido {

struct SampleBatch {
    std::vector<StatusSample> status;  // in time order
    std::vector<IoSample> io;          // in time order
};

// The bytes of a batch whose times are not before `baseMs`.
std::string EncodeBatch(const SampleBatch& batch, int64_t baseMs);

struct DecodedBatch {
    SampleBatch batch;
    bool whole = false;  // every byte belonged to a record
};
DecodedBatch DecodeBatch(const std::string& bytes, int64_t baseMs);

}  // namespace zevido
