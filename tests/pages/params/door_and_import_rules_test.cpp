// How the door machine page takes each read of its list, and when a write
// of a parameter file import counts as failed, elevator and door machine.

#include <gtest/gtest.h>

#include <string>

#include "link/frame_buffer.h"
#include "link/param_commands.h"
#include "pages/params/door_read_reply.h"
#include "pages/params/import_write_check.h"
#include "tests/pages/monitor/reply_text.h"

namespace zevido {
namespace {

using test::Reply;

CFrameBuffer Buffer(const std::string& text) {
    CFrameBuffer buffer;
    buffer.CopyFrom(text.c_str());
    return buffer;
}

TEST(DoorRead, EachReplyGivesARowASkipOrTheEndOfTheList) {
    using Kind = DoorReadReply::Kind;
    std::string badChecksum = Reply('A', '5', "05D204");
    badChecksum[badChecksum.size() - 2] ^= 1;
    struct Case {
        const char* name;
        std::string reply;
        Kind kind;
        unsigned number;
        uint16_t value;
    };
    const Case cases[] = {
        {"a whole reply", Reply('A', '5', "05D204"), Kind::Row, 5, 1234},
        {"the reply's own number", Reply('A', '5', "07FFFF"), Kind::Row, 7, 65535},
        {"nothing came", "", Kind::NoReply, 0, 0},
        {"11 characters", Reply('A', '5', "05D"), Kind::Skip, 0, 0},
        {"12 characters, value cut", Reply('A', '5', "05D2"), Kind::Skip, 0, 0},
        {"13 characters, value cut", Reply('A', '5', "05D20"), Kind::Skip, 0, 0},
        {"bad checksum", badChecksum, Kind::Skip, 0, 0},
        {"another command", Reply('A', '6', "05D204"), Kind::Skip, 0, 0},
        {"not hex digits", Reply('A', '5', "05D2G4"), Kind::Skip, 0, 0},
        {"noise before the frame", "xy" + Reply('A', '5', "05D204"), Kind::Skip, 0, 0},
        {"no ETX", Reply('A', '5', "05D204").substr(0, 13) + "9", Kind::Skip, 0, 0},
    };
    for (const Case& c : cases) {
        CFrameBuffer reply = Buffer(c.reply);
        DoorReadReply got = ClassifyDoorRead(reply, c.reply.size());
        EXPECT_EQ(got.kind, c.kind) << c.name;
        if (c.kind != Kind::Row) continue;
        EXPECT_EQ(got.number, c.number) << c.name;
        EXPECT_EQ(got.value, c.value) << c.name;
    }
}

// The elevator import fails on no reply or 'F','5' without 'F' at 5; the
// door machine import on no reply or 'F','5' without '0' at 7. Each reply
// here is also put to the edit acknowledgement ('F' at 5), which the door
// machine page uses for its edits.
TEST(ImportWrite, FailsOnSilenceOrTheTargetsRefusal) {
    struct Case {
        const char* name;
        std::string reply;
        bool elevatorFails;
        bool doorFails;
        bool editAcknowledged;
    };
    const Case cases[] = {
        {"nothing came", "", true, true, false},
        {"the controller took it", Reply('F', '5', "F"), false, true, true},
        {"the door machine took it", Reply('F', '5', "F00"), false, false, true},
        {"the controller refused", Reply('F', '5', "0"), true, true, false},
        {"the door machine refused", Reply('F', '5', "001"), true, true, false},
        {"'0' at 7 without 'F' at 5", Reply('F', '5', "100"), true, false, false},
        {"'F' at 5 without '0' at 7", Reply('F', '5', "F01"), false, true, true},
        {"checksum not tested", Reply('F', '5', "F00").substr(0, 8) + "ZZ\x03", false, false, true},
        {"another command counts as done", Reply('F', '6', "0"), false, false, false},
        {"cut short by the read", Reply('F', '5', "F00").substr(0, 8), false, false, true},
    };
    for (const Case& c : cases) {
        CFrameBuffer reply = Buffer(c.reply);
        EXPECT_EQ(ImportWriteFailed(reply, c.reply.size(), ImportTarget::Elevator), c.elevatorFails)
            << c.name;
        EXPECT_EQ(ImportWriteFailed(reply, c.reply.size(), ImportTarget::DoorMachine), c.doorFails)
            << c.name;
        EXPECT_EQ(WriteAcknowledged(reply), c.editAcknowledged) << c.name;
    }
}

}  // namespace
}  // namespace zevido
