/*
 * Checks how a shaft value is read out of a reply, and which request indexes and row labels a
 * board type gets. Value cases go through Value(), which hands a verified reply to
 * DecodeShaftValue; frames broken at the envelope are checked with Verified alone, because the
 * decoder takes a VerifiedReply. Index and label cases need no reply and call the lookup functions
 * directly.
 */
#include "core/monitor/shaft_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/pages/monitor/reply_text.h"

namespace zevido {
namespace {

using test::Decoded;
using test::Reply;
using test::Spoiled;
using test::Verified;

std::optional<uint16_t> Value(const std::string& text) {
    return Decoded(text, [](const VerifiedReply& reply) { return DecodeShaftValue(reply); });
}

TEST(ShaftData, ValueIsTheWordAtSevenToTen) {
    struct Case {
        std::string text;
        std::optional<uint16_t> value;
    };
    // The value follows a two-digit item number, low byte first: "1027" is 0x10 then 0x27, so
    // 0x2710 = 10000. "e803" shows that lower-case hex is accepted.
    const Case cases[] = {
        {Reply('A', '6', "011027"), 10000},
        {Reply('A', '6', "49FFFF"), 65535},
        {Reply('A', '6', "40e803"), 1000},
        {Reply('A', '6', "4000000"), 0},            // a digit more than the layout
        {Reply('A', '7', "011027"), std::nullopt},  // the extra items too must echo 'A','6'
        {Reply('A', '6', "01102"), std::nullopt},   // cut inside the value
        {Reply('A', '6', "0110Z7"), std::nullopt},  // not hex
        {Reply('A', '6', ""), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Value(c.text), c.value) << c.text;
    const std::string whole = Reply('A', '6', "011027");
    // Eleven characters hold STX, "FF", "A6" and the six digits, so the first case loses its
    // checksum as well as ETX.
    const std::string unverified[] = {
        whole.substr(0, 11),  // no ETX
        Spoiled(whole),
        "\x02"
        "FF",
        "",
    };
    for (const std::string& text : unverified) EXPECT_FALSE(Verified(text)) << text;
}

std::vector<int> Indexes(int boardType, int floors) {
    std::vector<int> out;
    for (int k = 0; k < floors; ++k) out.push_back(ShaftFloorIndex(boardType, k));
    const ShaftItems extras = ShaftExtraItems(boardType);
    for (size_t i = 0; i < extras.count; ++i) out.push_back(extras.items[i].index);
    return out;
}

TEST(ShaftData, RequestIndexesOfEachBoardFamily) {
    // These boards count floors from 1 and type 1 from 0, so floor k = 0 is requested as 1 here
    // but as 0 there.
    const std::vector<int> others = {1, 2, 3, 49, 50, 51, 52, 53};
    EXPECT_EQ(Indexes(0, 3), others);
    EXPECT_EQ(Indexes(2, 3), others);
    EXPECT_EQ(Indexes(3, 3), others);
    EXPECT_EQ(Indexes(1, 3), (std::vector<int>{0, 1, 2, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73}));
    EXPECT_EQ(Indexes(0, 0), (std::vector<int>{49, 50, 51, 52, 53}));
}

TEST(ShaftData, RowLabels) {
    EXPECT_EQ(ShaftFloorLabel(1), "1楼");
    EXPECT_EQ(ShaftFloorLabel(64), "64楼");
    const ShaftItems type1 = ShaftExtraItems(1);
    // Fatal on a mismatch, since items[9] is read below.
    ASSERT_EQ(type1.count, 10u);
    EXPECT_STREQ(type1.items[0].label, "平层插板长度平层开关间距之和");
    EXPECT_STREQ(type1.items[1].label, "平层开关中心距");
    EXPECT_STREQ(type1.items[9].label, "4层下强慢开关位置");
    const ShaftItems type0 = ShaftExtraItems(0);
    ASSERT_EQ(type0.count, 5u);
    EXPECT_STREQ(type0.items[1].label, "双层上强慢开关位置");
    EXPECT_STREQ(type0.items[4].label, "单层下强慢开关位置");
}

}  // namespace
}  // namespace zevido
