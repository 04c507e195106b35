/*
 * Looks texts up two ways, by parameter set and number through ParamText and by plain id through
 * TextById, and compares them exactly, so a stray blank or a half-width bracket is a failure. Two
 * constant tables drive the first two tests, one of single texts and one of runs of numbers that
 * share a text. The later tests compute the floor texts from the floor number, walk each set up to
 * its ParamCount, and probe ids on both sides of the blocks' edges. The tests share nothing but
 * the constant tables, so their order doesn't matter.
 */
#include "core/params/text_table.h"

#include <gtest/gtest.h>

#include <string>

#include "core/params/param_catalogue.h"

namespace zevido {
namespace {

// Texts that are easy to get wrong when copied: blanks inside and at the
// ends, full-width punctuation, mixed brackets and the controller's own typos.
struct TextCase {
    ParamSet set;
    int n;
    const char* text;
};

// Trailing blanks belong to the expected text: F39 is "密码3" in set A but "密码3 " in set C. Trimming
// the strings here would break the comparison.
const TextCase kTextCases[] = {
    {ParamSet::A, 0, "变频电梯模拟量速度给定时，加速斜率"},
    {ParamSet::A, 7,
     "电梯额定速度时电机每分钟转速（F162＝0）或者限速器转盘轮子直径（编码起装在限速器侧时F162=1）"},
    {ParamSet::A, 28, "主轿厢板输入常开/常闭设定(对应TX16到31)"},
    {ParamSet::A, 39, "密码3"},
    {ParamSet::A, 42, "keb变频器配异步电动机：0-否  1-是"},
    {ParamSet::A, 44, "RS-485串行通讯本机地址（255：RS-232通信)"},
    {ParamSet::A, 49, "自动返基站模式：0：无 ；1：有，返基后闭门待梯；2：有，返基后开门待梯"},
    {ParamSet::A, 113, "备用"},
    {ParamSet::A, 114, "复位命令"},
    {ParamSet::A, 161, "开通时间段楼层封锁功能"},
    {ParamSet::A, 164,
     "称量装置类型：0：系统不处理称量信号；1－称量信号输入主板、  "
     "但超、满载等信号来自开关；2－称量信号输入轿厢板、  "
     "但超、满载等信号来自开关）；3－称量信号输入主板、  "
     "超、满载等信号也由称量信号计算；4－称量信号输入轿厢板、  超、满载等信号也由称量信号计算）"},
    {ParamSet::A, 175, "起动时蠕动速度"},
    {ParamSet::B, 2, "S 曲线 T0"},
    {ParamSet::B, 28, "主轿厢板输入常开/常闭设定(对应TX16到TX31)"},
    {ParamSet::B, 58,
     "开通提前开门和开门再平层功能(0:都没有 1:有提前开门2:有开门再平层 3:两功能都开通)"},
    {ParamSet::B, 65, "备用"},
    {ParamSet::C, 4, "T2/T3A "},
    {ParamSet::C, 39, "密码3 "},
    {ParamSet::C, 51, "前开门运许17-32"},
    {ParamSet::C, 130, "开关们力矩保持"},
    {ParamSet::C, 207, "低速积分  ASR I1"},
    {ParamSet::C, 213, "高速积分ASR I4"},
    {ParamSet::C, 219, "电机级数 "},
    {ParamSet::C, 232, "电机反转"},
    {ParamSet::D, 8, "编码器每转脉冲数 "},
    {ParamSet::D, 32,
     "数字量时设置变频器的类型代码：0-YASKAWA,CT,FUJI,CT MENTOR II;1-SIMENS;2-KEB;3-MICO;4-SEIE;"},
    {ParamSet::D, 64, "检修时能都电动门：0-不能；1-能；"},
    {ParamSet::D, 114, "复位命令：11-参数复位；22-故障码复位；33-运行次数复位；"},
    {ParamSet::D, 120, "防盗乱指令数"},
    {ParamSet::D, 144, "电梯ID号5"},
    {ParamSet::D, 151, "电话号码7"},
    {ParamSet::D, 152, "自动关风扇，照明延迟时间"},
    {ParamSet::Door, 3,
     "运行控制模式选择(0=编码器矢量控制模式,编码器脉冲数>=100p/r;1=编码器V/"
     "F控制模式,无开、关门到位信号,编码器脉冲数>=20p/r;2=编码器V/"
     "F控制模式,有开、关门到位信号,编码器脉冲数<20p/r;3=端子V/"
     "F控制模式,4个开关(开、关门限位开关和开、关门减速开关);9=V/F测试模式)"},
    {ParamSet::Door, 11, "开门启动低速 "},
    {ParamSet::Door, 38,
     "信号是否有效(第0位 = 平层信号是否有效,0:无效，1:有效;第1位 = "
     "重门信号是否有效,0:无效，1:有效)"},
    {ParamSet::Door, 98, "故障1 "},
    {ParamSet::Door, 99, "故障2"},
    {ParamSet::Door, 108, "故障11 "},
    {ParamSet::Door, 117, "故障20"},
};

TEST(TextTable, TextsThatAreEasyToMistype) {
    for (const TextCase& c : kTextCases) {
        EXPECT_EQ(ParamText(c.set, c.n), c.text)
            << "set " << static_cast<int>(c.set) << " F" << c.n;
    }
}

// Consecutive parameters that share one text.
struct RangeCase {
    ParamSet set;
    int first;
    int last;
    const char* text;
};

// Both ends are inclusive, and an entry has to cover its whole run: if set B's 37 to 43 were
// shortened to 38 to 43, F37 would become the neighbour below and fail for carrying the same text.
const RangeCase kRangeCases[] = {
    {ParamSet::A, 140, 144, "电梯ID号"}, {ParamSet::A, 145, 151, "电话号码"},
    {ParamSet::A, 176, 180, "备用"},     {ParamSet::B, 37, 43, "备用"},
    {ParamSet::B, 59, 61, "备用"},       {ParamSet::C, 140, 151, "备用"},
    {ParamSet::C, 233, 254, "备用"},     {ParamSet::D, 0, 1, "备用"},
    {ParamSet::D, 80, 112, "备用"},      {ParamSet::Door, 59, 97, "备用"},
    {ParamSet::Door, 118, 126, " "},
};

TEST(TextTable, RangeRowsEachCarryTheSharedText) {
    for (const RangeCase& c : kRangeCases) {
        for (int n = c.first; n <= c.last; ++n) {
            EXPECT_EQ(ParamText(c.set, n), c.text)
                << "set " << static_cast<int>(c.set) << " F" << n;
        }
        // For set D's run 0 to 1 this asks for F-1, so ParamText has to accept a number below the
        // set.
        EXPECT_NE(ParamText(c.set, c.first - 1), c.text);
        EXPECT_NE(ParamText(c.set, c.last + 1), c.text);
    }
}

// In set A floor 1 is F65 and floor 48 is F112; set B lies one number higher, F66 to F113.
TEST(TextTable, FloorDisplayCodeRowsFollowTheirNumbering) {
    for (int floor = 1; floor <= 48; ++floor) {
        std::string expected = std::to_string(floor) + "层楼显示代码";
        EXPECT_EQ(ParamText(ParamSet::A, 64 + floor), expected);
        EXPECT_EQ(ParamText(ParamSet::B, 65 + floor), expected);
    }
    // Set C pads the one-digit floors with a blank.
    for (int floor = 1; floor <= 9; ++floor) {
        EXPECT_EQ(ParamText(ParamSet::C, 64 + floor), std::to_string(floor) + " 楼显示");
    }
    for (int floor = 10; floor <= 50; ++floor) {
        EXPECT_EQ(ParamText(ParamSet::C, 64 + floor), std::to_string(floor) + "楼显示");
    }
    for (int floor = 1; floor <= 15; ++floor) {
        EXPECT_EQ(ParamText(ParamSet::D, 64 + floor), std::to_string(floor) + "楼显示");
    }
    // Past floor 50 set C's numbering does not simply run on: 64 + 51 would be F115, but the text
    // of floor 51 is at F159, so these two are checked singly.
    EXPECT_EQ(ParamText(ParamSet::C, 159), "51楼显示");
    EXPECT_EQ(ParamText(ParamSet::C, 198), "64楼显示");
}

// Only an empty text fails here; the single blank of the door set's F118 to F126 passes.
TEST(TextTable, EveryParameterOfEverySetHasAText) {
    for (ParamSet set : {ParamSet::A, ParamSet::B, ParamSet::C, ParamSet::D, ParamSet::Door}) {
        for (int n = 0; n < ParamCount(set); ++n) {
            EXPECT_FALSE(ParamText(set, n).empty()) << "set " << static_cast<int>(set) << " F" << n;
        }
    }
}

// Most of these ids sit directly beside one that has a text in the list below, such as 204 after
// 203, 354 before 355 and 1273 after 1272, so a block that is one entry too long or too short
// shows up.
TEST(TextTable, IdsBetweenTheBlocksHaveNoText) {
    for (int id : {-1, 0, 204, 300, 353, 354, 469, 500, 553, 599, 727, 729, 1273, 100000}) {
        EXPECT_EQ(TextById(id), "") << id;
    }
    // The neighbours inside the blocks do.
    for (int id : {1, 181, 182, 203, 355, 468, 600, 726, 730, 865, 1119, 1120, 1272}) {
        EXPECT_NE(TextById(id), "") << id;
    }
}

}  // namespace
}  // namespace zevido
