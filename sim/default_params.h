#pragma once
// Factory values of the simulated controller's parameter sets, the ones a
// parameter reset restores.

#include <cstdint>
#include <vector>

#include "sim/sim_types.h"

namespace zevido {
namespace sim {

// One value per parameter of the board's set, for a building of `floors`
// served floors: floor counts, served-floor and true-floor masks and display
// codes follow the floor count.
std::vector<uint16_t> DefaultParameters(Board board, int floors);

// The door machine's 127 parameters.
std::vector<uint16_t> DefaultDoorParameters();

}  // namespace sim
}  // namespace zevido
