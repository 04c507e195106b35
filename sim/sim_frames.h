#pragma once
// The simulator's own view of the wire: assembling request frames from the
// byte stream, checking them as a controller does, and building replies.
// Deliberately independent of the program's frame code.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace zevido {
namespace sim {

constexpr char kStx = 0x02;
constexpr char kEtx = 0x03;
constexpr char kEot = 0x04;
constexpr char kCr = 0x0D;

// Longest request a controller buffers; longer frames are dropped whole.
// The longest real request (a telephone number of 13 characters and CR) is
// 23 characters.
constexpr size_t kMaxRequestLength = 128;

// Two upper-case hex digits.
std::string Hex2(unsigned value);
// Four digits of a 16-bit value, low byte first ("E803" for 1000).
std::string HexWordLE(uint16_t value);
// Eight digits of a 32-bit value, lowest byte first.
std::string HexDwordLE(uint32_t value);
// Value of one hex digit (either case); nothing for other characters.
std::optional<unsigned> HexDigit(char c);
// Exactly `count` hex digits from text[pos] on, high digit first.
std::optional<unsigned> ParseHex(const std::string& text, size_t pos, size_t count);
// Four digits, low byte first.
std::optional<uint16_t> ParseWordLE(const std::string& text, size_t pos);

// Sum of the characters text[from..to) modulo 256.
uint8_t Checksum(const std::string& text, size_t from, size_t to);

// Cuts the byte stream into frames from STX to ETX. Bytes outside a frame are
// dropped; an STX inside a frame starts it again; a frame that grows past
// kMaxRequestLength is dropped up to the next STX.
class FrameAssembler {
public:
    // Returns a complete frame (STX .. ETX) when `byte` ends one.
    std::optional<std::string> Push(char byte);
    bool Idle() const { return !m_open; }

private:
    std::string m_frame;
    bool m_open = false;
    bool m_overflow = false;
};

enum class RequestProblem { kNone, kShort, kAddress, kChecksum, kSpecialCode };

struct ParsedRequest {
    char cls = 0;
    char cmd = 0;
    std::string args;  // between the command and the special code (see below)
    RequestProblem problem = RequestProblem::kNone;
};

// Checks a frame as the controller does: at least STX, address, class,
// command, special code, checksum and ETX; address "FF"; checksum over
// positions 1 up to the special code, upper-case digits. The card command
// 'F','D' carries its validity character where others carry the special code;
// for it the args run up to the checksum and no special code is checked.
ParsedRequest ParseRequest(const std::string& frame, char specialCode);

// STX "FF" cls cmd data checksum ETX.
std::string BuildReply(char cls, char cmd, const std::string& data);
// Rewrites the checksum of a complete frame so that it fits its text.
void FixChecksum(std::string& frame);

// Shows a frame readably: STX, ETX, EOT and CR as <STX> etc., other control
// and non-ASCII bytes as <xx>.
std::string EscapeFrame(const std::string& bytes);

}  // namespace sim
}  // namespace zevido
