#pragma once
// Command line of zevido-sim.

#include <string>

#include "sim/sim_types.h"

namespace zevido {
namespace sim {

enum class CliResult { kRun, kHelp, kVersion, kError };

// Fills `options` from argv; on kError `error` says what was wrong.
CliResult ParseCommandLine(int argc, const char* const* argv, Options* options, std::string* error);

// The full --help text: options, then the control commands.
std::string HelpText();

}  // namespace sim
}  // namespace zevido
