/*
 * Answers what a recording showed at an instant and exports a span of it as CSV. The instant
 * lookups reject times inside a gap first, then binary-search the samples, which therefore must be
 * in time order. The export replays the span through a RecordingCsv, merging I/O samples and
 * faults into the status samples by time.
 */
#include "core/recorder/recording_view.h"

#include <algorithm>

namespace zevido {

namespace {
// upper_bound finds the first sample later than the time, and the one before it is the answer:
// with samples at 100, 200 and 300, time 250 gives 200. Among equal times the last one wins. The
// pointer refers into the vector and lasts only as long as its elements stay put.
template <class T>
const T* NewestAtOrBefore(const std::vector<T>& samples, int64_t timeMs) {
    const auto after = std::upper_bound(samples.begin(), samples.end(), timeMs,
                                        [](int64_t t, const T& s) { return t < s.timeMs; });
    if (after == samples.begin()) return nullptr;
    return &*(after - 1);
}
}  // namespace

bool RecordingData::InGap(int64_t timeMs) const {
    // Both ends are exclusive, so a sample exactly on a gap's edge can still be found.
    return std::any_of(gaps.begin(), gaps.end(), [timeMs](const GapMark& g) {
        return timeMs > g.fromMs && timeMs < g.toMs;
    });
}

const StatusSample* RecordingData::StatusAt(int64_t timeMs) const {
    if (InGap(timeMs)) return nullptr;
    return NewestAtOrBefore(status, timeMs);
}

const IoSample* RecordingData::IoAt(int64_t timeMs) const {
    if (InGap(timeMs)) return nullptr;
    return NewestAtOrBefore(io, timeMs);
}

std::string RecordingData::Csv(int64_t fromMs, int64_t toMs, int64_t originMs) const {
    // The I/O columns depend on the whole recording, not on the span, so they can appear with no
    // value in them.
    RecordingCsv csv(!io.empty(), originMs);
    std::string text = csv.Header();
    // The I/O state in force at the span's start, and the events in it, go
    // into the lines in time order.
    if (const IoSample* first = NewestAtOrBefore(io, fromMs)) csv.Io(*first);
    // The same bound as the lookup above, so the merge starts just after the sample already fed.
    auto ioNext = std::upper_bound(io.begin(), io.end(), fromMs,
                                   [](int64_t t, const IoSample& s) { return t < s.timeMs; });
    std::vector<FaultMark> events;
    for (const FaultMark& f : faults)
        if (f.timeMs >= fromMs && f.timeMs <= toMs) events.push_back(f);
    // The faults are not promised in time order, and the merge below needs them so.
    std::sort(events.begin(), events.end(),
              [](const FaultMark& a, const FaultMark& b) { return a.timeMs < b.timeMs; });
    auto event = events.begin();
    int64_t last = fromMs;
    for (const StatusSample& s : status) {
        if (s.timeMs < fromMs) continue;
        if (s.timeMs > toMs) break;
        // I/O and faults up to and including the sample's own time go in before its line is made.
        for (; ioNext != io.end() && ioNext->timeMs <= s.timeMs; ++ioNext) csv.Io(*ioNext);
        for (; event != events.end() && event->timeMs <= s.timeMs; ++event) csv.Fault(*event);
        text += csv.Line(s);
        last = s.timeMs;
    }
    for (; event != events.end(); ++event) csv.Fault(*event);
    // Faults later than the last line get one of their own, at the last event's time: after a
    // sample at 5000 and a fault at 5400 it says 5400. With none pending this adds nothing.
    return text + csv.PendingFaultLine(std::max(last, events.empty() ? last : events.back().timeMs));
}

bool LaneValue(StatusLane lane, const StatusSample& s) {
    switch (lane) {
        case StatusLane::Run:
            return s.running;
        case StatusLane::Fault:
            // This lane is the inverse of the run lamp; recorded fault marks play no part in it.
            return !s.running;
        case StatusLane::Door:
            return s.door != DoorMotion::None || !s.doorLockClosed;
        case StatusLane::Lock:
            return s.doorLockClosed;
        case StatusLane::Safety:
            return s.safetyCircuit;
    }
    return false;
}

}  // namespace zevido
