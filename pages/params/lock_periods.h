#pragma once
// The floor lock periods as the floor lock editor lists them: one start and
// one end time (hour, minute) per floor. On the wire each number is one byte
// as two hex digits, a plain number (8:30 is 08 1E, not BCD); in the list
// each time is a cell "hh:mm".

#include <optional>
#include <string>

namespace zevido {

struct LockPeriod {
    int startHour = 0;
    int startMinute = 0;
    int endHour = 0;
    int endMinute = 0;
};

// The period in a reply to 'A','C' (STX at 0; `length` characters up to and
// including ETX): accepted when it has 17 characters or more and echoes 'A',
// 'C'; start hour and minute at 7-10, end hour and minute at 11-14.
std::optional<LockPeriod> DecodeLockPeriodReply(const char* reply, size_t length);

// The ten digits of the 'F','C' write: floor, start hour and minute, end hour
// and minute, each "%02X" of its low 8 bits ("02081E0905").
std::string EncodeLockPeriodWrite(int floor, const LockPeriod& period);

// "%02i:%02i".
std::string LockTimeText(int hour, int minute);
// The two decimal numbers of a cell "h:m"; none for a cell that does not
// hold them (an empty cell of a period that could not be read).
std::optional<std::pair<int, int>> ParseLockTimeText(const std::string& cell);

}  // namespace zevido
