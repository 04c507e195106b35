/*
 * Formats each frame as one text line and keeps it in a bounded queue in memory and, when Open was
 * given a path, in a file that is never trimmed.
 */
#include "sim/transcript_log.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "sim/sim_frames.h"

namespace zevido {
namespace sim {

std::string TimestampNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // Comes from the same clock reading as the seconds, so the two parts of the stamp belong to
    // one moment.
    const int ms =
        static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d.%03d", local.tm_hour, local.tm_min, local.tm_sec,
                  ms);
    return buf;
}

bool TranscriptLog::Open(const std::string& path, std::string* error) {
    // No path counts as success: the file stays closed and Add skips it.
    if (path.empty()) return true;
    m_file.open(path, std::ios::out | std::ios::trunc);
    if (!m_file) {
        *error = "cannot write the transcript " + path;
        return false;
    }
    return true;
}

void TranscriptLog::Add(const char* direction, int baud, const std::string& bytes,
                        const std::string& note) {
    std::string line =
        TimestampNow() + " " + std::to_string(baud) + " " + direction + " " + EscapeFrame(bytes);
    if (!note.empty()) line += " [" + note + "]";
    m_lines.push_back(line);
    if (m_lines.size() > kKeptLines) m_lines.pop_front();
    if (m_file.is_open()) {
        m_file << line << '\n';
        // Flushed per line, so the file can be followed during the run and survives a crash up to
        // the last frame.
        m_file.flush();
    }
}

}  // namespace sim
}  // namespace zevido
