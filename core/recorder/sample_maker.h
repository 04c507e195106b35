#pragma once
// Makes status samples from the replies as they arrive: each status reply
// ('A','0') is a sample, carrying the newest speed ('A','8') when that came
// recently enough to describe the same moment.

#include <cstdint>
#include <optional>

#include "core/recorder/recorder_sample.h"

namespace zevido {

class SampleMaker {
public:
    // A speed older than this at the time of a status reply is left out of
    // its sample (empty in the CSV) rather than shown as the car's speed:
    // at 5 samples a second the two replies lie 200 ms apart.
    static constexpr int64_t kSpeedFreshMs = 600;

    // A speed reply (m/s, as DecodeSpeedReply gives it) at `timeMs`.
    void Speed(double metresPerSecond, int64_t timeMs);
    // The sample of a status reply at `timeMs`.
    StatusSample Status(const ElevatorStatus& status, int64_t timeMs) const;

private:
    std::optional<int16_t> m_speedMmS;
    int64_t m_speedAtMs = 0;
};

}  // namespace zevido
