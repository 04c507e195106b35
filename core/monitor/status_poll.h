#pragma once
// The rotation of the status page's three poll requests.

namespace zevido {

// Advances *pollIndex (0..2) and gives the command character of the request
// to send: '3' (calls), '8' (speed), '0' (status), then '3' again. From a
// fresh index of 0 the order is calls, speed, status.
char NextStatusPoll(int* pollIndex);

}  // namespace zevido
