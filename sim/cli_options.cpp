/*
 * Turns the simulator's command line into Options and holds the help text. ParseCommandLine walks
 * the arguments once: help and version end the walk, two switches stand alone, and other options
 * take the following argument as their value. Each branch converts its own value and sets ok, and
 * one check after the chain reports a bad one. Options stored before an error stay stored, so the
 * caller has to go by the result.
 */
#include "sim/cli_options.h"

#include <cstdlib>

#include "sim/control_commands.h"
#include "sim/pty_line.h"

namespace zevido {
namespace sim {
namespace {

// The defaults named here are text only. The parser sets none, so an option that is not given
// keeps what Options held on entry, and the two have to agree.
const char kUsage[] =
    "Usage: zevido-sim [options]\n"
    "Plays an elevator controller (and its door machine) on a pseudo-terminal. The first\n"
    "line of standard output is the device to connect to; the simulator serves until its\n"
    "standard input closes or it gets SIGTERM.\n"
    "\n"
    "Options:\n"
    "  --board 0|0s|1|2|3     board variant (default 1); 0 keeps long fault records,\n"
    "                         0s short ones\n"
    "  --device PATH          serve on an existing serial device instead of a new\n"
    "                         pseudo-terminal (answers as the controller at --baud)\n"
    "  --special-code C       special code the requests must carry (default A)\n"
    "  --baud N               elevator controller line speed (default 9600)\n"
    "  --door-baud N          door machine line speed (default 38400); at any other\n"
    "                         speed nobody answers\n"
    "  --turnaround-ms N      pause before each reply (default 5)\n"
    "  --paced-requests       answer only once a real UART would have sent the whole\n"
    "                         request at the line speed\n"
    "  --password N           login password for 'C','1' (default 1234)\n"
    "  --locked               start locked: 'A','X' answers 0 until a login\n"
    "  --access-level N       level granted, 1..9 (default 3)\n"
    "  --floors N             served floors (default 10; at most 48, 64 on board 1,\n"
    "                         15 on boards 2 and 3)\n"
    "  --speed-factor F       run the car, doors and clock F times faster (default 1)\n"
    "  --clock YYMMDDhhmmss   controller clock at start (default: local time)\n"
    "  --traffic SECONDS      passengers: a random call every SECONDS (default 0: none)\n"
    "  --trips SECONDS        every SECONDS a fault while the car runs at speed (default\n"
    "                         0: none): the safety circuit opens (event 32) or the\n"
    "                         drive trips (event 9), in turn; the car stops where it\n"
    "                         is, 4 s later it goes on\n"
    "  --version-text TEXT    program version text instead of the board's own\n"
    "  --transcript FILE      write every frame in and out to FILE\n"
    "  --link PATH            keep a symbolic link PATH to the device while it is\n"
    "                         plugged in (see the commands unplug and plug); the\n"
    "                         first line of output is then PATH\n"
    "  --service-link PATH    a second line to the same controller behind the link\n"
    "                         PATH, for a second program while the first holds the\n"
    "                         main line\n"
    "  --version              print the version and exit\n"
    "  --help                 this text\n"
    "\n";

// Takes a whole decimal number from min to max and writes *value only on success. The end pointer
// catches text without digits as well as a tail, as in "12x". strtol clamps an overflowing number
// to the limit of long, which the range test refuses wherever the allowed range stops short of
// that limit.
bool ToInt(const char* text, long min, long max, long* value) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < min || v > max) return false;
    *value = v;
    return true;
}

}  // namespace

std::string HelpText() {
    return std::string(kUsage) + ControlCommandHelp();
}

