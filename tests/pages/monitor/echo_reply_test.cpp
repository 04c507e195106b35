#include "core/monitor/echo_reply.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/pages/monitor/reply_text.h"

namespace zevido {
namespace {

using test::Frame;
using test::Reply;
using test::Spoiled;
using test::Verified;

TEST(EchoReply, ActionAnswers) {
    struct Case {
        const char* name;
        std::string reply;
        bool learning, resetType0, resetType1, telephone;
    };
    const Case cases[] = {
        {"learning started", Reply('F', '4', "F"), true, false, false, false},
        {"learning refused", Reply('F', '4', "0"), false, false, false, false},
        // 'F','R','2' is answered with its argument and then the status on
        // boards 0, 2, 3, with the status alone on board 1.
        {"reset done, type 0 layout", Reply('F', 'R', "2F"), false, true, false, false},
        {"reset done, type 1 layout", Reply('F', 'R', "F"), false, false, true, false},
        {"reset refused", Reply('F', 'R', "20"), false, false, false, false},
        {"telephone taken", Reply('F', '2', "F"), false, false, false, true},
        {"telephone refused", Reply('F', '2', "0"), false, false, false, false},
        {"another echo", Reply('F', '1', "F"), false, false, false, false},
        // Address "0F" makes the checksum "F0": its 'F' at 5 is no status.
        {"echo only, checksum digit at 5", Frame("0FF4"), false, false, false, false},
    };
    for (const Case& c : cases) {
        const std::optional<VerifiedReply> reply = Verified(c.reply);
        ASSERT_TRUE(reply) << c.name;
        EXPECT_EQ(LearningStarted(*reply), c.learning) << c.name;
        EXPECT_EQ(FaultResetDone(*reply, 0), c.resetType0) << c.name;
        EXPECT_EQ(FaultResetDone(*reply, 1), c.resetType1) << c.name;
        EXPECT_EQ(TelephoneTaken(*reply), c.telephone) << c.name;
    }
}

TEST(EchoReply, CutOrSpoiledAnswersAreNoAnswer) {
    // Each of these passed on its echo alone before; none verifies now, so an
    // action is never reported done on it.
    const std::string texts[] = {
        "\x02"
        "FFF4F00\x03",  // checksum wrong
        Spoiled(Reply('F', 'R', "2F")),
        Reply('F', '4', "F").substr(0, 7),  // cut before its checksum
        "\x02"
        "FFA1031205",
        "\x02"
        "FFF4",
        "",
    };
    for (const std::string& text : texts) EXPECT_FALSE(Verified(text)) << text;
}

}  // namespace
}  // namespace zevido
