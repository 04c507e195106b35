#pragma once
// Tests on a reply as read, for the replies the data pages accept on their
// echo alone (no checksum, no ETX needed): the controller's answers to fault
// record and shaft reads and to its actions carry nothing else to check.
// Nothing past the text's NUL is read.

#include <cstddef>

namespace zevido {

// True when positions 3 and 4 hold `cls` and `cmd`.
bool EchoIs(const char* reply, char cls, char cmd);
// True when the echo is `cls`, `cmd` and position `pos` holds `status`.
bool EchoWithStatus(const char* reply, char cls, char cmd, size_t pos, char status);

// Shaft learning started: 'F','4' with 'F' at 5.
bool LearningStarted(const char* reply);
// Fault records cleared: 'F','R' with 'F' at 5 on board type 1, at 6 on the
// others.
bool FaultResetDone(const char* reply, int boardType);
// Telephone number taken: 'F','2' with 'F' at 5.
bool TelephoneTaken(const char* reply);

}  // namespace zevido
