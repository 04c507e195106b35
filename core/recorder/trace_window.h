#pragma once
// The fault trace: the stretch of a recording kept around each fault event,
// from `before` seconds before it to `after` seconds after it, whether or
// not anyone watched. A trace that begins less than `before` after the
// recording did, or whose recording ended within `after`, is as long as the
// recording reaches.

#include <cstdint>
#include <string>

namespace zevido {

struct TraceSettings {
    static constexpr int kDefaultBeforeS = 60;
    static constexpr int kDefaultAfterS = 30;
    static constexpr int kMinSeconds = 5;
    static constexpr int kMaxSeconds = 600;

    int beforeS = kDefaultBeforeS;
    int afterS = kDefaultAfterS;
};

struct TraceSpan {
    int64_t faultMs = 0;  // the event, since the recording began
    int64_t fromMs = 0;
    int64_t toMs = 0;

    bool operator==(const TraceSpan& o) const {
        return faultMs == o.faultMs && fromMs == o.fromMs && toMs == o.toMs;
    }
};

// The span of the trace of an event at `faultMs`; seconds outside
// kMinSeconds..kMaxSeconds count as the nearest limit.
TraceSpan CutTrace(int64_t faultMs, const TraceSettings& settings);
// The span as far as a recording that ended at `endMs` reaches.
TraceSpan TraceWithin(const TraceSpan& span, int64_t endMs);
// True once the recording has reached the trace's end.
bool TraceComplete(const TraceSpan& span, int64_t recordedToMs);

// "32 安全回路断开 2024-05-01 03:12:45": code, text (left out when empty)
// and the time of the event as the caller words it.
std::string TraceName(const std::string& code, const std::string& text,
                      const std::string& timeText);

}  // namespace zevido
