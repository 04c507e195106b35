#include "core/wire/frame_assembler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zevido {
namespace {

// Feeds the bytes and returns the frames that closed.
std::vector<std::string> FeedAll(FrameAssembler& a, const std::string& bytes) {
    std::vector<std::string> frames;
    for (char c : bytes)
        if (a.Feed(static_cast<unsigned char>(c))) frames.emplace_back(a.Frame());
    return frames;
}

TEST(FrameAssembler, ClosesOnEtxWhateverTheChecksum) {
    FrameAssembler a;
    EXPECT_EQ(FeedAll(a, "\x02" "FFA312\x03"), std::vector<std::string>{"\x02" "FFA312\x03"});
    EXPECT_FALSE(a.IsOpen());
}

TEST(FrameAssembler, DropsBytesOutsideAFrameAndRestartsOnStx) {
    FrameAssembler a;
    EXPECT_EQ(FeedAll(a, "noise\x03" "FF\x02" "AB\x02" "FFA0\x03" "tail"),
              std::vector<std::string>{"\x02" "FFA0\x03"});
}

TEST(FrameAssembler, HighByteEndsTheFrameAsEtx) {
    FrameAssembler a;
    EXPECT_EQ(FeedAll(a, "\x02" "FFA3\xFF" "\x80"), std::vector<std::string>{"\x02" "FFA3\x03"});
    EXPECT_EQ(FeedAll(a, "\x02\x90"), std::vector<std::string>{"\x02\x03"});
}

TEST(FrameAssembler, LongestFrameFitsAndALongerOneIsDropped) {
    FrameAssembler a;
    std::string longest = "\x02" + std::string(1021, 'A') + "\x03";
    std::vector<std::string> frames = FeedAll(a, longest);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], longest);

    std::string tooLong = "\x02" + std::string(1022, 'A') + "\x03";
    EXPECT_TRUE(FeedAll(a, tooLong + "more\x03").empty());
    EXPECT_EQ(FeedAll(a, "\x02" "ok\x03"), std::vector<std::string>{"\x02" "ok\x03"});
}

// The closed frame is all a reader finds: behind its NUL the buffer is clear
// of the longer frame before it, also after an overlong one was dropped.
TEST(FrameAssembler, ClosedFrameEndsAtItsEnd) {
    const std::string longer = "\x02" "FFE0123456789" "32" "00\x03";
    const std::string overlong = "\x02" + std::string(1100, 'A');
    for (const std::string& before : {longer, overlong}) {
        FrameAssembler a;
        FeedAll(a, before);
        ASSERT_EQ(FeedAll(a, std::string("\x02\x00\x03", 3)), std::vector<std::string>{"\x02"});
        std::string expected(CFrameBuffer::kCapacity, '\0');
        expected[0] = STX;
        expected[2] = ETX;  // the NUL from the line stays where it came
        EXPECT_EQ(std::string(a.Frame(), CFrameBuffer::kCapacity), expected) << before.size();
    }
}

}  // namespace
}  // namespace zevido
