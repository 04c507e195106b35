#pragma once
// How the door machine page takes the reply to one parameter read while it
// reads its whole list. The door machine is read once per parameter, without
// a second try: silence means it has stopped answering and the list ends
// there; a reply that came but cannot be used costs that one parameter only.

#include <cstddef>
#include <cstdint>

#include "link/frame_buffer.h"

namespace zevido {

struct DoorReadReply {
    enum class Kind {
        NoReply,  // nothing came: the list ends before this parameter
        Skip,     // short, corrupt or not 'A','5': no row for this parameter
        Row,      // a row with the number and value below
    };
    Kind kind = Kind::NoReply;
    unsigned number = 0;  // as the reply carries it (characters 5-6)
    uint16_t value = 0;   // characters 7-10, low byte's pair first
};

// A reply is shorter than this many characters (STX to ETX) is skipped.
constexpr size_t kDoorReadMinLength = 12;

// `read` is the number of characters the read stored in `reply`. Besides the
// length, the checksum and the echo 'A','5', a row needs its number and all
// four value digits: a 12- or 13-character reply would otherwise show the
// checksum digits as part of a value.
DoorReadReply ClassifyDoorRead(const CFrameBuffer& reply, size_t read);

}  // namespace zevido
