/*
 * Adds up how long each cause has held since the last sample and, when a stretch ends, names the
 * one that held longest. Look feeds the totals; Sample and End both finish through Close, which
 * also starts the next stretch.
 */
#include "core/recorder/gap_tracker.h"

namespace zevido {

GapTracker::GapTracker(int64_t startMs) : m_lastSampleMs(startMs), m_lastLookMs(startMs) {}

void GapTracker::Look(int64_t nowMs, GapCause cause) {
    // The whole time since the previous look is charged to the cause seen now.
    if (nowMs > m_lastLookMs) m_causeMs[static_cast<size_t>(cause)] += nowMs - m_lastLookMs;
    if (nowMs > m_lastLookMs) m_lastLookMs = nowMs;
}

std::optional<GapMark> GapTracker::Close(int64_t toMs) {
    std::optional<GapMark> gap;
    if (toMs - m_lastSampleMs > kGapMs) {
        // Silent unless something else held longer: a controller that does
        // not answer is what is left when nothing kept the recorder away.
        GapCause cause = GapCause::Silent;
        int64_t longest = m_causeMs[static_cast<size_t>(GapCause::Silent)];
        for (GapCause c : {GapCause::Busy, GapCause::NoLine, GapCause::DoorLine}) {
            // Strictly longer, so a tie stays with Silent, then with the earlier cause in the
            // list.
            if (m_causeMs[static_cast<size_t>(c)] > longest) {
                longest = m_causeMs[static_cast<size_t>(c)];
                cause = c;
            }
        }
        gap = GapMark{m_lastSampleMs, toMs, cause};
    }
    // Cleared even when there was no gap, or short delays would pile up into a later gap's cause.
    m_causeMs.fill(0);
    m_lastSampleMs = toMs;
    // Keeps the next Look from charging time before this sample.
    if (toMs > m_lastLookMs) m_lastLookMs = toMs;
    return gap;
}

std::optional<GapMark> GapTracker::Sample(int64_t timeMs) {
    if (timeMs < m_lastSampleMs) return std::nullopt;
    return Close(timeMs);
}

std::optional<GapMark> GapTracker::End(int64_t endMs) {
    if (endMs < m_lastSampleMs) return std::nullopt;
    return Close(endMs);
}

}  // namespace zevido
