/*
 * Decides when the recorder may write on a shared line and what it asks for. OtherPosted, Posted
 * and ReplyArrived record the traffic and learn from it how long exchanges take and how long the
 * line rests between another's polls. Next changes nothing: it first rules out moments when the
 * line is taken, then lets DueItem choose the most overdue item that fits. The times passed in
 * must come from one clock, as they are subtracted from each other throughout.
 */
#include "core/recorder/line_share.h"

#include <algorithm>

namespace zevido {

namespace {
// Longer than any page's rhythm: the time a page stood still, not its gap.
constexpr int64_t kLongestGapMs = 2000;

template <class T>
void Remember(std::deque<T>& list, T value, size_t count) {
    list.push_back(value);
    while (list.size() > count) list.pop_front();
}

bool IsPollItem(char cls, char cmd, PollItem* item) {
    if (cls != 'A') return false;
    for (int i = 0; i < kPollItems; ++i) {
        if (cmd == PollCommand(static_cast<PollItem>(i))) {
            *item = static_cast<PollItem>(i);
            return true;
        }
    }
    return false;
}
}  // namespace

char PollCommand(PollItem item) {
    switch (item) {
        case PollItem::Speed:
            return '8';
        case PollItem::Io:
            return '4';
        case PollItem::Status:
            break;
    }
    return '0';
}

LineShare::LineShare(PollRates rates) : m_rates(rates) {}

void LineShare::OtherPosted(char cls, char cmd, int64_t atMs) {
    if (cls != 'A') {
        m_quietUntil = std::max(m_quietUntil, atMs + kOneOffMs);
        return;
    }
    // A gap runs from a reply to the next write, so it is measured only if the previous poll was
    // answered; otherwise the old reply would give a gap spanning a lost exchange.
    const bool answered =
        m_otherReplyAt && (!m_otherPostedAt || *m_otherReplyAt >= *m_otherPostedAt);
    if (answered) {
        const int64_t gap = atMs - *m_otherReplyAt;
        if (gap >= 0 && gap <= kLongestGapMs) Remember(m_gaps, gap, kRemembered);
    }
    m_other = Outstanding{cls, cmd, atMs};
    m_otherPostedAt = atMs;
}

void LineShare::Posted(PollItem item, int64_t atMs) {
    // A request still open when the next is written counts as lost, since m_mine holds only one.
    if (m_mine) ++m_unanswered;
    m_mine = Outstanding{'A', PollCommand(item), atMs};
    m_mineItem = item;
    m_lastPostAt = atMs;
}

bool LineShare::ReplyArrived(char cls, char cmd, int64_t atMs) {
    PollItem item = PollItem::Status;
    const bool pollItem = IsPollItem(cls, cmd, &item);
    const bool echoesMine = m_mine && cls == m_mine->cls && cmd == m_mine->cmd &&
                            atMs - m_mine->atMs <= kReplyTimeoutMs;
    // Someone else asked the same after the recorder did: the reply is
    // theirs (the recorder's own was lost to their write).
    const bool echoesLaterOther = m_other && m_mine && m_other->atMs > m_mine->atMs &&
                                  cls == m_other->cls && cmd == m_other->cmd;
    // Noted whoever asked, so a page's reply also puts off the recorder's own request for that
    // item.
    if (pollItem) m_lastSeen[static_cast<size_t>(item)] = atMs;
    // If the recorder asks '0' at 100 and a page asks '0' at 150, the reply goes to the page.
    // m_mine then stays open and ends up counted as unanswered.
    if (echoesMine && !echoesLaterOther) {
        Remember(m_exchanges[static_cast<size_t>(m_mineItem)], atMs - m_mine->atMs, kRemembered);
        m_mine.reset();
        m_unanswered = 0;
        return true;
    }
    if (m_other && cls == m_other->cls && cmd == m_other->cmd) {
        Remember(m_otherExchanges, atMs - m_other->atMs, kRemembered);
        m_otherReplyAt = atMs;
        m_other.reset();
    }
    return false;
}

bool LineShare::Waiting(const std::optional<Outstanding>& request, int64_t nowMs) const {
    return request && nowMs - request->atMs < kReplyTimeoutMs;
}

int64_t LineShare::IntervalMs(int index, bool othersPoll) const {
    // In the order of PollItem, since the index is the enum's value.
    const int rates[kPollItems] = {m_rates.statusMs, m_rates.speedMs, m_rates.ioMs};
    const int64_t rate = rates[index];
    const int64_t cycle = OthersCycleMs();
    if (!othersPoll || cycle <= 0 || rate <= 0) return rate;
    // Several times a cycle, spread over it, or every so many cycles; a
    // quarter of that early, since a sample is as old as its reply, a tick
    // may come late and the page's timer runs as it will.
    const int64_t spacing =
        rate < cycle ? cycle / ((cycle + rate - 1) / rate) : (rate / cycle) * cycle;
    return spacing - spacing / 4;
}

// Age divided by interval makes items with different rates comparable: a status 180 ms old at an
// interval of 150 scores 1.2 and beats an I/O sample 440 ms old at 400, which scores 1.1. Below
// 1.0 nothing is due.
std::optional<PollItem> LineShare::DueItem(int64_t nowMs, bool othersPoll) const {
    std::optional<PollItem> due;
    double mostOverdue = 1.0;
    for (int i = 0; i < kPollItems; ++i) {
        const int64_t interval = IntervalMs(i, othersPoll);
        if (interval <= 0) continue;
        const auto item = static_cast<PollItem>(i);
        if (othersPoll && !FitsAfterOthersReply(item, nowMs)) continue;
        const std::optional<int64_t>& seen = m_lastSeen[static_cast<size_t>(i)];
        // Never seen: due before anything that was.
        const double overdue =
            seen ? static_cast<double>(nowMs - *seen) / static_cast<double>(interval) : 1e9 - i;
        // The first candidate may stand at exactly 1.0; a later one must be strictly more overdue,
        // so ties go to the earlier item.
        if (overdue >= mostOverdue && (!due || overdue > mostOverdue)) {
            mostOverdue = overdue;
            due = item;
        }
    }
    return due;
}

// With a learned gap of 100, an exchange of 60 and the margin of 10, a request fits up to 30 ms
// after the other's reply. Until a gap is learned nothing fits, so the recorder stays quiet beside
// a new poller.
bool LineShare::FitsAfterOthersReply(PollItem item, int64_t nowMs) const {
    if (!m_otherReplyAt || !m_otherPostedAt || *m_otherReplyAt < *m_otherPostedAt) return false;
    const int64_t gap = LearnedGapMs();
    if (gap <= 0) return false;
    return (nowMs - *m_otherReplyAt) + ExchangeMs(item) + kMarginMs <= gap;
}

std::optional<PollItem> LineShare::Next(int64_t nowMs) const {
    if (Waiting(m_mine, nowMs) || Waiting(m_other, nowMs) || nowMs < m_quietUntil) return {};
    // Measured from the last write, so a silent controller is still tried at intervals and a
    // returning one is noticed.
    if (Unanswered(nowMs) >= kSilentAfter && nowMs - m_lastPostAt < kSilentRetryMs) return {};
    const bool othersPoll = m_otherPostedAt && nowMs - *m_otherPostedAt <= kOthersPollMs;
    return DueItem(nowMs, othersPoll);
}

std::optional<int64_t> LineShare::ReplyExpectedBy() const {
    if (!m_mine) return {};
    // Capped at the timeout, after which the request no longer blocks Next.
    return m_mine->atMs + std::min(ExchangeMs(m_mineItem) + kMarginMs, kReplyTimeoutMs);
}

int LineShare::Unanswered(int64_t nowMs) const {
    // Counts an open request once it has timed out, without storing that. Posted adds it to
    // m_unanswered when it replaces the request, so it is not counted twice.
    return m_unanswered + (m_mine && !Waiting(m_mine, nowMs) ? 1 : 0);
}

int64_t LineShare::LearnedGapMs() const {
    // One gap is no rhythm yet. From two on the shortest counts, because a request planned for a
    // longer one could run into the other's next poll.
    if (m_gaps.size() < 2) return 0;
    return *std::min_element(m_gaps.begin(), m_gaps.end());
}

int64_t LineShare::ExchangeMs(PollItem item) const {
    const std::deque<int64_t>& times = m_exchanges[static_cast<size_t>(item)];
    if (times.empty()) return kFirstExchangeMs;
    // The longest recent time, so that a slow reply is allowed for when checking whether the item
    // fits.
    return *std::max_element(times.begin(), times.end());
}

int64_t LineShare::OthersCycleMs() const {
    const int64_t gap = LearnedGapMs();
    if (gap <= 0 || m_otherExchanges.empty()) return 0;
    // A shortest gap of 200 and a shortest exchange of 90 make a cycle of 290.
    return gap + *std::min_element(m_otherExchanges.begin(), m_otherExchanges.end());
}

}  // namespace zevido
