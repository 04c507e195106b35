#pragma once
// The transcript of a run: every frame in and out, one a line, with a
// millisecond timestamp and the line speed, control characters named.

#include <cstdint>
#include <deque>
#include <fstream>
#include <string>
#include <vector>

namespace zevido {
namespace sim {

class TranscriptLog {
public:
    // Empty path: kept in memory only.
    bool Open(const std::string& path, std::string* error);
    // `direction` is "in", "out" or "evt"; `note` is appended in brackets.
    void Add(const char* direction, int baud, const std::string& bytes,
             const std::string& note = "");
    // The last lines (at most kKeptLines; the file has them all).
    std::vector<std::string> Lines() const { return {m_lines.begin(), m_lines.end()}; }

    static constexpr size_t kKeptLines = 50000;

private:
    std::ofstream m_file;
    std::deque<std::string> m_lines;
};

// "HH:MM:SS.mmm" of the host's local time now.
std::string TimestampNow();

}  // namespace sim
}  // namespace zevido
