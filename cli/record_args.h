#pragma once
// The options of `zevido-cli record` and `zevido-cli history`, parsed beside
// the global ones.

#include <optional>
#include <string>
#include <vector>

namespace zevido::cli {

struct RecordArgs {
    std::optional<int> durationS;  // --duration S: stop after S seconds
    bool untilFault = false;       // --until-fault: stop after the first fault event
    std::optional<int> afterS;     // --after S: so long after it (default: the trace's after time)
    bool io = false;               // --io: ask for the I/O too, one CSV column per lamp
    std::string historyFile;       // --history-file FILE: another history file than the user's

    // Any option of record's own given (not --history-file).
    bool AnyRecordOption() const { return durationS || untilFault || afterS || io; }
};

// One of these options at args[i]: the count of words it took (1 or 2),
// 0 when args[i] is none of them, -1 with `error` set when its value is bad.
int TakeRecordOption(const std::vector<std::string>& args, size_t i, RecordArgs* parsed,
                     std::string* error);
// What the options say together; false with `error` set.
bool CheckRecordArgs(const RecordArgs& args, std::string* error);

}  // namespace zevido::cli
