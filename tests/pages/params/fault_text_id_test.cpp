/*
 * Checks how a fault code, the board type and the record form together pick an explanation. The
 * code is added to the base of its block, and the sum is the id looked up in the text table. A
 * code outside the block has no id, which the helper turns into an empty string. The first test
 * compares final texts and the later ones mostly ids, so a failure tells a wrong id from a wrong
 * table entry.
 */
#include "core/params/fault_text_id.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/params/text_table.h"

namespace zevido {
namespace {

// The explanation a fault record's click shows: "" when the code has none.
std::string FaultText(int code, int boardType, bool longForm) {
    const std::optional<int> id = FaultTextId(code, boardType, longForm);
    // No id and a blank text are different results: type 1 code 18 has an id whose text is " ",
    // while a code without an id gives "".
    return id ? TextById(*id) : std::string();
}

struct FaultCase {
    int code;
    int boardType;
    bool longForm;
    const char* text;
};

const FaultCase kFaultCases[] = {
    {18, 0, true, "自学习不能完成"},
    {18, 2, true, " 自学习不能完成，仅变频用"},
    {18, 3, false, " 自学习不能完成，仅变频用"},
    {18, 1, true, " "},  // type 1 leaves this code unexplained with a blank
    {0, 1, false, "无故障"},
    {1, 1, true, "无故障"},
    {2, 0, true, "运行中门锁脱开"},
    {2, 0, false, "运行中门锁断开"},
    {2, 2, true, " 运行中门锁脱开"},
    {5, 2, false,
     "  "
     "门开关故障，包括：1.开门3秒后门锁开关不能断开；2.开门限位和关门限位同时动作；3."
     "开门限位和门锁开关同时动作；"},
    {10, 0, false,
     "上行时遇上多层终端减速开关时，比较写层时记录的该开关位置与当前位置比较，差距 > "
     "0.3m，记录该故障"},
    {38, 0, false, "KMB触点和抱闸开关触点比较，不一致时间>(F36*50ms),记录故障"},
    {45, 0, true, "再平层继电器触点故障"},
    {44, 0, false, "高速继电器触点检测，减速时高速继电器不能释放"},
    {21, 1, true, "电机过热  "},
    {53, 1, true, "散热器过热     "},
    {65, 1, true, "停止时溜车   "},
    {23, 2, true,
     " 电梯超速运行（超过额定速度的110%或速度指令120%或返回平层时速度超过16没m/"
     "min），仅变频用；返平层模式下超速检测点有输入，仅液压用"},
    {63, 2, true, " 曳引马达过热保护，仅变频用"},
};

TEST(FaultText, ExplanationsByBoardTypeAndRecordForm) {
    for (const FaultCase& c : kFaultCases) {
        EXPECT_EQ(FaultText(c.code, c.boardType, c.longForm), c.text)
            << "code " << c.code << " type " << c.boardType << " long " << c.longForm;
    }
}

TEST(FaultTextId, BasesOfEachBoard) {
    // Type 0 counts from 300 for long records and from 500 for short ones, so code 18 gives 318 or
    // 518. Type 1 counts from 730 and types 2 and 3 from 801, whatever the form.
    EXPECT_EQ(FaultTextId(18, 0, true), 318);
    EXPECT_EQ(FaultTextId(18, 0, false), 518);
    EXPECT_EQ(FaultTextId(18, 1, true), 748);
    EXPECT_EQ(FaultTextId(18, 1, false), 748);
    EXPECT_EQ(FaultTextId(18, 2, false), 819);
    EXPECT_EQ(FaultTextId(18, 3, true), 819);
    // Ends of each block.
    EXPECT_EQ(FaultTextId(1, 0, true), 301);
    EXPECT_EQ(FaultTextId(52, 0, true), 352);
    EXPECT_EQ(FaultTextId(52, 0, false), 552);
    EXPECT_EQ(FaultTextId(0, 1, true), 730);
    // Type 1 ends at 730 + 70 = 800, right below type 2's first id 801; one code further would
    // show another board's text.
    EXPECT_EQ(FaultTextId(70, 1, true), 800);
    EXPECT_EQ(FaultTextId(0, 2, true), 801);
    EXPECT_EQ(FaultTextId(63, 2, true), 864);
}

// Past its block a code would land on some other string (a type 0 code 60
// on the text of a parameter), so it gets no explanation at all.
TEST(FaultTextId, CodesOutsideTheBoardsBlockHaveNoExplanation) {
    struct Case {
        int code;
        int boardType;
        bool longForm;
    };
    const Case cases[] = {{0, 0, true},   {53, 0, true}, {60, 0, true},  {0, 0, false},
                          {53, 0, false}, {71, 1, true}, {64, 2, true},  {64, 3, false},
                          {255, 1, true}, {-1, 1, true}, {255, 0, true}, {255, 2, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(FaultTextId(c.code, c.boardType, c.longForm), std::nullopt)
            << "code " << c.code << " type " << c.boardType;
        EXPECT_EQ(FaultText(c.code, c.boardType, c.longForm), "");
    }
}

TEST(FaultTextId, TypeThreeIsTypeTwoAndUnknownTypesAreTypeZero) {
    // Runs one past both ends of a byte, so that refused codes are compared as well as valid ones.
    for (int code = -1; code <= 256; ++code) {
        for (bool longForm : {false, true}) {
            EXPECT_EQ(FaultTextId(code, 3, longForm), FaultTextId(code, 2, longForm));
            EXPECT_EQ(FaultTextId(code, 7, longForm), FaultTextId(code, 0, longForm));
        }
    }
}

}  // namespace
}  // namespace zevido
