// The pure rules behind the parameter editors: what the value editor takes,
// the bit-field digits, the display code choice and the floor lock periods.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "pages/params/bit_field.h"
#include "pages/params/display_code_choice.h"
#include "pages/params/display_codes.h"
#include "pages/params/lock_periods.h"
#include "pages/params/value_entry.h"

namespace zevido {
namespace {

struct EntryCase {
    const char* text;
    std::optional<uint16_t> written;  // none: refused, nothing is sent
};

TEST(ValueEntry, TakesOnlyWholeNumbersThatFitSixteenBits) {
    const EntryCase cases[] = {
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"12abc", std::nullopt},
        {"abc", std::nullopt},
        {"1 2", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"1.5", std::nullopt},
        {"70000", std::nullopt},
        {"65536", std::nullopt},
        {"-32769", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"0", 0},
        {"12", 12},
        {"  12  ", 12},
        {"\t300\n", 300},
        {"+7", 7},
        {"65535", 65535},
        {"-1", 65535},
        {"-32768", 0x8000},
        {"007", 7},
    };
    for (const EntryCase& c : cases) {
        EXPECT_EQ(ParseValueEntry(c.text), c.written) << '"' << c.text << '"';
    }
}

TEST(ValueEntry, LeadingIntegerReadsLikeAtoi) {
    EXPECT_EQ(LeadingInteger(""), 0);
    EXPECT_EQ(LeadingInteger("12abc"), 12);
    EXPECT_EQ(LeadingInteger("  -3x"), -3);
    EXPECT_EQ(LeadingInteger("x12"), 0);
    EXPECT_EQ(LeadingInteger("300"), 300);
}

struct BitsCase {
    const char* valueText;
    std::vector<int> ticked;  // flags set after decoding
    const char* encoded;      // the flags written back
};

TEST(BitField, DecodesAndEncodesLowBytePairFirst) {
    const BitsCase cases[] = {
        {"0100", {0}, "0100"},
        {"0001", {8}, "0001"},
        {"8001", {7, 8}, "8001"},
        {"0000", {}, "0000"},
        {"FFFF", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, "FFFF"},
        {"ff00", {0, 1, 2, 3, 4, 5, 6, 7}, "FF00"},
        {"0080", {15}, "0080"},
    };
    for (const BitsCase& c : cases) {
        const BitFlags flags = DecodeBitField(c.valueText);
        BitFlags expected{};
        for (int k : c.ticked) expected[k] = true;
        EXPECT_EQ(flags, expected) << c.valueText;
        EXPECT_EQ(EncodeBitField(flags), c.encoded) << c.valueText;
    }
}

TEST(BitField, TickedBoxesGiveTheirDigits) {
    BitFlags flags{};
    flags[0] = true;   // box 1013
    flags[15] = true;  // box 1028
    EXPECT_EQ(EncodeBitField(flags), "0180");
    EXPECT_EQ(EncodeBitField(BitFlags{}), "0000");
    BitFlags all;
    all.fill(true);
    EXPECT_EQ(EncodeBitField(all), "FFFF");
}

TEST(BitField, ShortOrDamagedDigitsDecodeToTheirLeadingDigits) {
    EXPECT_EQ(EncodeBitField(DecodeBitField("")), "0000");
    EXPECT_EQ(EncodeBitField(DecodeBitField("1")), "0100");
    EXPECT_EQ(EncodeBitField(DecodeBitField("1G2")), "0102");
}

struct CodeCase {
    int code;
    const char* shown;  // text of the entry selected
    int position;       // its place in the list
};

TEST(DisplayCodeChoice, SelectsTheFirstEntryWithTheCodeOrTheFirstEntry) {
    const CodeCase cases[] = {
        {99, "出口", 98}, {119, "49", 118}, {49, " ", 48}, {59, " ", 58},     {0, "1", 0},
        {300, "1", 0},    {-1, "1", 0},     {1, "1", 0},   {255, "255", 254},
    };
    for (const CodeCase& c : cases) {
        const size_t position = InitialCodePosition(c.code);
        EXPECT_EQ(position, static_cast<size_t>(c.position)) << c.code;
        EXPECT_STREQ(DisplayCodeList()[position].text, c.shown) << c.code;
    }
}

TEST(DisplayCodeChoice, ATypedTextMustBeAnEntrysText) {
    EXPECT_EQ(CodeForTypedText("KE5"), 155);
    EXPECT_EQ(CodeForTypedText("255"), 255);
    EXPECT_EQ(CodeForTypedText("49"), 119);
    EXPECT_EQ(CodeForTypedText(" "), 49);  // the first of the two blank entries
    EXPECT_EQ(CodeForTypedText("出口"), 99);
    EXPECT_EQ(CodeForTypedText("ke5"), std::nullopt);
    EXPECT_EQ(CodeForTypedText("KE5 "), std::nullopt);
    EXPECT_EQ(CodeForTypedText(""), std::nullopt);
    EXPECT_EQ(CodeForTypedText("0"), std::nullopt);
}

std::string Reply(const std::string& body) {
    return "\002FF" + body + "00\003";
}

TEST(LockPeriods, DecodesTheTimesOfAPeriodReply) {
    const std::string reply = Reply("AC02081E1100");
    auto period = DecodeLockPeriodReply(reply.c_str(), reply.size());
    ASSERT_TRUE(period);
    EXPECT_EQ(LockTimeText(period->startHour, period->startMinute), "08:30");
    EXPECT_EQ(LockTimeText(period->endHour, period->endMinute), "17:00");
}

TEST(LockPeriods, RefusesShortOrForeignReplies) {
    const std::string shortReply = Reply("AC02081E11");  // 15 characters
    EXPECT_FALSE(DecodeLockPeriodReply(shortReply.c_str(), shortReply.size()));
    const std::string other = Reply("A502081E1100");
    EXPECT_FALSE(DecodeLockPeriodReply(other.c_str(), other.size()));
    EXPECT_FALSE(DecodeLockPeriodReply(nullptr, 20));
    // The length rule alone decides: 16 characters are too few, 17 enough.
    const std::string full = Reply("AC02081E1100");
    ASSERT_EQ(full.size(), 18u);
    EXPECT_FALSE(DecodeLockPeriodReply(full.c_str(), 16));
    EXPECT_TRUE(DecodeLockPeriodReply(full.c_str(), 17));
}

TEST(LockPeriods, EncodesAFloorsWriteAndReadsCellsBack) {
    EXPECT_EQ(EncodeLockPeriodWrite(2, LockPeriod{8, 30, 9, 5}), "02081E0905");
    EXPECT_EQ(EncodeLockPeriodWrite(48, LockPeriod{23, 59, 0, 0}), "30173B0000");
    auto start = ParseLockTimeText("08:30");
    ASSERT_TRUE(start);
    EXPECT_EQ(*start, std::make_pair(8, 30));
    EXPECT_EQ(ParseLockTimeText("9:5"), std::make_pair(9, 5));
    EXPECT_FALSE(ParseLockTimeText(""));
    EXPECT_FALSE(ParseLockTimeText("08"));
    EXPECT_FALSE(ParseLockTimeText("ab:cd"));
    EXPECT_FALSE(ParseLockTimeText(":30"));
}

}  // namespace
}  // namespace zevido
