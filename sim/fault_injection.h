#pragma once
// Turns a reply into what actually goes out when a fault is injected: a
// dropped, late, corrupted, split, mislabelled, noisy or resized reply, or
// one whose data changed on the line under its true checksum.

#include <optional>
#include <string>
#include <vector>

#include "sim/sim_types.h"

namespace zevido {
namespace sim {

struct ReplyPart {
    int delayMs = 0;    // pause before this part
    std::string bytes;  // sent paced at the line speed
};

// The parts to send for `reply` (STX .. ETX) under `fault`; without a fault
// the reply itself. A dropped reply gives no parts.
std::vector<ReplyPart> ApplyFault(const std::string& reply, const std::optional<Fault>& fault);
const char* FaultName(FaultKind kind);

}  // namespace sim
}  // namespace zevido
