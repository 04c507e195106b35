/*
 * Checks how the reply to command A1 becomes a fault record, in a long and a short form that the
 * caller has to choose. Decode runs a reply text through the decoder for one form, and the tables
 * list texts with the fields they must give, or texts that must give no record. Frames that are
 * cut or spoiled are tested on Verified, since they must fail before the decoder sees them.
 */
#include "core/monitor/fault_record.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/pages/monitor/reply_text.h"

namespace zevido {
namespace {

using test::Decoded;
using test::Reply;
using test::Spoiled;
using test::Verified;

std::optional<FaultRecordData> Decode(const std::string& text, bool longForm) {
    return Decoded(text,
                   [&](const VerifiedReply& reply) { return DecodeFaultRecord(reply, longForm); });
}

struct RecordCase {
    const char* name;
    bool longForm;
    std::string data;  // characters from position 5 up to the checksum
    unsigned number;
    unsigned code;
    int floor;  // -1: no floor column
    const char* time;
};

// The long form 03 12 05 2306151230 holds number, code and floor as two hex digits each, so 12 is
// code 18; the time digits are taken as they stand and only get separators. The short form F 20
// 12:30:45 has one digit for the number, two for the code, no floor, and eight characters of time
// passed on unchanged.
const RecordCase kRecords[] = {
    {"long form", true, "0312052306151230", 3, 18, 5, "23-06-15 12:30"},
    {"long form, lower-case digits", true, "0a2d0f2306151230", 10, 45, 15, "23-06-15 12:30"},
    {"long form, empty record", true, "0700000000000000", 7, 0, 0, "00-00-00 00:00"},
    {"long form, trailing data ignored", true, "13FF3099123123595", 19, 255, 48, "99-12-31 23:59"},
    {"short form, index F", false, "F2012:30:45", 15, 32, -1, "12:30:45"},
    {"short form, empty", false, "00000000000", 0, 0, -1, "00000000"},
    {"short form, time as sent", false, "3020815abcd", 3, 2, -1, "0815abcd"},
};

TEST(FaultRecord, FieldsOfBothForms) {
    for (const RecordCase& c : kRecords) {
        std::optional<FaultRecordData> r = Decode(Reply('A', '1', c.data), c.longForm);
        ASSERT_TRUE(r) << c.name;
        EXPECT_EQ(r->number, c.number) << c.name;
        EXPECT_EQ(r->code, c.code) << c.name;
        // Without a floor column the field must be empty; a floor of 0 is a value of its own, as
        // in the empty long record.
        if (c.floor < 0) {
            EXPECT_FALSE(r->floor) << c.name;
        } else {
            ASSERT_TRUE(r->floor) << c.name;
            EXPECT_EQ(*r->floor, static_cast<unsigned>(c.floor)) << c.name;
        }
        EXPECT_EQ(r->time, c.time) << c.name;
    }
}

struct RefusedCase {
    const char* name;
    bool longForm;
    std::string text;
};

// The long form needs 16 characters of data and the short one 11. One character less, or a number,
// code or floor that is not hex, gives no record at all instead of one with some fields filled.
TEST(FaultRecord, RepliesWithoutEveryFieldAreNotDecoded) {
    const RefusedCase cases[] = {
        {"another command", true, Reply('A', '2', "0312052306151230")},
        {"long form, time cut short", true, Reply('A', '1', "031205230615123")},
        {"long form, code not hex", true, Reply('A', '1', "03G2052306151230")},
        {"long form, floor not hex", true, Reply('A', '1', "03120Z2306151230")},
        // A short-form answer read as long: too short for the long layout.
        {"short answer read as long", true, Reply('A', '1', "F2012:30:45")},
        {"short form, time cut short", false, Reply('A', '1', "F2012:30:4")},
        {"short form, number not hex", false, Reply('A', '1', "X2012:30:45")},
        {"no data", false, Reply('A', '1', "")},
    };
    for (const RefusedCase& c : cases) EXPECT_FALSE(Decode(c.text, c.longForm)) << c.name;
}

TEST(FaultRecord, CutOrSpoiledRecordsAreNoReply) {
    // This frame has 24 characters, so the cut at 22 below takes the second checksum digit along
    // with ETX.
    const std::string record = Reply('A', '1', "0312052306151230");
    const std::string texts[] = {
        record.substr(0, 22),  // no ETX
        Spoiled(record),
        "\x02"
        "FFA1",
        "",
    };
    for (const std::string& text : texts) EXPECT_FALSE(Verified(text)) << text;
}

// The short form numbers its records with a single hex digit, and 0 to F makes 16 of them. The
// long form has two digits, which leaves room for 20.
TEST(FaultRecord, CountsOfTheTwoForms) {
    EXPECT_EQ(FaultRecordCount(true), 20);
    EXPECT_EQ(FaultRecordCount(false), 16);
}

}  // namespace
}  // namespace zevido
