/*
 * Reads one stored number strictly: text that is not wholly decimal yields the fallback, and a
 * number out of range is pulled to the nearest bound.
 */
#include "core/recorder/recorder_settings.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace zevido {

int StoredSetting(const std::optional<std::string>& text, int fallback, int min, int max) {
    if (!text || text->empty() || text->size() > 12) return fallback;
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text->c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || (*text)[0] == ' ') return fallback;
    // The clamp runs on the long, so the cast to int cannot cut off high bits.
    return static_cast<int>(std::clamp<long>(value, min, max));
}

}  // namespace zevido
