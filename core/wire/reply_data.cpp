/*
 * Finds where the data of a reply ends, then gives bounds-checked access to it. `Of` does the
 * validation once, and the readers rely on the `m_end` it computed. The object keeps the caller's
 * pointer, so the reply buffer must outlive it and stay unchanged.
 */
#include "core/wire/reply_data.h"

#include <cstring>

#include "core/wire/frame_buffer.h"
#include "core/wire/hex_codec.h"

namespace zevido {

namespace {
constexpr size_t kDataStart = 5;
constexpr size_t kChecksumDigits = 2;
}  // namespace

std::optional<ReplyData> ReplyData::Of(const char* reply, char cls, char cmd) {
    if (!reply) return std::nullopt;
    const size_t length = strnlen(reply, CFrameBuffer::kCapacity);
    // The length test comes first, so characters 3 and 4 are read only when they exist.
    if (length < kDataStart || reply[3] != cls || reply[4] != cmd) return std::nullopt;
    const void* etx = std::memchr(reply + kDataStart, ETX, length - kDataStart);
    if (!etx) return std::nullopt;
    // With ETX at 9 the end is 7 and the data is at 5 and 6. With ETX at 6 the end is clamped to
    // 5, which keeps `m_end - kDataStart` from wrapping below zero in `Find`.
    const size_t etxPos = static_cast<size_t>(static_cast<const char*>(etx) - reply);
    // A reply too short for its checksum has no data at all.
    const size_t end =
        etxPos >= kDataStart + kChecksumDigits ? etxPos - kChecksumDigits : kDataStart;
    return ReplyData(reply, end);
}

std::optional<char> ReplyData::CharAt(size_t pos) const {
    if (pos < kDataStart || pos >= m_end) return std::nullopt;
    return m_text[pos];
}

bool ReplyData::HexDigitsAt(size_t pos, size_t count) const {
    if (pos < kDataStart || pos + count > m_end) return false;
    for (size_t i = 0; i < count; ++i) {
        if (HexDigitValue(m_text[pos + i]) < 0) return false;
    }
    return true;
}

bool ReplyData::ByteAt(size_t pos, uint8_t* value) const {
    // On failure `*value` is left as it was.
    if (!HexDigitsAt(pos, 2)) return false;
    *value = static_cast<uint8_t>(HexToByte(m_text + pos));
    return true;
}

bool ReplyData::WordLEAt(size_t pos, uint16_t* value) const {
    if (!HexDigitsAt(pos, 4)) return false;
    *value = static_cast<uint16_t>(HexToWordLE(m_text + pos));
    return true;
}

std::optional<size_t> ReplyData::Find(char c) const {
    const void* hit = std::memchr(m_text + kDataStart, c, m_end - kDataStart);
    if (!hit) return std::nullopt;
    return static_cast<size_t>(static_cast<const char*>(hit) - m_text);
}

}  // namespace zevido
