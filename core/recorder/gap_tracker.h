#pragma once
// Where a recording has no status samples, and why. A gap is any stretch of
// more than kGapMs without a status sample (at 5 samples a second a missed
// reply or two is no gap); its cause is what kept the recorder from asking,
// as it looked on its ticks, the one that held longest: another job (a
// parameter read), a closed line, the door machine's baud, or a controller
// that did not answer.

#include <array>
#include <cstdint>
#include <optional>

#include "core/recorder/recorder_sample.h"

namespace zevido {

class GapTracker {
public:
    static constexpr int64_t kGapMs = 1000;

    // The recording begins at `startMs` (no sample yet).
    explicit GapTracker(int64_t startMs = 0);

    // What the recorder saw on a tick at `nowMs`: why it could not ask, or
    // Silent when it could (and no sample came).
    void Look(int64_t nowMs, GapCause cause);
    // A status sample at `timeMs`: the gap it ends, if there was one.
    std::optional<GapMark> Sample(int64_t timeMs);
    // The recording ends at `endMs`: the gap open then, if any.
    std::optional<GapMark> End(int64_t endMs);

private:
    std::optional<GapMark> Close(int64_t toMs);

    int64_t m_lastSampleMs;
    int64_t m_lastLookMs;
    // Milliseconds of each cause since the last sample.
    std::array<int64_t, 4> m_causeMs{};
};

}  // namespace zevido
