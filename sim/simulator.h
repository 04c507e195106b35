#pragma once
// The controller simulator: plays an elevator controller (and, at the door
// machine baud rate, the door machine) on a pseudo-terminal or a serial
// device. It is a second implementation of the wire, written from the reply
// layouts alone; it never shares code with the program's frame builders or
// decoders, so each side checks the other.
//
// Usable in-process (tests) and as the zevido-sim program. All public methods
// are thread-safe; the simulator serves on its own thread between Start() and
// Stop().

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
    std::string device;          // empty: open a new pseudo-terminal
    char specialCode = 'A';      // requests carrying another one are ignored
    int baud = 9600;             // elevator controller answers at this line speed
    int doorBaud = 38400;        // door machine answers at this one; silent at others
    int turnaroundMs = 5;        // pause between a request's ETX and the reply
    uint16_t password = 1234;    // 'C','1' login; only the low 16 bits count
    bool locked = false;         // 'A','X' answers '0' until a login succeeds
    int accessLevel = 3;         // level granted by 'A','X' and a login, 1..9
    int floors = 10;             // served floors; clipped to what the board can address
    double speedFactor = 1.0;    // model time runs this many times faster than real time
    bool manualTime = false;     // model time moves only through AdvanceTime()
    int trafficSeconds = 0;      // > 0: a passenger call every so many seconds of model time
    std::string versionText;     // empty: the board variant's own version text
    std::string clock;           // YYMMDDhhmmss at start; empty: local time of Start()
    std::string transcriptPath;  // empty: no transcript file (the in-memory one is kept)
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
// "drop", "delay", "checksum", "split", "command", "noise", "length".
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

class Simulator {
public:
    explicit Simulator(Options options = Options());
    ~Simulator();  // stops serving
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    // Opens the pseudo-terminal (or Options::device), sets it raw at
    // Options::baud and starts the serving thread. False with Error() set when
    // the line cannot be opened.
    bool Start();
    // Ends the serving thread and closes the line. Safe to call twice.
    void Stop();
    bool Running() const;
    // Slave side of the pseudo-terminal (or Options::device); empty before Start().
    std::string DevicePath() const;
    std::string Error() const;
    const Options& GetOptions() const { return m_options; }

    // --- Control (the stdin commands offer the same) ---

    // Forces input bit 0..63 (X0..X31, TX0..TX31) to a logical state; the
    // model no longer drives it until ReleaseInput(). Logical: 1 = signal on,
    // before the car board's active-low encoding of board types 0, 2, 3.
    void SetInput(int bit, bool on);
    void ReleaseInput(int bit);
    // Sends an 'E' frame with the fault code as two decimal digits at
    // positions 14-15 at the next idle moment of the line; 'F','6' acknowledges.
    void RaiseFaultEvent(int code);
    bool FaultEventPending() const;  // sent (or queued) and not acknowledged
    int FaultEventsAcknowledged() const;
    // Newest first: the record moves in at index 0, the oldest drops out.
    void AddFaultRecord(uint8_t code, uint8_t floor);
    // Sets one record slot (0..19 long form, 0..15 short form) directly.
    void SetFaultRecord(int index, const FaultRecord& record);
    void ClearFaultRecords();
    // Locked: 'A','X' answers '0' until a login with the right password.
    void SetLocked(bool locked);
    // Refuses every shaft learning start, whatever the car does.
    void SetLearningRefused(bool refused);
    void SetMode(Mode mode);
    void SetLoad(Load load);
    void SetSafetyCircuit(bool closed);
    // A controller fault: the run flag of 'A','0' clears and the car stops.
    void SetControllerFault(bool fault);
    // Faults for the next replies (each applies to one reply; queued in order).
    void InjectFault(Fault fault, int times = 1);
    void ClearFaults();
    int PendingFaults() const;
    // As 'F','3' would; false when the floor or the call is not accepted.
    bool RegisterCall(CallKind kind, int floor);
    void SetParameter(int n, uint16_t value);
    void SetDoorParameter(int n, uint16_t value);
    // Passengers: a random car or hall call every `seconds` of model time
    // (the same sequence every run); 0 stops them.
    void SetTraffic(int seconds);
    // Moves model time on by `ms` (also when Options::manualTime is false).
    void AdvanceTime(int ms);

    // --- Inspection ---

    // Every frame received since Start(), valid or not, in order.
    std::vector<Request> Requests() const;
    uint64_t RequestCount() const;
    // Waits until a request with this class and command (cmd 0: any) and an
    // index >= fromIndex has been received; the first such request.
    std::optional<Request> WaitForRequest(char cls, char cmd, std::chrono::milliseconds timeout,
                                          uint64_t fromIndex = 0) const;
    // Waits for the first request with an index >= fromIndex that `match`
    // accepts (called under the simulator's lock: keep it short).
    std::optional<Request> WaitForRequest(const std::function<bool(const Request&)>& match,
                                          std::chrono::milliseconds timeout,
                                          uint64_t fromIndex = 0) const;
    // Lines as written to the transcript: time, line speed, direction, escaped frame.
    std::vector<std::string> Transcript() const;
    // Line speed set on the device now (termios), in baud; 0 when unknown.
    int LineSpeed() const;

    int CarFloor() const;       // 1..floors, the floor the car is at or passing
    int CarPositionMm() const;  // floor 1 at 0 mm
    int SpeedMmS() const;       // signed: up is positive
    bool CarMoving() const;
    DoorState Door() const;
    int Floors() const;
    bool CallRegistered(CallKind kind, int floor) const;
    bool Learning() const;     // a shaft learning run is under way
    int LearningRuns() const;  // shaft learning starts accepted so far
    uint32_t RunCount() const;
    std::string ElevatorId() const;
    std::string Telephone() const;
    std::string ClockText() const;   // YYMMDDhhmmss
    bool CardValid(int card) const;  // 1..32766
    FloorPeriod FloorLock(int floor) const;
    uint16_t Parameter(int n) const;
    uint16_t DoorParameter(int n) const;
    std::vector<FaultRecord> FaultRecords() const;
    int AccessLevel() const;  // what 'A','X' would answer now (0 = locked)

private:
    struct Impl;
    Options m_options;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace sim
}  // namespace zevido
