#include "pages/monitor/echo_reply.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/pages/monitor/reply_text.h"

namespace zevido {
namespace {

using test::ExactText;
using test::Reply;

TEST(EchoReply, ActionAnswers) {
    struct Case {
        const char* name;
        std::string reply;
        bool learning, resetType0, resetType1, telephone;
    };
    const Case cases[] = {
        {"learning started", Reply('F', '4', "F"), true, false, false, false},
        {"learning refused", Reply('F', '4', "0"), false, false, false, false},
        {"learning, checksum not looked at", "\x02" "FFF4F00\x03", true, false, false, false},
        // 'F','R','2' is answered with its argument and then the status on
        // boards 0, 2, 3, with the status alone on board 1.
        {"reset done, type 0 layout", Reply('F', 'R', "2F"), false, true, false, false},
        {"reset done, type 1 layout", Reply('F', 'R', "F"), false, false, true, false},
        {"reset refused", Reply('F', 'R', "20"), false, false, false, false},
        {"telephone taken", Reply('F', '2', "F"), false, false, false, true},
        {"telephone refused", Reply('F', '2', "0"), false, false, false, false},
        {"another echo", Reply('F', '1', "F"), false, false, false, false},
        {"echo only", "\x02" "FFF4", false, false, false, false},
        {"empty", "", false, false, false, false},
    };
    for (const Case& c : cases) {
        ExactText text(c.reply);
        EXPECT_EQ(LearningStarted(text.get()), c.learning) << c.name;
        EXPECT_EQ(FaultResetDone(text.get(), 0), c.resetType0) << c.name;
        EXPECT_EQ(FaultResetDone(text.get(), 1), c.resetType1) << c.name;
        EXPECT_EQ(TelephoneTaken(text.get()), c.telephone) << c.name;
    }
    EXPECT_FALSE(EchoIs(nullptr, 'A', '1'));
}

TEST(EchoReply, EchoAloneWithoutChecksumOrEtx) {
    ExactText cut("\x02" "FFA1031205");
    EXPECT_TRUE(EchoIs(cut.get(), 'A', '1'));
    EXPECT_FALSE(EchoIs(cut.get(), 'A', '6'));
    ExactText shortText("\x02" "FFA");
    EXPECT_FALSE(EchoIs(shortText.get(), 'A', '\0'));
}

}  // namespace
}  // namespace zevido
