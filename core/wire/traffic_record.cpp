/*
 * Turns raw frames into display records and keeps a bounded list of them. `MakeTrafficRecord`
 * judges, masks, escapes and names a frame. `TrafficStore::Add` also pairs replies with the last
 * request before storing the record. The text functions at the end format a record for a table or
 * a tab-separated log.
 */
#include "core/wire/traffic_record.h"

#include <cstdio>

#include "core/wire/command_meanings.h"
#include "core/wire/frame_buffer.h"

namespace zevido {

namespace {
constexpr char kEot = 0x04;

// Position of the first STX, or npos.
size_t FrameStart(const std::string& bytes) {
    return bytes.find(STX);
}
}  // namespace

// Shows control and non-ASCII bytes as tags: 0x0D becomes `<0D>`. A literal '<' passes unchanged,
// so the text is for reading and cannot be parsed back reliably.
std::string EscapeFrameBytes(const std::string& bytes) {
    std::string text;
    text.reserve(bytes.size() + 10);
    for (char c : bytes) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == STX) {
            text += "<STX>";
        } else if (c == ETX) {
            text += "<ETX>";
        } else if (c == kEot) {
            text += "<EOT>";
        } else if (u >= 0x20 && u < 0x7F) {
            text += c;
        } else {
            // Four visible characters and the terminating NUL.
            char hex[5];
            std::snprintf(hex, sizeof hex, "<%02X>", u);
            text += hex;
        }
    }
    return text;
}

// Covers the arguments of written class 'C' frames with '*' and keeps the length. Replies, other
// classes and frames without a byte behind the command come back unchanged.
std::string MaskSecrets(const std::string& bytes, TrafficDirection direction) {
    const size_t start = FrameStart(bytes);
    if (direction != TrafficDirection::Written || start == std::string::npos ||
        bytes.size() <= start + 5 || bytes[start + 3] != 'C')
        return bytes;
    std::string masked = bytes;
    // A frame without arguments has its ETX at `start + 8`: special code at 5, checksum at 6 and
    // 7. A nearer ETX means the layout does not hold.
    const size_t end = masked.find(ETX, start + 5);
    if (end == std::string::npos || end < start + 8) {
        // No frame to lay out: everything behind the command may be secret.
        for (size_t i = start + 5; i < masked.size(); ++i) masked[i] = '*';
        return masked;
    }
    // Arguments up to the special code, then the two checksum digits: the
    // sum alone would narrow the password down.
    for (size_t i = start + 5; i + 3 < end; ++i) masked[i] = '*';
    masked[end - 2] = '*';
    masked[end - 1] = '*';
    return masked;
}

ChecksumVerdict VerdictOf(const std::string& bytes) {
    // No bytes means there was nothing to check, which differs from bytes without an STX: those
    // are `Bad`.
    if (bytes.empty()) return ChecksumVerdict::None;
    const size_t start = FrameStart(bytes);
    if (start == std::string::npos) return ChecksumVerdict::Bad;
    CFrameBuffer frame;
    frame.CopyFrom(bytes.c_str() + start);
    return frame.CheckFrame() ? ChecksumVerdict::Good : ChecksumVerdict::Bad;
}

TrafficRecord MakeTrafficRecord(TrafficDirection direction, const std::string& bytes,
                                int64_t atMs) {
    TrafficRecord record;
    record.atMs = atMs;
    record.direction = direction;
    // The verdict is taken from the original bytes, because masking overwrites the checksum
    // digits.
    record.verdict = VerdictOf(bytes);
    record.text = EscapeFrameBytes(MaskSecrets(bytes, direction));
    const size_t start = FrameStart(bytes);
    if (start != std::string::npos) {
        const std::string frame = bytes.substr(start);
        // Naming also uses the unmasked frame, with anything before the STX cut off.
        const CommandName name = NameCommand(frame, direction == TrafficDirection::Written);
        record.code = name.code;
        record.meaning = name.meaning;
        if (!record.code.empty()) record.cls = record.code[0];
    }
    return record;
}

