#include "link/frame_assembler.h"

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

}  // namespace
}  // namespace zevido
