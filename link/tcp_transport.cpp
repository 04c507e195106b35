#include "link/tcp_transport.h"

namespace zevido {

namespace {
// How long a server has to say it is held by another user, beyond two
// round trips.
constexpr int kRefusalMs = 100;
}  // namespace

bool TcpTransport::Greet(QString* why) {
    AddRoundTrip(ConnectMs());
    WaitFor([] { return false; }, kRefusalMs + 2 * RoundTripMs());
    if (Connected()) return true;
    TakeInArrived();  // the server's last words, when it said any
    *why = ClosedText();
    return false;
}

}  // namespace zevido
