#include "core/recorder/line_share.h"

#include <gtest/gtest.h>

#include <optional>

namespace zevido {
namespace {

// The status page's rhythm: a poll, its reply 35 ms later, the next poll
// 100 ms after the reply.
constexpr int64_t kPageReplyMs = 35;
constexpr int64_t kPageGapMs = 100;

class LineShareTest : public ::testing::Test {
protected:
    // One cycle of a page polling `cmd` at `atMs`; the time of its reply.
    int64_t PageCycle(char cmd, int64_t atMs) {
        share.OtherPosted('A', cmd, atMs);
        EXPECT_FALSE(share.ReplyArrived('A', cmd, atMs + kPageReplyMs));
        return atMs + kPageReplyMs;
    }

    LineShare share;
};

TEST_F(LineShareTest, AloneItAsksForWhatItHasNotSeenStatusFirst) {
    EXPECT_EQ(share.Next(0), PollItem::Status);
    share.Posted(PollItem::Status, 0);
    EXPECT_EQ(share.Next(10), std::nullopt) << "its own request waits for the reply";
    EXPECT_TRUE(share.ReplyArrived('A', '0', 30));
    EXPECT_EQ(share.Next(30), PollItem::Speed);
    share.Posted(PollItem::Speed, 30);
    EXPECT_TRUE(share.ReplyArrived('A', '8', 60));
    EXPECT_EQ(share.Next(60), PollItem::Io);
    share.Posted(PollItem::Io, 60);
    EXPECT_TRUE(share.ReplyArrived('A', '4', 100));
    EXPECT_EQ(share.Next(100), std::nullopt) << "everything is fresh";
    EXPECT_EQ(share.Next(30 + 149), std::nullopt);
    EXPECT_EQ(share.Next(30 + 150), PollItem::Status) << "status is due again after 150 ms";
    EXPECT_EQ(share.ExchangeMs(PollItem::Status), 30);
    EXPECT_EQ(share.ExchangeMs(PollItem::Io), 40);
}

TEST_F(LineShareTest, ALostReplyIsGivenUpAndAskedAgain) {
    share.Posted(PollItem::Status, 0);
    EXPECT_EQ(share.Next(LineShare::kReplyTimeoutMs - 1), std::nullopt);
    EXPECT_EQ(share.Next(LineShare::kReplyTimeoutMs), PollItem::Status);
    EXPECT_FALSE(share.ReplyArrived('A', '0', LineShare::kReplyTimeoutMs + 50))
        << "a reply past its time is no longer the recorder's";
}

TEST_F(LineShareTest, ASilentControllerIsAskedOnceASecond) {
    int64_t t = 0;
    for (int i = 0; i < LineShare::kSilentAfter; ++i) {
        ASSERT_EQ(share.Next(t), PollItem::Status) << i;
        share.Posted(PollItem::Status, t);
        t += LineShare::kReplyTimeoutMs;
    }
    EXPECT_EQ(share.Unanswered(t), LineShare::kSilentAfter);
    const int64_t lastPost = t - LineShare::kReplyTimeoutMs;
    EXPECT_EQ(share.Next(t), std::nullopt);
    EXPECT_EQ(share.Next(lastPost + LineShare::kSilentRetryMs), PollItem::Status);
    share.Posted(PollItem::Status, lastPost + LineShare::kSilentRetryMs);
    EXPECT_TRUE(share.ReplyArrived('A', '0', lastPost + LineShare::kSilentRetryMs + 30));
    EXPECT_EQ(share.Unanswered(lastPost + LineShare::kSilentRetryMs + 30), 0);
    EXPECT_EQ(share.Next(lastPost + LineShare::kSilentRetryMs + 30), PollItem::Speed);
}

TEST_F(LineShareTest, APagesRepliesCountAndItsRequestsAreNotCrossed) {
    share.OtherPosted('A', '0', 0);
    EXPECT_EQ(share.Next(5), std::nullopt) << "the page's request waits for its reply";
    EXPECT_FALSE(share.ReplyArrived('A', '0', 35)) << "the page's reply stays the page's";
    // Its rhythm is not known yet: the recorder keeps off the line.
    EXPECT_EQ(share.Next(36), std::nullopt);
    int64_t reply = PageCycle('8', 35 + kPageGapMs);
    reply = PageCycle('3', reply + kPageGapMs);
    EXPECT_EQ(share.LearnedGapMs(), kPageGapMs);
    // Status and speed came from the page; I/O did not.
    EXPECT_EQ(share.Next(reply), PollItem::Io);
}

TEST_F(LineShareTest, BesideAPollingPageItAsksOnlyWhatFitsBeforeThePagesNextPoll) {
    int64_t reply = PageCycle('3', 0);
    reply = PageCycle('8', reply + kPageGapMs);
    reply = PageCycle('0', reply + kPageGapMs);
    ASSERT_EQ(share.LearnedGapMs(), kPageGapMs);
    ASSERT_EQ(share.Next(reply), PollItem::Io);
    share.Posted(PollItem::Io, reply);
    ASSERT_TRUE(share.ReplyArrived('A', '4', reply + 30));
    // The speed the page brought a cycle ago is due; not timed yet, it is
    // taken to need 60 ms: 30 + 60 + the margin just fit into 100.
    EXPECT_EQ(share.Next(reply + 30), PollItem::Speed);
    // A millisecond later it would run into the page's next poll.
    EXPECT_EQ(share.Next(reply + 31), std::nullopt);
}

TEST_F(LineShareTest, AReplyToTheSameRequestAPageWroteLaterIsThePages) {
    share.Posted(PollItem::Status, 0);
    share.OtherPosted('A', '0', 20);  // its write cut the recorder's reply
    EXPECT_FALSE(share.ReplyArrived('A', '0', 55));
}

TEST_F(LineShareTest, ACallOrAnAcknowledgementHoldsTheLineForAMomentOnly) {
    share.OtherPosted('F', '6', 0);
    EXPECT_EQ(share.Next(LineShare::kOneOffMs - 1), std::nullopt);
    EXPECT_EQ(share.Next(LineShare::kOneOffMs), PollItem::Status) << "no poll: the line is free";
}

TEST_F(LineShareTest, AnExchangeWaitsForTheRecordersReplyOnlyWhileOneIsOnItsWay) {
    EXPECT_EQ(share.ReplyExpectedBy(), std::nullopt);
    share.Posted(PollItem::Status, 1000);
    EXPECT_EQ(share.ReplyExpectedBy(), 1000 + LineShare::kFirstExchangeMs + LineShare::kMarginMs);
    EXPECT_TRUE(share.ReplyArrived('A', '0', 1030));
    EXPECT_EQ(share.ReplyExpectedBy(), std::nullopt);
}

TEST(LineShareRates, AnItemWithoutARateIsNeverAsked) {
    PollRates rates;
    rates.ioMs = 0;
    LineShare share(rates);
    int asked = 0;
    for (int64_t t = 0; t < 3000; t += 10) {
        const std::optional<PollItem> next = share.Next(t);
        if (!next) continue;
        EXPECT_NE(*next, PollItem::Io) << t;
        share.Posted(*next, t);
        ASSERT_TRUE(share.ReplyArrived('A', PollCommand(*next), t + 30));
        ++asked;
    }
    // Status and speed, each at least five times a second.
    EXPECT_GE(asked, 2 * 5 * 3);
}

// A page and the recorder on one line, millisecond by millisecond: the page
// polls (its next request a fixed time after each reply), the recorder asks
// right after replies and on its 20 ms ticks, each exchange takes its time.
struct PageRhythm {
    const char* name;
    const char* rotation;  // the page's requests in turn
    int64_t pageReplyMs;   // its request to its reply
    int64_t pageGapMs;     // its reply to its next request
};

struct LineCounts {
    int status = 0, speed = 0, io = 0;
    int pagePolls = 0, pageReplies = 0;
    int crossed = 0;  // a write while someone's reply was on its way
};

constexpr int64_t kRecorderTickMs = 20;

LineCounts RunLine(const PageRhythm& page, int64_t forMs) {
    constexpr int64_t kItemMs[kPollItems] = {25, 20, 35};  // status, speed, I/O replies
    LineShare share;
    LineCounts counts;
    const size_t turns = std::string(page.rotation).size();
    int64_t pageNextPost = turns > 0 ? 0 : -1, pageReplyAt = -1, recorderReplyAt = -1;
    char pageCmd = 0;
    PollItem asked = PollItem::Status;
    size_t turn = 0;
    auto count = [&](char cmd) {
        if (cmd == '0') ++counts.status;
        if (cmd == '8') ++counts.speed;
        if (cmd == '4') ++counts.io;
    };
    for (int64_t t = 0; t < forMs; ++t) {
        bool replied = false;
        if (t == pageReplyAt) {
            share.ReplyArrived('A', pageCmd, t);
            count(pageCmd);
            ++counts.pageReplies;
            pageReplyAt = -1;
            pageNextPost = t + page.pageGapMs;
            replied = true;
        }
        if (t == recorderReplyAt) {
            EXPECT_TRUE(share.ReplyArrived('A', PollCommand(asked), t));
            count(PollCommand(asked));
            recorderReplyAt = -1;
            replied = true;
        }
        if (t == pageNextPost) {
            if (recorderReplyAt >= 0 || pageReplyAt >= 0) ++counts.crossed;
            pageCmd = page.rotation[turn++ % turns];
            share.OtherPosted('A', pageCmd, t);
            ++counts.pagePolls;
            pageReplyAt = t + page.pageReplyMs;
            pageNextPost = -1;
        }
        if ((replied || t % kRecorderTickMs == 0) && recorderReplyAt < 0) {
            if (const std::optional<PollItem> next = share.Next(t)) {
                if (pageReplyAt >= 0) ++counts.crossed;
                asked = *next;
                share.Posted(asked, t);
                recorderReplyAt = t + kItemMs[static_cast<int>(asked)];
            }
        }
    }
    return counts;
}

TEST(LineShareBesideAPage, EveryItemAtItsRateAndNoWriteCrossesAReply) {
    const PageRhythm pages[] = {
        {"the status page", "380", 35, 100},
        {"the I/O page", "4", 40, 250},
        {"the general page's clock", "9", 30, 970},
        {"nobody", "", 0, 0},
    };
    constexpr int64_t kSeconds = 60;
    for (const PageRhythm& page : pages) {
        const LineCounts counts = RunLine(page, kSeconds * 1000);
        EXPECT_GE(counts.status, 5 * kSeconds) << page.name;
        EXPECT_GE(counts.speed, 5 * kSeconds) << page.name;
        EXPECT_GE(counts.io, 2 * kSeconds) << page.name;
        EXPECT_EQ(counts.crossed, 0) << page.name;
        EXPECT_EQ(counts.pageReplies + (counts.pagePolls > counts.pageReplies ? 1 : 0),
                  counts.pagePolls)
            << page.name;
    }
}

}  // namespace
}  // namespace zevido
