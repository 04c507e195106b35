/*
 * Runs the parameter jobs on top of the single exchanges: it picks the set, applies the tries and
 * pauses of the elevator controller or the door machine, and files what was read. List reads and
 * read-backs both go through ReadParam, which puts each value into the link's table.
 * WriteConfirmed writes first and then reads back whatever the acknowledgement said. The pauses
 * are part of the jobs, so list reads and confirmed writes hold the link busy across them too.
 */
#include "link/param_service.h"

#include "link/exchange.h"
#include "core/wire/hex_codec.h"
#include "link/link_pause.h"

namespace zevido {

namespace {

constexpr ReplyWait kProbe{50};
// The elevator controller: two tries of every read.
constexpr ExchangeTiming kElevatorRead{50, 2};
// The door machine: one try of every read in a list (Cancel or 刷新 asks
// again), and a moment on its new line speed before the first.
constexpr ExchangeTiming kDoorListRead{50, 1};
constexpr int kDoorFirstReadDelayMs = 100;
constexpr int kWriteTries = 2;
constexpr int kPauseBeforeSecondWriteMs = 100;
// The door machine is still busy with the write just acknowledged: each
// read-back try waits before its request as well as after it.
constexpr int kDoorReReadLeadMs = 50;
constexpr ExchangeTiming kDoorReReadTry{50, 1};
constexpr int kDoorReReadTries = 2;
// The controller's own time for a reset, never shortened.
constexpr ReplyWait kReset{5000, true};
// The door machine takes 'F','R','3' whatever the elevator's board type: the
// reset command of board type 0.
constexpr int kDoorResetBoardType = 0;

bool IsDoor(ParamSet set) {
    return set == ParamSet::Door;
}

// The door machine's tries are looped here rather than given as the tries of one ExchangeTiming,
// so that the lead pause comes before each of them. Empty when no try brought the value.
std::optional<ParamValue> ReadBack(Link& link, ParamSet set, uint8_t number) {
    if (!IsDoor(set)) return ReadParam(link, set, number, kElevatorRead);
    for (int attempt = 0; attempt < kDoorReReadTries; ++attempt) {
        PauseLink(link, kDoorReReadLeadMs);
        if (auto value = ReadParam(link, set, number, kDoorReReadTry)) return value;
    }
    return std::nullopt;
}

}  // namespace

std::optional<ParamSet> DetectParamSet(Link& link, bool doorMachine) {
    if (doorMachine) return ParamSet::Door;
    bool extended = false;
    // Only board type 0 leaves the set open; the other types are settled without putting a frame
    // on the line.
    if (link.BoardType == 0) {
        const std::optional<size_t> probe = Probe(link, kProbe);
        if (!probe) return std::nullopt;
        // An answer of 22 characters means the short records, one of 23 the long ones.
        extended = *probe >= kExtendedRecordsLength;
    }
    return SelectSet(link.BoardType, extended);
}

std::vector<int> AllParams(ParamSet set) {
    std::vector<int> numbers(static_cast<size_t>(ParamCount(set)));
    for (size_t n = 0; n < numbers.size(); ++n) numbers[n] = static_cast<int>(n);
    return numbers;
}

ParamReading ReadParams(Link& link, ParamSet set, const std::vector<int>& numbers,
                        const std::function<bool(int done)>& keepGoing) {
    // Taken before the first pause and held to the end, so that the link does not become free
    // between two items of the list.
    BusyScope busy(link);
    if (IsDoor(set)) PauseLink(link, kDoorFirstReadDelayMs);
    const ExchangeTiming timing = IsDoor(set) ? kDoorListRead : kElevatorRead;
    ParamReading reading;
    reading.result = ReadItems(
        static_cast<int>(numbers.size()),
        [&](int item) {
            // The frame carries the number in one byte. Without the range test 256 would be cut to
            // 0 and F0 read in its place; such an item sends nothing and counts as not heard.
            const int n = numbers[static_cast<size_t>(item)];
            bool heard = false;
            std::optional<ParamValue> value =
                n >= 0 && n <= 0xFF ? ReadParam(link, set, static_cast<uint8_t>(n), timing, &heard)
                                    : std::nullopt;
            // A failed item leaves no entry, so the place is stored with the value: with `numbers`
            // {4, 9} and only the second answered, the one entry has item 1.
            if (value) reading.values.push_back({item, *value});
            return ItemReadOf(value.has_value(), heard);
        },
        keepGoing);
    return reading;
}

std::optional<ParamValue> ReadParam(Link& link, ParamSet set, uint8_t number,
                                    const ExchangeTiming& timing, bool* heard) {
    std::optional<ParamValue> value = ReadParameter(link, number, timing, heard);
    // A failed read leaves the table's entry as it was.
    if (value) link.Params.Of(set)->Put(*value);
    return value;
}

ParamReading ReadParamSet(Link& link, ParamSet set,
                          const std::function<bool(int done)>& keepGoing) {
    return ReadParams(link, set, AllParams(set), keepGoing);
}

uint16_t ParamWrite::Bits() const {
    // `number` wins when both are set, as it does in WriteConfirmed. The digits are low byte
    // first, so "0A00" gives 10; a text that is not four characters long gives 0.
    if (number) return *number;
    return digits.size() == 4 ? static_cast<uint16_t>(HexToWordLE(digits.c_str())) : 0;
}

WriteOutcome WriteConfirmed(Link& link, ParamSet set, uint8_t number, const ParamWrite& value,
                            int settleMs) {
    BusyScope busy(link);
    WriteOutcome outcome;
    const ReplyWait wait{settleMs};
    for (int attempt = 0; attempt < kWriteTries; ++attempt) {
        outcome.reply = value.number
                            ? WriteParameter(link, number, *value.number, wait, TargetOf(set))
                            : WriteParameterDigits(link, number, value.digits, wait, TargetOf(set));
        // A refusal and silence are both tried again; the pause stands only between tries, not
        // after the last.
        if (outcome.reply == WriteReply::Acknowledged) break;
        if (attempt + 1 < kWriteTries) PauseLink(link, kPauseBeforeSecondWriteMs);
    }
    // Done even when no try was acknowledged, since a write can take effect while its
    // acknowledgement is lost.
    outcome.readBack = ReadBack(link, set, number);
    return outcome;
}

WriteTarget TargetOf(ParamSet set) {
    return IsDoor(set) ? WriteTarget::DoorMachine : WriteTarget::Elevator;
}

bool WriteAccessGranted(Link& link, WriteTarget target) {
    if (target == WriteTarget::DoorMachine || link.BoardType != 1) return true;
    // An access level of 0 means that writing is not allowed.
    return QueryAccess(link) != 0;
}

bool ResetParamSet(Link& link, ParamSet set) {
    // Nothing here touches `link.Params`: values read before the reset stay in the table until the
    // set is read again.
    return ResetParameters(link, IsDoor(set) ? kDoorResetBoardType : link.BoardType, kReset);
}

std::string ParamName(int number) {
    return "F" + std::to_string(number);
}

}  // namespace zevido
