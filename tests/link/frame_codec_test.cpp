/*
 * Pins the wire format in both directions: the builders of CFrameBuffer write frames, CheckFrame
 * accepts or refuses a received text, and the hex decoders turn fields back into numbers. A frame
 * is STX, a two-digit address, a class and a command character, data, a two-digit checksum and
 * ETX. The checksum is the low byte of the sum of the characters between STX and the checksum
 * digits. Words travel low byte first, so 0x1234 is written 3412. Several tests write one buffer
 * many times, so a write must fully replace the frame before it.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/wire/frame_buffer.h"
#include "core/wire/hex_codec.h"

namespace zevido {
namespace {

std::string Text(const CFrameBuffer& f) { return std::string(f.Buffer(), f.Length()); }
// Adds STX and ETX and nothing else, so the bodies passed here must already end with their
// checksum digits.
std::string Frame(const std::string& body) { return "\x02" + body + "\x03"; }

TEST(FrameBuilders, ExampleFrames) {
    char special = 'A';
    CFrameBuffer tx(&special);

    // F, F, A, B and the special character A add up to 0x150, which gives the checksum "50". The
    // seven characters plus STX and ETX make the length 9.
    tx.FrameCmd(255, 'A', 'B');
    EXPECT_EQ(Text(tx), Frame("FFABA50"));
    EXPECT_EQ(tx.Length(), 9u);

    tx.FrameCmdByteWord(255, 'F', '5', 0x12, 0x1234);
    EXPECT_EQ(Text(tx), Frame("FFF5123412A75"));

    // This builder closes its data with the character it is given and leaves the special character
    // out. The sum is 0x226, hence "26".
    tx.FrameCmdWordChar(255, 'F', 'D', 0x1234, 'F');
    EXPECT_EQ(Text(tx), Frame("FFFD3412F26"));

    tx.FrameCmdByte(255, 'A', '5', 12);
    EXPECT_EQ(Text(tx), Frame("FFA50CAB6"));

    tx.FrameCmdByteWord(255, 'F', '5', 12, 1000);
    EXPECT_EQ(Text(tx), Frame("FFF50CE803A9B"));
}

TEST(FrameBuilders, EveryBuilderLaysOutItsFieldsAndChecksum) {
    char special = 'k';
    CFrameBuffer tx(&special);
    struct Case {
        const char* name;
        void (*build)(CFrameBuffer&);
        const char* body;  // without checksum
    } cases[] = {
        {"Cmd3", [](CFrameBuffer& f) { f.FrameCmd3(255, 'F', 'R', '3'); }, "FFFR3k"},
        {"Cmd3Byte", [](CFrameBuffer& f) { f.FrameCmd3Byte(255, 'F', '3', '1', 5); }, "FFF3105k"},
        {"ByteText4", [](CFrameBuffer& f) { f.FrameCmdByteText4(255, 'F', '5', 0xAB, "E803"); },
         "FFF5ABE803k"},
        {"Text", [](CFrameBuffer& f) { f.FrameCmdText(255, 'C', '1', "D204"); }, "FFC1D204k"},
        {"ByteWordLowBitsOnly", [](CFrameBuffer& f) { f.FrameCmdByteWord(1, 'F', '5', 0, 0xFFFF); },
         "01F500FFFFk"},
    };
    for (const Case& c : cases) {
        c.build(tx);
        std::string body = c.body;
        unsigned sum = 0;
        for (char ch : body) sum += static_cast<unsigned char>(ch);
        // The expected checksum is worked out here from the body and not taken from the builder.
        // For "FFFR3k" the sum is 0x1C2 and the cast keeps 0xC2.
        EXPECT_EQ(Text(tx), Frame(body + ByteToHex(static_cast<uint8_t>(sum)))) << c.name;
        EXPECT_TRUE(tx.CheckFrame()) << c.name;
    }
}

// A reader that looks past the end of a short frame (a fault code at 14 and
// 15, a decoder counting on a field) must find NUL there, never the rest of
// the longer frame the buffer held before.
TEST(FrameBuffer, NothingOfALongerFrameStaysBehindTheEnd) {
    char special = 'A';
    // The literals are split because a hex escape swallows the hex digits after it: "\x02FF" would
    // be a single escape. The tail of 900 characters leaves something to find far behind a short
    // frame.
    const std::string longer = "\x02" "FFE0123456789" "32" "00\x03" + std::string(900, '7');
    struct Case {
        const char* name;
        void (*write)(CFrameBuffer&);
    } cases[] = {
        {"CopyFrom", [](CFrameBuffer& f) { f.CopyFrom("\x02\x03"); }},
        {"CopyFrom empty", [](CFrameBuffer& f) { f.CopyFrom(""); }},
        {"Cmd", [](CFrameBuffer& f) { f.FrameCmd(255, 'A', '0'); }},
        {"CmdByte", [](CFrameBuffer& f) { f.FrameCmdByte(255, 'A', '5', 1); }},
        {"Cmd3", [](CFrameBuffer& f) { f.FrameCmd3(255, 'F', 'R', '3'); }},
        {"Cmd3Byte", [](CFrameBuffer& f) { f.FrameCmd3Byte(255, 'F', '3', '1', 5); }},
        {"ByteText4", [](CFrameBuffer& f) { f.FrameCmdByteText4(255, 'F', '5', 1, "E803"); }},
        {"ByteWord", [](CFrameBuffer& f) { f.FrameCmdByteWord(255, 'F', '5', 1, 2); }},
        {"Text", [](CFrameBuffer& f) { f.FrameCmdText(255, 'C', '1', "D204"); }},
        {"WordChar", [](CFrameBuffer& f) { f.FrameCmdWordChar(255, 'F', 'D', 1, 'F'); }},
    };
    for (const Case& c : cases) {
        CFrameBuffer f(&special);
        f.CopyFrom(longer.c_str());
        c.write(f);
        const size_t length = f.Length();
        // Shows that the short write took effect; with the length still at 919, the scan below
        // would skip the bytes it has to examine.
        ASSERT_LT(length, 20u) << c.name;
        size_t stale = 0;
        for (size_t i = length; i < CFrameBuffer::kCapacity; ++i) stale += f.Buffer()[i] != '\0';
        EXPECT_EQ(stale, 0u) << c.name;
    }
}

TEST(FrameBuilders, OverlongTextIsCutToFitTheBuffer) {
    char special = 'A';
    CFrameBuffer tx(&special);
    std::string text(3000, '7');
    tx.FrameCmdText(255, 'F', '1', text.c_str());
    // The cut falls on the text, not on the end of the frame. STX, four header characters, the
    // special character, the checksum and ETX take 9 of the 1023, which leaves 1014 for text.
    EXPECT_EQ(tx.Length(), 1023u);
    EXPECT_TRUE(tx.CheckFrame());
}

// An ETX ends the frame only if the two digits before it match, otherwise the search goes on to
// the next one. In the case of the second ETX, "FFAX" sums to 0x125 and not 00, but "FFAX00", the
// first ETX and "1" sum to 0x1B9, which matches "B9".
TEST(CheckFrame, ValidAndInvalidTexts) {
    struct Case {
        std::string text;
        bool valid;
    } cases[] = {
        {Frame("FFAX358"), true},
        {Frame("FFA50C10273F"), true},
        {"", false},
        {"\x02\x03", false},
        {Frame("FFAX35") + "8", false},
        {Frame("FFABa70"), true},  // data may be any case; only the checksum is compared
        {"\x02" "FF" "A" "\x01" "ce" "\x03", false},  // checksum CE written in lower case
        {"\x02" "FF" "A" "\x01" "CE" "\x03", true},
        {"\x02" "FFAX3" "00" "\x03" "58" "\x03", false},  // neither ETX matches
        {"\x02" "FFAX" "00" "\x03" "1" "B9" "\x03", true},  // the second ETX matches
        {Frame("FFAX358") + "garbage", true},
    };
    for (const Case& c : cases) {
        CFrameBuffer rx;
        rx.CopyFrom(c.text.c_str());
        EXPECT_EQ(rx.CheckFrame(), c.valid) << "text of length " << c.text.size();
    }
}

TEST(CheckFrame, ReplyDataLength) {
    CFrameBuffer rx;
    rx.CopyFrom(Frame("FFAX358").c_str());
    // Eight characters are fixed: STX, address (2), class, command, checksum (2) and ETX. What
    // remains is the data, here the single "3".
    EXPECT_EQ(rx.Length() - 8, 1u);
    EXPECT_EQ(rx.ClassChar(), 'A');
    EXPECT_EQ(rx.CommandChar(), 'X');
}

TEST(HexCodec, Decoders) {
    EXPECT_EQ(HexToWordLE("3412"), 0x1234u);
    EXPECT_EQ(HexToDwordLE("78563412"), 0x12345678u);
    EXPECT_EQ(HexToWordLE("FFFF"), 65535u);
    EXPECT_EQ(HexToWordLE("e803"), 1000u);
    EXPECT_EQ(HexToByte("aF"), 0xAFu);
    EXPECT_EQ(HexToNibble("c"), 12u);
    EXPECT_EQ(HexToWordLE(nullptr), 0u);
    EXPECT_EQ(HexToDwordLE(nullptr), 0u);
}

// Decoding stops at the first character that is not a hex digit, and the digits before it keep
// their places. "341" followed by ETX gives low byte 0x34 and high byte 0x1, so 0x134, while
// "X412" gives 0 and not 0x1200.
TEST(HexCodec, FieldsThatAreNotDigitsGiveTheirLeadingDigits) {
    EXPECT_EQ(HexToByte("G1"), 0u);
    EXPECT_EQ(HexToByte("1G"), 1u);
    EXPECT_EQ(HexToByte(""), 0u);
    EXPECT_EQ(HexToNibble("\x03"), 0u);
    EXPECT_EQ(HexToWordLE("34"), 0x34u);  // cut short by the end of the text
    EXPECT_EQ(HexToWordLE("341\x03"), 0x134u);
    EXPECT_EQ(HexToWordLE("X412"), 0u);
    EXPECT_EQ(HexToDwordLE("785634"), 0x345678u);
}

// The case matters because CheckFrame refuses a checksum in lower case. Small values keep their
// leading zero, so a field is two characters wide.
TEST(HexCodec, ByteToHexIsUpperCase) {
    EXPECT_EQ(ByteToHex(0), "00");
    EXPECT_EQ(ByteToHex(0xAB), "AB");
    EXPECT_EQ(ByteToHex(255), "FF");
}

}  // namespace
}  // namespace zevido
