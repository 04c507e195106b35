/*
 * Checks how the sixteen boxes of a bit-field parameter get their captions from the parameter's
 * title. The first two tests go over the key table itself, comparing it with the parameter texts
 * and the editor kinds. The others hand titles to ChooseBitLabels and look at the labels that come
 * back, first at sample boxes, then at all sixteen. A title that matches no key yields the plain
 * numbers "1" to "16", so a lost match shows up here as a wrong caption and not as an error.
 */
#include "core/params/bit_labels.h"

#include <gtest/gtest.h>

#include <string>

#include "core/params/param_catalogue.h"
#include "core/params/text_table.h"

namespace zevido {
namespace {

// The key table carries its own copy of each text; a typo in it or in the
// parameter texts would silently leave that parameter with "1" ... "16".
TEST(BitLabels, EveryKeyIsTheTextOfTheIdBesideIt) {
    // The loops in this test and the next run up to kBitLabelKeyCount, so a table that lost a row
    // would still pass them. Pinning the count makes adding or dropping a key a deliberate change
    // here too.
    ASSERT_EQ(kBitLabelKeyCount, 44u);
    for (size_t i = 0; i < kBitLabelKeyCount; ++i) {
        const BitLabelKey& key = kBitLabelKeys[i];
        EXPECT_EQ(TextById(key.textId), key.text) << "id " << key.textId;
    }
}

// And each key belongs to a parameter that opens the bit-field editor.
TEST(BitLabels, EveryKeyNamesABitFieldParameter) {
    for (size_t i = 0; i < kBitLabelKeyCount; ++i) {
        const BitLabelKey& key = kBitLabelKeys[i];
        int boardType = 0;
        ParamSet set = ParamSet::A;
        // Text ids are laid out set after set, so the set is found from the id alone, with the
        // highest start tested first. An id of 1120 or more belongs to set D, 865 to 1119 to set
        // C, and the rest are taken as set A.
        if (key.textId >= 1120) {
            boardType = 2;
            set = ParamSet::D;
        } else if (key.textId >= 865) {
            boardType = 1;
            set = ParamSet::C;
        }
        // TextId(set, 0) is the id of the set's first text, so the difference is the parameter
        // number. Both bounds are asserted before EditorFor is asked, which stops the test on an
        // id that falls outside its set.
        int n = key.textId - TextId(set, 0);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, ParamCount(set)) << "id " << key.textId;
        EXPECT_EQ(EditorFor(boardType, n), EditorKind::Bits) << "id " << key.textId;
    }
}

// One title with the labels expected at both ends and at one box between. Box 5 tells a numbered
// range from a constant or shifted one: a range starting at X16 must give X21 there.
struct LabelCase {
    const char* title;
    const char* box0;   // bit 0, box 1013
    const char* box5;   // bit 5
    const char* box15;  // bit 15, box 1028
};

// Numbered titles count up from their first number, so 33 to 48 gives 38楼 in box 5 and 48楼 in box
// 15. Titles for floors 1 to 15 have no sixteenth floor and show 备用 in the last box. Three input
// titles carry named lists, where a label may add the input's function to its number.
const LabelCase kLabelCases[] = {
    {"主板输入常开/常闭设定(对应X0到X15)", "X0", "X5", "X15"},
    {"输入类型X16-31", "X16", "X21", "X31"},
    {"主轿厢板输入常开/常闭设定(对应TX0到TX15)", "TX0", "TX5", "TX15"},
    {"主轿厢板输入常开/常闭设定(对应TX16到31)", "TX16", "TX21", "TX31"},
    {"TX16-TX31输入点的常开或常闭设置", "TX16", "TX21", "TX31"},
    {"停靠层站1-16", "1楼", "6楼", "16楼"},
    {"单梯设定的服务层(对应1到16层)", "1楼", "6楼", "16楼"},
    {"每层楼后门能否开门设定值（对应33到48实层）", "33楼", "38楼", "48楼"},
    {"前开门运许17-32", "17楼", "22楼", "32楼"},
    {"NS-SW 49-64层", "49楼", "54楼", "64楼"},
    {"单梯和并联时NS－SW功能时设定的服务层（对应17到32层）", "17楼", "22楼", "32楼"},
    {"1-15楼真层向量", "1楼", "6楼", "备用"},
    {"设定1-15层是否可停靠", "1楼", "6楼", "备用"},
    {"X0-X15输入点的常开或常闭设置", "X0上行限位", "X5下平层开关", "X15"},
    {"X16-X31输入点的常开或常闭设置", "X16", "X21", "X31专用开关"},
    {"TX0-TX15输入点的常开或常闭设置", "TX0司机直驶", "TX5后门安全触板", "TX15"},
    // Near misses keep the numbers: a trailing blank, set B's own TX16 text,
    // an empty title, a key's prefix.
    {"停靠层站1-16 ", "1", "6", "16"},
    {"主轿厢板输入常开/常闭设定(对应TX16到TX31)", "1", "6", "16"},
    {"", "1", "6", "16"},
    {"停靠层站", "1", "6", "16"},
    {"电梯额定速度", "1", "6", "16"},
};

TEST(BitLabels, ChoiceByWholeTitle) {
    for (const LabelCase& c : kLabelCases) {
        BitLabelSet labels = ChooseBitLabels(c.title);
        EXPECT_EQ(labels[0], c.box0) << c.title;
        EXPECT_EQ(labels[5], c.box5) << c.title;
        EXPECT_EQ(labels[15], c.box15) << c.title;
    }
}

// One title of each numbered form is followed through all sixteen boxes, which the three samples
// per title above can't do. Box k shows the start plus k: 17楼 to 32楼, TX0 to TX15, and 1 to 16
// without a key.
TEST(BitLabels, NumberedFormsCoverEveryBox) {
    BitLabelSet floors = ChooseBitLabels("后开门允许17-32");
    BitLabelSet inputs = ChooseBitLabels("输入类型TX0-15");
    BitLabelSet plain = ChooseBitLabels("no key");
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(floors[k], std::to_string(17 + k) + "楼");
        EXPECT_EQ(inputs[k], "TX" + std::to_string(k));
        EXPECT_EQ(plain[k], std::to_string(k + 1));
    }
    // Bit 14 is the fifteenth floor, the last real one, and bit 15 is left as the spare.
    BitLabelSet fifteen = ChooseBitLabels("1-15层前开门允许（对应实层）");
    EXPECT_EQ(fifteen[14], "15楼");
    EXPECT_EQ(fifteen[15], "备用");
}

