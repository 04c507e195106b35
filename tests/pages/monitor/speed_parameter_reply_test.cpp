#include <gtest/gtest.h>

#include <string>

#include "pages/monitor/parameter_reply.h"
#include "pages/monitor/speed_reply.h"
#include "pages/monitor/status_texts.h"
#include "tests/pages/monitor/reply_text.h"

namespace zevido {
namespace {

using test::ExactText;
using test::Reply;

std::optional<double> Speed(const std::string& text) {
    ExactText exact(text);
    return DecodeSpeedReply(exact.get());
}

struct SpeedCase {
    const char* digits;  // characters 5-8, low byte's pair first
    double metresPerSecond;
    const char* text;
};

TEST(SpeedReply, SignedMillimetresPerSecond) {
    const SpeedCase cases[] = {
        {"18FC", -1.0, "速度: -1.00 m/s"},     {"E803", 1.0, "速度: 1.00 m/s"},
        {"0000", 0.0, "速度: 0.00 m/s"},       {"FF7F", 32.767, "速度: 32.77 m/s"},
        {"0080", -32.768, "速度: -32.77 m/s"}, {"FFFF", -0.001, "速度: -0.00 m/s"},
        {"fa00", 0.25, "速度: 0.25 m/s"},      {"C409", 2.5, "速度: 2.50 m/s"},
    };
    for (const SpeedCase& c : cases) {
        SCOPED_TRACE(c.digits);
        std::optional<double> v = Speed(Reply('A', '8', c.digits));
        ASSERT_TRUE(v);
        EXPECT_DOUBLE_EQ(*v, c.metresPerSecond);
        EXPECT_EQ(SpeedText(*v), c.text);
    }
}

TEST(SpeedReply, RefusesShortOrForeignReplies) {
    EXPECT_FALSE(Speed(Reply('A', '8', "18F")));
    EXPECT_FALSE(Speed(Reply('A', '8', "")));
    EXPECT_FALSE(Speed(Reply('A', '8', "18FX")));
    EXPECT_FALSE(Speed(Reply('A', '0', "18FC")));
    EXPECT_FALSE(
        Speed("\x02"
              "FFA818FC"));  // no ETX: 18FC might be the checksum
    EXPECT_FALSE(DecodeSpeedReply(nullptr));
}

std::optional<uint16_t> Parameter(const std::string& text) {
    ExactText exact(text);
    return DecodeParameterReply(exact.get());
}

TEST(ParameterReply, ValueFromCharactersSevenToTen) {
    // F12 = 10000, as the controller sends it, checksum 3F, 14 characters.
    const std::string reply =
        "\x02"
        "FFA50C10273F\x03";
    ASSERT_EQ(reply.size(), 14u);
    EXPECT_EQ(Parameter(reply), 10000);
    EXPECT_EQ(Parameter(Reply('A', '5', "0BFFFF")), 65535);
    EXPECT_EQ(Parameter(Reply('A', '5', "0Be803")), 1000);
    // The parameter number and the checksum are not checked.
    EXPECT_EQ(Parameter(Reply('A', '5', "XX0C00")), 12);
    EXPECT_EQ(Parameter("\x02"
                        "FFA50C102700\x03"),
              10000);
}

TEST(ParameterReply, RefusesOtherCommandsAndCutValues) {
    EXPECT_FALSE(Parameter(Reply('A', '6', "0C1027")));
    EXPECT_FALSE(Parameter(Reply('F', '5', "0C1027")));
    EXPECT_FALSE(Parameter(Reply('A', '5', "0C102")));  // checksum not read as the value
    EXPECT_FALSE(Parameter(Reply('A', '5', "0C10 7")));
    EXPECT_FALSE(
        Parameter("\x02"
                  "FFA50C1027"));  // cut by the read count
    EXPECT_FALSE(
        Parameter("\x02"
                  "FFA5"));
    EXPECT_FALSE(DecodeParameterReply(nullptr));
}

}  // namespace
}  // namespace zevido
