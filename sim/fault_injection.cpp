#include "sim/fault_injection.h"

#include <string_view>

#include "sim/sim_frames.h"

namespace zevido {
namespace sim {
namespace {

constexpr int kDefaultDelayMs = 2000;  // past the 20 x 80 ms read budget
constexpr int kDefaultSplitMs = 200;
constexpr int kDefaultNoise = 5;

// Line noise: bytes a disturbed line shows, never STX or ETX.
const unsigned char kNoise[] = {0x55, 0xFE, 0x00, 0x7F, 0x41, 0x8C, 0x20, 0xE3};

// The data begins after STX, the address, class and command.
constexpr size_t kFirstDataPosition = 5;

// A character hit on the line that still looks right where it stands: a hex
// digit stays an upper-case hex digit, printable text stays printable, and
// nothing turns into STX, ETX or CR. The two differ by less than 256, so the
// true checksum never fits the spoiled data.
char OtherCharacter(char c) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    if (const size_t at = kHexDigits.find(c); at != std::string_view::npos) {
        return kHexDigits[(at + 1) % kHexDigits.size()];
    }
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u < 0x7E) return static_cast<char>(u + 1);
    return '0';
}

}  // namespace

const char* FaultName(FaultKind kind) {
    switch (kind) {
        case FaultKind::kDrop:
            return "drop";
        case FaultKind::kDelay:
            return "delay";
        case FaultKind::kBadChecksum:
            return "checksum";
        case FaultKind::kSplit:
            return "split";
        case FaultKind::kWrongCommand:
            return "command";
        case FaultKind::kNoise:
            return "noise";
        case FaultKind::kLength:
            return "length";
        case FaultKind::kSpoilData:
            return "spoil";
    }
    return "?";
}

std::vector<ReplyPart> ApplyFault(const std::string& reply, const std::optional<Fault>& fault) {
    if (!fault) return {ReplyPart{0, reply}};
    const int arg = fault->arg;
    switch (fault->kind) {
        case FaultKind::kDrop:
            return {};
        case FaultKind::kDelay:
            return {ReplyPart{arg > 0 ? arg : kDefaultDelayMs, reply}};
        case FaultKind::kBadChecksum: {
            std::string bad = reply;
            if (bad.size() >= 4) {
                // One more than the right sum: the digits still look sound.
                const uint8_t sum = Checksum(bad, 1, bad.size() - 3);
                const std::string digits = Hex2(static_cast<uint8_t>(sum + 1));
                bad[bad.size() - 3] = digits[0];
                bad[bad.size() - 2] = digits[1];
            }
            return {ReplyPart{0, bad}};
        }
        case FaultKind::kSplit: {
            const size_t half = reply.size() / 2;
            return {ReplyPart{0, reply.substr(0, half)},
                    ReplyPart{arg > 0 ? arg : kDefaultSplitMs, reply.substr(half)}};
        }
        case FaultKind::kWrongCommand: {
            std::string wrong = reply;
            if (wrong.size() >= 5) {
                wrong[4] = wrong[4] == 'Z' ? 'Y' : 'Z';
                FixChecksum(wrong);
            }
            return {ReplyPart{0, wrong}};
        }
        case FaultKind::kNoise: {
            const int count = arg > 0 ? arg : kDefaultNoise;
            std::string noise;
            for (int i = 0; i < count; ++i) {
                noise.push_back(static_cast<char>(kNoise[i % sizeof kNoise]));
            }
            return {ReplyPart{0, noise + reply}};
        }
        case FaultKind::kLength: {
            const size_t length = arg > 0 ? static_cast<size_t>(arg) : reply.size();
            if (length < 8 || reply.size() < 8) {
                // Too short for a frame: the first characters only, no ETX.
                return {ReplyPart{0, reply.substr(0, length)}};
            }
            std::string data = reply.substr(5, reply.size() - 8);
            data.resize(length - 8, '0');
            return {ReplyPart{0, BuildReply(reply[3], reply[4], data)}};
        }
        case FaultKind::kSpoilData: {
            std::string spoiled = reply;
            const size_t at = arg > 0 ? static_cast<size_t>(arg) : kFirstDataPosition;
            // Data only: the checksum digits and ETX are the last three. A
            // reply without data goes out as it is.
            if (at >= kFirstDataPosition && at + 3 < spoiled.size()) {
                spoiled[at] = OtherCharacter(spoiled[at]);
            }
            return {ReplyPart{0, spoiled}};
        }
    }
    return {ReplyPart{0, reply}};
}

}  // namespace sim
}  // namespace zevido
