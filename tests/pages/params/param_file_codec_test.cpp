/*
 * Pins down the byte layout of a parameter file, four bytes per record: number, reserved byte,
 * value low byte, value high byte. Encoder and decoder are each held to literal or computed bytes,
 * and a final round trip checks that the sequence of records survives. The decoder also gets
 * lengths that are not a multiple of four and a null pointer.
 */
#include "core/params/param_file_codec.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/params/param_catalogue.h"

namespace zevido {
namespace {

// Numbers rows from 0, so the cast to uint8_t holds for up to 256 rows; the largest set here has
// 255. valueOf is a plain function pointer, so a lambda passed in must not capture.
std::vector<ParamRecord> FullList(ParamSet set, uint16_t (*valueOf)(int)) {
    std::vector<ParamRecord> rows;
    for (int n = 0; n < ParamCount(set); ++n) rows.push_back({static_cast<uint8_t>(n), valueOf(n)});
    return rows;
}

// A full list of set B: 114 rows, 456 bytes, record k holding k, the reserved
// 0 and the value low byte first.
TEST(ParamFileCodec, SetBListGivesOneRecordPerRowInRowOrder) {
    // The step of 517 (2 * 256 + 5) moves both bytes from row to row, so swapped bytes show up:
    // row 1 gives 520, stored as 08 02. The last row, 113, gives 58424, still within 16 bits.
    const auto valueOf = [](int n) { return static_cast<uint16_t>(n * 517 + 3); };
    const std::vector<uint8_t> bytes = EncodeParamFile(FullList(ParamSet::B, valueOf));
    ASSERT_EQ(bytes.size(), 456u);
    for (int k = 0; k < 114; ++k) {
        const uint16_t v = valueOf(k);
        EXPECT_EQ(bytes[4 * k], k) << "record " << k;
        EXPECT_EQ(bytes[4 * k + 1], 0) << "record " << k;
        EXPECT_EQ(bytes[4 * k + 2], v & 0xFF) << "record " << k;
        EXPECT_EQ(bytes[4 * k + 3], v >> 8) << "record " << k;
    }
}

TEST(ParamFileCodec, FileLengthIsFourBytesPerRowOfEachSet) {
    struct Case {
        ParamSet set;
        size_t bytes;
    };
    // Dividing by four gives the row counts: 181, 114, 255, 153 and 127.
    for (const Case& c : {Case{ParamSet::A, 724}, Case{ParamSet::B, 456}, Case{ParamSet::C, 1020},
                          Case{ParamSet::D, 612}, Case{ParamSet::Door, 508}}) {
        EXPECT_EQ(EncodeParamFile(FullList(c.set, [](int) { return uint16_t{1}; })).size(),
                  c.bytes);
    }
}

TEST(ParamFileCodec, RecordBytes) {
    struct Case {
        const char* name;
        ParamRecord record;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"1000 little-endian", {12, 1000}, {0x0C, 0x00, 0xE8, 0x03}},
        {"display code 26 shown as a byte", {65, 26}, {0x41, 0x00, 0x1A, 0x00}},
        {"largest number and value", {254, 65535}, {0xFE, 0x00, 0xFF, 0xFF}},
        {"zero", {0, 0}, {0x00, 0x00, 0x00, 0x00}},
        {"high byte alone", {7, 0x0100}, {0x07, 0x00, 0x00, 0x01}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeParamFile({c.record}), c.bytes) << c.name;
        // Decodes the literal bytes, not the encoder's output, so a mistake made alike in both
        // directions cannot cancel out.
        DecodedParamFile back = DecodeParamFile(c.bytes.data(), c.bytes.size());
        ASSERT_EQ(back.records.size(), 1u) << c.name;
        EXPECT_EQ(back.records[0], c.record) << c.name;
        EXPECT_EQ(back.leftoverBytes, 0u) << c.name;
    }
}

TEST(ParamFileCodec, ReservedByteIsIgnoredWhenRead) {
    const std::vector<uint8_t> bytes = {0x05, 0xAB, 0x34, 0x12};
    DecodedParamFile file = DecodeParamFile(bytes.data(), bytes.size());
    ASSERT_EQ(file.records.size(), 1u);
    EXPECT_EQ(file.records[0], (ParamRecord{5, 0x1234}));
}

// A 1021-byte file: 255 complete records and one byte of a record cut short.
TEST(ParamFileCodec, IncompleteLastRecordIsLeftOutAndCounted) {
    struct Case {
        size_t size;
        size_t records;
        size_t leftover;
    };
    for (const Case& c : {Case{1021, 255, 1}, Case{1020, 255, 0}, Case{1023, 255, 3}, Case{3, 0, 3},
                          Case{0, 0, 0}, Case{9, 2, 1}}) {
        std::vector<uint8_t> bytes(c.size);
        // Every byte holds the index of its record, so record 254 reads as number 254 and value
        // 0xFEFE.
        for (size_t i = 0; i < c.size; ++i) bytes[i] = static_cast<uint8_t>(i / 4);
        DecodedParamFile file = DecodeParamFile(bytes.data(), bytes.size());
        ASSERT_EQ(file.records.size(), c.records) << c.size << " bytes";
        EXPECT_EQ(file.leftoverBytes, c.leftover) << c.size << " bytes";
        // Sizes 0 and 3 give no record, and back() on an empty vector is undefined.
        if (c.records > 0) {
            EXPECT_EQ(file.records.back().number, c.records - 1) << c.size << " bytes";
            EXPECT_EQ(file.records.back().value, ((c.records - 1) << 8) | (c.records - 1));
        }
    }
    EXPECT_TRUE(DecodeParamFile(nullptr, 8).records.empty());
}

TEST(ParamFileCodec, RoundTripKeepsOrderAndRepeats) {
    // Rows of the door page skip parameters whose read failed; a file may
    // also name a parameter twice.
    const std::vector<ParamRecord> rows = {{0, 101}, {1, 2}, {6, 200}, {6, 300}, {126, 65535}};
    const std::vector<uint8_t> bytes = EncodeParamFile(rows);
    EXPECT_EQ(DecodeParamFile(bytes.data(), bytes.size()).records, rows);
}

}  // namespace
}  // namespace zevido
