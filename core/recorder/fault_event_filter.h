#pragma once
// Which fault events are new faults. The controller sends an event again
// until it is acknowledged, and the window acknowledges only once its box
// is closed (which may be the next morning): the same code again within
// kRepeatMs of its last sighting is that event once more, not a new fault.

#include <cstdint>
#include <map>
#include <string>

namespace zevido {

class FaultEventFilter {
public:
    static constexpr int64_t kRepeatMs = 10000;

    // An event with `code` at `timeMs`; true when it is a new fault.
    bool IsNew(const std::string& code, int64_t timeMs);

private:
    std::map<std::string, int64_t> m_lastSeen;
};

}  // namespace zevido
