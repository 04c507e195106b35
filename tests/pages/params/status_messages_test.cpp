/*
 * Checks the fault-free path from a status code to its displayed text, which takes two lookups:
 * code to text id, then id to string.
 */
#include "core/params/status_messages.h"

#include "core/params/text_table.h"

#include <gtest/gtest.h>

#include <string>

namespace zevido {
namespace {

std::string StatusMessageText(int code) {
    return TextById(StatusMessageTextId(code));
}

TEST(StatusMessageText, CodesWithTexts) {
    EXPECT_EQ(StatusMessageText(0), "安全回路断开");
    EXPECT_EQ(StatusMessageText(10), "上行限位");
    EXPECT_EQ(StatusMessageText(13), "KMY 触点检测中");
    EXPECT_EQ(StatusMessageText(14), "KMB 触点检测中");
    EXPECT_EQ(StatusMessageText(16), "电梯满载/直驶");
    EXPECT_EQ(StatusMessageText(20), "检测变频器使能");
}

TEST(StatusMessageText, CodeTwentyOneBlanksTheLine) {
    // Code 21 yields nineteen spaces, not the empty string that code 22 gives, so the two results
    // must stay distinguishable.
    EXPECT_EQ(StatusMessageText(21), std::string(19, ' '));
}

TEST(StatusMessageText, CodesWithoutTextGiveAnEmptyLine) {
    for (int code : {22, 40, 63, -1, 64, 255}) EXPECT_EQ(StatusMessageText(code), "") << code;
}

}  // namespace
}  // namespace zevido
