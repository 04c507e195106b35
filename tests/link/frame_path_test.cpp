#include "link/frame_path.h"

#include <thread>

#include "link/exchange.h"

#include "tests/link/link_fixture.h"

namespace zevido::test {
namespace {

using namespace std::chrono_literals;

using FramePathOnPty = LinkOnPty;

std::string FaultEvent(const std::string& code) {
    return ReplyFrame("FFE" + std::string("0123456789") + code);
}

// A noise frame would light lamps or count runs: only a verified frame
// reaches the page.
TEST_F(FramePathOnPty, OnlyVerifiedRepliesReachTheHandler) {
    std::vector<std::string> replies;
    link.Frames.SetReplyHandler([&](const VerifiedReply& r) { replies.emplace_back(r.Text()); });
    std::string spoiled = ReplyFrame("FFA4FFFF");
    spoiled[5] = '0';
    const std::string good = ReplyFrame("FFA312");
    peer.Send("junk\x02" "FFA312\x03" + spoiled + "\x02" "FFA0\xFF" + good);
    PumpUntil([&] { return !replies.empty(); }, 2000);
    PumpFor(100);
    EXPECT_EQ(replies, std::vector<std::string>{good});
}

TEST_F(FramePathOnPty, FaultEventIsShownThenAcknowledged) {
    std::vector<QString> shown;
    bool replied = false;
    link.Frames.SetReplyHandler([&](const VerifiedReply&) { replied = true; });
    link.Frames.SetFaultHandler([&](const QString& code) {
        shown.push_back(code);
        // Nothing goes out while the user has not closed the box.
        EXPECT_EQ(peer.Receive(100ms), "");
    });
    peer.Send(FaultEvent("32"));
    PumpUntil([&] { return !shown.empty(); }, 2000);
    EXPECT_EQ(shown, std::vector<QString>{QStringLiteral("32")});
    EXPECT_FALSE(replied);
    EXPECT_EQ(peer.Receive(1000ms, '\x03'), "\x02" "FFF6A49\x03");
}

// Line noise after a real event: a frame cut short by a NUL (which once read
// the class and code of the event before it) and frames of class 'E' that are
// not events. None opens a box or sends an acknowledgement; a reply behind
// them shows they were taken off the line.
TEST_F(FramePathOnPty, NoiseAfterAnEventShowsNothingAndSendsNothing) {
    std::string badChecksum = FaultEvent("47");
    badChecksum[badChecksum.size() - 2] ^= 1;
    const struct {
        const char* name;
        std::string noise;
    } cases[] = {
        {"cut by a NUL", std::string("\x02\x00\x03", 3)},
        {"class E noise", "\x02" "ABE\x03"},
        {"event with a wrong checksum", badChecksum},
        {"event too short for its code", ReplyFrame("FFE01234")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<QString> shown;
        std::vector<std::string> replies;
        link.Frames.SetFaultHandler([&](const QString& code) { shown.push_back(code); });
        link.Frames.SetReplyHandler([&](const VerifiedReply& r) { replies.emplace_back(r.Text()); });
        peer.Send(FaultEvent("32"));
        ASSERT_TRUE(PumpUntil([&] { return !shown.empty(); }, 2000));
        ASSERT_EQ(peer.Receive(1000ms, '\x03'), "\x02" "FFF6A49\x03");

        const std::string marker = ReplyFrame("FFA0000000");
        peer.Send(c.noise + marker);
        ASSERT_TRUE(PumpUntil([&] { return !replies.empty(); }, 2000));
        EXPECT_EQ(replies, std::vector<std::string>{marker});
        PumpFor(100);
        EXPECT_EQ(shown, std::vector<QString>{QStringLiteral("32")});
        EXPECT_EQ(peer.Receive(200ms), "");
    }
}

// An event whose start was still unread when the recorder posted a poll:
// the post's purge keeps the start, and the rest, which comes by the
// receive path, completes it.
TEST_F(FramePathOnPty, AnEventCutByAPostsPurgeIsCompletedByWhatFollows) {
    std::vector<QString> shown;
    std::vector<std::string> replies;
    link.Frames.SetFaultHandler([&](const QString& code) { shown.push_back(code); });
    link.Frames.SetReplyHandler([&](const VerifiedReply& r) { replies.emplace_back(r.Text()); });
    const std::string event = FaultEvent("32");
    const size_t cut = event.size() / 2;
    peer.Send(event.substr(0, cut));
    // Unread yet: the event loop has not run since.
    std::this_thread::sleep_for(100ms);
    ASSERT_TRUE(PostRequest(link, Request::Plain('A', '0')));
    EXPECT_FALSE(peer.Receive(1000ms, '\x03').empty()) << "the poll went out";
    const std::string reply = ReplyFrame("FFA0000000");
    peer.Send(event.substr(cut) + reply);
    ASSERT_TRUE(PumpUntil([&] { return !shown.empty(); }, 2000));
    EXPECT_EQ(shown, std::vector<QString>{QStringLiteral("32")});
    ASSERT_TRUE(PumpUntil([&] { return !replies.empty(); }, 2000));
    EXPECT_EQ(replies, std::vector<std::string>{reply}) << "the frame behind it is its own";
}

TEST_F(FramePathOnPty, SecondEventDuringTheFirstBoxIsShownAfterIt) {
    std::vector<QString> shown;
    int depth = 0;
    link.Frames.SetFaultHandler([&](const QString& code) {
        EXPECT_EQ(++depth, 1) << "a box opened on top of another";
        shown.push_back(code);
        if (shown.size() == 1) {
            // The box runs its own event loop; the next event comes meanwhile.
            peer.Send(FaultEvent("47") + ReplyFrame("FFA0000000"));
            PumpUntil([] { return false; }, 300);
            EXPECT_EQ(shown.size(), 1u);
        }
        --depth;
    });
    std::vector<std::string> replies;
    link.Frames.SetReplyHandler([&](const VerifiedReply& r) { replies.emplace_back(r.Text()); });
    peer.Respond([](const std::string&) { return std::nullopt; });  // reads what the link sends
    peer.Send(FaultEvent("32"));
    PumpUntil([&] { return shown.size() >= 2 && !replies.empty() && peer.Requests().size() >= 2; },
              3000);
    EXPECT_EQ(shown, (std::vector<QString>{QStringLiteral("32"), QStringLiteral("47")}));
    EXPECT_EQ(replies.size(), 1u);
    EXPECT_EQ(peer.Requests(), std::vector<std::string>(2, "\x02" "FFF6A49\x03"));
}

TEST(FramePathGate, ClosedGateHoldsBytesInOrder) {
    Link link;
    std::vector<std::string> replies;
    link.Frames.SetReplyHandler([&](const VerifiedReply& r) { replies.emplace_back(r.Text()); });
    link.Frames.CloseGate();
    link.Frames.CloseGate();
    for (char c : ReplyFrame("FFA0") + ReplyFrame("FFA4"))
        link.Frames.OnRxChar(static_cast<unsigned char>(c));
    link.Frames.OpenGate();
    EXPECT_TRUE(replies.empty());
    link.Frames.OpenGate();
    EXPECT_EQ(replies, (std::vector<std::string>{ReplyFrame("FFA0"), ReplyFrame("FFA4")}));
}

}  // namespace
}  // namespace zevido::test
