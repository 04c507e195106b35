/*
 * Turns the argument list into a CommandLine and supplies the help text. ParseCommandLine walks
 * the arguments once from left to right and stops early at the first mistake, which Failed turns
 * into an Error result, or at a request for the version or the help. It prints nothing itself:
 * main acts on the returned action.
 */
#include "app/command_line.h"

#include <cstdlib>

#include "ui/page_captions.h"

namespace zevido {

namespace {

// Starts from a fresh CommandLine, so the options read before the mistake are dropped.
CommandLine Failed(std::string error) {
    CommandLine line;
    line.action = CommandLine::Action::Error;
    line.error = std::move(error);
    return line;
}

bool ToPage(const std::string& text, int* page) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // strtol gives 0 for an empty text and leaves end on the terminator, so emptiness needs its
    // own test. "7x" stops at the x and is refused; a number too big for long comes back as the
    // type's limit and fails the range test. On refusal *page keeps its value.
    if (text.empty() || *end != '\0' || value < 0 || value >= kPageCount) return false;
    *page = static_cast<int>(value);
    return true;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--version") {
            line.action = CommandLine::Action::PrintVersion;
            return line;
        }
        if (arg == "--help" || arg == "-h") {
            line.action = CommandLine::Action::PrintHelp;
            return line;
        }
        if (arg == "--screenshot") {
            if (!hasValue) return Failed("--screenshot needs a file");
            // The ++i steps over the value, so the loop does not read it as an option; a value
            // that itself begins with dashes is taken as it stands.
            line.screenshotFile = args[++i];
        } else if (arg == "--history-server") {
            if (!hasValue) return Failed("--history-server needs an address");
            line.historyServer = args[++i];
        } else if (arg == "--lang") {
            line.language = hasValue ? ParseLanguage(args[i + 1]) : std::nullopt;
            if (!line.language) return Failed("--lang takes zh or en");
            ++i;
        } else if (arg == "--recorder") {
            // A missing value becomes an empty mode, which the next test refuses with the same
            // message as a wrong one.
            const std::string mode = hasValue ? args[++i] : std::string();
            if (mode != "live" && mode != "trace") return Failed("--recorder takes live or trace");
            line.recorder = mode == "live" ? CommandLine::Recorder::Live : CommandLine::Recorder::Trace;
        } else if (arg == "--page") {
            if (!hasValue || !ToPage(args[i + 1], &line.startPage)) {
                return Failed("--page takes a tab number 0.." + std::to_string(kPageCount - 1));
            }
            ++i;
        } else {
            return Failed("unknown option " + arg);
        }
    }
    return line;
}

// The tab range 0 to 7 is written out here, while ToPage checks against kPageCount.
std::string CommandLineHelp() {
    return "Usage: zevido [options]\n"
           "Service tool for an elevator controller on one serial port.\n"
           "\n"
           "Options:\n"
           "  --lang zh|en      interface in Chinese or English, kept for the next starts\n"
           "                    (default: the kept choice, else the system's language)\n"
           "  --page N          start on tab N (0 status ... 7 door machine parameters)\n"
           "  --screenshot FILE grab the window into FILE once the page has loaded, and end\n"
           "  --history-server postgresql://USER@HOST:PORT/DB\n"
           "                    the team's shared history for this run (default: the settings)\n"
           "  --recorder live|trace\n"
           "                    open the recorder window on the live recording or on the\n"
           "                    newest fault trace (with --screenshot: grab that window,\n"
           "                    after 45 s of recording or once the trace is shown)\n"
           "  --version         print the version and exit\n"
           "  --help            this text\n";
}

}  // namespace zevido
