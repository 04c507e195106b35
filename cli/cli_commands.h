#pragma once
// The commands of zevido-cli, each on an open session; each returns its
// exit code.

#include "cli/cli_args.h"
#include "cli/cli_files.h"
#include "cli/cli_session.h"

namespace zevido::cli {

// ports: needs no open line.
int RunPorts();
int RunInfo(CliSession& session);
int RunStatus(CliSession& session, const CliArgs& args);
int RunFaults(CliSession& session, const CliArgs& args);
int RunParamsRead(CliSession& session, const CliArgs& args);
// `input`: the file PrepareParamFiles read.
int RunParamsWrite(CliSession& session, const CliArgs& args, const ParamFileInput& input);

// What the parameter commands can find wrong with their files before the
// line is opened: the file params write sends (read and checked by itself
// into `input`), the files params read writes (their folders). kExitOk or
// kExitBadFile, said on standard error.
int PrepareParamFiles(const CliArgs& args, ParamFileInput* input);

}  // namespace zevido::cli
