#pragma once
// The controller's answers: one function per listener turns a checked
// request into the reply frame, or into silence where a controller stays
// silent (unknown commands, arguments out of range, commands it answers
// with nothing).

#include <optional>
#include <string>

#include "sim/board_profile.h"
#include "sim/controller_data.h"
#include "sim/elevator_model.h"
#include "sim/sim_clock.h"
#include "sim/sim_frames.h"

namespace zevido {
namespace sim {

struct ControllerState {
    const BoardProfile& profile;
    std::string versionText;
    ControllerData& data;
    ElevatorModel& model;
    SimClock& clock;
};

std::optional<std::string> HandleElevatorRequest(ControllerState& state,
                                                 const ParsedRequest& request);
std::optional<std::string> HandleDoorRequest(ControllerData& data, const ParsedRequest& request);

// Reply data of the live commands, exposed for the tests of the layouts.
std::string StatusData(const ControllerState& state);
std::string CallData(const ControllerState& state);
std::string IoData(const ControllerState& state);
// Data of a fault record reply in the board's form; empty for a bad index.
std::string RecordData(const ControllerState& state, int index);
// Fault event frame ('E') carrying `code` as two decimal digits at 14-15.
std::string FaultEventFrame(const ControllerState& state, int code);
// Display code of the floor the car is at, from the board's code parameters.
uint8_t FloorDisplayCode(const ControllerState& state);

}  // namespace sim
}  // namespace zevido
