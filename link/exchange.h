#pragma once
// Requests to the controller. A synchronous exchange writes the request,
// waits the settle time, reads the reply and verifies it; it blocks the
// calling (GUI) thread. An asynchronous request is only written: its reply
// arrives through the frame path.

#include <functional>
#include <optional>

#include "link/link_context.h"
#include "core/wire/request.h"
#include "core/wire/verified_reply.h"

namespace zevido {

// How long one try waits before its reply is read. The read itself runs to
// the reply's ETX (at most 1023 characters) within the port's budget. On a
// network line every such wait grows by the line's round trip
// (CComPort::RoundTripMs), so that a reply that crosses a slow network is not
// taken for a lost one.
struct ReplyWait {
    int settleMs;  // after the write, before the reply is read
    // The whole settle time is the controller's, not the reply's (a reset's
    // 5 s, an IC card's 500 ms): the fast line never shortens it.
    bool keepsSettle = false;
};

// A reply wait and how often the request is written until a reply passes.
struct ExchangeTiming {
    int settleMs;
    int tries;
    bool keepsSettle = false;  // as for ReplyWait

    ReplyWait Wait() const { return {settleMs, keepsSettle}; }
};

// What a caller asks of a reply beyond the link's own checks (for example
// that it carries the data its decoder needs). A reply it refuses counts as
// no reply, under the same tries.
using ReplyTest = std::function<bool(const VerifiedReply&)>;

// What an exchange brought back: the reply that passed, or none.
struct Answer {
    std::optional<VerifiedReply> reply;
    // Characters came, but none made a reply that passed: a line that
    // spoils replies rather than a silent one (the messages tell them apart).
    bool heard = false;

    explicit operator bool() const { return reply.has_value(); }
    const VerifiedReply& operator*() const { return *reply; }
    const VerifiedReply* operator->() const { return &*reply; }
};

// Up to `timing.tries` times: write the request, sleep the settle time, read
// the reply. A reply passes when it verifies (framing and checksum), echoes
// the request's class and command and `test`, when given, takes it;
// anything else is no reply. A fault event read in place of the reply is
// kept for the frame path, which shows it once the link is idle. Holds
// `CommBusy` while it runs; shows nothing.
Answer Exchange(Link& link, const Request& request, const ExchangeTiming& timing,
                const ReplyTest& test = {});
// One try of the above.
Answer ExchangeOnce(Link& link, const Request& request, const ReplyWait& wait,
                    const ReplyTest& test = {});

// An exchange whose reply passes only when `decode` makes a value of it:
// the value, or none after the last try.
// `heard`, when given, tells whether anything came at all (see Answer).
template <class Decode>
auto ExchangeDecoded(Link& link, const Request& request, const ExchangeTiming& timing,
                     Decode decode, bool* heard = nullptr)
    -> decltype(decode(std::declval<const VerifiedReply&>())) {
    decltype(decode(std::declval<const VerifiedReply&>())) value;
    const Answer answer = Exchange(link, request, timing, [&](const VerifiedReply& reply) {
        value = decode(reply);
        return value.has_value();
    });
    if (heard) *heard = answer.heard;
    return value;
}

// Writes `request` before anything is ready to read its reply (the start's
// first request, while the window is built). The next exchange of the same
// request takes it as its first try's write and waits only what is left of
// its settle time; until then no byte is handed on (CComPort::WriteAhead).
// False when the port is closed or the write failed.
bool SendAhead(Link& link, const Request& request);

// An asynchronous request: builds it into `TxFrame` and writes it (a fault
// event among the unread bytes its write discards is kept). Refused
// (false, nothing written) while `CommBusy` is 1, so that a timer tick never
// overwrites `TxFrame` in the middle of an exchange, and when the port is
// closed.
bool PostRequest(Link& link, const Request& request);

// Refreshes `BoardType` from the program version ('A','B'); keeps the old
// value when the controller does not answer properly. Shows nothing.
int QueryBoardType(Link& link);
// The same query; true when the controller answered with a version text
// (`BoardType` refreshed), false when the old value was kept. `heard` as for
// ExchangeDecoded.
bool RefreshBoardType(Link& link, bool* heard = nullptr);

// Refreshes `AccessLevel` ('A','X'); a locked controller opens the login
// through the link's UI. Two failed tries show "通讯失败,请刷新!" and give 0.
int QueryAccess(Link& link);
// That message in the language shown, so that a user of the link can tell it
// from the others.
QString CommFailedText();

enum class LoginResult { Accepted, Refused, NoAnswer };
// The password exchange ('C','1'): accepted sets `AccessLevel`. NoAnswer
// after two failed tries; the caller shows the message.
LoginResult Login(Link& link, unsigned long password);

}  // namespace zevido
