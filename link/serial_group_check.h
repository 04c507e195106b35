#pragma once
// The serial group check on this system (one file per platform).

#include <optional>

#include "core/wire/serial_group.h"

namespace zevido {

// The facts of the running process and the system's serial devices.
SerialGroupFacts GatherSerialGroupFacts();

// JudgeSerialGroup of the gathered facts.
std::optional<SerialGroupProblem> FindSerialGroupProblem();

}  // namespace zevido
