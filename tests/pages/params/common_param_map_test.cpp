/*
 * Pins which parameters the common list shows for each board type, and in what order.
 * CommonParamMap gives the row numbers; the tests then pass those numbers to the catalogue to
 * learn the editor, the value width and the text of each row.
 */
#include "core/params/common_param_map.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/params/param_catalogue.h"

namespace zevido {
namespace {

// Copies the rows into a vector so that gtest can compare and print a whole list at once.
std::vector<int> Rows(int boardType) {
    CommonParamRows rows = CommonParamMap(boardType);
    return std::vector<int>(rows.begin(), rows.end());
}

TEST(CommonParamMap, RowsInTheirOrder) {
    EXPECT_EQ(Rows(0), (std::vector<int>{6, 7, 8, 11, 13, 24, 29, 32, 42, 44, 50, 53, 61}));
    // The order is not ascending: 181 to 183 stand between 44 and 24. Sorting the rows would break
    // the index checks below, where row 13 is 183 and row 14 is 24.
    EXPECT_EQ(Rows(1), (std::vector<int>{6, 7, 8, 10, 11, 12, 13, 16, 17, 23, 44, 181, 182, 183, 24,
                                         32, 157, 158, 165}));
    EXPECT_EQ(Rows(2),
              (std::vector<int>{6, 7, 8, 11, 24, 25, 26, 29, 32, 44, 45, 46, 47, 50, 61, 64}));
    EXPECT_EQ(Rows(3), Rows(2));
    // A board type without a list of its own, such as 9, gets the rows of type 0.
    EXPECT_EQ(Rows(9), Rows(0));
    CommonParamRows one = CommonParamMap(1);
    ASSERT_EQ(one.count, 19u);
    EXPECT_EQ(one[13], 183);
    EXPECT_EQ(one[14], 24);
    EXPECT_EQ(one[15], 32);
}

// Which editors the rows open, and that every row is a parameter of its set
// shown as a whole value.
TEST(CommonParamMap, RowsAreWordValuesWithTheExpectedEditors) {
    struct Case {
        int boardType;
        std::vector<int> bits;
    };
    const Case cases[] = {{0, {29, 50, 53}}, {1, {}}, {2, {25, 26, 29, 50}}, {3, {25, 26, 29, 50}}};
    for (const Case& c : cases) {
        std::vector<int> bits;
        for (int n : CommonParamMap(c.boardType)) {
            EditorKind kind = EditorFor(c.boardType, n);
            if (kind == EditorKind::Bits) {
                bits.push_back(n);
            } else {
                EXPECT_EQ(kind, EditorKind::Value) << "type " << c.boardType << " F" << n;
            }
            // The extended flag can select another parameter set for the same board type, so each
            // row number has to be valid in both.
            for (bool extended : {false, true}) {
                ParamSet set = SelectSet(c.boardType, extended);
                EXPECT_LT(n, ParamCount(set));
                EXPECT_FALSE(IsByteValue(set, n));
            }
        }
        EXPECT_EQ(bits, c.bits) << "type " << c.boardType;
    }
}

TEST(CommonParamMap, ShortRecordControllerShowsThreeSpareRows) {
    std::vector<int> spare;
    for (int n : CommonParamMap(0)) {
        if (ParamText(SelectSet(0, false), n) == "备用") spare.push_back(n);
        EXPECT_NE(ParamText(SelectSet(0, true), n), "备用");
    }
    // The spare texts turn up only when the extended flag is off; with it on, the same row numbers
    // must all have real texts.
    EXPECT_EQ(spare, (std::vector<int>{32, 42, 61}));
}

}  // namespace
}  // namespace zevido
