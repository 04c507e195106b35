#include "core/monitor/io_reply.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/pages/monitor/reply_text.h"

namespace zevido {
namespace {

using test::Decoded;
using test::Reply;
using test::Spoiled;
using test::Verified;

const std::string EOT = "\x04";

std::optional<IoState> Decode(const std::string& text, int boardType) {
    return Decoded(text,
                   [&](const VerifiedReply& reply) { return DecodeIoReply(reply, boardType); });
}

// Bits lo..hi (inclusive) of the inputs are all `on`.
void ExpectInputs(const IoState& io, int lo, int hi, bool on) {
    for (int i = lo; i <= hi; ++i) EXPECT_EQ(io.Input(i), on) << "input " << i;
}

TEST(IoReplyBoardType1, FixedLayout) {
    // X0 on, all other inputs off, then Y0 and TY15 on.
    std::optional<IoState> io =
        Decode(Reply('A', '4', "01" + std::string(12, '0') + "01000080"), 1);
    ASSERT_TRUE(io);
    EXPECT_EQ(io->inputBits, 56);  // TX24-TX31 are not in this layout
    EXPECT_EQ(io->inputs, 1u);
    EXPECT_EQ(io->outputBits, 32);
    EXPECT_EQ(io->outputs, 0x80000001u);
}

TEST(IoReplyBoardType1, CarInputsAreNotInverted) {
    std::optional<IoState> io =
        Decode(Reply('A', '4', std::string(8, '0') + "FF0000" + "00000000"), 1);
    ASSERT_TRUE(io);
    ExpectInputs(*io, 0, 31, false);
    ExpectInputs(*io, 32, 39, true);
    ExpectInputs(*io, 40, 55, false);
}

TEST(IoReplyBoardType1, ShortAndLongReplies) {
    // Three input bytes only: the rest keeps its lamps.
    std::optional<IoState> io = Decode(Reply('A', '4', "FF00FF"), 1);
    ASSERT_TRUE(io);
    EXPECT_EQ(io->inputBits, 24);
    EXPECT_EQ(io->inputs, 0xFF00FFu);
    EXPECT_EQ(io->outputBits, 0);
    // Inputs whole, outputs cut inside a byte; characters past 26 ignored.
    io = Decode(Reply('A', '4', std::string(14, 'F') + "123"), 1);
    ASSERT_TRUE(io);
    EXPECT_EQ(io->inputBits, 56);
    EXPECT_EQ(io->outputBits, 8);
    EXPECT_EQ(io->outputs, 0x12u);
    io = Decode(Reply('A', '4', std::string(14, '0') + "11223344" + "5566"), 1);
    ASSERT_TRUE(io);
    EXPECT_EQ(io->outputBits, 32);
    EXPECT_EQ(io->outputs, 0x44332211u);
    // An EOT means nothing in the fixed layout: it ends the input field.
    io = Decode(Reply('A', '4', "FF" + EOT + "FF"), 1);
    ASSERT_TRUE(io);
    EXPECT_EQ(io->inputBits, 8);
    EXPECT_EQ(io->outputBits, 0);
}

class IoReplyVariable : public testing::TestWithParam<int> {};

TEST_P(IoReplyVariable, CarBoardInputsAreActiveLow) {
    std::optional<IoState> io =
        Decode(Reply('A', '4', std::string(16, '0') + EOT + "0000"), GetParam());
    ASSERT_TRUE(io);
    EXPECT_EQ(io->inputBits, 64);
    ExpectInputs(*io, 0, 31, false);
    ExpectInputs(*io, 32, 63, true);
    EXPECT_EQ(io->outputBits, 16);
    EXPECT_EQ(io->outputs, 0u);  // outputs are never inverted

    io = Decode(Reply('A', '4',
                      "00000000"
                      "FE7F0000" +
                          EOT),
                GetParam());
    ASSERT_TRUE(io);
    ExpectInputs(*io, 32, 32, true);
    ExpectInputs(*io, 33, 46, false);
    ExpectInputs(*io, 47, 47, true);
    ExpectInputs(*io, 48, 63, true);
}

TEST_P(IoReplyVariable, InputFieldOfOneByte) {
    std::optional<IoState> io = Decode(Reply('A', '4', "FF" + EOT), GetParam());
    ASSERT_TRUE(io);
    EXPECT_EQ(io->inputBits, 8);
    EXPECT_EQ(io->inputs, 0xFFu);
    EXPECT_EQ(io->outputBits, 0);
    EXPECT_FALSE(io->Input(8));  // not present, whatever the inversion
    EXPECT_FALSE(io->Input(40));
}

TEST_P(IoReplyVariable, OutputFieldBeforeTheChecksum) {
    std::optional<IoState> io =
        Decode(Reply('A', '4', std::string(16, '0') + EOT + "8000"), GetParam());
    ASSERT_TRUE(io);
    EXPECT_EQ(io->outputBits, 16);
    EXPECT_EQ(io->outputs, 0x80u);  // Y7 on, Y0-Y6 and Y8-Y15 off, TY not present
    EXPECT_FALSE(io->Output(16));
}

struct ClipCase {
    const char* name;
    std::string data;
    int inputBits;
    uint64_t inputs;  // before the inversion of TX bits
    int outputBits;
    uint32_t outputs;
};

TEST_P(IoReplyVariable, FieldsAreClippedToWholeBytes) {
    const ClipCase cases[] = {
        {"odd input digits", "FFF" + EOT + "01", 8, 0xFF, 8, 0x01},
        {"odd output digits", "01" + EOT + "801", 8, 0x01, 8, 0x80},
        {"one output digit", "01" + EOT + "8", 8, 0x01, 0, 0},
        {"no input bytes", EOT + "0102", 0, 0, 16, 0x0201},
        {"nine input bytes",
         "0102030405060708"
         "09" +
             EOT + "01",
         64, 0x0807060504030201, 8, 0x01},
        {"five output bytes", "01" + EOT + "0102030405", 8, 0x01, 32, 0x04030201},
        {"non-hex input byte", "01G2FF" + EOT + "01", 8, 0x01, 8, 0x01},
        {"non-hex output byte", "01" + EOT + "02 3", 8, 0x01, 8, 0x02},
        {"a second EOT", "01" + EOT + "02" + EOT + "03", 8, 0x01, 8, 0x02},
    };
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<IoState> io = Decode(Reply('A', '4', c.data), GetParam());
        ASSERT_TRUE(io);
        EXPECT_EQ(io->inputBits, c.inputBits);
        const uint64_t carInputs =
            c.inputBits > 32 ? ((~uint64_t{0} >> (64 - c.inputBits)) & ~uint64_t{0xFFFFFFFF}) : 0;
        EXPECT_EQ(io->inputs, c.inputs ^ carInputs);
        EXPECT_EQ(io->outputBits, c.outputBits);
        EXPECT_EQ(io->outputs, c.outputs);
    }
}

TEST_P(IoReplyVariable, RefusesRepliesWithoutSeparator) {
    EXPECT_FALSE(Decode(Reply('A', '4', std::string(16, '0') + "0000"), GetParam()));
    EXPECT_FALSE(Decode(Reply('A', '4', ""), GetParam()));
    // The EOT must lie before the checksum: here it stands where the second
    // checksum digit would, and the frame does not verify at all.
    EXPECT_FALSE(
        Verified("\x02"
                 "FFA4FF00\x04\x03"));
    // Nor does an EOT behind the frame's ETX count.
    EXPECT_FALSE(Decode(Reply('A', '4', "FF00") + EOT + "00", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(BoardTypes, IoReplyVariable, testing::Values(0, 2, 3),
                         [](const testing::TestParamInfo<int>& info) {
                             return "BoardType" + std::to_string(info.param);
                         });

TEST(IoReply, RefusesOtherReplies) {
    for (int boardType : {0, 1}) {
        EXPECT_FALSE(Decode(Reply('A', '0', "FF" + EOT + "00"), boardType));
    }
    const std::string whole = Reply('A', '4', "FF" + EOT + "00");
    EXPECT_FALSE(Verified(whole.substr(0, whole.size() - 1)));  // no ETX
    EXPECT_FALSE(Verified(Spoiled(whole)));
}

}  // namespace
}  // namespace zevido
