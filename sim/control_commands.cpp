/*
 * Turns one typed line into calls on the Simulator and a short text answer. The line is split at
 * whitespace, blank and '#' lines end there, and the rest goes down a chain of tests in Execute,
 * where the first test that fits by name, word count and number range acts and returns. A line
 * that fits none reaches the closing error, so a known command with a bad number is answered like
 * an unknown one unless its branch has its own message. Nothing is kept between lines here; the
 * state lives in the Simulator.
 */
#include "sim/control_commands.h"

#include <cstdlib>
#include <sstream>
#include <vector>

namespace zevido {
namespace sim {
namespace {

// Both the help command and ControlCommandHelp give out this one text. It is written by hand and
// not derived from the tests in Execute, so a new command or a changed range has to be entered in
// both places.
const char kHelp[] =
    "Commands (standard input, one a line):\n"
    "  input BIT 0|1|auto     force an input on or off, or give it back to the car;\n"
    "                         BIT is 0..63 or a name X0..X31, TX0..TX31\n"
    "  event CODE             send a fault event 'E' with CODE (0..99); 'F','6' acknowledges\n"
    "  record CODE [FLOOR]    add a fault record (newest first)\n"
    "  records clear          empty all fault records\n"
    "  lock | unlock          access locked ('A','X' answers 0 until a login) or open\n"
    "  fault KIND [ARG] [xN] [on REQ]  spoil the next N replies (default 1): drop,\n"
    "                         delay [MS], checksum, split [MS], command, noise [COUNT],\n"
    "                         length CHARS, spoil [POS] (one data character, default\n"
    "                         the first at 5, changed under the true checksum);\n"
    "                         with on REQ only replies to that request\n"
    "                         (class, command, arguments: A103 = fault record 3)\n"
    "  faults clear           forget faults not yet used\n"
    "  call car|up|down FLOOR register a call as 'F','3' would\n"
    "  mode automatic|inspection|fire|independent|lockout|attendant\n"
    "  load normal|full|overload\n"
    "  safety open|closed     the safety circuit\n"
    "  trip on|off            a controller fault (run flag off, car stops)\n"
    "  learning refuse|allow  refuse every shaft learning start\n"
    "  param N VALUE          set elevator parameter FN\n"
    "  doorparam N VALUE      set door machine parameter FN\n"
    "  readonly N on|off      writes of FN are acknowledged but not stored\n"
    "  traffic SECONDS        a random passenger call every SECONDS (0: none)\n"
    "  trips SECONDS          a fault while the car runs every SECONDS (0: none)\n"
    "  advance MS             move model time on\n"
    "  status                 one line of live state\n"
    "  unplug                 close the line as a pulled USB adapter (state is kept)\n"
    "  plug                   open a new line (the --link path follows it)\n"
    "  help                   this list\n";

// operator>> skips runs of whitespace, so no word in the result is empty; code that reads a word's
// first character relies on that. A blank line gives an empty vector.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    std::string word;
    while (in >> word) words.push_back(word);
    return words;
}

// Succeeds only when the whole text is a number within min..max, and leaves *value alone
// otherwise.
bool ToInt(const std::string& text, long min, long max, long* value) {
    if (text.empty()) return false;
    char* end = nullptr;
    // Base 0 takes decimal, 0x hex and leading-0 octal: 0x1F is 31, 010 is 8, and 08 is refused
    // because parsing stops at the 8. A number too big for a long comes back as the nearest limit
    // of long, which the range test then refuses.
    const long v = std::strtol(text.c_str(), &end, 0);
    if (*end != '\0' || v < min || v > max) return false;
    *value = v;
    return true;
}

// Maps both name groups onto one bit range: X0..X31 are bits 0..31 and TX0..TX31 follow at 32..63,
// so TX3 is 35. A name with its number out of range, such as X32, drops to the plain number test
// and fails there too, because it starts with a letter.
bool InputBit(const std::string& text, int* bit) {
    long v = 0;
    if (text.rfind("TX", 0) == 0 && ToInt(text.substr(2), 0, 31, &v)) {
        *bit = 32 + static_cast<int>(v);
        return true;
    }
    if (text.rfind("X", 0) == 0 && ToInt(text.substr(1), 0, 31, &v)) {
        *bit = static_cast<int>(v);
        return true;
    }
    if (ToInt(text, 0, 63, &v)) {
        *bit = static_cast<int>(v);
        return true;
    }
    return false;
}

const char* DoorText(DoorState door) {
    switch (door) {
        case DoorState::kClosed:
            return "closed";
        case DoorState::kOpening:
            return "opening";
        case DoorState::kOpen:
            return "open";
        case DoorState::kClosing:
            return "closing";
    }
    return "?";
}

std::string Status(Simulator& s) {
    std::ostringstream out;
    out << "board " << BoardName(s.GetOptions().board) << " floor " << s.CarFloor() << "/"
        << s.Floors() << " position " << s.CarPositionMm() << " mm speed " << s.SpeedMmS()
        << " mm/s door " << DoorText(s.Door()) << " runs " << s.RunCount() << " access "
        << s.AccessLevel() << " line " << s.LineSpeed() << " clock " << s.ClockText();
    // Each registered call becomes a letter and a floor, in floor order: a car call to 2 and a
    // down call at 5 print as "calls c2 d5".
    std::string calls;
    for (int f = 1; f <= s.Floors(); ++f) {
        if (s.CallRegistered(CallKind::kCar, f)) calls += " c" + std::to_string(f);
        if (s.CallRegistered(CallKind::kUp, f)) calls += " u" + std::to_string(f);
        if (s.CallRegistered(CallKind::kDown, f)) calls += " d" + std::to_string(f);
    }
    out << " calls" << (calls.empty() ? " none" : calls);
    return out.str();
}

// Reads the whole line into a Fault before handing it over, so a bad word at the end injects
// nothing. The options may stand in any order, and a repeated one replaces the earlier: "fault
// delay 500 x3 on A103" gives arg 500, three uses and request A103.
std::string InjectFaults(Simulator& s, const std::vector<std::string>& w) {
    if (w.size() == 2 && w[1] == "clear") {
        s.ClearFaults();
        return "ok";
    }
    if (w.size() < 2) return "error: fault KIND [ARG] [xN] [on REQ]";
    auto kind = ParseFaultKind(w[1]);
    if (!kind) return "error: unknown fault " + w[1];
    Fault fault;
    fault.kind = *kind;
    long times = 1;
    for (size_t i = 2; i < w.size(); ++i) {
        long v = 0;
        // The word after "on" is taken as it stands, and ++i steps over it so that it is not read
        // again as an option. An "on" with nothing after it ends up in the number test and is
        // reported as a bad number.
        if (w[i] == "on" && i + 1 < w.size()) {
            fault.request = w[++i];
        } else if (w[i][0] == 'x' && ToInt(w[i].substr(1), 1, 1000, &v)) {
            // The x must be the first character, which keeps a hex argument out of this branch:
            // 0x10 starts with 0 and is read as arg 16 below.
            times = v;
        } else if (ToInt(w[i], 0, 600000, &v)) {
            fault.arg = static_cast<int>(v);
        } else {
            return "error: bad number " + w[i];
        }
    }
    // Checked after the loop because the number may stand anywhere behind the kind. "length 0"
    // passes the range test above and is refused here.
    if (fault.kind == FaultKind::kLength && fault.arg <= 0) return "error: length needs CHARS";
    s.InjectFault(fault, static_cast<int>(times));
    return "ok";
}

// Needs at least one word. The range tests run before the simulator is called, which lets the
// casts of typed numbers below keep their value.
std::string Execute(Simulator& s, const std::vector<std::string>& w) {
    const std::string& cmd = w[0];
    long v = 0, v2 = 0;
    if (cmd == "help") return kHelp;
    if (cmd == "status") return Status(s);
    // 0..255 matches the 256 bits of readOnlyParams.
    if (cmd == "readonly" && w.size() == 3 && ToInt(w[1], 0, 255, &v) &&
        (w[2] == "on" || w[2] == "off")) {
        s.SetParameterReadOnly(static_cast<int>(v), w[2] == "on");
        return "ok";
    }
    if (cmd == "unplug" && w.size() == 1) {
        s.Unplug();
        return "ok";
    }
    if (cmd == "plug" && w.size() == 1) {
        if (!s.Plug()) return "error: " + s.Error();
        // Names the path to open: the configured link if there is one, otherwise the device path,
        // read only after Plug() has succeeded.
        return "ok " + (s.GetOptions().linkPath.empty() ? s.DevicePath() : s.GetOptions().linkPath);
    }
    if (cmd == "input" && w.size() == 3) {
        int bit = 0;
        if (!InputBit(w[1], &bit)) return "error: bad input " + w[1];
        if (w[2] == "auto") {
            s.ReleaseInput(bit);
        } else if (w[2] == "0" || w[2] == "1") {
            s.SetInput(bit, w[2] == "1");
        } else {
            return "error: input BIT 0|1|auto";
        }
        return "ok";
    }
    // The event frame carries the code as two decimal digits, hence 99 as the top.
    if (cmd == "event" && w.size() == 2 && ToInt(w[1], 0, 99, &v)) {
        s.RaiseFaultEvent(static_cast<int>(v));
        return "ok";
    }
    if (cmd == "records" && w.size() == 2 && w[1] == "clear") {
        s.ClearFaultRecords();
        return "ok";
    }
    if (cmd == "record" && (w.size() == 2 || w.size() == 3) && ToInt(w[1], 1, 255, &v)) {
        // v2 counts only when a floor was typed; without one the record gets the floor the car is
        // at now.
        if (w.size() == 3 && !ToInt(w[2], 0, 255, &v2)) return "error: bad floor";
        s.AddFaultRecord(static_cast<uint8_t>(v),
                         static_cast<uint8_t>(w.size() == 3 ? v2 : s.CarFloor()));
        return "ok";
    }
    if ((cmd == "lock" || cmd == "unlock") && w.size() == 1) {
        s.SetLocked(cmd == "lock");
        return "ok";
    }
    // Both spellings reach the same parser, so "fault clear" works like "faults clear".
    if (cmd == "fault" || cmd == "faults") return InjectFaults(s, w);
    if (cmd == "call" && w.size() == 3 && ToInt(w[2], 1, 64, &v)) {
        CallKind kind;
        if (w[1] == "car") {
            kind = CallKind::kCar;
        } else if (w[1] == "up") {
            kind = CallKind::kUp;
        } else if (w[1] == "down") {
            kind = CallKind::kDown;
        } else {
            return "error: call car|up|down FLOOR";
        }
        // The test above admits floors 1..64 whatever the building's height. RegisterCall has the
        // last word, and its false is answered with "refused", without the "error:" prefix.
        return s.RegisterCall(kind, static_cast<int>(v)) ? "ok" : "refused";
    }
    if (cmd == "mode" && w.size() == 2) {
        static const struct {
            const char* name;
            Mode mode;
        } kModes[] = {{"automatic", Mode::kAutomatic}, {"inspection", Mode::kInspection},
                      {"fire", Mode::kFireService},    {"independent", Mode::kIndependent},
                      {"lockout", Mode::kLockedOut},   {"attendant", Mode::kAttendant}};
        for (const auto& m : kModes) {
            if (w[1] == m.name) {
                s.SetMode(m.mode);
                return "ok";
            }
        }
        return "error: unknown mode " + w[1];
    }
    if (cmd == "load" && w.size() == 2) {
        if (w[1] == "normal") {
            s.SetLoad(Load::kNormal);
        } else if (w[1] == "full") {
            s.SetLoad(Load::kFull);
        } else if (w[1] == "overload") {
            s.SetLoad(Load::kOverload);
        } else {
            return "error: load normal|full|overload";
        }
        return "ok";
    }
    if (cmd == "safety" && w.size() == 2 && (w[1] == "open" || w[1] == "closed")) {
        s.SetSafetyCircuit(w[1] == "closed");
        return "ok";
    }
    if (cmd == "trip" && w.size() == 2 && (w[1] == "on" || w[1] == "off")) {
        s.SetControllerFault(w[1] == "on");
        return "ok";
    }
    if (cmd == "learning" && w.size() == 2 && (w[1] == "refuse" || w[1] == "allow")) {
        s.SetLearningRefused(w[1] == "refuse");
        return "ok";
    }
    // One range test serves both sets; 65535 is the most a uint16_t holds.
    if ((cmd == "param" || cmd == "doorparam") && w.size() == 3 && ToInt(w[1], 0, 254, &v) &&
        ToInt(w[2], 0, 65535, &v2)) {
        if (cmd == "param") {
            s.SetParameter(static_cast<int>(v), static_cast<uint16_t>(v2));
        } else {
            s.SetDoorParameter(static_cast<int>(v), static_cast<uint16_t>(v2));
        }
        return "ok";
    }
    if (cmd == "traffic" && w.size() == 2 && ToInt(w[1], 0, 86400, &v)) {
        s.SetTraffic(static_cast<int>(v));
        return "ok";
    }
    if (cmd == "trips" && w.size() == 2 && ToInt(w[1], 0, 86400, &v)) {
        s.SetTrips(static_cast<int>(v));
        return "ok";
    }
    // Starts at 1, unlike traffic and trips, where 0 switches the feature off. The top is 24 hours
    // in milliseconds and still fits an int.
    if (cmd == "advance" && w.size() == 2 && ToInt(w[1], 1, 86400000, &v)) {
        s.AdvanceTime(static_cast<int>(v));
        return "ok";
    }
    return "error: unknown command (try help)";
}

}  // namespace

std::string ExecuteControlCommand(Simulator& simulator, const std::string& line) {
    const std::vector<std::string> words = Words(line);
    // The empty test has to come first, since a blank line has no words[0]. The '#' is looked for
    // in the first word, so an indented comment line is skipped too, while a '#' after a command
    // counts as one more word.
    if (words.empty() || words[0][0] == '#') return std::string();
    return Execute(simulator, words);
}

const char* ControlCommandHelp() {
    return kHelp;
}

}  // namespace sim
}  // namespace zevido
