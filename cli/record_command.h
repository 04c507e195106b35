#pragma once
// zevido-cli record: the recorder on the line from a shell, unattended.

#include "cli/cli_args.h"
#include "cli/cli_session.h"

namespace zevido::cli {

// Records into the history file until the duration, the time after the
// first fault event, or Ctrl+C (SIGINT, SIGTERM) ends it, with everything
// kept; writes the CSV as it goes. Its exit code.
int RunRecord(CliSession& session, const CliArgs& args);

}  // namespace zevido::cli
