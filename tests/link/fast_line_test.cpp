#include "core/wire/fast_line.h"

#include <gtest/gtest.h>

#include <string>

namespace zevido {
namespace {

TEST(FastLine, OnlyAWholeFrameWithItsChecksumCounts) {
    const std::string good =
        "\x02"
        "FFA50C10273F\x03";
    struct Case {
        std::string text;
        bool whole;
    } cases[] = {
        {good, true},
        {"\x7F\x13" + good, true},                 // noise before the STX
        {good.substr(0, good.size() - 1), false},  // the ETX still on its way
        {good.substr(0, 6), false},
        {"\x02"
         "FFA50C102700\x03",
         false},  // a bad checksum: the ordinary read and its retry decide
        {"", false},
        {"FFA50C10273F\x03", false},  // no STX
    };
    for (const Case& c : cases)
        EXPECT_EQ(HoldsWholeFrame(c.text.data(), c.text.size()), c.whole) << c.text;
    // Characters past the count are not looked at.
    EXPECT_FALSE(HoldsWholeFrame(good.data(), good.size() - 1));
}

}  // namespace
}  // namespace zevido
