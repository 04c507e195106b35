#pragma once
// The floor lock periods as the floor lock editor lists them: one start and
// one end time (hour, minute) per floor. On the wire each number is one byte
// as two hex digits, a plain number (8:30 is 08 1E, not BCD); in the list
// each time is a cell "hh:mm".

#include <optional>
#include <string>

#include "core/wire/verified_reply.h"

namespace zevido {

struct LockPeriod {
    int startHour = 0;
    int startMinute = 0;
    int endHour = 0;
    int endMinute = 0;
};

// The period in a reply to 'A','C': start hour and minute at 7-10, end hour
// and minute at 11-14, each two hex digits inside the data; none otherwise.
std::optional<LockPeriod> DecodeLockPeriodReply(const VerifiedReply& reply);

// The ten digits of the 'F','C' write: floor, start hour and minute, end hour
// and minute, each "%02X" of its low 8 bits ("02081E0905").
std::string EncodeLockPeriodWrite(int floor, const LockPeriod& period);

// "%02i:%02i".
std::string LockTimeText(int hour, int minute);

}  // namespace zevido
