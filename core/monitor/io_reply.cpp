#include "core/monitor/io_reply.h"

#include <algorithm>

#include "core/wire/reply_data.h"

namespace zevido {

namespace {
constexpr char EOT = 0x04;
constexpr size_t kDataStart = 5;
constexpr int kFixedInputBytes = 7;
constexpr int kMaxInputBytes = kIoInputBits / 8;
constexpr int kMaxOutputBytes = kIoOutputBits / 8;
constexpr int kCarInputFirstBit = 32;

// Reads whole bytes from [pos, end), at most maxBytes, stopping at the first
// one that is not two hex digits. Returns the number read.
int ReadField(const ReplyData& data, size_t pos, size_t end, int maxBytes, uint64_t* bits) {
    uint64_t value = 0;
    int n = 0;
    for (; n < maxBytes && pos + 2 <= end; ++n, pos += 2) {
        uint8_t b = 0;
        if (!data.ByteAt(pos, &b)) break;
        value |= static_cast<uint64_t>(b) << (8 * n);
    }
    *bits = value;
    return n;
}

// The car board inputs of these controllers pull low when active.
void InvertCarInputs(IoState* io) {
    for (int i = kCarInputFirstBit; i < io->inputBits; ++i) io->inputs ^= uint64_t{1} << i;
}
}  // namespace

std::optional<IoState> DecodeIoReply(const VerifiedReply& verified, int boardType) {
    const char* reply = verified.Text();
    std::optional<ReplyData> data = ReplyData::Of(reply, 'A', '4');
    if (!data) return std::nullopt;
    size_t inputEnd = 0, outputStart = 0;
    int maxInputBytes = kMaxInputBytes;
    if (boardType == 1) {
        maxInputBytes = kFixedInputBytes;
        inputEnd = kDataStart + 2 * kFixedInputBytes;
        outputStart = inputEnd;
    } else {
        std::optional<size_t> eot = data->Find(EOT);
        if (!eot) return std::nullopt;
        inputEnd = *eot;
        outputStart = *eot + 1;
    }
    IoState io;
    io.inputBits = 8 * ReadField(*data, kDataStart, std::min(inputEnd, data->End()), maxInputBytes,
                                 &io.inputs);
    uint64_t outputs = 0;
    io.outputBits = 8 * ReadField(*data, outputStart, data->End(), kMaxOutputBytes, &outputs);
    io.outputs = static_cast<uint32_t>(outputs);
    if (boardType != 1) InvertCarInputs(&io);
    return io;
}

}  // namespace zevido
