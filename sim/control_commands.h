#pragma once
// The simulator's control channel: one command a line (from standard input
// of zevido-sim, or from a test), changing state while it serves.

#include <string>

#include "sim/simulator.h"

namespace zevido {
namespace sim {

// Runs one command line. Returns "ok", a result text, or "error: ..." for a
// line it does not understand; never changes anything on an error. Blank
// lines and lines starting with '#' return an empty text.
std::string ExecuteControlCommand(Simulator& simulator, const std::string& line);

// The command list as --help and the "help" command show it.
const char* ControlCommandHelp();

}  // namespace sim
}  // namespace zevido
