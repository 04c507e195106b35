// How the door machine page takes each read of its list, and when a write
// of a parameter file import counts as acknowledged, elevator and door
// machine.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/wire/load_reader.h"
#include "core/wire/param_commands.h"
#include "tests/pages/monitor/reply_text.h"

namespace zevido {
namespace {

using test::Reply;
using test::Verified;

// A row of the door list read for Fn: a verified 'A','5' reply with all its
// digits and the number asked for.
std::optional<ParamValue> DoorRow(const std::string& text, unsigned asked) {
    const std::optional<VerifiedReply> reply = Verified(text);
    if (!reply) return std::nullopt;
    std::optional<ParamValue> value = DecodeParamRead(*reply);
    if (!value || value->number != asked) return std::nullopt;
    return value;
}

TEST(DoorRead, EachReplyGivesARowOrAnItemMissing) {
    std::string badChecksum = Reply('A', '5', "05D204");
    badChecksum[badChecksum.size() - 2] ^= 1;
    struct Case {
        const char* name;
        std::string reply;
        unsigned asked;
        ItemRead read;
        uint16_t value;
    };
    const Case cases[] = {
        {"a whole reply", Reply('A', '5', "05D204"), 5, ItemRead::Got, 1234},
        {"the number asked for", Reply('A', '5', "07FFFF"), 7, ItemRead::Got, 65535},
        // Noise before STX is no part of the frame; the frame is taken.
        {"noise before the frame", "xy" + Reply('A', '5', "05D204"), 5, ItemRead::Got, 1234},
        {"nothing came", "", 5, ItemRead::Silent, 0},
        {"another parameter's reply", Reply('A', '5', "07FFFF"), 5, ItemRead::Spoiled, 0},
        {"11 characters", Reply('A', '5', "05D"), 5, ItemRead::Spoiled, 0},
        {"12 characters, value cut", Reply('A', '5', "05D2"), 5, ItemRead::Spoiled, 0},
        {"13 characters, value cut", Reply('A', '5', "05D20"), 5, ItemRead::Spoiled, 0},
        {"bad checksum", badChecksum, 5, ItemRead::Spoiled, 0},
        {"another command", Reply('A', '6', "05D204"), 5, ItemRead::Spoiled, 0},
        {"not hex digits", Reply('A', '5', "05D2G4"), 5, ItemRead::Spoiled, 0},
        {"no ETX", Reply('A', '5', "05D204").substr(0, 13) + "9", 5, ItemRead::Spoiled, 0},
    };
    for (const Case& c : cases) {
        const std::optional<ParamValue> row = DoorRow(c.reply, c.asked);
        EXPECT_EQ(ItemReadOf(row.has_value(), !c.reply.empty()), c.read) << c.name;
        if (!row) continue;
        EXPECT_EQ(row->number, c.asked) << c.name;
        EXPECT_EQ(row->value, c.value) << c.name;
        EXPECT_EQ(row->valueText, c.reply.substr(c.reply.find('\x02') + 7, 4)) << c.name;
    }
}

// The elevator takes a write with 'F' at 5, the door machine with '0' at 7;
// any other reply, or none, fails the import there.
TEST(ImportWrite, AcknowledgedOnlyByTheTargetsOwnMark) {
    struct Case {
        const char* name;
        std::string reply;
        bool elevatorTook;
        bool doorTook;
    };
    const Case cases[] = {
        {"the controller took it", Reply('F', '5', "F"), true, false},
        {"the door machine took it", Reply('F', '5', "F00"), true, true},
        {"the controller refused", Reply('F', '5', "0"), false, false},
        {"the door machine refused", Reply('F', '5', "001"), false, false},
        {"'0' at 7 without 'F' at 5", Reply('F', '5', "100"), false, true},
        {"'F' at 5 without '0' at 7", Reply('F', '5', "F01"), true, false},
        {"another command", Reply('F', '6', "F00"), false, false},
        {"a read reply", Reply('A', '5', "F00"), false, false},
        // Address "0E" makes the checksum "F0": no data, and no 'F' at 5.
        {"no data, checksum digit at 5", test::Frame("0EF5"), false, false},
    };
    for (const Case& c : cases) {
        const std::optional<VerifiedReply> reply = Verified(c.reply);
        ASSERT_TRUE(reply) << c.name;
        EXPECT_EQ(WriteAcknowledged(*reply, WriteTarget::Elevator), c.elevatorTook) << c.name;
        EXPECT_EQ(WriteAcknowledged(*reply, WriteTarget::DoorMachine), c.doorTook) << c.name;
    }
}

TEST(ImportWrite, AnAnswerThatDoesNotVerifyIsNoAcknowledgement) {
    // Nothing in these says the value was taken: the import stops there.
    const std::string texts[] = {
        "",
        Reply('F', '5', "F00").substr(0, 8) + "ZZ\x03",  // checksum not hex
        Reply('F', '5', "F00").substr(0, 8),             // cut short by the read
        test::Spoiled(Reply('F', '5', "F00")),
    };
    for (const std::string& text : texts) EXPECT_FALSE(Verified(text)) << text;
}

}  // namespace
}  // namespace zevido
