#include "link/serial_group_check.h"

namespace zevido {

// Windows gives every user its COM ports: no device group to be in.
SerialGroupFacts GatherSerialGroupFacts() {
    return SerialGroupFacts{};
}

std::optional<SerialGroupProblem> FindSerialGroupProblem() {
    return std::nullopt;
}

}  // namespace zevido
