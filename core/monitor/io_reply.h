#pragma once
// The 'A','4' I/O reply: main board and car board inputs and outputs.
//
// Board type 1, fixed layout: positions 5-18 hold 7 input bytes (X0-X31,
// then TX0-TX23), 19-26 hold 4 output bytes (Y0-Y15, then TY0-TY15).
//
// Board types 0, 2 and 3: the data holds the input bytes (X0-X31, then
// TX0-TX31), an EOT (0x04), then the output bytes (Y0-Y15, then TY0-TY15);
// the checksum follows before ETX. Their car board inputs are active low:
// the decoded bits are inverted so that 1 always means the signal is on.
//
// Bytes are two hex digits, high digit first; bit 0 is the lowest-numbered
// signal. Each field is read byte by byte and only whole bytes count:
//  - a field shorter than its layout gives fewer bytes (the lamps of the
//    missing bits keep their state), and an odd last digit is dropped;
//  - a byte that is not two hex digits ends its field there;
//  - bytes past 8 inputs or 4 outputs are ignored;
//  - on types 0, 2 and 3 a reply without EOT is not decoded, since nothing
//    tells where its inputs end and its outputs begin.

#include <cstdint>
#include <optional>

#include "core/wire/verified_reply.h"

namespace zevido {

constexpr int kIoInputBits = 64;
constexpr int kIoOutputBits = 32;

struct IoState {
    uint64_t inputs = 0;   // bit i = input lamp i: X0-X31, then TX0-TX31
    uint32_t outputs = 0;  // bit j = output lamp j: Y0-Y15, then TY0-TY15
    int inputBits = 0;     // valid low bits of `inputs`: 8 x bytes, 0..64
    int outputBits = 0;    // valid low bits of `outputs`: 8 x bytes, 0..32

    // Input i (0..63) is present in the reply and on.
    bool Input(int i) const { return i >= 0 && i < inputBits && ((inputs >> i) & 1u); }
    // Output j (0..31) is present in the reply and on.
    bool Output(int j) const { return j >= 0 && j < outputBits && ((outputs >> j) & 1u); }
};

// Decodes a NUL-terminated reply text (STX at 0); none when characters 3-4
// are not 'A','4' or the reply cannot be decoded (see above).
std::optional<IoState> DecodeIoReply(const VerifiedReply& reply, int boardType);

}  // namespace zevido
