#pragma once
// Parameter read, write and reset, and the presence probe, as blocking calls
// on the caller's thread. Each holds `CommBusy` while it runs (callers that
// run several in one operation hold a `BusyScope` around them all). Settle
// times, counts and tries are the caller's: one `ReplyWait` for a single
// try, an `ExchangeTiming` where the call tries again.

#include <cstdint>
#include <optional>
#include <string>

#include "link/exchange.h"
#include "link/link_context.h"
#include "link/param_commands.h"

namespace zevido {

struct ParamValue {
    unsigned number = 0;    // as the reply carries it
    std::string valueText;  // the four characters of the reply, unchanged
    uint16_t value = 0;
};

// Reads parameter `number`; the accepted reply is also left in `RxFrame`.
std::optional<ParamValue> ReadParameter(Link& link, uint8_t number, const ExchangeTiming& timing,
                                        ReadCheck check);

// Writes a value; returns whether any reply came (left in `RxFrame` for the
// caller's acknowledgement test: WriteAcknowledged or DoorWriteAcknowledged).
bool WriteParameter(Link& link, uint8_t number, uint16_t value, const ReplyWait& wait);
// Writes the four characters of a `ValueText` unchanged.
bool WriteParameterDigits(Link& link, uint8_t number, const std::string& valueText,
                          const ReplyWait& wait);

// Resets every parameter ('F','R','0' or 'F','R','3' by board type); true when
// the reset counts as done (see ResetSucceeded).
bool ResetParameters(Link& link, int boardType, const ReplyWait& wait);

// The presence probe ('A','1' with 0): the length of the answer, or nothing
// when no character came.
std::optional<size_t> Probe(Link& link, const ReplyWait& wait);

}  // namespace zevido
