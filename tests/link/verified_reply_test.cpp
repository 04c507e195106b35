// Which texts the line leaves become a verified reply, and what of them.

#include "core/wire/verified_reply.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "core/wire/hex_codec.h"

#include "tests/pages/monitor/reply_text.h"

namespace zevido {
namespace {

using test::Frame;

// F12 = 10000, checksum 3F.
const std::string kRead = Frame("FFA50C1027");

// Index 8 is the 0 in the data byte 10, with STX at index 0. Making it 1 raises the sum by one, so
// the checksum would have to be 40 while the frame still says 3F.
std::string DataChanged() {
    std::string text = kRead;
    text[8] = '1';
    return text;
}

// Only the case of the last checksum digit changes, so the value still fits the data and a refusal
// can come only from the spelling.
std::string LowerCaseChecksum() {
    std::string text = kRead;
    text[text.size() - 2] = 'f';
    return text;
}

// One input for VerifiedReply::Of and what must come out: `frame` is the exact text expected in
// the reply, without noise before it or bytes behind it, or nothing when the input must be
// refused.
struct OfCase {
    const char* name;
    std::string text;
    size_t length;  // std::string::npos: all of `text`
    std::optional<std::string> frame;
};

TEST(VerifiedReply, OnlyAWholeFrameWithItsChecksumVerifies) {
    // Pins the helper Frame to a text written out by hand, since the cases below take their inputs
    // and expected frames from it.
    ASSERT_EQ(kRead,
              "\x02"
              "FFA50C10273F\x03");
    const size_t all = std::string::npos;
    const OfCase cases[] = {
        {"a good frame", kRead, all, kRead},
        {"data changed, checksum left", DataChanged(), all, std::nullopt},
        {"lower-case checksum digits", LowerCaseChecksum(), all, std::nullopt},
        {"no ETX", kRead.substr(0, kRead.size() - 1), all, std::nullopt},
        {"no STX", kRead.substr(1), all, std::nullopt},
        {"noise before STX", "\x01zz" + kRead, all, kRead},
        {"NULs before STX", std::string(2, '\0') + kRead, all, kRead},
        {"a stray STX in the noise", "\x02xy" + kRead, all, kRead},
        {"two ETX: the first closes", kRead + "77\x03", all, kRead},
        {"two frames: the first", kRead + Frame("FFA0010000"), all, kRead},
        {"shortest frame, 8 characters", Frame("FFA5"), all, Frame("FFA5")},
        {"7 characters", Frame("FFA"), all, std::nullopt},
        {"a NUL inside",
         Frame(std::string("FFA5\0"
                           "1",
                           6)),
         all, std::nullopt},
        {"length cuts before ETX", kRead, kRead.size() - 1, std::nullopt},
        {"length 0", kRead, 0, std::nullopt},
        {"empty", "", all, std::nullopt},
    };
    for (const OfCase& c : cases) {
        // An exact-size block without a NUL: Of must not read past `length`.
        const size_t length = c.length == all ? c.text.size() : c.length;
        std::unique_ptr<char[]> block(new char[length]);
        std::memcpy(block.get(), c.text.data(), length);
        const std::optional<VerifiedReply> reply = VerifiedReply::Of(block.get(), length);
        ASSERT_EQ(reply.has_value(), c.frame.has_value()) << c.name;
        if (!reply) continue;
        EXPECT_EQ(std::string(reply->Text(), reply->Length()), *c.frame) << c.name;
        // The text ends with its NUL right behind ETX.
        EXPECT_EQ(reply->Text()[reply->Length()], '\0') << c.name;
        // strlen stops at the first NUL, so equal lengths also prove that none stands inside the
        // text.
        EXPECT_EQ(std::strlen(reply->Text()), reply->Length()) << c.name;
    }
    // A null pointer is refused even when the length claims 20 characters.
    EXPECT_FALSE(VerifiedReply::Of(nullptr, 20));
}

TEST(VerifiedReply, FieldsOfTheFrame) {
    const std::optional<VerifiedReply> reply = VerifiedReply::Of(kRead);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Class(), 'A');
    EXPECT_EQ(reply->Command(), '5');
    EXPECT_TRUE(reply->Echoes('A', '5'));
    EXPECT_FALSE(reply->Echoes('A', '6'));
    EXPECT_FALSE(reply->Echoes('F', '5'));
    EXPECT_EQ(reply->Length(), 14u);
    // Eight of the 14 characters are not data: STX, two of the address, class, command, two of the
    // checksum, and ETX. That leaves six, at positions 5 to 10, and End is the position behind the
    // last of them.
    EXPECT_EQ(reply->DataLength(), 6u);
    const ReplyData data = reply->Data();
    EXPECT_EQ(data.End(), 11u);
    EXPECT_EQ(data.CharAt(5), '0');
    EXPECT_EQ(data.CharAt(10), '7');
    EXPECT_FALSE(data.CharAt(11));  // a checksum digit, not data

    // In the shortest frame position 5 already holds a checksum digit, so CharAt must be bounded
    // by the end of the data and not by the end of the text.
    const std::optional<VerifiedReply> empty = VerifiedReply::Of(Frame("FFA5"));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->DataLength(), 0u);
    EXPECT_FALSE(empty->Data().CharAt(5));
}

TEST(VerifiedReply, KeepsItsOwnCopyOfTheText) {
    // The exchange reads the next frame into the same buffer.
    std::string buffer = kRead;
    const std::optional<VerifiedReply> reply = VerifiedReply::Of(buffer);
    ASSERT_TRUE(reply);
    // Filling the string at its old size reuses its memory, so a reply that only pointed into the
    // buffer would now read x characters.
    buffer.assign(buffer.size(), 'x');
    EXPECT_EQ(std::string(reply->Text(), reply->Length()), kRead);
    // A copied reply must give the whole text as well, through its own Text and Length.
    const VerifiedReply copy = *reply;
    EXPECT_EQ(std::string(copy.Text(), copy.Length()), kRead);
}

}  // namespace
}  // namespace zevido
