/*
 * Turns single bytes into request frames, checks and takes apart those frames, and builds the
 * reply frames that go back. Bytes pass through FrameAssembler::Push, whose complete frames suit
 * ParseRequest; BuildReply and FixChecksum work on the sending side. Both directions share
 * Checksum and Hex2, so digits are compared and written in the same upper-case form. Apart from
 * the assembler, which remembers a half-received frame between calls, the functions keep no state.
 */
#include "sim/sim_frames.h"

#include <cstdio>

namespace zevido {
namespace sim {

std::string Hex2(unsigned value) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string out(2, '0');
    out[0] = kDigits[(value >> 4) & 0xF];
    out[1] = kDigits[value & 0xF];
    return out;
}

std::string HexWordLE(uint16_t value) {
    return Hex2(value & 0xFF) + Hex2(value >> 8);
}

std::string HexDwordLE(uint32_t value) {
    return Hex2(value & 0xFF) + Hex2((value >> 8) & 0xFF) + Hex2((value >> 16) & 0xFF) +
           Hex2(value >> 24);
}

std::optional<unsigned> HexDigit(char c) {
    if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
    if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
    return std::nullopt;
}

std::optional<unsigned> ParseHex(const std::string& text, size_t pos, size_t count) {
    // Too short a text gives nothing instead of a partial value. The result is an unsigned, so
    // beyond eight digits the high ones would be shifted out.
    if (pos + count > text.size()) return std::nullopt;
    unsigned value = 0;
    for (size_t i = 0; i < count; ++i) {
        auto digit = HexDigit(text[pos + i]);
        if (!digit) return std::nullopt;
        value = value * 16 + *digit;
    }
    return value;
}

std::optional<uint16_t> ParseWordLE(const std::string& text, size_t pos) {
    auto low = ParseHex(text, pos, 2);
    auto high = ParseHex(text, pos + 2, 2);
    if (!low || !high) return std::nullopt;
    return static_cast<uint16_t>(*low | (*high << 8));
}

uint8_t Checksum(const std::string& text, size_t from, size_t to) {
    unsigned sum = 0;
    for (size_t i = from; i < to && i < text.size(); ++i)
        sum += static_cast<unsigned char>(text[i]);
    return static_cast<uint8_t>(sum & 0xFF);
}

// STX is looked at first and in any state, so a sender that broke off can recover by starting a
// new frame. ETX closes the frame even after an overflow, but then nothing is returned.
std::optional<std::string> FrameAssembler::Push(char byte) {
    if (byte == kStx) {
        m_frame.assign(1, kStx);
        m_open = true;
        m_overflow = false;
        return std::nullopt;
    }
    if (!m_open) return std::nullopt;
    if (byte == kEtx) {
        m_open = false;
        if (m_overflow) return std::nullopt;
        m_frame.push_back(kEtx);
        return m_frame;
    }
    // The extra one keeps room for ETX: up to 127 characters are stored before it, which makes the
    // longest returned frame 128.
    if (m_frame.size() + 1 >= kMaxRequestLength) {
        // Keep swallowing until ETX or the next STX; a controller's receive
        // buffer has overrun and the frame is lost.
        m_overflow = true;
        return std::nullopt;
    }
    m_frame.push_back(byte);
    return std::nullopt;
}

ParsedRequest ParseRequest(const std::string& frame, char specialCode) {
    ParsedRequest out;
    const size_t len = frame.size();
    // STX, two address digits, class, command, special code, two digits, ETX.
    if (len < 9 || frame[0] != kStx || frame[len - 1] != kEtx) {
        out.problem = RequestProblem::kShort;
        return out;
    }
    // Filled in before the remaining checks, so a request refused for its address, checksum or
    // special code can still be logged with its class and command; its args stay empty.
    out.cls = frame[3];
    out.cmd = frame[4];
    if (frame[1] != 'F' || frame[2] != 'F') {
        out.problem = RequestProblem::kAddress;
        return out;
    }
    // The checksum is compared digit by digit in upper case, as it is built.
    const std::string expected = Hex2(Checksum(frame, 1, len - 3));
    if (frame.compare(len - 3, 2, expected) != 0) {
        out.problem = RequestProblem::kChecksum;
        return out;
    }
    const bool card = out.cls == 'F' && out.cmd == 'D';
    if (card) {
        out.args = frame.substr(5, len - 8);
        return out;
    }
    if (frame[len - 4] != specialCode) {
        out.problem = RequestProblem::kSpecialCode;
        return out;
    }
    // The nine are five characters before the args, the special code, two checksum digits and ETX.
    // A frame of the minimum length 9 therefore has empty args, while the card branch above would
    // get one character from it.
    out.args = frame.substr(5, len - 9);
    return out;
}

std::string BuildReply(char cls, char cmd, const std::string& data) {
    std::string frame;
    frame.reserve(data.size() + 8);
    frame.push_back(kStx);
    frame += "FF";
    frame.push_back(cls);
    frame.push_back(cmd);
    frame += data;
    // Summed before the digits are appended. For class 'A', command 'X' and no data the characters
    // add up to 70 + 70 + 65 + 88 = 293, or 0x125, so "25" follows.
    frame += Hex2(Checksum(frame, 1, frame.size()));
    frame.push_back(kEtx);
    return frame;
}

void FixChecksum(std::string& frame) {
    // Shorter text has no place for two digits between STX and ETX and is left as it is.
    if (frame.size() < 4) return;
    const size_t len = frame.size();
    const std::string digits = Hex2(Checksum(frame, 1, len - 3));
    frame[len - 3] = digits[0];
    frame[len - 2] = digits[1];
}

std::string EscapeFrame(const std::string& bytes) {
    std::string out;
    for (char ch : bytes) {
        const unsigned char c = static_cast<unsigned char>(ch);
        switch (ch) {
            case kStx:
                out += "<STX>";
                break;
            case kEtx:
                out += "<ETX>";
                break;
            case kEot:
                out += "<EOT>";
                break;
            case kCr:
                out += "<CR>";
                break;
            default:
                // A literal '<' is shown as <3C>, so it cannot be mistaken for the start of a
                // marker. The unsigned copy keeps bytes from 0x80 up at two digits.
                if (c < 0x20 || c >= 0x7F || ch == '<') {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "<%02X>", c);
                    out += buf;
                } else {
                    out.push_back(ch);
                }
        }
    }
    return out;
}

}  // namespace sim
}  // namespace zevido