TEST(BitLabels, NamedInputLists) {
    const BitLabelSet x0 = ChooseBitLabels("X0-X15输入点的常开或常闭设置");
    const BitLabelSet x16 = ChooseBitLabels("X16-X31输入点的常开或常闭设置");
    const BitLabelSet tx0 = ChooseBitLabels("TX0-TX15输入点的常开或常闭设置");
    // The place in each list is the bit number, not the input number: in the X16 list the entry at
    // index 8 is X24. Inserting or dropping an entry would shift every caption after it onto the
    // wrong bit.
    const char* const expectX0[16] = {
        "X0上行限位", "X1下行限位", "X2上单层强慢", "X3下单层强慢", "X4上平层开关", "X5下平层开关",
        "X6上行信号", "X7下行信号", "X8",           "X9消防开关",   "X10安全回路",  "X11厅门锁回路",
        "X12",        "X13",        "X14",          "X15"};
    const char* const expectX16[16] = {"X16",
                                       "X17锁梯开关",
                                       "X18火灾管制",
                                       "X19上多层强慢",
                                       "X20下多层强慢",
                                       "X21",
                                       "X22",
                                       "X23",
                                       "X24前门开门到位",
                                       "X25前门关门到位",
                                       "X26前门安全触板",
                                       "X27超载",
                                       "X28满载",
                                       "X29轻载",
                                       "X30司机开关",
                                       "X31专用开关"};
    const char* const expectTX0[16] = {"TX0司机直驶",
                                       "TX1前门光幕",
                                       "TX2后门光幕",
                                       "TX3后门开门到位",
                                       "TX4后门关门到位",
                                       "TX5后门安全触板",
                                       "TX6",
                                       "TX7",
                                       "TX8",
                                       "TX9",
                                       "TX10",
                                       "TX11",
                                       "TX12",
                                       "TX13",
                                       "TX14",
                                       "TX15"};
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(x0[k], expectX0[k]) << k;
        EXPECT_EQ(x16[k], expectX16[k]) << k;
        EXPECT_EQ(tx0[k], expectTX0[k]) << k;
    }
}

TEST(BitLabels, SetBInputTextsShareTheKeysOfSetA) {
    // F25-F27 of set B are the same texts as set A's; F28 is not.
    EXPECT_EQ(ChooseBitLabels(ParamText(ParamSet::B, 25))[15], "X15");
    // Box 0 is enough from here on. A matched title starts with X16 or TX0, while a title without
    // a key starts with the plain "1", as F28 and F29 do.
    EXPECT_EQ(ChooseBitLabels(ParamText(ParamSet::B, 26))[0], "X16");
    EXPECT_EQ(ChooseBitLabels(ParamText(ParamSet::B, 27))[0], "TX0");
    EXPECT_EQ(ChooseBitLabels(ParamText(ParamSet::B, 28))[0], "1");
    EXPECT_EQ(ChooseBitLabels(ParamText(ParamSet::B, 29))[0], "1");
}

}  // namespace
}  // namespace zevido
