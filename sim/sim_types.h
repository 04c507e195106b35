#pragma once
// The values the simulator's parts share with each other and with its users:
// board variants, options, received requests, injected faults and the
// elevator's states.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace zevido {
namespace sim {

// Board variants. Type 0 comes in two generations: long fault records (the
// presence probe gets 23 characters or more) and short ones.
enum class Board { kType0Long, kType0Short, kType1, kType2, kType3 };

// "0", "0s", "1", "2", "3" (the --board argument).
std::optional<Board> ParseBoard(const std::string& text);
const char* BoardName(Board board);

struct Options {
    Board board = Board::kType1;
    std::string device;      // empty: open a new pseudo-terminal
    char specialCode = 'A';  // requests carrying another one are ignored
    int baud = 9600;         // elevator controller answers at this line speed
    int doorBaud = 38400;    // door machine answers at this one; silent at others
    int turnaroundMs = 5;    // pause between a request's ETX and the reply
    // A pseudo-terminal hands a request over at once; with this set the reply
    // waits as long as a UART at the line speed would have taken to send the
    // request (10 bits a character), as on a real line.
    bool pacedRequests = false;
    uint16_t password = 1234;    // 'C','1' login; only the low 16 bits count
    bool locked = false;         // 'A','X' answers '0' until a login succeeds
    int accessLevel = 3;         // level granted by 'A','X' and a login, 1..9
    int floors = 10;             // served floors; clipped to what the board can address
    double speedFactor = 1.0;    // model time runs this many times faster than real time
    bool manualTime = false;     // model time moves only through AdvanceTime()
    int trafficSeconds = 0;      // > 0: a passenger call every so many seconds of model time
    // > 0: every so many seconds of model time, a fault while the car runs
    // (see Simulator::SetTrips).
    int tripSeconds = 0;
    std::string versionText;     // empty: the board variant's own version text
    std::string clock;           // YYMMDDhhmmss at start; empty: local time of Start()
    std::string transcriptPath;  // empty: no transcript file (the in-memory one is kept)
    // Non-empty: a symbolic link at this path points at the line's device
    // while it is plugged in, and is removed when it is unplugged, as
    // /dev/serial/by-id names follow a USB adapter.
    std::string linkPath;
    // Non-empty: a second pseudo-terminal to the same controller, behind a
    // symbolic link at this path, for a second program (zevido-cli) while the
    // first holds the main line. Fault events go out on the main line only.
    std::string serviceLinkPath;
};

// Who a request reached, decided by the line speed in force when it arrived.
enum class Listener { kElevator, kDoorMachine, kNobody };

// One request frame as the simulator received it.
struct Request {
    uint64_t index = 0;  // counts every frame received, from 0
    std::string frame;   // STX .. ETX, as received
    char cls = 0;        // class character (position 3)
    char cmd = 0;        // command character (position 4)
    std::string args;    // characters between the command and the special code
                         // ('F','D': up to the checksum, validity character included);
                         // empty when the frame is not valid
    int baud = 0;        // line speed in force when its ETX arrived
    Listener listener = Listener::kNobody;
    bool valid = false;     // envelope, address "FF", checksum and special code all right
    bool answered = false;  // it gets a reply (sent after the turnaround; a fault may spoil it)
    int64_t atMs = 0;       // milliseconds since Start() (real time)
};

// Faults injected into the next replies, one per reply, in the order given.
enum class FaultKind {
    kDrop,          // no reply at all
    kDelay,         // reply after `arg` ms (default 2000: past the 1.6 s read budget)
    kBadChecksum,   // checksum digits wrong
    kSplit,         // reply in two parts, `arg` ms apart (default 200)
    kWrongCommand,  // command letter of the reply changed, checksum made to fit
    kNoise,         // `arg` noise bytes (default 5, no STX or ETX among them) before the reply
    kLength,        // reply cut or padded to `arg` characters, STX to ETX, checksum made to fit
    // One data character changed (the one at position `arg`, default 5: the
    // first), the checksum left as the true data had it: a character hit on
    // the line. Only the checksum can tell.
    kSpoilData,
};
struct Fault {
    Fault() = default;
    Fault(FaultKind k, int a = 0, std::string onRequest = std::string())
        : kind(k), arg(a), request(std::move(onRequest)) {}

    FaultKind kind = FaultKind::kDrop;
    int arg = 0;  // 0: the kind's default
    // Empty: the next reply, whatever it answers. Otherwise the class,
    // command and arguments of the request whose reply it spoils ("A103":
    // fault record 3), so that a test can fail one step in the middle of a
    // page's sequence.
    std::string request;
};
// "drop", "delay", "checksum", "split", "command", "noise", "length", "spoil".
std::optional<FaultKind> ParseFaultKind(const std::string& text);

enum class Mode { kAutomatic, kInspection, kFireService, kIndependent, kLockedOut, kAttendant };
enum class Load { kNormal, kFull, kOverload };
enum class CallKind { kCar = 0, kUp = 1, kDown = 2 };  // the 'F','3' call type digit
enum class DoorState { kClosed, kOpening, kOpen, kClosing };

struct FaultRecord {
    uint8_t code = 0;  // 0: empty record
    uint8_t floor = 0;
    std::string time;  // long form: YYMMDDhhmm (10), short form: hh:mm:ss (8)
};

struct FloorPeriod {
    uint8_t startHour = 0, startMinute = 0, endHour = 0, endMinute = 0;
};

}  // namespace sim
}  // namespace zevido
