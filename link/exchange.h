#pragma once
// Synchronous exchanges: write `TxFrame`, wait the settle time, read the reply
// into `RxFrame`, check it. They block the calling (GUI) thread.

#include <cstddef>

#include "link/link_context.h"

namespace zevido {

// The request is already in `TxFrame`. Up to `tries` times: write it, sleep
// `settleMs`, read up to `count` characters. The reply is accepted when it is
// not empty, its checksum is right and it echoes `cls` and `cmd`. Returns true
// with the reply in `RxFrame`. Holds `CommBusy` while it runs; shows nothing.
bool Exchange(Link& link, int settleMs, size_t count, int tries, char cls, char cmd);

// One try without any check: write, settle, read. The count of characters
// read (0 when nothing came); the reply is in `RxFrame`.
size_t WriteAndRead(Link& link, int settleMs, size_t count);

// Refreshes `BoardType` from the program version ('A','B'); keeps the old
// value when the controller does not answer properly. Shows nothing.
int QueryBoardType(Link& link);

// Refreshes `AccessLevel` ('A','X'); a locked controller opens the login
// through the link's UI. Two failed tries show "通讯失败,请刷新!" and give 0.
int QueryAccess(Link& link);

enum class LoginResult { Accepted, Refused, NoAnswer };
// The password exchange ('C','1'): accepted sets `AccessLevel`. NoAnswer
// after two failed tries; the caller shows the message.
LoginResult Login(Link& link, unsigned long password);

}  // namespace zevido
