#pragma once
// The commands of zevido-cli, each on an open session; each returns its
// exit code.

#include "cli/cli_args.h"
#include "cli/cli_session.h"

namespace zevido::cli {

// ports: needs no open line.
int RunPorts();
int RunInfo(CliSession& session);
int RunStatus(CliSession& session, const CliArgs& args);
int RunFaults(CliSession& session, const CliArgs& args);
int RunParamsRead(CliSession& session, const CliArgs& args);
int RunParamsWrite(CliSession& session, const CliArgs& args);

}  // namespace zevido::cli
