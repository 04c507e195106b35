#pragma once
// What a recording holds: the status samples (one per status reply, with the
// newest speed), the I/O samples, the fault events and the gaps. Times are
// milliseconds since the recording began, on a clock that never jumps (a
// wall clock set back overnight would fold the recording onto itself).

#include <cstdint>
#include <optional>
#include <string>

#include "core/monitor/io_reply.h"
#include "core/monitor/status_reply.h"

namespace zevido {

enum class CarDirection : uint8_t { None, Up, Down };

// The direction the arrow code shows: 1 and 5 up, 2 and 6 down (red while
// waiting to leave, green while running), anything else none.
CarDirection DirectionOfArrow(uint8_t arrowCode);

struct StatusSample {
    int64_t timeMs = 0;
    uint8_t floorCode = 0;  // the display code of the floor, as the reply has it
    uint8_t arrowCode = 0;  // 0..7
    StatusMode mode = StatusMode::Automatic;
    DoorMotion door = DoorMotion::None;
    LoadState load = LoadState::Normal;
    bool doorLockClosed = false;
    bool running = false;  // the run lamp; false: the controller reports a fault
    bool safetyCircuit = false;
    bool groupControl = false;
    std::optional<uint8_t> messageCode;  // board type 1, when the reply carried it
    // The newest speed reply, when it is recent enough to belong to this
    // sample (see SampleMaker); mm/s, negative going down.
    std::optional<int16_t> speedMmS;

    bool operator==(const StatusSample& other) const;
};

struct IoSample {
    int64_t timeMs = 0;
    IoState io;

    bool operator==(const IoSample& other) const;
};

struct FaultMark {
    int64_t timeMs = 0;
    std::string code;  // the two characters of the event, "32"
    std::string text;  // its explanation (UTF-8), empty when the table has none
};

// Why a recording has no samples for a while.
enum class GapCause : uint8_t {
    Busy,      // another job owned the line (a parameter read, a load)
    NoLine,    // the port was closed or the device went away
    DoorLine,  // the line ran at the door machine's baud
    Silent,    // the controller did not answer
};
// "busy", "line", "door", "silent": how the history file names a cause.
const char* GapCauseName(GapCause cause);
std::optional<GapCause> GapCauseOf(const std::string& name);

struct GapMark {
    int64_t fromMs = 0;  // the last sample before it
    int64_t toMs = 0;    // the first sample after it, or the recording's end
    GapCause cause = GapCause::Silent;
};

// The sample made from a status reply at `timeMs`.
StatusSample SampleOfStatus(const ElevatorStatus& status, int64_t timeMs);

}  // namespace zevido
