#include <gtest/gtest.h>

#include <string>

#include "link/hex_codec.h"
#include "link/link_replies.h"
#include "link/link_settings.h"
#include "link/param_commands.h"
#include "link/request.h"

namespace zevido {
namespace {

CFrameBuffer Reply(const std::string& text) {
    CFrameBuffer f;
    f.CopyFrom(text.c_str());
    return f;
}

TEST(BoardType, FromVersionText) {
    struct Case {
        const char* version;
        int board;
    } cases[] = {
        {"NICE3000", 1}, {"V1.0REZZIZ", 3}, {"ZIZ2.3", 2}, {"ABLZ", 2},
        {"XNREZ", 3},    {"V2.0", 0},       {"", 0},       {"0123456789ABCDEFLZ", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(BoardTypeFromVersion(c.version), c.board) << c.version;
}

TEST(BoardType, VersionTextIsAtMostSixteenDataCharacters) {
    EXPECT_EQ(VersionText(Reply("\x02" "FFAB" "0123456789ABCDEFGH" "00\x03")), "0123456789ABCDEF");
    EXPECT_EQ(VersionText(Reply("\x02" "FFAB" "00\x03")), "");
}

TEST(Password, DigitsAreLowSixteenBitsLowByteFirst) {
    EXPECT_EQ(PasswordDigits(1234), "D204");
    EXPECT_EQ(PasswordDigits(1234 + 0x10000), PasswordDigits(1234));
    EXPECT_EQ(PasswordDigits(0), "0000");
}

TEST(Password, OnlyDecimalTextIsAccepted) {
    struct Case {
        const char* text;
        bool ok;
        unsigned long value;
    } cases[] = {
        {"1234", true, 1234},    {" 42 ", true, 42}, {"", false, 0},          {"12a", false, 0},
        {"-5", false, 0},        {"   ", false, 0},  {"4294967295", true, 4294967295ul},
        {"4294967296", false, 0}, {"99999999999999999999", false, 0},
    };
    for (const Case& c : cases) {
        unsigned long value = 7;
        EXPECT_EQ(ParsePassword(c.text, &value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

TEST(Login, GrantedLevelFromReply) {
    EXPECT_EQ(LoginGrantedLevel(Reply("\x02" "FFC1F3xx\x03")), 3);
    EXPECT_EQ(LoginGrantedLevel(Reply("\x02" "FFC1E0xx\x03")), -1);
    EXPECT_EQ(LoginGrantedLevel(Reply("\x02" "FFC1\x03")), -1);
}

TEST(LinkSettings, FastLineOnlyWhenStoredAsOne) {
    StoredLinkValues stored{"1N81", "9600", "9600", "A"};
    EXPECT_FALSE(DecodeLinkSettings(stored).fastLine) << "missing";
    for (const char* text : {"0", "", "yes", "11"}) {
        stored.fastline = text;
        EXPECT_FALSE(DecodeLinkSettings(stored).fastLine) << text;
    }
    stored.fastline = "1";
    EXPECT_TRUE(DecodeLinkSettings(stored).fastLine);
}

TEST(LinkSettings, DecodesStoredValues) {
    StoredLinkValues stored{"3O72", "19200", "38400", "k"};
    LinkSettings s = DecodeLinkSettings(stored);
    EXPECT_EQ(s.port, 3);
    EXPECT_EQ(s.parity, 'O');
    EXPECT_EQ(s.dataBits, 7);
    EXPECT_EQ(s.stopBits, 2);
    EXPECT_EQ(s.elevatorBaud, 19200);
    EXPECT_EQ(s.doorBaud, 38400);
    EXPECT_EQ(s.specialCode, 'k');
    EXPECT_EQ(EncodeComWhole(s), "3O72");
}

TEST(LinkSettings, DamagedValuesLoadToDefinedResults) {
    struct Case {
        StoredLinkValues stored;
        LinkSettings expected;
    } cases[] = {
        {{"", "", std::nullopt, ""}, {0, 'N', 8, 1, 9600, 9600, kDefaultSpecialCode}},
        {{"XQ93", "12345", "999", "Zq"}, {0, 'N', 8, 1, 9600, 9600, 'Z'}},
        {{"2E", "4800", std::nullopt, std::nullopt}, {2, 'E', 8, 1, 4800, 4800, kDefaultSpecialCode}},
        {{"1N81", "-9600", "115200", "a"}, {1, 'N', 8, 1, 9600, 115200, 'a'}},
        {{std::nullopt, "99999999999999", "abc", "b"}, {0, 'N', 8, 1, 9600, 9600, 'b'}},
    };
    for (const Case& c : cases) {
        LinkSettings s = DecodeLinkSettings(c.stored);
        const std::string what = c.stored.comwhole.value_or("(none)");
        EXPECT_EQ(s.port, c.expected.port) << what;
        EXPECT_EQ(s.parity, c.expected.parity) << what;
        EXPECT_EQ(s.dataBits, c.expected.dataBits) << what;
        EXPECT_EQ(s.stopBits, c.expected.stopBits) << what;
        EXPECT_EQ(s.elevatorBaud, c.expected.elevatorBaud) << what;
        EXPECT_EQ(s.doorBaud, c.expected.doorBaud) << what;
        EXPECT_EQ(s.specialCode, c.expected.specialCode) << what;
    }
}

TEST(LinkSettings, PortsTenToFourteenKeepComwholeFourCharacters) {
    for (int port = 1; port <= 14; ++port) {
        LinkSettings s;
        s.port = port;
        std::optional<std::string> whole = EncodeComWhole(s);
        ASSERT_TRUE(whole) << port;
        EXPECT_EQ(whole->size(), 4u);
        EXPECT_EQ(DecodeLinkSettings({whole, "9600", "9600", "A"}).port, port);
    }
    LinkSettings s;
    s.port = 15;
    EXPECT_FALSE(EncodeComWhole(s));
}

TEST(ParamCommands, ValueTextAndReadReply) {
    EXPECT_EQ(ValueText(1000), "E803");
    EXPECT_EQ(ValueText(0xFFFF), "FFFF");
    CFrameBuffer reply = Reply("\x02" "FFA50C10273F\x03");
    EXPECT_EQ(reply.Length(), 14u);
    EXPECT_TRUE(ReadReplyAccepted(reply, ReadCheck::Checked));
    EXPECT_EQ(ReadReplyNumber(reply), 12u);
    EXPECT_EQ(ReadReplyValue(reply), 10000u);

    CFrameBuffer badSum = Reply("\x02" "FFA50C102700\x03");
    EXPECT_FALSE(ReadReplyAccepted(badSum, ReadCheck::Checked));
    EXPECT_TRUE(ReadReplyAccepted(badSum, ReadCheck::EchoOnly));
    EXPECT_FALSE(ReadReplyAccepted(Reply("\x02" "FFA40C10273F\x03"), ReadCheck::EchoOnly));
    EXPECT_FALSE(ReadReplyAccepted(Reply(""), ReadCheck::EchoOnly));
}

TEST(ParamCommands, WriteAcknowledgements) {
    EXPECT_TRUE(WriteAcknowledged(Reply("\x02" "FFF5F00\x03")));
    EXPECT_FALSE(WriteAcknowledged(Reply("\x02" "FFF5E00\x03")));
    EXPECT_FALSE(WriteAcknowledged(Reply("\x02" "FFF5")));
    // No data: the 'F' at 5 is a checksum digit, not an acknowledgement.
    EXPECT_FALSE(WriteAcknowledged(Reply("\x02" "FFF5F0\x03")));
    EXPECT_FALSE(WriteAcknowledged(Reply("\x02" "FFA5F00\x03")));
    EXPECT_TRUE(DoorWriteAcknowledged(Reply("\x02" "FFF5xx0xx\x03")));
    EXPECT_FALSE(DoorWriteAcknowledged(Reply("\x02" "FFF5xx1xx\x03")));
}

TEST(ParamCommands, ResetOutcome) {
    struct Case {
        const char* reply;
        int board;
        bool ok;
    } cases[] = {
        {"\x02" "FFFR3F00\x03", 0, true},  {"\x02" "FFFR3E00\x03", 2, false},
        {"\x02" "FFFRF00\x03", 1, true},   {"\x02" "FFFR3F00\x03", 1, false},
        {"\x02" "FFA500\x03", 0, true},    {"\x02" "FFFR\x03", 0, false},
        // The checksum digits of a reply without a status are no status.
        {"\x02" "FFFRF0\x03", 1, false},
    };
    for (const Case& c : cases) {
        CFrameBuffer reply = Reply(c.reply);
        EXPECT_EQ(ResetSucceeded(reply, reply.Length(), c.board), c.ok) << c.reply + 1;
    }
    EXPECT_FALSE(ResetSucceeded(Reply(""), 0, 0));
    // A short reply is judged on what it holds, not on older characters.
    CFrameBuffer reused = Reply("\x02" "FFFR3E00\x03");
    reused.CopyFrom("\x02");
    EXPECT_TRUE(ResetSucceeded(reused, 1, 0));
    EXPECT_EQ(ResetCommandChar(1), '0');
    EXPECT_EQ(ResetCommandChar(3), '3');
}

TEST(Requests, EachFormBuildsItsFrameWithTheSpecialCodeAndChecksum) {
    char special = 'k';
    CFrameBuffer tx(&special);
    struct Case {
        Request request;
        const char* body;  // without checksum
    } cases[] = {
        {Request::Plain('A', '0'), "FFA0k"},
        {Request::WithByte('A', '5', 12), "FFA50Ck"},
        {Request::WithChar('F', 'R', '3'), "FFFR3k"},
        {Request::WithCharByte('F', '3', '2', 7), "FFF3207k"},
        {Request::WithByteText4('F', '5', 0xAB, "E803"), "FFF5ABE803k"},
        {Request::WithByteWord('F', '5', 12, 1000), "FFF50CE803k"},
        {Request::WithText('C', '1', "D204"), "FFC1D204k"},
        {Request::WithWordChar('F', 'D', 0x1234, 'F'), "FFFD3412F"},
        {ParameterReadRequest(12), "FFA50Ck"},
        {ParameterWriteDigitsRequest(3, "FFFF"), "FFF503FFFFk"},
        {ParameterResetRequest(1), "FFFR0k"},
        {PresenceProbeRequest(), "FFA100k"},
    };
    for (const Case& c : cases) {
        BuildRequest(tx, c.request);
        std::string body = c.body;
        unsigned sum = 0;
        for (char ch : body) sum += static_cast<unsigned char>(ch);
        EXPECT_EQ(std::string(tx.Buffer(), tx.Length()),
                  "\x02" + body + ByteToHex(static_cast<uint8_t>(sum)) + "\x03")
            << c.body;
    }
}

TEST(Requests, AShortValueTextIsPaddedRatherThanReadPastItsEnd) {
    EXPECT_EQ(Request::WithByteText4('F', '5', 1, "E8").text, "E800");
    EXPECT_EQ(Request::WithByteText4('F', '5', 1, "E8031").text, "E803");
}

}  // namespace
}  // namespace zevido
