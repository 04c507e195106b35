#pragma once
// The program's command line. --version and --help are answered before the
// window system is reached, so that they work without a display.

#include <optional>
#include <string>
#include <vector>

#include "core/ui/language.h"

namespace zevido {

struct CommandLine {
    enum class Action { Run, PrintVersion, PrintHelp, Error };
    Action action = Action::Run;
    int startPage = 0;                 // --page N, 0 .. kPageCount - 1
    std::optional<Language> language;  // --lang zh|en
    std::string screenshotFile;        // --screenshot FILE
    std::string historyServer;         // --history-server URL, for this run
    // --recorder live|trace: the recorder window at the start, on the live
    // recording or the newest fault trace (with --screenshot it is grabbed).
    enum class Recorder { None, Live, Trace };
    Recorder recorder = Recorder::None;
    std::string error;                 // what was wrong, for Action::Error
};

// Reads the arguments after the program name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The --help text.
std::string CommandLineHelp();

}  // namespace zevido
