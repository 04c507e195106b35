/*
 * Numbers and labels the floor rows and decodes the value of a shaft data reply.
 */
#include "core/monitor/shaft_data.h"


namespace zevido {

namespace {
constexpr size_t kValuePos = 7;
}  // namespace

uint8_t ShaftFloorIndex(int boardType, int k) {
    // Row 0 is index 0 on board type 1, otherwise 1.
    return static_cast<uint8_t>(boardType == 1 ? k : k + 1);
}

std::string ShaftFloorLabel(int floor) {
    return std::to_string(floor) + "楼";
}

std::optional<uint16_t> DecodeShaftValue(const VerifiedReply& verified) {
    uint16_t value = 0;
    if (!verified.Echoes('A', '6') || !verified.Data().WordLEAt(kValuePos, &value)) {
        return std::nullopt;
    }
    // The digits "E803" give 0x03E8, or 1000.
    return value;
}

}  // namespace zevido
