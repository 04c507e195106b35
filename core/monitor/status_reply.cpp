/*
 * Decodes the status reply into an ElevatorStatus. The floor code and both flag bytes must all be
 * readable before any field is filled, so a caller gets a complete status or none. Flags that can
 * be set together are reduced to one value by a fixed priority.
 */
#include "core/monitor/status_reply.h"

#include "core/wire/reply_data.h"
#include "core/monitor/floor_name.h"

namespace zevido {

namespace {
constexpr size_t kFloorPos = 5;
constexpr size_t kFlags1Pos = 7;
constexpr size_t kFlags2Pos = 9;
constexpr size_t kMessagePos = 13;

bool Bit(uint8_t flags, int bit) {
    return (flags >> bit) & 1u;
}

// The order of the tests is the priority: with inspection and fire service both set, inspection is
// returned. Automatic has no flag of its own and means that none of the five is set.
StatusMode ModeOf(uint8_t flags1, uint8_t flags2) {
    if (Bit(flags1, 4)) return StatusMode::Inspection;
    if (Bit(flags2, 1)) return StatusMode::FireService;
    if (Bit(flags1, 7)) return StatusMode::Independent;
    if (Bit(flags1, 6)) return StatusMode::LockedOut;
    if (Bit(flags1, 5)) return StatusMode::Attendant;
    return StatusMode::Automatic;
}
}  // namespace

std::optional<ElevatorStatus> DecodeStatusReply(const VerifiedReply& verified, int boardType) {
    const char* reply = verified.Text();
    std::optional<ReplyData> data = ReplyData::Of(reply, 'A', '0');
    if (!data) return std::nullopt;
    uint8_t floor = 0, flags1 = 0, flags2 = 0;
    if (!data->ByteAt(kFloorPos, &floor) || !data->ByteAt(kFlags1Pos, &flags1) ||
        !data->ByteAt(kFlags2Pos, &flags2)) {
        return std::nullopt;
    }
    ElevatorStatus s;
    s.floorCode = floor;
    s.floorName = FloorName(floor);
    s.mode = ModeOf(flags1, flags2);
    s.arrowCode = flags1 & 0x07;
    s.doorLockClosed = Bit(flags1, 3);
    s.door = Bit(flags2, 4) ? DoorMotion::Opening
                            : (Bit(flags2, 5) ? DoorMotion::Closing : DoorMotion::None);
    s.load = Bit(flags2, 3) ? LoadState::Overload
                            : (Bit(flags2, 2) ? LoadState::Full : LoadState::Normal);
    s.running = Bit(flags2, 7);
    s.safetyCircuit = Bit(flags2, 6);
    s.groupControl = Bit(flags2, 0);
    uint8_t message = 0;
    // The message code is optional, so failing to read it leaves it empty and keeps the rest. The
    // mask drops the top two bits: 0xC5 gives 5.
    if (boardType == 1 && data->ByteAt(kMessagePos, &message)) s.messageCode = message & 0x3F;
    return s;
}

// Automatic leaves the switch for the final return, which also serves a value outside the enum, so
// the result is never null.
const char* StatusModeKeyword(StatusMode mode) {
    switch (mode) {
        case StatusMode::Inspection:
            return "inspection";
        case StatusMode::FireService:
            return "fire";
        case StatusMode::Independent:
            return "independent";
        case StatusMode::LockedOut:
            return "lockout";
        case StatusMode::Attendant:
            return "attendant";
        case StatusMode::Automatic:
            break;
    }
    return "automatic";
}

}  // namespace zevido
