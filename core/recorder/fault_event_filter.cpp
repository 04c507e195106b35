/*
 * Compares each fault event with the last sighting of its code.
 */
#include "core/recorder/fault_event_filter.h"

namespace zevido {

bool FaultEventFilter::IsNew(const std::string& code, int64_t timeMs) {
    const auto seen = m_lastSeen.find(code);
    const bool repeat =
        seen != m_lastSeen.end() && timeMs - seen->second <= kRepeatMs && timeMs >= seen->second;
    // Repeats move the time too: sightings at 0, 8000 and 16000 ms are one fault.
    m_lastSeen[code] = timeMs;
    return !repeat;
}

}  // namespace zevido
