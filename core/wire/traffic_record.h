#pragma once
// The traffic monitor's record of the line: each frame as it is shown, with
// control characters spelled out, the command it carries and its checksum
// verdict, kept in a store that holds the last 10,000 frames.
//
// Secrets never reach a record: the digits of a password login ('C' class,
// written by the program) and the checksum that would let them be worked out
// are replaced by '*' before the text is kept.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "core/wire/traffic_tap.h"

namespace zevido {

enum class ChecksumVerdict {
    Good,
    Bad,   // no ETX, or no ETX with matching checksum digits
    None,  // nothing came
};

struct TrafficRecord {
    int64_t atMs = 0;  // since the monitor started
    TrafficDirection direction = TrafficDirection::Written;
    std::string text;     // escaped and masked; empty when nothing came
    char cls = 0;         // class character, 0 when the frame has none
    std::string code;     // "A3", "FR3"; for an empty read the request's
    std::string meaning;  // "呼梯查询"
    ChecksumVerdict verdict = ChecksumVerdict::None;
    std::optional<int64_t> sinceRequestMs;  // replies that echo the last request
};

// The bytes as text: STX, ETX and EOT as <STX>, <ETX>, <EOT>, other bytes
// outside printable ASCII as <xx> (two upper-case hex digits).
std::string EscapeFrameBytes(const std::string& bytes);

// The bytes with the secret of a login request replaced by '*': the argument
// characters and the checksum digits of a written 'C' frame. Other frames
// come back unchanged.
std::string MaskSecrets(const std::string& bytes, TrafficDirection direction);

// The verdict on the frame that starts at the first STX of `bytes`.
ChecksumVerdict VerdictOf(const std::string& bytes);

// One record; the reply timing is left to the store.
TrafficRecord MakeTrafficRecord(TrafficDirection direction, const std::string& bytes, int64_t atMs);

// Which records to show: a class character and the rest of the code ("3",
// "R3"); 0 / empty matches all.
struct TrafficFilter {
    char cls = 0;
    std::string command;
};
bool Matches(const TrafficRecord& record, const TrafficFilter& filter);

// The last `capacity` records, oldest first. Replies that echo the class and
// command of the last request written get the time since it.
class TrafficStore {
public:
    static constexpr size_t kDefaultCapacity = 10000;
    explicit TrafficStore(size_t capacity = kDefaultCapacity) : m_capacity(capacity) {}

    // Adds a record made from the bytes; true when the oldest was dropped to
    // make room.
    bool Add(TrafficDirection direction, const std::string& bytes, int64_t atMs);
    // For a view that announces the drop before the new row: true when the
    // next Add drops the oldest, and the drop itself.
    bool Full() const { return m_records.size() >= m_capacity; }
    void DropOldest();
    void Clear();
    const std::deque<TrafficRecord>& Records() const { return m_records; }
    size_t Capacity() const { return m_capacity; }

private:
    size_t m_capacity;
    std::deque<TrafficRecord> m_records;
    // The last request written and whether a reply has been paired with it.
    std::optional<TrafficRecord> m_lastRequest;
    bool m_answered = false;
};

// Texts of the columns.
const char* DirectionText(TrafficDirection direction);  // "发送" / "接收"
const char* VerdictText(ChecksumVerdict verdict);       // "正确" / "错误" / ""
// "A3 呼梯查询".
std::string CommandText(const TrafficRecord& record);
// The frame column: the text, or "(无应答)" for an empty read.
std::string FrameColumnText(const TrafficRecord& record);

// One line of the saved log, tab-separated, in the column order of the
// header: time, direction, command, checksum, reply time, frame.
std::string TrafficLogHeader();
std::string TrafficLogLine(const TrafficRecord& record);

}  // namespace zevido
