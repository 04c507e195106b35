/*
 * Checks the rules that sit between the user's values and the wire: decoding replies, loading and
 * storing line settings, reading a list of items, and building requests. Replies reach the
 * decoders as VerifiedReply, so these have to judge content and length but not the checksum. A
 * recurring rule is that checksum digits must not be taken for data when a reply is short. Several
 * bodies are chosen so that their checksum looks like a valid answer. Damaged stored settings load
 * to defined defaults and do not fail.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/wire/hex_codec.h"
#include "core/wire/link_replies.h"
#include "core/wire/link_settings.h"
#include "core/wire/load_reader.h"
#include "core/wire/param_commands.h"
#include "core/wire/request.h"
#include "core/wire/verified_reply.h"

#include "tests/pages/monitor/reply_text.h"

namespace zevido {
namespace {

using test::Frame;

// The verified reply of a framed body (a failure, by exception, if it does
// not verify).
VerifiedReply Reply(const std::string& body) {
    // This Frame appends the checksum itself, so a body ends with its data: the F3 in "FFC1F3" is
    // data.
    return VerifiedReply::Of(Frame(body)).value();
}

// A text with both REZ and ZIZ gives 3, so REZ has to win over the other mark. Only the first
// sixteen characters count: "ABLZ" gives 2, but the LZ at the end of "0123456789ABCDEFLZ" lies
// beyond them and gives 0.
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

// The text starts after the address, class and command. A reply without data gives an empty text
// and not its two checksum digits.
TEST(BoardType, VersionTextIsAtMostSixteenDataCharacters) {
    EXPECT_EQ(VersionText(Reply("FFAB0123456789ABCDEFGH")), "0123456789ABCDEF");
    EXPECT_EQ(VersionText(Reply("FFABNICE1000")), "NICE1000");
    EXPECT_EQ(VersionText(Reply("FFAB")), "");
}

// 1234 is 0x04D2, sent as D2 then 04. Adding 0x10000 changes no sent digit, so passwords that
// differ by a multiple of 65536 are the same on the wire.
TEST(Password, DigitsAreLowSixteenBitsLowByteFirst) {
    EXPECT_EQ(PasswordDigits(1234), "D204");
    EXPECT_EQ(PasswordDigits(1234 + 0x10000), PasswordDigits(1234));
    EXPECT_EQ(PasswordDigits(0), "0000");
}

// Spaces around the number are allowed, a sign is not. The largest accepted value is 4294967295
// (32 bits); one more is refused and not wrapped to 0.
TEST(Password, OnlyDecimalTextIsAccepted) {
    struct Case {
        const char* text;
        bool ok;
        unsigned long value;
    } cases[] = {
        {"1234", true, 1234},
        {" 42 ", true, 42},
        {"", false, 0},
        {"12a", false, 0},
        {"-5", false, 0},
        {"   ", false, 0},
        {"4294967295", true, 4294967295ul},
        {"4294967296", false, 0},
        {"99999999999999999999", false, 0},
    };
    for (const Case& c : cases) {
        // No accepted row expects 7, so a success that forgot to store its result would show.
        // After a refusal the value is not checked, and callers should not rely on it.
        unsigned long value = 7;
        EXPECT_EQ(ParsePassword(c.text, &value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

// The data must be 'F' followed by a digit, which is the level; further data is ignored. Level 0
// is a grant, and -1 means none, so a caller must not test the result for zero.
TEST(Login, GrantedLevelFromReply) {
    EXPECT_EQ(LoginGrantedLevel(Reply("FFC1F3")), 3);
    EXPECT_EQ(LoginGrantedLevel(Reply("FFC1F0xx")), 0);
    EXPECT_EQ(LoginGrantedLevel(Reply("FFC1E0")), -1);
    EXPECT_EQ(LoginGrantedLevel(Reply("FFC1FX")), -1);
    // The checksum of this body is "46", so a decoder that ignored the end of the data would read
    // its '4' as level 4.
    EXPECT_EQ(LoginGrantedLevel(Reply("FFC1F")), -1);
    EXPECT_EQ(LoginGrantedLevel(Reply("FFC1")), -1);
    // Address "0O" makes the checksum "F3": checksum digits grant nothing.
    ASSERT_EQ(Frame("0OC1"),
              "\x02"
              "0OC1F3\x03");
    EXPECT_EQ(LoginGrantedLevel(Reply("0OC1")), -1);
}

TEST(LinkSettings, FastLineOnlyWhenStoredAsOne) {
    // The fifth member, fastline, is left out here, which is the case of a value missing from the
    // store.
    StoredLinkValues stored{"1N81", "9600", "9600", "A"};
    EXPECT_FALSE(DecodeLinkSettings(stored).fastLine) << "missing";
    // Only the exact text "1" counts. "11" shows that a matching first character is not enough.
    for (const char* text : {"0", "", "yes", "11"}) {
        stored.fastline = text;
        EXPECT_FALSE(DecodeLinkSettings(stored).fastLine) << text;
    }
    stored.fastline = "1";
    EXPECT_TRUE(DecodeLinkSettings(stored).fastLine);
}

// The four characters of "3O72" are port 3, odd parity, 7 data bits and 2 stop bits. Encoding the
// result must give the same text back.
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

// Each character of the first value falls back alone: "2E" keeps port 2 and parity E and takes 8
// and 1 for the rest, while "XQ93" keeps nothing and gives port 0. A missing door rate takes the
// elevator's rate, as 4800 shows. Of a longer special code only the first character is used.
TEST(LinkSettings, DamagedValuesLoadToDefinedResults) {
    struct Case {
        StoredLinkValues stored;
        LinkSettings expected;
    } cases[] = {
        {{"", "", std::nullopt, ""}, {0, 'N', 8, 1, 9600, 9600, kDefaultSpecialCode}},
        {{"XQ93", "12345", "999", "Zq"}, {0, 'N', 8, 1, 9600, 9600, 'Z'}},
        {{"2E", "4800", std::nullopt, std::nullopt},
         {2, 'E', 8, 1, 4800, 4800, kDefaultSpecialCode}},
        {{"1N81", "-9600", "115200", "a"}, {1, 'N', 8, 1, 9600, 115200, 'a'}},
        {{std::nullopt, "99999999999999", "abc", "b"}, {0, 'N', 8, 1, 9600, 9600, 'b'}},
    };
    for (const Case& c : cases) {
        LinkSettings s = DecodeLinkSettings(c.stored);
        // The last row has no stored text at all, and calling value() on it would throw.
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

// The port has a single character even from 10 on, since parity, data bits and stop bits are read
// by position and a second port digit would shift them. Port 15 has no such character, so encoding
// gives no text.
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
    const std::optional<VerifiedReply> reply = VerifiedReply::Of(
        "\x02"
        "FFA50C10273F\x03");
    ASSERT_TRUE(reply);
    // Twelve characters plus STX and ETX. "0C" is number 12, and "1027" with its low byte first is
    // 0x2710, or 10000.
    EXPECT_EQ(reply->Length(), 14u);
    std::optional<ParamValue> value = DecodeParamRead(*reply);
    ASSERT_TRUE(value);
    EXPECT_EQ(value->number, 12u);
    EXPECT_EQ(value->valueText, "1027");
    EXPECT_EQ(value->value, 10000u);
    // Digits beyond the four of the value are ignored. The value text keeps the case it came in,
    // while the number is the same in either case.
    value = DecodeParamRead(Reply("FFA5FFe8030"));  // a digit past the value
    ASSERT_TRUE(value);
    EXPECT_EQ(value->number, 255u);
    EXPECT_EQ(value->valueText, "e803");
    EXPECT_EQ(value->value, 1000u);

    // A wrong checksum is no reply at all, whatever its echo.
    EXPECT_FALSE(
        VerifiedReply::Of("\x02"
                          "FFA50C102700\x03"));
    const struct {
        const char* name;
        const char* body;
    } refused[] = {
        {"another command", "FFA40C1027"},
        {"a write reply", "FFF50C1027"},
        {"value cut", "FFA50C102"},
        {"value not hex", "FFA50C10G7"},
        {"number not hex", "FFA5XC1027"},
        {"number only", "FFA50C"},
        {"no data", "FFA5"},
    };
    // The row with the cut value has checksum "08". Reading on past the data would complete "102"
    // to "1020" and report a value that was never sent, so fewer than four data digits must refuse
    // the reply.
    for (const auto& c : refused) EXPECT_FALSE(DecodeParamRead(Reply(c.body))) << c.name;
}

// The two targets answer in different places: the elevator with 'F' as the first data character,
// the door machine with '0' as the third. "F00" satisfies both, so the caller has to name the
// target it wrote to. The class and command must also be those of a write, or the same data counts
// for nothing.
TEST(ParamCommands, WriteAcknowledgements) {
    const struct {
        const char* name;
        std::string body;
        bool elevator;
        bool door;
    } cases[] = {
        {"elevator took it", "FFF5F", true, false},
        {"elevator refused", "FFF5E", false, false},
        {"door machine took it", "FFF5xx0xx", false, true},
        {"door machine refused", "FFF5xx1xx", false, false},
        {"both marks", "FFF5F00", true, true},
        {"read reply", "FFA5F00", false, false},
        // Address "0E" makes the checksum "F0": no data, and no 'F' at 5.
        {"no data", "0EF5", false, false},
    };
    for (const auto& c : cases) {
        const VerifiedReply reply = Reply(c.body);
        EXPECT_EQ(WriteAcknowledged(reply, WriteTarget::Elevator), c.elevator) << c.name;
        EXPECT_EQ(WriteAcknowledged(reply, WriteTarget::DoorMachine), c.door) << c.name;
    }
    // Confirms what the last row depends on: with other checksum digits it would pass without
    // testing the end of the data.
    EXPECT_EQ(Frame("0EF5"),
              "\x02"
              "0EF5F0\x03");
    EXPECT_FALSE(
        VerifiedReply::Of("\x02"
                          "FFF5F00\x03"));  // checksum wrong
}

// Board 1 reports its status in the first data character, the other boards tested here in the
// second. "3F" is therefore a success on boards 0 and 3 but a failure on board 1, where '3' stands
// in the place of the status. The board has to be known before the reply can be judged.
TEST(ParamCommands, ResetOutcome) {
    struct Case {
        const char* body;
        int board;
        bool ok;
    } cases[] = {
        {"FFFR3F", 0, true},
        {"FFFR3E", 2, false},
        {"FFFRF", 1, true},
        {"FFFR3F", 1, false},
        {"FFFR3F", 3, true},
        // Any other reply is no report of a reset done.
        {"FFA500", 0, false},
        {"FFFR", 0, false},
        // Address "07" makes the checksum "FF": its digits are no status.
        {"07FR", 0, false},
        {"07FR", 1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResetSucceeded(Reply(c.body), c.board), c.ok) << c.body << " board " << c.board;
    }
    EXPECT_EQ(Frame("07FR"),
              "\x02"
              "07FRFF\x03");
    // The reset command depends on the board as well; ParameterResetRequest(1) below carries this
    // '0' in its frame.
    EXPECT_EQ(ResetCommandChar(1), '0');
    EXPECT_EQ(ResetCommandChar(3), '3');
}

// Missing items are those that failed, plus those left unasked after giving up. A stop by the
// caller is different: it ends the load as Stopped and lists nothing as missing. A reply that
// arrives resets the run of failures, so silent, spoiled, got, silent, silent, got is read to its
// end despite four failures. Giving up is reported even when the third failure is the last item.
TEST(LoadReader, EndsCompleteStoppedOrIncomplete) {
    using End = LoadResult::End;
    constexpr ItemRead G = ItemRead::Got, P = ItemRead::Spoiled, S = ItemRead::Silent;
    struct Case {
        const char* name;
        std::vector<ItemRead> reads;  // how each item comes back, in order
        int stopAt;                   // keepGoing refuses once this many are done; -1: never
        End end;
        std::vector<int> missing;
        // Set if at least one failed item came back spoiled, so that it can be told from a load
        // with silence alone.
        bool spoiled;
        bool gaveUp;
        std::vector<int> asked;
    };
    const Case cases[] = {
        {"complete", {G, G, G, G}, -1, End::Complete, {}, false, false, {0, 1, 2, 3}},
        {"one silent in the middle",
         {G, S, G, G},
         -1,
         End::Incomplete,
         {1},
         false,
         false,
         {0, 1, 2, 3}},
        {"one spoiled", {G, G, P, G}, -1, End::Incomplete, {2}, true, false, {0, 1, 2, 3}},
        {"two failed, then answers",
         {S, P, G, S, S, G},
         -1,
         End::Incomplete,
         {0, 1, 3, 4},
         true,
         false,
         {0, 1, 2, 3, 4, 5}},
        {"stopped after two", {G, G, G, G}, 2, End::Stopped, {}, false, false, {0, 1}},
        {"stopped before any", {G, G}, 0, End::Stopped, {}, false, false, {}},
        // Three in a row without a reply: the rest count missing, unasked.
        {"gives up after three silent",
         {G, S, S, S, G, G},
         -1,
         End::Incomplete,
         {1, 2, 3, 4, 5},
         false,
         true,
         {0, 1, 2, 3}},
        {"gives up on the last three",
         {G, S, S, S},
         -1,
         End::Incomplete,
         {1, 2, 3},
         false,
         true,
         {0, 1, 2, 3}},
        {"nothing to read", {}, -1, End::Complete, {}, false, false, {}},
    };
    for (const Case& c : cases) {
        std::vector<int> asked;
        // A stopped load leaves one entry more here than in asked, because the refusing call is
        // followed by no read. With stopAt 2 the counts are 0, 1, 2 and the items 0, 1. The loop
        // below is bounded by both sizes for this reason.
        std::vector<int> doneCounts;
        const LoadResult result = ReadItems(
            static_cast<int>(c.reads.size()),
            [&](int item) {
                asked.push_back(item);
                return c.reads[static_cast<size_t>(item)];
            },
            [&](int done) {
                doneCounts.push_back(done);
                return c.stopAt < 0 || done < c.stopAt;
            });
        EXPECT_EQ(result.end, c.end) << c.name;
        EXPECT_EQ(result.Complete(), c.end == End::Complete) << c.name;
        EXPECT_EQ(result.missing, c.missing) << c.name;
        EXPECT_EQ(result.spoiled, c.spoiled) << c.name;
        EXPECT_EQ(result.gaveUp, c.gaveUp) << c.name;
        EXPECT_EQ(asked, c.asked) << c.name;
        // keepGoing sees the count done before every item it lets through.
        for (size_t i = 0; i < doneCounts.size() && i < asked.size(); ++i) {
            EXPECT_EQ(doneCounts[i], static_cast<int>(i)) << c.name;
        }
    }
}

TEST(LoadReader, GiveUpNeedsThreeFailedItemsInARow) {
    // The pattern below has runs of two failures, which prove something only while the limit is
    // three.
    ASSERT_EQ(kFailedItemsToGiveUp, 3);
    const LoadResult result = ReadItems(
        5, [](int item) { return item == 2 ? ItemRead::Got : ItemRead::Spoiled; }, nullptr);
    EXPECT_FALSE(result.gaveUp);
    EXPECT_EQ(result.missing, (std::vector<int>{0, 1, 3, 4}));
    EXPECT_EQ(result.end, LoadResult::End::Incomplete);
}

// The first argument is whether the item was got, the second whether anything was heard. The
// second matters only after a failure, where it tells a spoiled reply from silence.
TEST(LoadReader, ItemReadFromGotAndHeard) {
    EXPECT_EQ(ItemReadOf(true, true), ItemRead::Got);
    EXPECT_EQ(ItemReadOf(false, true), ItemRead::Spoiled);
    EXPECT_EQ(ItemReadOf(false, false), ItemRead::Silent);
}

// The number in brackets is the count of all missing items, not of those left out: six items with
// five shown end in (6). It appears only when something is left out, so exactly five items have no
// suffix.
TEST(LoadReader, MissingItemsTextNamesTheFirstAndCountsAll) {
    const auto name = [](int item) { return "F" + std::to_string(item); };
    struct Case {
        std::vector<int> missing;
        size_t shown;
        std::string text;
    };
    const Case cases[] = {
        {{}, 5, ""},
        {{7}, 5, "F7"},
        {{30, 31, 32, 33, 34}, 5, "F30, F31, F32, F33, F34"},
        {{30, 31, 32, 33, 34, 35}, 5, "F30, F31, F32, F33, F34 … (6)"},
        {{1, 2, 3}, 2, "F1, F2 … (3)"},
    };
    for (const Case& c : cases) EXPECT_EQ(MissingItemsText(c.missing, name, c.shown), c.text);
    // Without a third argument five names are shown.
    EXPECT_EQ(MissingItemsText({1, 2, 3, 4, 5, 6, 7}, name), "F1, F2, F3, F4, F5 … (7)");
}

// A Request names no address, and the frames built from these go out to FF. The special character
// follows the data, except in the word-and-character form, which ends in its own character. The
// parameter and probe requests are checked as frames too, so a read of parameter 12 must equal the
// byte form of A5.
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
        // The same buffer takes each request in turn, so a short frame after a longer one must not
        // keep its tail.
        BuildRequest(tx, c.request);
        std::string body = c.body;
        unsigned sum = 0;
        for (char ch : body) sum += static_cast<unsigned char>(ch);
        EXPECT_EQ(std::string(tx.Buffer(), tx.Length()),
                  "\x02" + body + ByteToHex(static_cast<uint8_t>(sum)) + "\x03")
            << c.body;
    }
}

// The field is exactly four characters wide. Zeros are added on the right, where the high byte
// stands, so "E8" becomes "E800" and still means 0x00E8, or 232. A longer text loses its end.
TEST(Requests, AShortValueTextIsPaddedRatherThanReadPastItsEnd) {
    EXPECT_EQ(Request::WithByteText4('F', '5', 1, "E8").text, "E800");
    EXPECT_EQ(Request::WithByteText4('F', '5', 1, "E8031").text, "E803");
}

}  // namespace
}  // namespace zevido
