#pragma once
// The 'A','0' status reply: floor code, flags 1 and flags 2, and on board
// type 1 a status message code.
//
// Layout (positions in the reply text, bytes as two hex digits):
//   5-6   floor code (display code of the current floor)
//   7-8   flags 1: bits 0-2 arrow code, 3 door lock closed, 4 inspection,
//         5 attendant, 6 locked out, 7 independent
//   9-10  flags 2: bit 0 group control, 1 fire service, 2 full load,
//         3 overload, 4 door opening, 5 door closing, 6 safety circuit,
//         7 running
//   13-14 board type 1 only: status message code, low 6 bits
//
// A reply that does not carry the floor code and both flags as hex digits
// inside its data is not decoded (the page keeps what it shows). A board
// type 1 reply without a readable message code is still decoded, with no
// message code, so the status line keeps its last text.

#include <cstdint>
#include <optional>
#include <string>

#include "core/wire/verified_reply.h"

namespace zevido {

// Operating mode; when several flags are set the first of this list wins.
enum class StatusMode { Inspection, FireService, Independent, LockedOut, Attendant, Automatic };
// The mode as scripts read it: "automatic", "inspection", "fire",
// "independent", "lockout", "attendant".
const char* StatusModeKeyword(StatusMode mode);
enum class DoorMotion { None, Opening, Closing };
enum class LoadState { Normal, Full, Overload };

struct ElevatorStatus {
    uint8_t floorCode = 0;
    std::string floorName;  // FloorName(floorCode), UTF-8
    StatusMode mode = StatusMode::Automatic;
    uint8_t arrowCode = 0;               // 0..7, forwarded to the direction arrow as is
    DoorMotion door = DoorMotion::None;  // opening wins over closing
    bool doorLockClosed = false;
    LoadState load = LoadState::Normal;  // overload wins over full
    bool running = false;                // false: the controller reports a fault
    bool safetyCircuit = false;
    bool groupControl = false;  // false: single elevator
    // 0..63 on board type 1 when the reply carries it; none otherwise.
    std::optional<uint8_t> messageCode;
};

// Decodes a NUL-terminated reply text (STX at 0); none when characters 3-4
// are not 'A','0' or the reply is too short (see above).
std::optional<ElevatorStatus> DecodeStatusReply(const VerifiedReply& reply, int boardType);

}  // namespace zevido