bool Matches(const TrafficRecord& record, const TrafficFilter& filter) {
    if (filter.cls != 0 && record.cls != filter.cls) return false;
    if (filter.command.empty()) return true;
    // The command is compared with everything after the class character and must match in full:
    // code "A5" passes the filter "5", while "A51" does not.
    return record.code.size() > 1 && record.code.compare(1, std::string::npos, filter.command) == 0;
}

// Returns true when the oldest record was dropped to make room, so a caller that mirrors the list
// can remove its first row.
bool TrafficStore::Add(TrafficDirection direction, const std::string& bytes, int64_t atMs) {
    TrafficRecord record = MakeTrafficRecord(direction, bytes, atMs);
    if (direction == TrafficDirection::Written) {
        // A copy, so the request can still be paired after its own record has been dropped from
        // the list. A new request replaces one that was not answered.
        m_lastRequest = record;
        m_answered = false;
    } else if (m_lastRequest && !m_answered) {
        // Silence does not set `m_answered`, so a late reply to the same request can still be
        // paired.
        if (bytes.empty()) {
            // Nothing came: the record names what went unanswered.
            record.code = m_lastRequest->code;
            record.meaning = m_lastRequest->meaning;
            record.cls = m_lastRequest->cls;
        } else if (record.code.size() >= 2 &&
                   record.code.compare(0, 2, m_lastRequest->code, 0, 2) == 0) {
            // A request at 1000 and its reply at 1040 give 40. Replies with a different class or
            // command stay unpaired and leave the request open.
            record.sinceRequestMs = atMs - m_lastRequest->atMs;
            // A reset's reply carries a status where the request had its
            // kind: it takes the request's name.
            record.code = m_lastRequest->code;
            record.meaning = m_lastRequest->meaning;
            // Further replies keep their own names and get no time until the next request is
            // written.
            m_answered = true;
        }
    }
    const bool dropped = Full();
    if (dropped) DropOldest();
    m_records.push_back(std::move(record));
    return dropped;
}

void TrafficStore::DropOldest() {
    // `pop_front` on an empty container is undefined, hence the test.
    if (!m_records.empty()) m_records.pop_front();
}

void TrafficStore::Clear() {
    m_records.clear();
    // The last request is forgotten too, so a reply arriving afterwards is not timed against a
    // record that is gone.
    m_lastRequest.reset();
    m_answered = false;
}

const char* DirectionText(TrafficDirection direction) {
    return direction == TrafficDirection::Written ? "发送" : "接收";
}

const char* VerdictText(ChecksumVerdict verdict) {
    switch (verdict) {
        case ChecksumVerdict::Good:
            return "正确";
        case ChecksumVerdict::Bad:
            return "错误";
        case ChecksumVerdict::None:
            break;
    }
    return "";
}

std::string CommandText(const TrafficRecord& record) {
    if (record.meaning.empty()) return record.code;
    return record.code + " " + record.meaning;
}

std::string FrameColumnText(const TrafficRecord& record) {
    // Each byte yields at least one character of text, so an empty text means that no bytes came.
    return record.text.empty() ? std::string("(无应答)") : record.text;
}

std::string TrafficLogHeader() {
    return "时间(ms)\t方向\t命令\t校验\t应答(ms)\t帧";
}

// The fields must keep the order of `TrafficLogHeader`. A tab inside a frame was escaped to `<09>`
// and cannot split the last column.
std::string TrafficLogLine(const TrafficRecord& record) {
    std::string line = std::to_string(record.atMs);
    line += '\t';
    line += DirectionText(record.direction);
    line += '\t';
    line += CommandText(record);
    line += '\t';
    line += VerdictText(record.verdict);
    line += '\t';
    // Without a time the field stays empty, but its tab is still written so the frame stays in the
    // sixth column.
    if (record.sinceRequestMs) line += std::to_string(*record.sinceRequestMs);
    line += '\t';
    line += FrameColumnText(record);
    return line;
}

}  // namespace zevido
