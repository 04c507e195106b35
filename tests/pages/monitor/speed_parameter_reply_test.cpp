#include <gtest/gtest.h>

#include <string>

#include "core/wire/param_commands.h"
#include "core/monitor/speed_reply.h"
#include "core/monitor/status_texts.h"
#include "tests/pages/monitor/reply_text.h"

namespace zevido {
namespace {

using test::Decoded;
using test::Reply;
using test::Spoiled;
using test::Verified;

std::optional<double> Speed(const std::string& text) {
    return Decoded(text, [](const VerifiedReply& reply) { return DecodeSpeedReply(reply); });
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
        EXPECT_EQ(SpeedLabel() + SpeedFigure(*v), c.text);
    }
}

TEST(SpeedReply, RefusesShortOrForeignReplies) {
    EXPECT_FALSE(Speed(Reply('A', '8', "18F")));
    EXPECT_FALSE(Speed(Reply('A', '8', "")));
    EXPECT_FALSE(Speed(Reply('A', '8', "18FX")));
    EXPECT_FALSE(Speed(Reply('A', '0', "18FC")));
    EXPECT_FALSE(
        Verified("\x02"
                 "FFA818FC"));  // no ETX: 18FC might be the checksum
    EXPECT_FALSE(Verified(Spoiled(Reply('A', '8', "18FC"))));
}

// The value of a parameter read reply, as the status page takes its floor
// count and the lists their values.
std::optional<uint16_t> Parameter(const std::string& text) {
    return Decoded(text, [](const VerifiedReply& reply) -> std::optional<uint16_t> {
        const std::optional<ParamValue> read = DecodeParamRead(reply);
        if (!read) return std::nullopt;
        return read->value;
    });
}

TEST(ParamReadReply, ValueFromCharactersSevenToTen) {
    // F12 = 10000, as the controller sends it, checksum 3F, 14 characters.
    const std::string reply =
        "\x02"
        "FFA50C10273F\x03";
    ASSERT_EQ(reply.size(), 14u);
    EXPECT_EQ(Parameter(reply), 10000);
    EXPECT_EQ(Parameter(Reply('A', '5', "0BFFFF")), 65535);
    EXPECT_EQ(Parameter(Reply('A', '5', "0Be803")), 1000);
    // The parameter number must be one.
    EXPECT_FALSE(Parameter(Reply('A', '5', "XX0C00")));
}

TEST(ParamReadReply, RefusesOtherCommandsAndCutValues) {
    EXPECT_FALSE(Parameter(Reply('A', '6', "0C1027")));
    EXPECT_FALSE(Parameter(Reply('F', '5', "0C1027")));
    EXPECT_FALSE(Parameter(Reply('A', '5', "0C102")));  // checksum not read as the value
    EXPECT_FALSE(Parameter(Reply('A', '5', "0C10 7")));
    EXPECT_FALSE(Parameter(Reply('A', '5', "")));
    const std::string unverified[] = {
        // A wrong checksum: no reply at all, however good the value looks.
        "\x02"
        "FFA50C102700\x03",
        "\x02"
        "FFA50C1027",  // cut by the read count
        "\x02"
        "FFA5",
    };
    for (const std::string& text : unverified) EXPECT_FALSE(Verified(text)) << text;
}

}  // namespace
}  // namespace zevido
