/*
 * Encodes batches of status and I/O samples against a base time, decodes the bytes with that same
 * base and compares the result with what went in. Status, Io and BusySecond build the input; other
 * tests cut the encoded bytes at each length or feed bytes written by hand. The whole flag and the
 * decoded samples are checked separately, because a cut batch can still yield the records before
 * the cut.
 */
#include "core/recorder/batch_codec.h"

#include <gtest/gtest.h>

#include <string>

namespace zevido {
namespace {

// The caller sets only what the tests vary; the rest is fixed. Speed and message may be absent,
// which the codec has to keep apart from a present 0: BusySecond has a sample with message 0 and
// one with speed 0.
StatusSample Status(int64_t t, uint8_t floor, bool running, std::optional<int16_t> speed,
                    std::optional<uint8_t> message = std::nullopt) {
    StatusSample s;
    s.timeMs = t;
    s.floorCode = floor;
    s.arrowCode = 5;
    s.mode = StatusMode::Attendant;
    s.door = DoorMotion::Closing;
    s.load = LoadState::Overload;
    s.doorLockClosed = true;
    s.running = running;
    s.safetyCircuit = true;
    s.groupControl = false;
    s.messageCode = message;
    s.speedMmS = speed;
    return s;
}

IoSample Io(int64_t t, uint64_t inputs, uint32_t outputs, int inputBits, int outputBits) {
    IoSample s;
    s.timeMs = t;
    s.io.inputs = inputs;
    s.io.outputs = outputs;
    s.io.inputBits = inputBits;
    s.io.outputBits = outputBits;
    return s;
}

// A second of a busy recording: every field in use, both kinds mixed,
// extremes of each range.
SampleBatch BusySecond(int64_t base) {
    SampleBatch batch;
    // The first sample lies on the base itself and the last two share one time, so a time step of
    // zero has to survive as well.
    batch.status = {Status(base, 0, false, std::nullopt),
                    Status(base + 180, 171, true, int16_t{-32768}, uint8_t{63}),
                    Status(base + 380, 255, true, int16_t{32767}, uint8_t{0}),
                    Status(base + 380, 4, false, int16_t{0})};
    batch.io = {Io(base + 90, 0xFFFFFFFFFFFFFFFFull, 0xFFFFFFFFu, 64, 32),
                Io(base + 380, 0x00FF00FF00ull, 0x0102u, 56, 16), Io(base + 999, 0, 0, 0, 0)};
    return batch;
}

TEST(BatchCodec, ABatchComesBackAsItWent) {
    // The last base does not fit into 32 bits, so a time narrowed on the way would not come back
    // equal.
    for (int64_t base : {int64_t{0}, int64_t{86400000}, int64_t{123456789012}}) {
        const SampleBatch batch = BusySecond(base);
        const DecodedBatch decoded = DecodeBatch(EncodeBatch(batch, base), base);
        EXPECT_TRUE(decoded.whole);
        EXPECT_EQ(decoded.batch.status, batch.status) << base;
        EXPECT_EQ(decoded.batch.io, batch.io) << base;
    }
}

TEST(BatchCodec, AnEmptyBatchIsOneByte) {
    const std::string bytes = EncodeBatch({}, 0);
    EXPECT_EQ(bytes.size(), 1u);
    EXPECT_TRUE(DecodeBatch(bytes, 0).whole);
}

TEST(BatchCodec, ASampleTakesAFewBytes) {
    // What the history's size per hour rests on.
    SampleBatch batch;
    for (int i = 0; i < 5; ++i) batch.status.push_back(Status(i * 200, 3, true, int16_t{1000}));
    // One byte for the batch and at most nine for each of the five samples: 46 bytes for a second
    // at one status every 200 ms.
    EXPECT_LE(EncodeBatch(batch, 0).size(), 1u + 5u * 9u);
}

TEST(BatchCodec, ACutBatchKeepsTheWholeRecordsBeforeTheCut) {
    const SampleBatch batch = BusySecond(5000);
    const std::string bytes = EncodeBatch(batch, 5000);
    size_t previousCount = 0;
    int wholeCuts = 0;
    // The length stops short of the full size, so the complete batch is not among the cuts. Length
    // 0 must not count as whole: an empty batch encodes to one byte, which would differ from the
    // empty cut.
    for (size_t length = 0; length < bytes.size(); ++length) {
        // Each cut on an exact-size copy, so that a sanitizer sees an overread.
        const std::string cut(bytes.data(), length);
        const DecodedBatch decoded = DecodeBatch(cut, 5000);
        // Whole only where the cut falls between records: then the records
        // decoded are exactly the bytes.
        if (decoded.whole) {
            EXPECT_EQ(EncodeBatch(decoded.batch, 5000), cut) << length;
        }
        const size_t count = decoded.batch.status.size() + decoded.batch.io.size();
        EXPECT_GE(count, previousCount) << "records only ever add up";
        wholeCuts += decoded.whole ? 1 : 0;
        previousCount = count;
        for (size_t i = 0; i < decoded.batch.status.size(); ++i)
            EXPECT_EQ(decoded.batch.status[i], batch.status[i]) << length;
    }
    // One cut after the format byte and after each record but the last.
    EXPECT_EQ(wholeCuts, static_cast<int>(batch.status.size() + batch.io.size()));
}

TEST(BatchCodec, ValuesOutOfRangeAreRefused) {
    const struct {
        const char* name;
        // Built with an explicit length, because entries contain zero bytes, where a plain C
        // string would end.
        std::string bytes;
    } cases[] = {
        {"another format", std::string("\x02", 1)},
        {"unknown tag", std::string("\x01X\x00", 3)},
        {"mode 6", std::string("\x01S\x00\x03\x30\x00\x00", 7)},
        {"door 3", std::string("\x01S\x00\x03\x00\x03\x00", 7)},
        {"load 3", std::string("\x01S\x00\x03\x00\x0C\x00", 7)},
        {"message code 64", std::string("\x01S\x00\x03\x00\x00\x01\x40", 8)},
        {"presence bit 2", std::string("\x01S\x00\x03\x00\x00\x04", 7)},
        {"65 input bits", std::string("\x01I\x00\x41\x00", 5)},
        {"inputs not whole bytes", std::string("\x01I\x00\x04\x00\x01", 6)},
        {"a delta of more than five bytes", std::string("\x01S\xFF\xFF\xFF\xFF\xFF\x01", 8)},
    };
    // BusySecond carries the largest accepted values, message code 63 and 64 input bits; the cases
    // with 64 and 65 stand one past them. Each input has at most one record, so a refusal must
    // leave both lists empty.
    for (const auto& c : cases) {
        const DecodedBatch decoded = DecodeBatch(c.bytes, 0);
        EXPECT_FALSE(decoded.whole) << c.name;
        EXPECT_TRUE(decoded.batch.status.empty() && decoded.batch.io.empty()) << c.name;
    }
}

}  // namespace
}  // namespace zevido
