#pragma once
// Requests to the controller. A synchronous exchange writes the request,
// waits the settle time, reads the reply into `RxFrame` and checks it; it
// blocks the calling (GUI) thread. An asynchronous request is only written:
// its reply arrives through the frame path.

#include <cstddef>

#include "link/link_context.h"
#include "link/request.h"

namespace zevido {

// How long one try waits for its reply and how much it reads.
struct ReplyWait {
    int settleMs;  // after the write, before the reply is read
    size_t count;  // characters read at most
    // The whole settle time is the controller's, not the reply's (a reset's
    // 5 s, an IC card's 500 ms): the fast line never shortens it.
    bool keepsSettle = false;
};

// A reply wait and how often the request is written until a reply passes.
struct ExchangeTiming {
    int settleMs;
    size_t count;
    int tries;

    ReplyWait Wait() const { return {settleMs, count}; }
};

// Up to `timing.tries` times: write the request, sleep the settle time, read
// up to `timing.count` characters. The reply is accepted when it is not
// empty, its checksum is right and it echoes the request's class and
// command. Returns true with the reply in `RxFrame`. Holds `CommBusy` while
// it runs; shows nothing.
bool Exchange(Link& link, const Request& request, const ExchangeTiming& timing);

// One try without any check: write, settle, read. The count of characters
// read (0 when nothing came); the reply is in `RxFrame`. On the fast line
// (`Link::FastLine`) the settle ends once a whole reply is in and the line
// has been quiet for the guard (link/fast_line.h).
size_t WriteAndRead(Link& link, const Request& request, const ReplyWait& wait);

// An asynchronous request: builds it into `TxFrame` and writes it. Refused
// (false, nothing written) while `CommBusy` is 1, so that a timer tick never
// overwrites `TxFrame` in the middle of an exchange, and when the port is
// closed.
bool PostRequest(Link& link, const Request& request);

// Refreshes `BoardType` from the program version ('A','B'); keeps the old
// value when the controller does not answer properly. Shows nothing.
int QueryBoardType(Link& link);
// The same query; true when the controller answered with a version text
// (`BoardType` refreshed), false when the old value was kept.
bool RefreshBoardType(Link& link);

// Refreshes `AccessLevel` ('A','X'); a locked controller opens the login
// through the link's UI. Two failed tries show "通讯失败,请刷新!" and give 0.
int QueryAccess(Link& link);

enum class LoginResult { Accepted, Refused, NoAnswer };
// The password exchange ('C','1'): accepted sets `AccessLevel`. NoAnswer
// after two failed tries; the caller shows the message.
LoginResult Login(Link& link, unsigned long password);

}  // namespace zevido
