#pragma once
// The parameter jobs of the pages, the workbench and zevido-cli, one
// procedure each, so that every caller puts the same frames on the wire:
// which set the line's controller has, the read of a set (or of chosen
// parameters of it), a write that the read-back confirms, and the reset.
// The elevator controller and the door machine differ in waits, tries and
// acknowledgement; the set says which one is asked. Every value a read or a
// read-back brings goes into the link's table of the set (`Link::Params`),
// which is what the parameter lists show. Qt Core only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "link/link_context.h"
#include "core/wire/load_reader.h"
#include "link/param_client.h"
#include "core/params/param_catalogue.h"

namespace zevido {

// The set of the line in force: the door machine's, or the elevator
// controller's by board type and, on board type 0, by the presence probe
// (the record form tells the two sets apart). None when the probe goes
// unanswered.
std::optional<ParamSet> DetectParamSet(Link& link, bool doorMachine);

// What a read of parameters brought: the load's end and every parameter
// read, in the order asked, each with its place among the numbers asked.
struct ParamReading {
    struct Read {
        int item;
        ParamValue value;
    };
    LoadResult result;
    std::vector<Read> values;
};

// Reads the parameters `numbers` of `set` in order, with the set's tries
// (two for the elevator controller, one for the door machine, which first
// gets a moment on its new line speed). `keepGoing(done)` as for ReadItems;
ParamReading ReadParams(Link& link, ParamSet set, const std::vector<int>& numbers,
                        const std::function<bool(int done)>& keepGoing);
// Every parameter of the set, F0 first.
ParamReading ReadParamSet(Link& link, ParamSet set, const std::function<bool(int done)>& keepGoing);
// 0, 1, ... count-1.
std::vector<int> AllParams(ParamSet set);
// One parameter of the set, with `timing`'s tries; `heard` as for
// ExchangeDecoded.
std::optional<ParamValue> ReadParam(Link& link, ParamSet set, uint8_t number,
                                    const ExchangeTiming& timing, bool* heard = nullptr);

// What a write sends: a number, or the four digits of a bit field unchanged.
struct ParamWrite {
    std::optional<uint16_t> number;
    std::string digits;

    // The 16 bits the write carries.
    uint16_t Bits() const;
};

struct WriteOutcome {
    WriteReply reply = WriteReply::None;  // of the last try
    std::optional<ParamValue> readBack;   // what the controller holds now
    bool Confirmed(uint16_t wanted) const { return readBack && readBack->value == wanted; }
};

// The settle time of a write; the floor lock switch takes longer.
constexpr int kParamWriteSettleMs = 50;
constexpr int kFloorLockWriteSettleMs = 100;

// Writes one parameter as every edit does: up to two tries, the second after
// a pause, then the read-back, which is the controller's word (an
// unacknowledged write is not an error by itself). Holds `CommBusy`.
WriteOutcome WriteConfirmed(Link& link, ParamSet set, uint8_t number, const ParamWrite& value,
                            int settleMs = kParamWriteSettleMs);

// Who takes the writes of a set.
WriteTarget TargetOf(ParamSet set);
// The access a write needs on this line: board type 1 asks the controller
// (and may open the login); other boards and the door machine need none.
bool WriteAccessGranted(Link& link, WriteTarget target);

// Resets every parameter of the set ('F','R','0' on board type 1, 'F','R','3'
// elsewhere and always on the door machine), waiting the controller's 5 s;
// true when it reports the reset done.
bool ResetParamSet(Link& link, ParamSet set);

// "F" and the number.
std::string ParamName(int number);

}  // namespace zevido
