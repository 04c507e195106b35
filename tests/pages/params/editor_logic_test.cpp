// The pure rules behind the parameter editors: what the value editor takes,
// the bit-field digits, the display code choice and the floor lock periods.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/params/bit_field.h"
#include "core/params/display_code_choice.h"
#include "core/params/display_codes.h"
#include "core/params/lock_periods.h"
#include "core/params/value_entry.h"
#include "tests/pages/monitor/reply_text.h"

namespace zevido {
namespace {

// An empty optional is kept apart from a written 0, since "0" is a valid entry.
struct EntryCase {
    const char* text;
    std::optional<uint16_t> written;  // none: refused, nothing is sent
};

// The accepted range runs from -32768 to 65535, signed and unsigned sixteen-bit values together.
// Negative numbers are written in two's complement, so -1 and 65535 give the same word and -32768
// gives 0x8000. Blanks around the number are dropped, but a blank inside it refuses the entry.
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

struct BitsCase {
    const char* valueText;
    std::vector<int> ticked;  // flags set after decoding
    const char* encoded;      // the flags written back
};

// The first two digits hold flags 0 to 7 and the last two hold flags 8 to 15. So "8001" is 0x80,
// flag 7, followed by 0x01, flag 8. Reading the four digits as one ordinary hex number would swap
// the two halves.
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
        // Encoding gives upper-case digits, so "ff00" comes back as "FF00".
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

// Each pair is read on its own up to its first bad digit, and a pair with nothing readable counts
// as zero. A lone "1" is the value 1, not 0x10, and comes back as "0100". In "1G2" the first pair
// stops at G with 1 and the second is just "2", which gives "0102".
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

// The search goes by code, not by text: 119 selects the entry showing "49", while 49 selects a
// blank one. Codes outside the table, such as 0, 300 and -1, fall back to position 0, which shows
// "1".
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
    // Typed digits are matched against the texts and not read as a code, so "49" means code 119.
    // Case and trailing blanks count as well, and "0" is refused because no entry shows it.
    EXPECT_EQ(CodeForTypedText("49"), 119);
    EXPECT_EQ(CodeForTypedText(" "), 49);  // the first of the two blank entries
    EXPECT_EQ(CodeForTypedText("出口"), 99);
    EXPECT_EQ(CodeForTypedText("ke5"), std::nullopt);
    EXPECT_EQ(CodeForTypedText("KE5 "), std::nullopt);
    EXPECT_EQ(CodeForTypedText(""), std::nullopt);
    EXPECT_EQ(CodeForTypedText("0"), std::nullopt);
}

// Takes a whole frame as text and gives the period, or nothing if the reply can't be decoded. The
// tests below use the empty result as the refusal.
std::optional<LockPeriod> DecodePeriod(const std::string& text) {
    return test::Decoded(text,
                         [](const VerifiedReply& reply) { return DecodeLockPeriodReply(reply); });
}

TEST(LockPeriods, DecodesTheTimesOfAPeriodReply) {
    // After the first pair come start hour, start minute, end hour and end minute, two hex digits
    // each: 08, 1E, 11, 00 is 8, 30, 17, 0.
    auto period = DecodePeriod(test::Reply('A', 'C', "02081E1100"));
    ASSERT_TRUE(period);
    EXPECT_EQ(LockTimeText(period->startHour, period->startMinute), "08:30");
    EXPECT_EQ(LockTimeText(period->endHour, period->endMinute), "17:00");
    // Every byte is a plain number up to 255, as the editor lists it.
    period = DecodePeriod(test::Reply('A', 'C', "30FF00ff3B"));
    ASSERT_TRUE(period);
    // No clock limit is applied in decoding, so an hour of 255 passes through unchanged.
    // Lower-case hex digits are read too.
    EXPECT_EQ(period->startHour, 255);
    EXPECT_EQ(period->startMinute, 0);
    EXPECT_EQ(period->endHour, 255);
    EXPECT_EQ(period->endMinute, 59);
}

TEST(LockPeriods, RefusesShortOrForeignReplies) {
    // All ten data digits are needed; with nine, the half end minute is not taken as a value.
    const struct {
        const char* name;
        std::string reply;
    } cases[] = {
        {"end minute cut", test::Reply('A', 'C', "02081E11")},
        {"end minute one digit", test::Reply('A', 'C', "02081E110")},
        {"another command", test::Reply('A', '5', "02081E1100")},
        {"a time not hex", test::Reply('A', 'C', "02081G1100")},
        {"no data", test::Reply('A', 'C', "")},
    };
    for (const auto& c : cases) EXPECT_FALSE(DecodePeriod(c.reply)) << c.name;
    // Cut before its ETX or spoiled on the line, a period is never decoded,
    // however many characters came.
    const std::string full = test::Reply('A', 'C', "02081E1100");
    // Ten data digits plus eight characters of framing make 18. The cut at 17 loses only the ETX,
    // and the cut at 16 also loses a checksum digit, so all the data is there in both and the
    // frame is still refused.
    ASSERT_EQ(full.size(), 18u);
    EXPECT_FALSE(test::Verified(full.substr(0, 16)));
    EXPECT_FALSE(test::Verified(full.substr(0, 17)));
    EXPECT_FALSE(test::Verified(test::Spoiled(full)));
}

TEST(LockPeriods, EncodesAFloorsWriteAndItsCells) {
    // The floor number leads the four times, each as two hex digits: floor 2 is 02 and 30 minutes
    // is 1E. Floor 48 becomes 30 and 23:59 becomes 173B. The text of a cell is decimal instead,
    // padded to two digits on each side.
    EXPECT_EQ(EncodeLockPeriodWrite(2, LockPeriod{8, 30, 9, 5}), "02081E0905");
    EXPECT_EQ(EncodeLockPeriodWrite(48, LockPeriod{23, 59, 0, 0}), "30173B0000");
    EXPECT_EQ(LockTimeText(8, 30), "08:30");
    EXPECT_EQ(LockTimeText(9, 5), "09:05");
}

}  // namespace
}  // namespace zevido
