#pragma once
// zevido-cli's command line: global options anywhere, one command, its
// operands and options.

#include <optional>
#include <string>
#include <vector>

#include "cli/record_args.h"
#include "core/ui/language.h"

namespace zevido::cli {

enum class Command { Help, Version, Ports, Info, Status, Faults, ParamsRead, ParamsWrite, Record, History };

struct CliArgs {
    Command command = Command::Help;
    // "COMn", a device path or a network address (rfc2217://, tcp://);
    // empty: the stored port
    std::string port;
    std::optional<int> baud;
    std::optional<char> specialCode;
    bool door = false;  // the door machine, at the door machine baud
    bool fast = false;  // the fast line, whatever the settings say
    std::string passwordFile;
    bool yes = false;  // no question before --clear and write
    // status
    bool watch = false;
    int count = 0;  // --watch: stop after so many lines; 0: until interrupted
    // faults
    bool clear = false;
    // params
    std::string outFile, csvFile, inFile;
    bool dryRun = false;
    bool force = false;  // write a file that is another list's
    // the shared history (history --shared)
    std::string historyServer;  // --history-server URL for this run; empty: the stored one
    bool shared = false;
    std::string controller;  // --controller ID: one elevator ID
    // record (--csv too) and history
    RecordArgs record;
    std::optional<Language> language;  // --lang zh|en, for this run
};

// Parses argv; false with `error` set for a bad command line. The words
// are those of the run's language (LanguageAsked chose it).
bool ParseCliArgs(const std::vector<std::string>& args, CliArgs* parsed, std::string* error);

// The language of a good `--lang` among argv, before anything is parsed, so
// that every word of the run (the command line's errors too) is in it; none
// without one (ParseCliArgs then says what is wrong with a bad one).
std::optional<Language> LanguageAsked(const std::vector<std::string>& args);

// The --help text: commands, options, exit codes, in the run's language.
std::string CliHelpText();

}  // namespace zevido::cli
