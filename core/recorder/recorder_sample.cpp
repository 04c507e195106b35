/*
 * Converts and compares the values a recording is made of. SampleOfStatus copies a decoded reply
 * into a timed sample, and the two cause functions translate between GapCause and its name in
 * either direction through one shared table.
 */
#include "core/recorder/recorder_sample.h"

namespace zevido {

namespace {
// Indexed by the value of GapCause, so the order must match the enum. A changed name would no
// longer be recognized in files already written.
const char* const kCauseNames[] = {"busy", "line", "door", "silent"};
}  // namespace

CarDirection DirectionOfArrow(uint8_t arrowCode) {
    switch (arrowCode) {
        case 1:
        case 5:
            return CarDirection::Up;
        case 2:
        case 6:
            return CarDirection::Down;
        default:
            return CarDirection::None;
    }
}

// Time counts too, so equal readings at different moments differ. An unset optional equals only
// another unset one: no speed is not a speed of 0.
bool StatusSample::operator==(const StatusSample& o) const {
    return timeMs == o.timeMs && floorCode == o.floorCode && arrowCode == o.arrowCode &&
           mode == o.mode && door == o.door && load == o.load &&
           doorLockClosed == o.doorLockClosed && running == o.running &&
           safetyCircuit == o.safetyCircuit && groupControl == o.groupControl &&
           messageCode == o.messageCode && speedMmS == o.speedMmS;
}

bool IoSample::operator==(const IoSample& o) const {
    return timeMs == o.timeMs && io.inputs == o.io.inputs && io.outputs == o.io.outputs &&
           io.inputBits == o.io.inputBits && io.outputBits == o.io.outputBits;
}

const char* GapCauseName(GapCause cause) {
    return kCauseNames[static_cast<int>(cause)];
}

std::optional<GapCause> GapCauseOf(const std::string& name) {
    // The 4 is the length of kCauseNames and has to grow with it.
    for (int i = 0; i < 4; ++i)
        if (name == kCauseNames[i]) return static_cast<GapCause>(i);
    return std::nullopt;
}

// Leaves speedMmS unset, as the speed comes from a reply of its own.
StatusSample SampleOfStatus(const ElevatorStatus& status, int64_t timeMs) {
    StatusSample s;
    s.timeMs = timeMs;
    s.floorCode = status.floorCode;
    s.arrowCode = status.arrowCode;
    s.mode = status.mode;
    s.door = status.door;
    s.load = status.load;
    s.doorLockClosed = status.doorLockClosed;
    s.running = status.running;
    s.safetyCircuit = status.safetyCircuit;
    s.groupControl = status.groupControl;
    s.messageCode = status.messageCode;
    return s;
}

}  // namespace zevido
