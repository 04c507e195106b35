/*
 * Pins the table that turns display codes 1 to 255 into the texts shown for them. CodeText gives
 * the text directly, while FindCode gives a position in DisplayCodeList, and the tests hold the
 * two ways to the same answer. The entries lie in code order without gaps, so code c sits at
 * position c - 1.
 */
#include "core/params/display_codes.h"

#include <gtest/gtest.h>

#include <cstring>

namespace zevido {
namespace {

struct CodeCase {
    int code;
    const char* text;
};

TEST(DisplayCodes, TextsOfTheTable) {
    const CodeCase cases[] = {
        {1, "1"},     {48, "48"},  {49, " "},    {50, "-1"},   {58, "-9"},   {59, " "},
        {60, "B1"},   {68, "B9"},  {69, "B"},    {71, "M"},    {87, "H3"},   {88, "3A"},
        {94, "5A"},   {98, "F"},   {99, "出口"}, {104, "C"},   {114, "5F"},  {118, "4C"},
        {119, "49"},  {120, "1B"}, {126, "4A"},  {127, "CF"},  {133, "UG"},  {134, "6A"},
        {145, "13B"}, {150, "KG"}, {151, "KE1"}, {155, "KE5"}, {159, "KE9"}, {160, "GF"},
        {168, "AA"},  {169, "L1"}, {171, "L3"},  {172, "172"}, {200, "200"}, {255, "255"},
    };
    for (const CodeCase& c : cases) {
        const char* text = CodeText(c.code);
        ASSERT_NE(text, nullptr) << c.code;
        EXPECT_STREQ(text, c.text) << c.code;
        ASSERT_TRUE(FindCode(c.code)) << c.code;
        EXPECT_STREQ(DisplayCodeList()[*FindCode(c.code)].text, c.text) << c.code;
    }
}

TEST(DisplayCodes, CodesOutsideTheTableHaveNoEntry) {
    // The out-of-range codes include values whose low byte is a valid code: -255 ends in 1, while
    // -1 and 511 end in 255. A lookup that narrowed the code to a byte would wrongly find them.
    for (int code : {0, 256, -1, -255, 511, 1 << 20}) {
        EXPECT_EQ(CodeText(code), nullptr) << code;
        EXPECT_FALSE(FindCode(code)) << code;
    }
}

TEST(DisplayCodes, IterationGivesEachCodeOnceInAscendingOrder) {
    DisplayCodeRange list = DisplayCodeList();
    ASSERT_EQ(list.size(), 255u);
    ASSERT_EQ(list.end() - list.begin(), 255);
    int expected = 1;
    for (const DisplayCode& entry : list) {
        EXPECT_EQ(entry.code, expected);
        ASSERT_NE(entry.text, nullptr);
        // The blank entries hold a single space, so even they have a length above zero.
        EXPECT_GT(std::strlen(entry.text), 0u) << entry.code;
        EXPECT_EQ(FindCode(entry.code), static_cast<size_t>(expected - 1));
        ++expected;
    }
}

TEST(DisplayCodes, DecimalRowsSpellTheirCode) {
    for (int code = 1; code <= 255; ++code) {
        // Codes 49 to 171 have texts of their own and are skipped; 1 to 48 and 172 to 255 are
        // spelled as their own number.
        if (code > 48 && code < 172) continue;
        EXPECT_EQ(CodeText(code), std::to_string(code)) << code;
    }
}

}  // namespace
}  // namespace zevido
