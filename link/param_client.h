#pragma once
// Parameter read, write and reset, and the presence probe, as blocking calls
// on the caller's thread. Each holds `CommBusy` while it runs (callers that
// run several in one operation hold a `BusyScope` around them all). Settle
// times and tries are the caller's: one `ReplyWait` for a single try, an
// `ExchangeTiming` where the call tries again. Every reply is verified
// (link/exchange.h); a reply that fails counts as none.

#include <cstdint>
#include <optional>
#include <string>

#include "link/exchange.h"
#include "link/link_context.h"
#include "core/wire/param_commands.h"

namespace zevido {

// Reads parameter `number`: the first reply that carries that parameter
// whole (a reply about another parameter counts as none).
// `heard` as for ExchangeDecoded.
std::optional<ParamValue> ReadParameter(Link& link, uint8_t number, const ExchangeTiming& timing,
                                        bool* heard = nullptr);

enum class WriteReply {
    Acknowledged,
    Refused,  // a verified 'F','5' without the acknowledgement
    None      // nothing that verified
};
// Writes a value in one try and tells the acknowledgement.
WriteReply WriteParameter(Link& link, uint8_t number, uint16_t value, const ReplyWait& wait,
                          WriteTarget target);
// Writes the four characters of a `ValueText` unchanged.
WriteReply WriteParameterDigits(Link& link, uint8_t number, const std::string& valueText,
                                const ReplyWait& wait, WriteTarget target);

// Resets every parameter ('F','R','0' or 'F','R','3' by board type); true
// when the controller reports it done.
bool ResetParameters(Link& link, int boardType, const ReplyWait& wait);

// The presence probe ('A','1' with 0): the length of the verified answer
// (STX to ETX), or nothing when none came.
std::optional<size_t> Probe(Link& link, const ReplyWait& wait);

}  // namespace zevido
