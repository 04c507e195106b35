#include "core/recorder/sample_maker.h"

#include <algorithm>
#include <cmath>

namespace zevido {

void SampleMaker::Speed(double metresPerSecond, int64_t timeMs) {
    // The wire carries whole mm/s in 16 bits; the decoder's m/s go back to them.
    const long mmS = std::lround(metresPerSecond * 1000.0);
    m_speedMmS = static_cast<int16_t>(std::clamp<long>(mmS, INT16_MIN, INT16_MAX));
    m_speedAtMs = timeMs;
}

StatusSample SampleMaker::Status(const ElevatorStatus& status, int64_t timeMs) const {
    StatusSample sample = SampleOfStatus(status, timeMs);
    if (m_speedMmS && timeMs - m_speedAtMs <= kSpeedFreshMs && timeMs >= m_speedAtMs)
        sample.speedMmS = m_speedMmS;
    return sample;
}

}  // namespace zevido
