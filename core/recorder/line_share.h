#pragma once
// When the recorder may write a request of its own on the line the pages
// use, and which one.
//
// The recorder asks for the status ('A','0'), the speed ('A','8') and the
// I/O ('A','4') at the rates it needs, but a reply anyone else asked for
// counts too: while the status or I/O page polls, their replies are taken
// and only what they do not bring is asked. The line is half duplex and one
// request is answered at a time, so the recorder writes only
//  - when no request, its own or anyone else's, waits for its reply, and
//  - while someone else polls: right after one of their replies, and only
//    the requests that fit into the quiet time that follows it (learned
//    from their rhythm: the pages start their next poll a fixed time after
//    each reply; each request's own time learned from its replies), so that
//    their next poll never lands on a reply of the recorder's. Since the
//    chances come once a cycle, an item is then asked as often as its rate
//    fits whole cycles: twice a cycle beside a page that polls every 290 ms
//    (rather than after 180 ms and then a whole cycle late), once a cycle
//    beside one that polls every 135 ms, I/O every third of those;
//  - while nobody else polls: whenever something is due. A controller that
//    stops answering is asked once a second only.
// A request of another class than 'A' (a call, the fault acknowledgement)
// is no poll: the line is left to it for a moment only.
// The owner feeds it every asynchronous request written and every verified
// reply that arrives, and asks Next() on its ticks.

#include <array>
#include <cstdint>
#include <deque>
#include <optional>

namespace zevido {

enum class PollItem { Status, Speed, Io };
constexpr int kPollItems = 3;
// The command character of the item's 'A' request: '0', '8' or '4'.
char PollCommand(PollItem item);

// How old each item may grow before it is asked again (milliseconds): a
// sample is as old as its reply, and the next one comes a tick and an
// exchange after it is due, so 150 ms keeps 5 samples a second and 400 ms
// the I/O twice a second. An item with rate 0 is never asked (but taken when
// it comes).
struct PollRates {
    int statusMs = 150;
    int speedMs = 150;
    int ioMs = 400;
};

class LineShare {
public:
    // A reply that does not come within this time is given up.
    static constexpr int64_t kReplyTimeoutMs = 300;
    // Someone who wrote within this time counts as polling.
    static constexpr int64_t kOthersPollMs = 1000;
    // Kept clear before another's next poll is expected.
    static constexpr int64_t kMarginMs = 10;
    // After this many requests in a row without a reply, one a second.
    static constexpr int kSilentAfter = 3;
    static constexpr int64_t kSilentRetryMs = 1000;
    // Until the recorder has timed its own exchanges.
    static constexpr int64_t kFirstExchangeMs = 60;
    // The line left to a request that is no poll ('F','3', 'F','6').
    static constexpr int64_t kOneOffMs = 60;
    // Exchanges and gaps remembered for the learned times.
    static constexpr size_t kRemembered = 8;

    explicit LineShare(PollRates rates = {});

    // Someone else wrote an asynchronous request ('F','6', a page's poll).
    void OtherPosted(char cls, char cmd, int64_t atMs);
    // The recorder wrote `item`.
    void Posted(PollItem item, int64_t atMs);
    // A verified reply arrived. True when it answers the recorder's own
    // request: the recorder takes it and nobody else sees it.
    bool ReplyArrived(char cls, char cmd, int64_t atMs);

    // What to ask now, or none.
    std::optional<PollItem> Next(int64_t nowMs) const;
    // When the reply to the recorder's request is expected at the latest;
    // none when it has none on its way. An exchange that starts meanwhile
    // waits for it, since the controller cannot hear while it answers.
    std::optional<int64_t> ReplyExpectedBy() const;
    // Requests in a row without a reply.
    int Unanswered(int64_t nowMs) const;
    // The quiet time learned after another's reply; 0 while unknown.
    int64_t LearnedGapMs() const;
    // The longest of the recorder's recent exchanges of `item` (write to
    // reply).
    int64_t ExchangeMs(PollItem item) const;
    // Another's poll cycle (their reply to their next reply); 0 while unknown.
    int64_t OthersCycleMs() const;

private:
    struct Outstanding {
        char cls = 0;
        char cmd = 0;
        int64_t atMs = 0;
    };
    bool Waiting(const std::optional<Outstanding>& request, int64_t nowMs) const;
    std::optional<PollItem> DueItem(int64_t nowMs, bool othersPoll) const;
    bool FitsAfterOthersReply(PollItem item, int64_t nowMs) const;
    int64_t IntervalMs(int index, bool othersPoll) const;

    PollRates m_rates;
    std::array<std::optional<int64_t>, kPollItems> m_lastSeen{};
    std::optional<Outstanding> m_mine;
    PollItem m_mineItem = PollItem::Status;
    std::optional<Outstanding> m_other;
    std::optional<int64_t> m_otherPostedAt;
    std::optional<int64_t> m_otherReplyAt;
    int64_t m_quietUntil = 0;                                 // a one-off request's moment
    std::deque<int64_t> m_gaps;                               // another's reply to their next write
    std::deque<int64_t> m_otherExchanges;                     // another's write to its reply
    std::array<std::deque<int64_t>, kPollItems> m_exchanges;  // the recorder's, by item
    int m_unanswered = 0;
    int64_t m_lastPostAt = 0;
};

}  // namespace zevido
