/*
 * Computes the time span of a fault trace, trims it to what was recorded, and words its name.
 */
#include "core/recorder/trace_window.h"

#include <algorithm>

namespace zevido {

namespace {
int64_t Seconds(int s) {
    return std::clamp(s, TraceSettings::kMinSeconds, TraceSettings::kMaxSeconds);
}
}  // namespace

TraceSpan CutTrace(int64_t faultMs, const TraceSettings& settings) {
    TraceSpan span;
    span.faultMs = faultMs;
    // A fault at 20000 with 60 seconds before would start at -40000, so it starts at 0, the
    // recording's beginning.
    span.fromMs = std::max<int64_t>(0, faultMs - Seconds(settings.beforeS) * 1000);
    span.toMs = faultMs + Seconds(settings.afterS) * 1000;
    return span;
}

TraceSpan TraceWithin(const TraceSpan& span, int64_t endMs) {
    TraceSpan cut = span;
    // The end never falls before the fault itself, even if endMs does.
    cut.toMs = std::clamp(endMs, span.faultMs, span.toMs);
    return cut;
}

bool TraceComplete(const TraceSpan& span, int64_t recordedToMs) {
    return recordedToMs >= span.toMs;
}

std::string TraceName(const std::string& code, const std::string& text,
                      const std::string& timeText) {
    std::string name = code;
    if (!text.empty()) name += " " + text;
    if (!timeText.empty()) name += " " + timeText;
    return name;
}

}  // namespace zevido
