/*
 * Checks how verified replies of class 'A' become the fields of the general information page, and
 * how edited values become the text sent back. Reply builds a framed text, Verified checks the
 * frame, and only then do DecodeGeneralReply, DecodeGeneralField or ParseClockReply look at the
 * data. The board type matters throughout, because the same command can carry a different field on
 * board type 1. Length limits count bytes, not characters, so several cases place a two-byte GBK
 * character across a limit.
 */
#include "core/monitor/general_reply.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/monitor/gbk_text.h"
#include "tests/pages/monitor/reply_text.h"

namespace zevido {
namespace {

using test::Decoded;
using test::Reply;
using test::Spoiled;
using test::Verified;

// Goes through Decoded, which reports a text that does not verify as a test failure, so an empty
// result in these tests comes from the decoder and not from the frame check.
std::optional<GeneralUpdate> Decode(const std::string& text, int boardType) {
    return Decoded(
        text, [&](const VerifiedReply& reply) { return DecodeGeneralReply(reply, boardType); });
}

// "电梯" and "一号" in GBK.
const std::string kDianTi = "\xB5\xE7\xCC\xDD";
const std::string kYiHao = "\xD2\xBB\xBA\xC5";

struct UpdateCase {
    const char* name;
    std::string reply;
    int boardType;
    GeneralField field;
    std::string text;
};

// The limits are 16 bytes for the program name, 9 for the ID and 13 for the telephone, and a
// character that would cross the limit is dropped whole. "ABC" and six two-byte characters make 15
// bytes; the seventh would need bytes 16 and 17, so the text ends at 15. The table must stay below
// the GBK strings it uses, since objects at namespace scope are built in the order of their
// definition within a file.
const UpdateCase kUpdates[] = {
    {"program name", Reply('A', 'B', "MB32-E V4.10"), 0, GeneralField::ProgramName, "MB32-E V4.10"},
    {"program name over 16", Reply('A', 'B', "0123456789ABCDEFGHIJ"), 2, GeneralField::ProgramName,
     "0123456789ABCDEF"},
    {"program name in GBK, cut on a character",
     Reply('A', 'B', "ABC" + kDianTi + kYiHao + kDianTi + kYiHao), 0, GeneralField::ProgramName,
     "ABC" + kDianTi + kYiHao + kDianTi},
    {"program name, pair across the limit", Reply('A', 'B', "ABCDEFGHIJKLMNO" + kDianTi), 0,
     GeneralField::ProgramName, "ABCDEFGHIJKLMNO"},
    {"ID with CR", Reply('A', '2', "1234\r"), 0, GeneralField::ElevatorId, "1234"},
    {"ID only CR", Reply('A', '2', "\r"), 0, GeneralField::ElevatorId, ""},
    {"ID without CR: data only", Reply('A', '2', "1234"), 0, GeneralField::ElevatorId, "1234"},
    {"ID over 9", Reply('A', '2', "ABCDEFGHIJKL\r"), 0, GeneralField::ElevatorId, "ABCDEFGHI"},
    {"ID in GBK", Reply('A', '2', kDianTi + "7\r"), 0, GeneralField::ElevatorId, kDianTi + "7"},
    {"ID, pair across 9 bytes", Reply('A', '2', "1234" + kDianTi + kYiHao + "\r"), 0,
     GeneralField::ElevatorId, "1234" + kDianTi},
    {"telephone", Reply('A', '7', "02188886666"), 0, GeneralField::Telephone, "02188886666"},
    {"telephone over 13", Reply('A', '7', "0123456789ABCDEF"), 3, GeneralField::Telephone,
     "0123456789ABC"},
    {"telephone in GBK", Reply('A', '7', kYiHao + "8888"), 2, GeneralField::Telephone,
     kYiHao + "8888"},
    {"run count 10 27 00 00", Reply('A', 'A', "10270000"), 0, GeneralField::RunCount, "10000"},
    {"run count, all bits", Reply('A', 'A', "FFFFFFFF"), 2, GeneralField::RunCount, "4294967295"},
    {"run count on 'A','7', type 1", Reply('A', '7', "10270000"), 1, GeneralField::RunCount,
     "10000"},
    {"clock", Reply('A', '9', "261221103045"), 0, GeneralField::Clock, "26-12-21 10:30:45"},
    {"clock, month and day 0", Reply('A', '9', "990000235959"), 1, GeneralField::Clock,
     "99-00-00 23:59:59"},
};

// The run count arrives as hex digits with the lowest byte first: 10 27 00 00 is 0x00002710, which
// is 10000. The last two checks look at the number itself, which the table compares only as text.
TEST(GeneralReply, EachReplyUpdatesItsField) {
    for (const UpdateCase& c : kUpdates) {
        std::optional<GeneralUpdate> u = Decode(c.reply, c.boardType);
        ASSERT_TRUE(u) << c.name;
        EXPECT_EQ(u->field, c.field) << c.name;
        EXPECT_EQ(u->text, c.text) << c.name;
    }
    EXPECT_EQ(Decode(Reply('A', 'A', "10270000"), 0)->runCount, 10000u);
    EXPECT_EQ(Decode(Reply('A', '7', "78563412"), 1)->runCount, 0x12345678u);
}

// Each reply here has a good frame, so the refusal rests on its class, command or data. An empty
// program name or telephone gives no update, while an ID of only CR does update, to an empty text.
TEST(GeneralReply, OtherRepliesChangeNothing) {
    const struct {
        const char* name;
        std::string reply;
        int boardType;
    } cases[] = {
        {"write acknowledgement", Reply('F', '2', "F"), 0},
        {"clock set acknowledgement", Reply('F', '9', "F"), 0},
        {"status", Reply('A', '0', "01080000"), 0},
        {"empty program name", Reply('A', 'B', ""), 0},
        {"empty telephone", Reply('A', '7', ""), 0},
        {"run count short", Reply('A', 'A', "102700"), 0},
        {"run count not hex", Reply('A', 'A', "1027000G"), 0},
        {"run count on 'A','7' short, type 1", Reply('A', '7', "1027"), 1},
        {"clock short", Reply('A', '9', "2612211030"), 0},
        {"clock not digits", Reply('A', '9', "2612211030AB"), 0},
        {"another class", Reply('C', 'B', "MB32-E V4.10"), 0},
    };
    for (const auto& c : cases) EXPECT_FALSE(Decode(c.reply, c.boardType)) << c.name;
}

// The literals are split after "\x02" because a hex escape takes in every hex digit that follows,
// and the F of the address would become part of it. The substr keeps STX, address, class, command
// and "MB32", 9 characters in all, and so loses the checksum and ETX.
TEST(GeneralReply, CutOrSpoiledRepliesAreNoReply) {
    // No text that lost its frame or checksum reaches the page, not even an
    // ID whose CR came before the cut.
    const std::string texts[] = {
        "\x02"
        "FFA2DT-7\r4",
        "\x02"
        "FFA2123456789012",
        Reply('A', 'B', "MB32").substr(0, 9),
        Spoiled(Reply('A', 'A', "10270000")),
        "\x02"
        "FFA",
        "",
    };
    // Calls Verified directly, since Decode would itself report these texts as failures.
    for (const std::string& text : texts) EXPECT_FALSE(Verified(text)) << text;
}

TEST(GeneralReply, FieldDecodesOnlyTheReplyOfItsRead) {
    struct Case {
        const char* name;
        std::string reply;
        int boardType;
        GeneralField field;
        bool decoded;
    };
    const Case cases[] = {
        {"program name for its read", Reply('A', 'B', "MB32"), 0, GeneralField::ProgramName, true},
        {"ID for its read", Reply('A', '2', "1234\r"), 0, GeneralField::ElevatorId, true},
        // A late answer to the read before must not fill the next field.
        {"program name for the ID", Reply('A', 'B', "MB32"), 0, GeneralField::ElevatorId, false},
        {"ID for the telephone", Reply('A', '2', "1234\r"), 0, GeneralField::Telephone, false},
        // 'A','7' carries the telephone, or on board type 1 the run count.
        {"'A','7' as telephone", Reply('A', '7', "10270000"), 0, GeneralField::Telephone, true},
        {"'A','7' as run count, type 0", Reply('A', '7', "10270000"), 0, GeneralField::RunCount,
         false},
        {"'A','7' as run count, type 1", Reply('A', '7', "10270000"), 1, GeneralField::RunCount,
         true},
        {"'A','7' as telephone, type 1", Reply('A', '7', "10270000"), 1, GeneralField::Telephone,
         false},
        {"clock for the run count", Reply('A', '9', "261221103045"), 0, GeneralField::RunCount,
         false},
        {"run count short", Reply('A', 'A', "102700"), 0, GeneralField::RunCount, false},
    };
    for (const Case& c : cases) {
        std::optional<VerifiedReply> reply = Verified(c.reply);
        ASSERT_TRUE(reply) << c.name;
        std::optional<GeneralUpdate> u = DecodeGeneralField(*reply, c.boardType, c.field);
        // Comparing has_value with the expectation covers both directions; the field is then
        // checked only where an update exists.
        ASSERT_EQ(u.has_value(), c.decoded) << c.name;
        if (u) {
            EXPECT_EQ(u->field, c.field) << c.name;
        }
    }
}

// Board type 1 has two reads and takes its run count from 'A','7'; the other types have four, with
// the telephone on 'A','7' and the run count on 'A','A'. The order of the reads is part of what is
// checked.
TEST(GeneralReply, ReadsOfEachBoardFamily) {
    struct Read {
        char cls, cmd;
        GeneralField field;
    };
    const std::vector<Read> type1 = {{'A', 'B', GeneralField::ProgramName},
                                     {'A', '7', GeneralField::RunCount}};
    const std::vector<Read> others = {{'A', 'B', GeneralField::ProgramName},
                                      {'A', '2', GeneralField::ElevatorId},
                                      {'A', '7', GeneralField::Telephone},
                                      {'A', 'A', GeneralField::RunCount}};
    for (int boardType : {0, 1, 2, 3}) {
        const std::vector<Read>& expected = boardType == 1 ? type1 : others;
        const std::vector<GeneralRead> reads = GeneralReads(boardType);
        // Must stop the test on a mismatch, because the loop below indexes the expected list by
        // the size of the actual one.
        ASSERT_EQ(reads.size(), expected.size()) << boardType;
        for (size_t i = 0; i < reads.size(); ++i) {
            EXPECT_EQ(reads[i].request.cls, expected[i].cls) << boardType << " read " << i;
            EXPECT_EQ(reads[i].request.cmd, expected[i].cmd) << boardType << " read " << i;
            EXPECT_EQ(reads[i].field, expected[i].field) << boardType << " read " << i;
            EXPECT_EQ(reads[i].request.form, Request::Form::Plain) << boardType << " read " << i;
            // The answer to each read decodes as the field the read expects.
            std::optional<VerifiedReply> answer =
                Verified(Reply(reads[i].request.cls, reads[i].request.cmd, "10270000\r"));
            // One payload serves all the fields: "10270000" is valid hex for the run count and
            // also plain text for the others, and the CR after it must not make the run count
            // fail.
            ASSERT_TRUE(answer);
            EXPECT_TRUE(DecodeGeneralField(*answer, boardType, reads[i].field))
                << boardType << " read " << i;
        }
    }
}

// The twelve digits are six pairs: year, month, day, hour, minute, second. Writing them back must
// pad each number to two digits, so 5, 1, 2, 3, 4, 9 gives "050102030409".
TEST(GeneralReply, ClockReplyToSixNumbersAndBack) {
    std::optional<VerifiedReply> reply = Verified(Reply('A', '9', "261221103045"));
    ASSERT_TRUE(reply);
    std::optional<ClockFields> c = ParseClockReply(*reply);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->year, 26u);
    EXPECT_EQ(c->month, 12u);
    EXPECT_EQ(c->day, 21u);
    EXPECT_EQ(c->hour, 10u);
    EXPECT_EQ(c->minute, 30u);
    EXPECT_EQ(c->second, 45u);
    EXPECT_EQ(ClockSetText(*c), "261221103045");
    EXPECT_EQ(ClockSetText(ClockFields{0, 0, 0, 0, 0, 0}), "000000000000");
    EXPECT_EQ(ClockSetText(ClockFields{5, 1, 2, 3, 4, 9}), "050102030409");
    // The refused replies differ from a clock reply in one way each: another command with the same
    // digits, a character that is no digit, and eleven digits in place of twelve.
    for (const std::string& refused :
         {Reply('A', '2', "261221103045"), Reply('A', '9', "2612211030x5"),
          Reply('A', '9', "26122110304")}) {
        std::optional<VerifiedReply> other = Verified(refused);
        ASSERT_TRUE(other) << refused;
        EXPECT_FALSE(ParseClockReply(*other)) << refused;
    }
}

// The closing CR comes on top of the limit, so an ID takes up to 9 bytes plus CR and a telephone
// up to 13 plus CR. "021", four two-byte characters and "123" make 14 bytes, so the last digit
// goes. Control characters are taken out and the text after them is kept.
TEST(GeneralReply, IdAndTelephoneTextsEndInCrAndCountWireBytes) {
    EXPECT_EQ(IdSetText(""), "\r");
    EXPECT_EQ(IdSetText("DT-0001"), "DT-0001\r");
    EXPECT_EQ(IdSetText("0123456789AB"), "012345678\r");
    // Four two-byte characters and one more would be ten bytes: the fifth goes.
    EXPECT_EQ(IdSetText("1" + kDianTi + kYiHao + "\xB5\xE7"), "1" + kDianTi + kYiHao + "\r");
    EXPECT_EQ(TelephoneSetText("0123456789ABCDEF"), "0123456789ABC\r");
    EXPECT_EQ(TelephoneSetText("021" + kDianTi + kYiHao + "123"),
              "021" + kDianTi + kYiHao + "12\r");
    EXPECT_EQ(TelephoneSetText("0123" + kDianTi + kYiHao + kDianTi),
              "0123" + kDianTi + kYiHao + "\r");
    // A control character would end the text (or the frame) early.
    EXPECT_EQ(TelephoneSetText("021\r88\x03"
                               "86\x02"),
              "0218886\r");
}

// The limit is in bytes, and a character that does not fit whole is left out, so the result can be
// shorter than asked. "A" and a two-byte character need 3 bytes; a limit of 2 leaves only "A".
TEST(GbkText, PrefixEndsOnACharacterBoundary) {
    EXPECT_EQ(GbkPrefix("ABCDEF", 4), "ABCD");
    EXPECT_EQ(GbkPrefix("A" + kDianTi, 2), "A");
    EXPECT_EQ(GbkPrefix("A" + kDianTi, 3), "A\xB5\xE7");
    EXPECT_EQ(GbkPrefix(kDianTi, 0), "");
    // A four-byte GB18030 sequence is one character.
    const std::string euro4 = "\x81\x30\x81\x30";
    // Taken as two pairs, these bytes would let "A" and the first pair through at a limit of 4. As
    // one character they need all 5 bytes, so only "A" is left.
    EXPECT_EQ(GbkPrefix("A" + euro4, 4), "A");
    EXPECT_EQ(GbkPrefix("A" + euro4, 5), "A" + euro4);
    // A lead byte at the very end is taken as it stands.
    EXPECT_EQ(GbkPrefix("AB\xB5", 3), "AB\xB5");
}

}  // namespace
}  // namespace zevido
