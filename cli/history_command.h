#pragma once
// zevido-cli history: what the history file holds, one record a line, fields
// separated by tabs, the kind of record first. Each kind has its own
// function in history_command.cpp's table: the parameter history's
// snapshots and writes (the door machine's with --door), the recordings and
// the fault traces.

#include "cli/cli_args.h"

namespace zevido::cli {

// Needs no line. Its exit code.
int RunHistory(const CliArgs& args);

}  // namespace zevido::cli
