#pragma once
// zevido-cli's share of the parameter history, the window's file in the
// user's data folder: a complete `params read` is a snapshot, every write
// the read-back confirms a write from "cli"; `history` lists them. A file
// that cannot serve is said once on standard error, and the command goes on
// without it: the history never fails a read or a write.

#include <string>
#include <vector>

#include "cli/cli_args.h"
#include "cli/cli_session.h"
#include "core/params/param_catalogue.h"
#include "history/param_history.h"

namespace zevido::cli {

class CliHistory {
public:
    // The controller (or door machine) of `set` on the session's line; the
    // elevator controller is asked for its elevator ID once, when first
    // stored.
    CliHistory(CliSession& session, ParamSet set);

    void StoreRead(const std::vector<ParamEntry>& values);
    void StoreWrite(int number, uint16_t before, uint16_t after);

private:
    // Null when the file cannot serve (said once).
    ParamHistory* Open();

    CliSession& m_session;
    ParamSet m_set;
    SnapshotOrigin m_origin;
    bool m_opened = false;
    ParamHistory m_history;
};

// `history`'s parameter records in the history file at `path`: the
// snapshots, then the writes, newest first, one a line, fields separated by
// tabs; the door machine's with `door`. Its exit code.
int ListParamHistory(const QString& path, bool door);

}  // namespace zevido::cli
