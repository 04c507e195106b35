#pragma once
// zevido-cli history --shared [--controller ID]: the team's shared history
// (every laptop's snapshots, writes, recordings and fault traces, of one
// elevator ID when given),
// oldest first, one record a line, fields separated by tabs. This laptop's
// records that still wait are sent first. Needs no controller and no port.

#include "cli/cli_args.h"

namespace zevido::cli {

int RunSharedHistory(const CliArgs& args);

}  // namespace zevido::cli
