// The floor lock and IC card requests as they go on the wire, and the tests
// their replies pass.

#include "core/wire/lock_card_commands.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>

#include "core/wire/frame_buffer.h"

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

TEST(CardWrite, AcceptsOnlyAConfirmedCheckedEcho) {
    // 'F','D','F': F+F+F+D+F = 0x46*4 + 0x44 = 0x15C -> 5C.
    const std::string goodText = "\002FFFDF5C\003";
    const std::optional<VerifiedReply> good = VerifiedReply::Of(goodText);
    ASSERT_TRUE(good);
    EXPECT_TRUE(CardWriteAccepted(*good));
    EXPECT_FALSE(VerifiedReply::Of(goodText.c_str(), 0));  // nothing read
    const std::optional<VerifiedReply> refused = VerifiedReply::Of("\002FFFD046\003");  // '0' at 5
    ASSERT_TRUE(refused);
    EXPECT_FALSE(CardWriteAccepted(*refused));
    EXPECT_FALSE(VerifiedReply::Of("\002FFFDF5D\003"));  // checksum wrong
    const std::optional<VerifiedReply> other = VerifiedReply::Of("\002FFF5F4D\003");
    ASSERT_TRUE(other);
    EXPECT_FALSE(CardWriteAccepted(*other));
}

TEST(LockPeriod, RequestsAndWriteAcceptance) {
    EXPECT_EQ(Built(LockPeriodReadRequest(2)).substr(0, 7), "\002FFAC02");
    EXPECT_EQ(Built(LockPeriodReadRequest(258)).substr(0, 7), "\002FFAC02");
    EXPECT_EQ(Built(LockPeriodWriteRequest("02081E0905")).substr(0, 16), "\002FFFC02081E0905A");
    // 'F','C','F': 0x46*4 + 0x43 = 0x15B -> 5B.
    const std::optional<VerifiedReply> ack = VerifiedReply::Of("\002FFFCF5B\003");
    ASSERT_TRUE(ack);
    EXPECT_TRUE(LockPeriodWriteAccepted(*ack));
    // The acknowledgement is checked like every reply: one with a wrong
    // checksum is no acknowledgement.
    EXPECT_FALSE(VerifiedReply::Of("\002FFFCF00\003"));
    const std::optional<VerifiedReply> refused = VerifiedReply::Of("\002FFFC045\003");
    ASSERT_TRUE(refused);
    EXPECT_FALSE(LockPeriodWriteAccepted(*refused));
    const std::optional<VerifiedReply> card = VerifiedReply::Of("\002FFFDF5C\003");
    ASSERT_TRUE(card);
    EXPECT_FALSE(LockPeriodWriteAccepted(*card));
}

}  // namespace
}  // namespace zevido
