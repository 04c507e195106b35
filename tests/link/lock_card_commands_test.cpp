// The floor lock and IC card requests as they go on the wire, and the tests
// their replies pass.

#include "link/lock_card_commands.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "link/frame_buffer.h"

namespace zevido {
namespace {

std::string Built(const Request& request) {
    char special = 'A';  // the card frame must not carry it
    CFrameBuffer tx(&special);
    BuildRequest(tx, request);
    return std::string(tx.Buffer(), tx.Length());
}

struct CardCase {
    long card;
    bool valid;
    const char* frame;
};

TEST(CardWrite, CarriesTheLowSixteenBitsAndTheValidityInPlaceOfTheSpecialCode) {
    const CardCase cases[] = {
        {5, true, "\002FFFD0500F21\003"},
        {5, false,
         "\002FFFD05000"
         "0B\003"},
        {65541, true, "\002FFFD0500F21\003"},
        {-1, true, "\002FFFDFFFFF74\003"},
        {0x1234, true, "\002FFFD3412F26\003"},
    };
    for (const CardCase& c : cases) {
        EXPECT_EQ(Built(CardWriteRequest(c.card, c.valid)), c.frame) << c.card << ' ' << c.valid;
    }
}

CFrameBuffer Reply(const char* text) {
    CFrameBuffer reply;
    std::strcpy(reply.Buffer(), text);
    return reply;
}

TEST(CardWrite, AcceptsOnlyAConfirmedCheckedEcho) {
    // 'F','D','F': F+F+F+D+F = 0x46*4 + 0x44 = 0x15C -> 5C.
    const CFrameBuffer good = Reply("\002FFFDF5C\003");
    EXPECT_TRUE(CardWriteAccepted(good, good.Length()));
    EXPECT_FALSE(CardWriteAccepted(good, 0));
    const CFrameBuffer refused = Reply("\002FFFD046\003");  // '0' at 5
    ASSERT_TRUE(refused.CheckFrame());
    EXPECT_FALSE(CardWriteAccepted(refused, refused.Length()));
    const CFrameBuffer badSum = Reply("\002FFFDF5D\003");
    EXPECT_FALSE(CardWriteAccepted(badSum, badSum.Length()));
    const CFrameBuffer other = Reply("\002FFF5F4D\003");
    EXPECT_FALSE(CardWriteAccepted(other, other.Length()));
}

TEST(LockPeriod, RequestsAndWriteAcceptance) {
    EXPECT_EQ(Built(LockPeriodReadRequest(2)).substr(0, 7), "\002FFAC02");
    EXPECT_EQ(Built(LockPeriodReadRequest(258)).substr(0, 7), "\002FFAC02");
    EXPECT_EQ(Built(LockPeriodWriteRequest("02081E0905")).substr(0, 16), "\002FFFC02081E0905A");
    // The write's acknowledgement is not checksummed.
    const CFrameBuffer ack = Reply("\002FFFCF00\003");
    EXPECT_TRUE(LockPeriodWriteAccepted(ack, ack.Length()));
    EXPECT_FALSE(LockPeriodWriteAccepted(ack, 0));
    const CFrameBuffer refused = Reply("\002FFFC000\003");
    EXPECT_FALSE(LockPeriodWriteAccepted(refused, refused.Length()));
}

}  // namespace
}  // namespace zevido