CliResult ParseCommandLine(int argc, const char* const* argv, Options* options,
                           std::string* error) {
    // Starts after the program name. An option given twice is simply stored twice, so the last one
    // counts.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Ends the walk at once, so a mistake later on the line goes unreported, while one earlier
        // on the line has already returned kError.
        if (arg == "--help" || arg == "-h") return CliResult::kHelp;
        if (arg == "--version") return CliResult::kVersion;
        if (arg == "--locked") {
            options->locked = true;
            continue;
        }
        if (arg == "--paced-requests") {
            options->pacedRequests = true;
            continue;
        }
        // Everything from here on needs a value. The name has not been compared yet, so an unknown
        // option at the end of the line gets this message too.
        if (i + 1 >= argc) {
            *error = "unknown option or missing value: " + arg;
            return CliResult::kError;
        }
        // The next argument is taken whatever it looks like: "--device --locked" names a device
        // "--locked" and does not lock anything.
        const char* value = argv[++i];
        long n = 0;
        bool ok = true;
        if (arg == "--board") {
            auto board = ParseBoard(value);
            ok = board.has_value();
            if (ok) options->board = *board;
        } else if (arg == "--device") {
            options->device = value;
        } else if (arg == "--special-code") {
            // Exactly one character. The first test has to come first, since an empty value has no
            // second character to look at.
            ok = value[0] != '\0' && value[1] == '\0';
            if (ok) options->specialCode = value[0];
        } else if (arg == "--baud" || arg == "--door-baud") {
            unsigned speed = 0;
            // The range test runs first, so the cast to int loses nothing. BaudToSpeed serves only
            // to tell whether the rate is supported; its speed code is dropped and the plain
            // number is kept.
            ok = ToInt(value, 1, 4000000, &n) && BaudToSpeed(static_cast<int>(n), &speed);
            // The conditional yields the field itself, not a copy, so one assignment serves both
            // options.
            if (ok) (arg == "--baud" ? options->baud : options->doorBaud) = static_cast<int>(n);
        } else if (arg == "--turnaround-ms") {
            ok = ToInt(value, 0, 10000, &n);
            if (ok) options->turnaroundMs = static_cast<int>(n);
        } else if (arg == "--password") {
            // Any number goes; the controller compares the low 16 bits.
            ok = ToInt(value, -2147483647L - 1, 2147483647L, &n);
            // The mask makes 65537 the same password as 1, and -1 the same as 65535.
            if (ok) options->password = static_cast<uint16_t>(n & 0xFFFF);
        } else if (arg == "--access-level") {
            ok = ToInt(value, 1, 9, &n);
            if (ok) options->accessLevel = static_cast<int>(n);
        } else if (arg == "--floors") {
            // This is the range of board 1, the widest. --board may still follow on the line, so
            // the board is not settled at this point.
            ok = ToInt(value, 2, 64, &n);
            if (ok) options->floors = static_cast<int>(n);
        } else if (arg == "--speed-factor") {
            char* end = nullptr;
            const double f = std::strtod(value, &end);
            // strtod also accepts "nan" and "inf"; the first fails the comparison with 0 and the
            // second the upper limit. A tail such as "2x" fails at *end.
            ok = end != value && *end == '\0' && f > 0.0 && f <= 1000.0;
            if (ok) options->speedFactor = f;
        } else if (arg == "--traffic") {
            // The upper limit is one day in seconds, and 0 is allowed because it switches the
            // traffic off.
            ok = ToInt(value, 0, 86400, &n);
            if (ok) options->trafficSeconds = static_cast<int>(n);
        } else if (arg == "--trips") {
            ok = ToInt(value, 0, 86400, &n);
            if (ok) options->tripSeconds = static_cast<int>(n);
        } else if (arg == "--clock") {
            // Checks the form only, twelve digits and nothing else. The text is stored before the
            // test, which matters little as a failure returns kError.
            options->clock = value;
            ok = options->clock.size() == 12 &&
                 options->clock.find_first_not_of("0123456789") == std::string::npos;
        } else if (arg == "--version-text") {
            options->versionText = value;
            ok = !options->versionText.empty();
        } else if (arg == "--transcript") {
            options->transcriptPath = value;
        } else if (arg == "--link") {
            options->linkPath = value;
        } else if (arg == "--service-link") {
            options->serviceLinkPath = value;
        } else {
            *error = "unknown option: " + arg;
            return CliResult::kError;
        }
        // Shared by all the branches above, so a new option only has to set ok to get the same
        // error text.
        if (!ok) {
            *error = "bad value for " + arg + ": " + value;
            return CliResult::kError;
        }
    }
    // Tested after the loop so that the order of the options does not matter and defaults count
    // too: "--baud 38400" alone collides with the door default of 38400. The speed is what tells
    // the two machines apart on one line.
    if (options->baud == options->doorBaud) {
        *error = "--baud and --door-baud must differ";
        return CliResult::kError;
    }
    return CliResult::kRun;
}

}  // namespace sim
}  // namespace zevido
