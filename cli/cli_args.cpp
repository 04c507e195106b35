#include "cli/cli_args.h"

#include <cstdlib>

#include "core/wire/link_settings.h"

namespace zevido::cli {

namespace {
const char kHelp[] =
    "Usage: zevido-cli [options] COMMAND\n"
    "Talks to the elevator controller (or, with --door, its door machine) on one\n"
    "serial port, for scripts and service benches. Results go to standard output,\n"
    "one item a line, fields separated by tabs; messages and progress to standard\n"
    "error.\n"
    "\n"
    "Commands:\n"
    "  ports                      the ports COM1 to COM14: name, device, what the\n"
    "                             system knows of it\n"
    "  info                       board type, program name, elevator ID, telephone\n"
    "                             number, run count and clock (key, tab, value)\n"
    "  status [--watch [--count N]]\n"
    "                             floor, mode, door and speed, one line each poll\n"
    "                             (every second with --watch, until interrupted or\n"
    "                             N lines)\n"
    "  faults [--clear]           the stored fault records: number, code, floor,\n"
    "                             time; --clear resets them\n"
    "  params read [-o FILE.F] [--csv FILE]\n"
    "                             every parameter: name (F20), value, text; also\n"
    "                             into a parameter file and a CSV file (its first\n"
    "                             line names board type and set)\n"
    "  params write FILE [--dry-run] [--force]\n"
    "                             FILE is a parameter file (.F) or a CSV of params\n"
    "                             read --csv, checked before anything is sent;\n"
    "                             the differences against the controller, one line\n"
    "                             each (name, controller's value, file's value);\n"
    "                             writes only those and confirms each by reading it\n"
    "                             back (name, old, new, ok or not confirmed);\n"
    "                             --dry-run only shows them; --force writes a file\n"
    "                             of another set or the other target (told what it\n"
    "                             is); Ctrl+C stops after the parameter in flight\n"
    "  record [--duration S] [--until-fault [--after S]] [--csv FILE] [--io]\n"
    "                             records the status (and with --io the I/O) into\n"
    "                             the history file until S seconds have passed, S\n"
    "                             seconds after the first fault event (default: the\n"
    "                             trace's after time) or Ctrl+C; each fault event a\n"
    "                             line (fault, time, code, text), at the end the\n"
    "                             recording (id, seconds, samples); --csv writes\n"
    "                             every sample as it comes\n"
    "  history [--door]           the history file the window and zevido-cli keep:\n"
    "                             parameter snapshots (complete reads), then\n"
    "                             confirmed writes, newest first (--door: the door\n"
    "                             machine's), then the recordings and fault traces.\n"
    "                             snapshot, time, page, board type, set, program\n"
    "                             name, elevator ID, values; write, time, page, board\n"
    "                             type, set, program name, elevator ID, parameter,\n"
    "                             old, new, source (edit, import, compare, cli);\n"
    "                             recording, id, start, seconds, state, samples,\n"
    "                             fault events, source, board type, program, elevator\n"
    "                             ID, port; trace, id, time, code, text, recording,\n"
    "                             from and to (seconds), complete or recording\n"
    "  history --shared [--controller ID]\n"
    "                             the team's shared history, oldest first: snapshot,\n"
    "                             time, elevator ID, program, engineer, laptop, page,\n"
    "                             number of values; or write, the same, then the\n"
    "                             parameter, old value, new value, source; or\n"
    "                             recording, start, the same four, id, end,\n"
    "                             seconds, state, samples, I/O samples, fault\n"
    "                             events, source, board type; or trace, time, the\n"
    "                             same four, id, code, text, recording, from, to,\n"
    "                             samples, I/O samples. This laptop's waiting\n"
    "                             records are sent first\n"
    "\n"
    "Options:\n"
    "  --port COMn|DEVICE|rfc2217://HOST:PORT|tcp://HOST:PORT\n"
    "                             the port: a COM number as the settings name it, a\n"
    "                             device path, or a serial device server on the\n"
    "                             network (RFC 2217 sets its line; a raw TCP server\n"
    "                             keeps its own baud); the last three need no\n"
    "                             settings file\n"
    "  --baud N                   line speed (default: the stored elevator baud, or\n"
    "                             with --door the stored door machine baud; else\n"
    "                             9600, and 38400 for the door machine)\n"
    "  --special-code C           the special code (default: the stored one, else the\n"
    "                             build's default)\n"
    "  --door                     talk to the door machine (params read and write)\n"
    "  --fast                     the fast line: each exchange goes on once the whole\n"
    "                             reply is in (default: the stored setting, else off)\n"
    "  --password-file FILE       the controller's password (board type 1), first\n"
    "                             line of FILE; without it the password is asked on\n"
    "                             the terminal, never echoed. It is never taken from\n"
    "                             the command line and never written anywhere.\n"
    "  --force                    params write: write a file of another set or of the\n"
    "                             other target all the same\n"
    "  --history-file FILE        record and history: this history file instead of\n"
    "                             the user's\n"
    "  --yes                      no question before faults --clear and params write\n"
    "                             (without it they ask on the terminal, and refuse\n"
    "                             when there is none)\n"
    "  --history-server URL       the shared history for this run,\n"
    "                             postgresql://USER@HOST:PORT/DB (default: the stored\n"
    "                             one); the password from ~/.pgpass or the keyring\n"
    "  --help                     this text\n"
    "  --version                  the program's version\n"
    "\n"
    "Exit codes:\n"
    "  0  done\n"
    "  1  the controller refused the command or could not do it\n"
    "  2  bad command line\n"
    "  3  no port: none given or stored, or it does not open\n"
    "  4  no answer from the controller (or the door machine)\n"
    "  5  access refused: no password, a wrong one, or the login was refused\n"
    "  6  bad file: cannot be read, is no parameter file, is another set's or\n"
    "     target's (without --force), or cannot be written\n"
    "  7  a write that the read-back did not confirm (named on standard error)\n"
    "  8  declined: the question was answered no, or there was no terminal to ask\n"
    "  9  interrupted (Ctrl+C) during params write: what was written and what was\n"
    "     not is told\n"
    "  10 the shared history server cannot be reached or refuses (the reason on\n"
    "     standard error)\n";

bool ToInt(const std::string& text, long min, long max, long* value) {
    if (text.empty()) return false;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' || v < min || v > max) return false;
    *value = v;
    return true;
}
}  // namespace

std::string CliHelpText() {
    return kHelp;
}

bool ParseCliArgs(const std::vector<std::string>& args, CliArgs* parsed, std::string* error) {
    CliArgs result;
    std::vector<std::string> words;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string* out) {
            if (i + 1 >= args.size()) {
                *error = arg + " needs a value";
                return false;
            }
            *out = args[++i];
            return true;
        };
        std::string text;
        long number = 0;
        if (arg == "--help" || arg == "-h") {
            *parsed = CliArgs{};
            return true;
        } else if (arg == "--version") {
            *parsed = CliArgs{};
            parsed->command = Command::Version;
            return true;
        } else if (arg == "--port") {
            if (!value(&result.port)) return false;
        } else if (arg == "--baud") {
            if (!value(&text)) return false;
            if (!ToInt(text, 1, 4000000, &number) || !IsListedBaud(static_cast<int>(number))) {
                *error = "--baud " + text + ": not one of 1200 ... 115200";
                return false;
            }
            result.baud = static_cast<int>(number);
        } else if (arg == "--special-code") {
            if (!value(&text)) return false;
            if (text.size() != 1 || text[0] < 0x21 || text[0] > 0x7E) {
                *error = "--special-code needs one printable character";
                return false;
            }
            result.specialCode = text[0];
        } else if (arg == "--door") {
            result.door = true;
        } else if (arg == "--fast") {
            result.fast = true;
        } else if (arg == "--password-file") {
            if (!value(&result.passwordFile)) return false;
        } else if (arg == "--password" || arg.rfind("--password=", 0) == 0) {
            *error =
                "a password is never taken from the command line: use --password-file FILE "
                "or let zevido-cli ask on the terminal";
            return false;
        } else if (arg == "--yes" || arg == "-y") {
            result.yes = true;
        } else if (arg == "--watch") {
            result.watch = true;
        } else if (arg == "--count") {
            if (!value(&text)) return false;
            if (!ToInt(text, 1, 1000000000, &number)) {
                *error = "--count needs a positive number";
                return false;
            }
            result.count = static_cast<int>(number);
        } else if (arg == "--clear") {
            result.clear = true;
        } else if (arg == "-o" || arg == "--output") {
            if (!value(&result.outFile)) return false;
        } else if (arg == "--csv") {
            if (!value(&result.csvFile)) return false;
        } else if (arg == "--dry-run" || arg == "-n") {
            result.dryRun = true;
        } else if (arg == "--force") {
            result.force = true;
        } else if (arg == "--history-server") {
            if (!value(&result.historyServer)) return false;
        } else if (arg == "--shared") {
            result.shared = true;
        } else if (arg == "--controller") {
            if (!value(&result.controller)) return false;
        } else if (const int taken = TakeRecordOption(args, i, &result.record, error)) {
            if (taken < 0) return false;
            i += static_cast<size_t>(taken - 1);
        } else if (arg.size() > 1 && arg[0] == '-') {
            *error = "unknown option " + arg;
            return false;
        } else {
            words.push_back(arg);
        }
    }
    auto operands = [&](size_t expected) {
        if (words.size() == expected) return true;
        *error = "wrong number of operands for " + words[0];
        return false;
    };
    if (words.empty()) {
        *error = "no command (try --help)";
        return false;
    }
    const std::string& command = words[0];
    if (command == "ports" && operands(1)) {
        result.command = Command::Ports;
    } else if (command == "info" && operands(1)) {
        result.command = Command::Info;
    } else if (command == "status" && operands(1)) {
        result.command = Command::Status;
    } else if (command == "faults" && operands(1)) {
        result.command = Command::Faults;
    } else if (command == "params" && words.size() >= 2 && words[1] == "read" && operands(2)) {
        result.command = Command::ParamsRead;
    } else if (command == "params" && words.size() >= 2 && words[1] == "write" && operands(3)) {
        result.command = Command::ParamsWrite;
        result.inFile = words[2];
    } else if (command == "record" && operands(1)) {
        result.command = Command::Record;
    } else if (command == "history" && operands(1)) {
        result.command = Command::History;
    } else {
        if (error->empty()) *error = "unknown command " + command + " (try --help)";
        return false;
    }
    // Options that belong to another command are a mistake worth saying.
    const bool statusOptions = result.watch || result.count > 0;
    const bool readOptions = !result.outFile.empty() || !result.csvFile.empty();
    const bool recordCsv = result.command == Command::Record && result.outFile.empty();
    if ((statusOptions && result.command != Command::Status) ||
        (result.count > 0 && !result.watch) ||
        (result.clear && result.command != Command::Faults) ||
        (readOptions && result.command != Command::ParamsRead && !recordCsv) ||
        (result.record.AnyRecordOption() && result.command != Command::Record) ||
        (!result.record.historyFile.empty() && result.command != Command::Record &&
         result.command != Command::History) ||
        ((result.dryRun || result.force) && result.command != Command::ParamsWrite) ||
        ((result.shared || !result.controller.empty()) &&
         (result.command != Command::History || result.door)) ||
        (!result.controller.empty() && !result.shared) ||
        (result.door && result.command != Command::ParamsRead &&
         result.command != Command::ParamsWrite && result.command != Command::History)) {
        *error = "an option that does not go with " + command + " (try --help)";
        return false;
    }
    if (!CheckRecordArgs(result.record, error)) return false;
    *parsed = result;
    return true;
}

}  // namespace zevido::cli
