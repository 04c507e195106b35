/*
 * Decodes the speed reply into metres per second, taking the sign from the top bit of the raw
 * word.
 */
#include "core/monitor/speed_reply.h"

#include <cstdint>

#include "core/wire/reply_data.h"

namespace zevido {

namespace {
constexpr size_t kSpeedPos = 5;
constexpr double kMetresPerMillimetre = 0.001;
}  // namespace

std::optional<double> DecodeSpeedReply(const VerifiedReply& verified) {
    const char* reply = verified.Text();
    std::optional<ReplyData> data = ReplyData::Of(reply, 'A', '8');
    uint16_t raw = 0;
    if (!data || !data->WordLEAt(kSpeedPos, &raw)) return std::nullopt;
    // 0xFC18 is 64536; less 65536 it gives -1000 mm/s, or -1 m/s.
    const int millimetresPerSecond = raw < 0x8000 ? raw : static_cast<int>(raw) - 0x10000;
    return millimetresPerSecond * kMetresPerMillimetre;
}

}  // namespace zevido
