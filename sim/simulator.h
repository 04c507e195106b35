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
#include <vector>

#include "sim/sim_types.h"

namespace zevido {
namespace sim {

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
    // Ends the serving thread and closes the lines (and removes
    // Options::linkPath and Options::serviceLinkPath). Safe to call twice.
    void Stop();
    bool Running() const;
    // A USB adapter pulled out and plugged in again: Unplug closes the main
    // line as Stop does (the program's side sees it hang up) but keeps the
    // whole controller state and the service line, unserved until Plug; Plug opens a new
    // pseudo-terminal (or the device again) and points Options::linkPath at it. Plug is false with
    // Error() set when the line cannot be opened.
    void Unplug();
    bool Plug();
    bool Unplugged() const;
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
    // Writes of elevator parameter n are acknowledged but not stored.
    void SetParameterReadOnly(int n, bool readOnly);
    void SetDoorParameter(int n, uint16_t value);
    // Passengers: a random car or hall call every `seconds` of model time
    // (the same sequence every run); 0 stops them.
    void SetTraffic(int seconds);
    // Every `seconds` of model time (0: never), the next time the car runs at
    // its rated speed:
    // the safety circuit opens (fault event and record 32) or the drive
    // trips (the run flag clears; event and record 9), in turn. The car stops
    // where it is; 4 s later the fault clears (the circuit closes, the drive
    // is reset) and the car goes on to level at its floor.
    void SetTrips(int seconds);
    // Moves model time on by `ms` (also when Options::manualTime is false).
    void AdvanceTime(int ms);
    // What the controller stores about its installation, as set on site.
    void SetRunCount(uint32_t count);
    void SetElevatorId(const std::string& id);
    void SetTelephone(const std::string& telephone);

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
    // Ends the serving thread and closes the main line (not the service line).
    void StopServing();

    struct Impl;
    Options m_options;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace sim
}  // namespace zevido
