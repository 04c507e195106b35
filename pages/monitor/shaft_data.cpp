#include "pages/monitor/shaft_data.h"

#include <cstring>

#include "link/reply_data.h"

namespace zevido {

namespace {
constexpr size_t kValuePos = 7;
constexpr size_t kEchoEnd = 5;
}  // namespace

uint8_t ShaftFloorIndex(int boardType, int k) {
    return static_cast<uint8_t>(boardType == 1 ? k : k + 1);
}

std::string ShaftFloorLabel(int floor) {
    return std::to_string(floor) + "楼";
}

std::optional<uint16_t> DecodeShaftValue(const char* reply) {
    if (!reply || strnlen(reply, kEchoEnd) < kEchoEnd) return std::nullopt;
    // The extra items are taken whatever they echo; the value is still read
    // only from inside the reply's data.
    std::optional<ReplyData> data = ReplyData::Of(reply, reply[3], reply[4]);
    uint16_t value = 0;
    if (!data || !data->WordLEAt(kValuePos, &value)) return std::nullopt;
    return value;
}

}  // namespace zevido
