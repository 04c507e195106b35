/*
 * Checks, without a controller or a window, how the search filter keeps a row by its number or
 * text and how two value lists are joined by parameter number into compare rows.
 */
#include <gtest/gtest.h>

#include "core/params/param_compare.h"
#include "core/params/param_filter.h"

namespace zevido {
namespace {

TEST(ParamFilter, ByNumberByTextAndCleared) {
    // A query such as F12 names one exact number, so it keeps 12 and drops 120. Bare digits also
    // search the text: 12 keeps parameter 3 because of 12层显示.
    struct Case {
        int number;
        const char* text;
        const char* query;
        bool kept;
    } cases[] = {
        {12, "额定速度", "", true},       {12, "额定速度", "   ", true},
        {12, "额定速度", "F12", true},    {12, "额定速度", "f12", true},
        {120, "额定速度", "F12", false},  {1, "开门时间", "F12", false},
        {12, "额定速度", "12", true},     {3, "12层显示", "12", true},
        {13, "楼层数", "12", false},      {12, "额定速度", "速度", true},
        {7, "开门时间", "门", true},      {7, "开门时间", "速度", false},
        {40, "Door Delay", "door", true}, {40, "Door Delay", " DELAY ", true},
        {9, "F9备用", "F9备用", true},    {8, "FX", "fx", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParamRowMatches(c.number, c.text, c.query), c.kept)
            << c.number << " " << c.text << " / '" << c.query << "'";
    }
}

TEST(ParamCompare, RowsForEitherSideMarkOnlyRealDifferences) {
    // Numbers 0 to 3 are the union of both sides. Only F2 differs (7 against 9).
    const std::vector<CompareRow> rows =
        CompareParams({{0, 5}, {1, 6}, {2, 7}}, {{1, 6}, {2, 9}, {3, 1}});
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_FALSE(rows[0].Differs()) << "F0 is only on the controller";
    EXPECT_FALSE(rows[0].other);
    EXPECT_FALSE(rows[1].Differs());
    EXPECT_TRUE(rows[2].Differs());
    EXPECT_EQ(*rows[2].other, 9);
    EXPECT_EQ(rows[3].number, 3);
    EXPECT_FALSE(rows[3].controller);
    EXPECT_FALSE(rows[3].Differs());
}

}  // namespace
}  // namespace zevido
