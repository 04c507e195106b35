/*
 * Answers the simulated controller's requests and builds the data of its replies.
 * HandleElevatorRequest sorts requests by class into queries, writes and login, while
 * HandleDoorRequest serves the door machine's own parameters. An empty optional means silence on
 * the line, which differs from a refusal, sent as a reply with status '0'. Writes change
 * ControllerState directly, so the next query already shows their effect.
 */
#include "sim/command_handlers.h"

#include <cstdio>

#include "sim/default_params.h"
#include "sim/io_signals.h"

namespace zevido {
namespace sim {
namespace {

// Repeats the request's class and command letter, so the handlers supply only the data part.
std::string Reply(const ParsedRequest& r, const std::string& data) {
    return BuildReply(r.cls, r.cmd, data);
}

// Lays the forced inputs over those of the model: a bit in forcedMask comes from forcedValue, the
// others from the model. Model 0011, mask 0110 and forced value 0100 give 0101.
std::bitset<64> EffectiveInputs(const ControllerState& s) {
    const std::bitset<64> model = ModelInputs(s.model);
    return (model & ~s.data.forcedMask) | (s.data.forcedValue & s.data.forcedMask);
}

// Status message codes of type 1 boards.
int MessageCode(const ControllerState& s, const std::bitset<64>& in) {
    // The order of the tests is the priority: an open safety circuit hides a fault, a fault hides
    // an overload, and a moving door comes before a moving car. The last two codes are left for a
    // car at rest, with its door closed or not.
    if (!in[kInSafetyCircuit]) return 0;
    if (s.model.Fault()) return 1;
    if (in[kInOverload]) return 3;
    if (s.model.Learning()) return 19;
    switch (s.model.Door()) {
        case DoorState::kOpening:
            return 7;
        case DoorState::kClosing:
            return 8;
        default:
            break;
    }
    if (s.model.Moving()) return 17;
    if (in[kInFullLoad]) return 16;
    if (s.model.Door() == DoorState::kClosed) return 12;
    return 21;
}

// Writes the bits from firstBit on as hex bytes, the lowest bit first within each byte: bits 0 and
// 9 over two bytes give 01 and 02. Positions past 63 count as 0, so asking for more bytes than the
// set holds is allowed.
std::string BitBytes(const std::bitset<64>& bits, int firstBit, int bytes) {
    std::string out;
    for (int b = 0; b < bytes; ++b) {
        unsigned value = 0;
        for (int k = 0; k < 8; ++k) {
            const int bit = firstBit + 8 * b + k;
            if (bit < 64 && bits[bit]) value |= 1u << k;
        }
        out += Hex2(value);
    }
    return out;
}

std::bitset<64> CallBits(const ElevatorModel& model, CallKind kind) {
    std::bitset<64> bits;
    // Floors count from 1 and bits from 0, so floor 1 lands in bit 0. The second limit keeps the
    // index inside the 64 bits.
    for (int floor = 1; floor <= model.Floors() && floor <= 64; ++floor) {
        bits[floor - 1] = model.CallRegistered(kind, floor);
    }
    return bits;
}

// Computes one item of the shaft table: a floor position or, from firstExtraShaftIndex on, an
// extra item whose meaning depends on the board. With ten extras an index out of range would still
// yield a number, so callers ask ValidShaftIndex first.
uint16_t ShaftValue(const ControllerState& s, int index) {
    const BoardProfile& p = s.profile;
    // Positions in centimetres above the pit buffer; the learning run
    // measures them, this shaft is regular.
    const int floor = index - p.firstFloorShaftIndex + 1;
    // With floors 3000 mm high this is 300, which puts floor 3 at 150 + 2 * 300 = 750 cm.
    const int cmPerFloor = s.model.FloorHeightMm() / 10;
    if (floor >= 1 && floor <= s.model.Floors() && index < p.firstExtraShaftIndex) {
        return static_cast<uint16_t>(150 + (floor - 1) * cmPerFloor);
    }
    const int extra = index - p.firstExtraShaftIndex;
    if (p.extraShaftItems == 10) {
        // Vane length plus switch spacing, switch spacing, then the up and
        // down slowdown switches of 1 to 4 floors.
        if (extra == 0) return 35;
        if (extra == 1) return 10;
        const int topCm = 150 + (s.model.Floors() - 1) * cmPerFloor;
        // The up switches lie below the top floor, extra 2 at topCm - 120 down to extra 5 at topCm
        // - 480. The down switches mirror them above floor 1, from 270 for extra 6 to 630 for
        // extra 9.
        if (extra >= 2 && extra <= 5) return static_cast<uint16_t>(topCm - 120 * (extra - 1));
        return static_cast<uint16_t>(150 + 120 * (extra - 5));
    }
    // Boards with five extras list the two-floor switch before the one-floor switch, the reverse
    // of the order above. The fixed 390 and 270 are 150 + 240 and 150 + 120.
    const int topCm = 150 + (s.model.Floors() - 1) * cmPerFloor;
    switch (extra) {
        case 0:
            return 35;  // vane + switch spacing
        case 1:
            return static_cast<uint16_t>(topCm - 240);  // up slowdown, two floors
        case 2:
            return static_cast<uint16_t>(topCm - 120);  // up slowdown, one floor
        case 3:
            return 390;  // down slowdown, two floors
        case 4:
            return 270;  // down slowdown, one floor
    }
    return 0;
}

// Accepts the same two ranges ShaftValue computes. The gap between them is invalid: type 1 with 10
// floors takes 0 to 9 and 64 to 73, nothing in between.
bool ValidShaftIndex(const ControllerState& s, int index) {
    const BoardProfile& p = s.profile;
    const int floor = index - p.firstFloorShaftIndex + 1;
    if (floor >= 1 && floor <= s.model.Floors() && index < p.firstExtraShaftIndex) return true;
    return index >= p.firstExtraShaftIndex && index < p.firstExtraShaftIndex + p.extraShaftItems;
}

// Protected operations of type 1 boards wait for a login while locked.
bool Refused(const ControllerState& s) {
    return s.profile.board == Board::kType1 && s.data.locked;
}

// Boards without resetStatusAtFive repeat the sub-command before the status, so a finished reset
// '3' answers "3F" there, while type 1 answers a bare "F".
std::string ResetReply(const ControllerState& s, const ParsedRequest& r, bool done) {
    const std::string status = done ? "F" : "0";
    return Reply(r, s.profile.resetStatusAtFive ? status : r.args + status);
}

std::optional<std::string> HandleQuery(ControllerState& s, const ParsedRequest& r) {
    const BoardProfile& p = s.profile;
    const std::string& a = r.args;
    // Queries without arguments are not answered when they carry some.
    static const std::string kBare = "0234789ABX";
    // Commands 1, 5, 6 and C are missing from the list because they take arguments, which their
    // own cases check.
    if (kBare.find(r.cmd) != std::string::npos && !a.empty()) return std::nullopt;
    switch (r.cmd) {
        case '0':
            return Reply(r, StatusData(s));
        case '1': {
            // Stays -1 when the argument cannot be read; RecordData answers that with an empty
            // text, which ends in silence below.
            int index = -1;
            if (p.longRecords) {
                if (auto v = ParseHex(a, 0, 2); v && a.size() == 2) index = static_cast<int>(*v);
            } else if ((a.size() == 1 || a.size() == 2) && HexDigit(a[0])) {
                // The short form takes one digit; the probe's "00" reads as record 0.
                index = static_cast<int>(*HexDigit(a[0]));
            }
            const std::string data = RecordData(s, index);
            if (data.empty()) return std::nullopt;
            return Reply(r, data);
        }
        case '2':
            return Reply(r, s.data.elevatorId + kCr);
        case '3':
            return Reply(r, CallData(s));
        case '4':
            return Reply(r, IoData(s));
        case '5': {
            auto n = ParseHex(a, 0, 2);
            // A number past the end gets silence, not a refusal: a set of 181 values answers up to
            // F180, requested as B4.
            if (!n || a.size() != 2 || *n >= s.data.params.size()) return std::nullopt;
            return Reply(r, Hex2(*n) + HexWordLE(s.data.params[*n]));
        }
        case '6': {
            auto index = ParseHex(a, 0, 2);
            if (!index || a.size() != 2 || !ValidShaftIndex(s, static_cast<int>(*index))) {
                return std::nullopt;
            }
            return Reply(r, Hex2(*index) + HexWordLE(ShaftValue(s, static_cast<int>(*index))));
        }
        case '7':
            if (p.runCountOnA7) return Reply(r, HexDwordLE(s.model.RunCount()));
            return Reply(r, s.data.telephone);
        case '8': {
            // A negative speed travels in two's complement, so -1000 mm/s goes out as the word
            // FC18, low byte first.
            const int16_t speed = static_cast<int16_t>(s.model.SpeedMmS());
            return Reply(r, HexWordLE(static_cast<uint16_t>(speed)));
        }
        case '9':
            return Reply(r, s.clock.Text());
        case 'A':
            if (p.runCountOnA7) return std::nullopt;
            return Reply(r, HexDwordLE(s.model.RunCount()));
        case 'B':
            return Reply(r, s.versionText);
        case 'C': {
            auto floor = ParseHex(a, 0, 2);
            // The floor is the direct index into periods, so it is held to 1 up to the served
            // floors before use.
            if (!floor || a.size() != 2 || *floor < 1 ||
                static_cast<int>(*floor) > s.model.Floors()) {
                return std::nullopt;
            }
            const FloorPeriod& fp = s.data.periods[*floor];
            return Reply(r, Hex2(*floor) + Hex2(fp.startHour) + Hex2(fp.startMinute) +
                                Hex2(fp.endHour) + Hex2(fp.endMinute));
        }
        case 'X': {
            // A locked controller reports level 0 whatever level a login would grant.
            const int level = s.data.locked ? 0 : s.data.accessLevel;
            return Reply(r, std::string(1, "0123456789ABCDEF"[level & 0xF]));
        }
    }
    return std::nullopt;
}

// Cuts at the first CR, then at limit. Without a CR find returns npos and substr keeps the whole
// text, so the terminator is optional.
std::string TextUpToCr(const std::string& args, size_t limit) {
    std::string text = args.substr(0, args.find(kCr));
    if (text.size() > limit) text.resize(limit);
    return text;
}

std::optional<std::string> HandleWrite(ControllerState& s, const ParsedRequest& r) {
    const BoardProfile& p = s.profile;
    const std::string& a = r.args;
    switch (r.cmd) {
        case '1':
            s.data.elevatorId = TextUpToCr(a, 9);
            return Reply(r, "F");
        case '2':
            if (p.runCountOnA7) return std::nullopt;  // no telephone number on this board
            s.data.telephone = TextUpToCr(a, 13);
            return Reply(r, "F");
        case '3': {
            // Calls are registered silently: the panel does not wait for an
            // answer, and an answer would land in its next exchange.
            auto floor = ParseHex(a, 1, 2);
            // The arguments are a kind digit and the floor in hex: "10A" is kind 1 at floor 10.
            // The digit test keeps the cast to CallKind within 0 to 2, and any other form is
            // dropped without a sign.
            if (a.size() == 3 && floor && a[0] >= '0' && a[0] <= '2') {
                s.model.RegisterCall(static_cast<CallKind>(a[0] - '0'), static_cast<int>(*floor));
            }
            return std::nullopt;
        }
        case '4': {
            // The expected argument depends on the board, "0" or nothing at all; the other form
            // counts as unknown and gets no reply.
            if (a != (p.learningTakesZero ? "0" : "")) return std::nullopt;
            // StartLearning acts on the model, so it stands last and is not called once one of the
            // refusals applies.
            const bool started = !Refused(s) && !s.data.learningRefused && s.model.StartLearning();
            if (started) ++s.data.learningRuns;
            return Reply(r, started ? "F" : "0");
        }
        case '5': {
            auto n = ParseHex(a, 0, 2);
            if (!n || a.size() != 6) return std::nullopt;
            // The number takes two hex digits and the value four, low byte first: "170100" sets
            // F23 to 1. Bad digits in the value lead to a '0' reply, whereas a wrong length is met
            // with silence.
            auto value = ParseWordLE(a, 2);
            const bool taken = value && *n < s.data.params.size() && !Refused(s);
            // A read-only parameter is confirmed with 'F' yet keeps its value, so only a read-back
            // shows that the write had no effect.
            if (taken && !s.data.readOnlyParams.test(*n)) s.data.params[*n] = *value;
            return Reply(r, taken ? "F" : "0");
        }
        case '6':
            // The fault event is acknowledged; nothing is sent back.
            if (a.empty() && s.data.eventPending) {
                // Cleared so that a repeated acknowledgement of the same event is not counted
                // again.
                s.data.eventPending = false;
                ++s.data.eventsAcknowledged;
            }
            return std::nullopt;
        case '9':
            return Reply(r, s.clock.Set(a) ? "F" : "0");
        case 'C': {
            if (a.size() != 10) return std::nullopt;
            unsigned v[5];
            // The five bytes are floor, start hour, start minute, end hour and end minute, the
            // same order the 'A','C' reply uses.
            for (int i = 0; i < 5; ++i) {
                auto byte = ParseHex(a, 2 * i, 2);
                if (!byte) return Reply(r, "0");
                v[i] = *byte;
            }
            // Hour 24 is allowed beside 0 to 23, so a period can run to the end of the day. The
            // floor test also guards the index into periods.
            const bool ok = v[0] >= 1 && static_cast<int>(v[0]) <= s.model.Floors() && v[1] <= 24 &&
                            v[2] <= 59 && v[3] <= 24 && v[4] <= 59;
            if (ok) {
                s.data.periods[v[0]] =
                    FloorPeriod{static_cast<uint8_t>(v[1]), static_cast<uint8_t>(v[2]),
                                static_cast<uint8_t>(v[3]), static_cast<uint8_t>(v[4])};
            }
            return Reply(r, ok ? "F" : "0");
        }
        case 'D': {
            // Card number low byte first, then 'F' (valid) or '0' (invalid).
            if (a.size() != 5 || (a[4] != 'F' && a[4] != '0')) return std::nullopt;
            auto card = ParseWordLE(a, 0);
            if (!card) return std::nullopt;
            // Numbers outside 1 to 32766 are refused with a '0' reply, while text that does not
            // parse gets no reply at all.
            const bool ok = *card >= 1 && *card <= 32766;
            if (ok) s.data.cards[*card] = a[4] == 'F';
            return Reply(r, ok ? "F" : "0");
        }
        case 'R': {
            if (a.size() != 1) return std::nullopt;
            if (a[0] == '1') {
                // While refused, a reset changes nothing but still replies, with status '0'. The
                // same holds for the two resets below.
                if (!Refused(s)) s.model.SetRunCount(0);
                return ResetReply(s, r, !Refused(s));
            }
            if (a[0] == '2') {
                if (!Refused(s)) {
                    for (FaultRecord& record : s.data.records) record = FaultRecord();
                }
                return ResetReply(s, r, !Refused(s));
            }
            // The digit differs between boards, '0' or '3', so the digit that resets one board's
            // parameters means nothing to another and is met with silence.
            if (a[0] == p.parameterReset) {
                // Replaces the whole set at once; the defaults depend on the served floors as well
                // as on the board.
                if (!Refused(s)) s.data.params = DefaultParameters(p.board, s.model.Floors());
                return ResetReply(s, r, !Refused(s));
            }
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// The password comes as four hex digits, low byte first: 1234 is 04D2 and is sent as "D204".
// Success unlocks and answers 'F' with the level, "F3" for level 3. A wrong password answers "00"
// and leaves the lock as it was.
std::optional<std::string> HandleLogin(ControllerState& s, const ParsedRequest& r) {
    if (r.cmd != '1') return std::nullopt;
    auto password = ParseWordLE(r.args, 0);
    if (r.args.size() == 4 && password && *password == s.data.password) {
        s.data.locked = false;
        return Reply(r, std::string("F") + static_cast<char>('0' + (s.data.accessLevel % 10)));
    }
    return Reply(r, "00");
}

}  // namespace

// Only the low byte of the parameter is the code; type 1 at floor 3 reads F67. A floor without a
// parameter in the set gives 0.
uint8_t FloorDisplayCode(const ControllerState& s) {
    const int n = DisplayCodeParameter(s.profile.board, s.model.Floor());
    if (n < 0 || static_cast<size_t>(n) >= s.data.params.size()) return 0;
    return static_cast<uint8_t>(s.data.params[n] & 0xFF);
}

std::string StatusData(const ControllerState& s) {
    const std::bitset<64> in = EffectiveInputs(s);
    const ElevatorModel& m = s.model;
    // Arrow: green while the car runs, red for the direction it will leave in.
    unsigned arrow = 0;
    if (m.Direction() > 0) arrow = m.Moving() ? 5 : 1;
    if (m.Direction() < 0) arrow = m.Moving() ? 6 : 2;
    // The arrow fills the lowest three bits, so the flags begin at bit 3: a car running up (5)
    // with kInDoorLockCircuit set (8) gives 0D.
    unsigned flags1 = arrow;
    if (in[kInDoorLockCircuit]) flags1 |= 1u << 3;
    if (m.GetMode() == Mode::kInspection) flags1 |= 1u << 4;
    if (in[kInAttendant]) flags1 |= 1u << 5;
    if (in[kInLockOut]) flags1 |= 1u << 6;
    if (m.GetMode() == Mode::kIndependent) flags1 |= 1u << 7;
    unsigned flags2 = 0;
    // F23, the parallel / group mode, is 0 for a single elevator on every set.
    if (s.data.params.size() > 23 && s.data.params[23] != 0) flags2 |= 1u << 0;
    if (in[kInFireSwitch]) flags2 |= 1u << 1;
    // Overload suppresses the full load flag, so bits 2 and 3 are never set together.
    if (in[kInFullLoad] && !in[kInOverload]) flags2 |= 1u << 2;
    if (in[kInOverload]) flags2 |= 1u << 3;
    if (m.Door() == DoorState::kOpening) flags2 |= 1u << 4;
    if (m.Door() == DoorState::kClosing) flags2 |= 1u << 5;
    if (in[kInSafetyCircuit]) flags2 |= 1u << 6;
    // Bit 6 follows the safety circuit alone; bit 7 also needs the model to be free of a fault.
    if (!m.Fault() && in[kInSafetyCircuit]) flags2 |= 1u << 7;
    // The load is one of three fixed percentages chosen from the two load inputs, so forcing an
    // input changes it as well.
    const unsigned loadPercent = in[kInOverload] ? 110 : (in[kInFullLoad] ? 90 : 30);
    std::string data = Hex2(FloorDisplayCode(s)) + Hex2(flags1) + Hex2(flags2) + Hex2(loadPercent);
    if (s.profile.statusMessage) data += Hex2(static_cast<unsigned>(MessageCode(s, in)));
    return data;
}

// Sends the groups in the order car, up, down, each of the board's length: 6 bytes reach floor 48
// and 8 bytes floor 64.
std::string CallData(const ControllerState& s) {
    const int bytes = s.profile.callGroupBytes;
    return BitBytes(CallBits(s.model, CallKind::kCar), 0, bytes) +
           BitBytes(CallBits(s.model, CallKind::kUp), 0, bytes) +
           BitBytes(CallBits(s.model, CallKind::kDown), 0, bytes);
}

std::string IoData(const ControllerState& s) {
    std::bitset<64> in = EffectiveInputs(s);
    const std::bitset<32> out32 = ModelOutputs(s.model);
    // Widened to 64 bits because that is what BitBytes takes; the upper half stays 0.
    std::bitset<64> out;
    for (int i = 0; i < 32; ++i) out[i] = out32[i];
    if (s.profile.ioFixedLayout) {
        // X0..X31, TX0..TX23, then Y0..Y15, TY0..TY15.
        return BitBytes(in, 0, 7) + BitBytes(out, 0, 4);
    }
    // The car board's inputs travel active low.
    for (int i = 32; i < 64; ++i) in[i] = !in[i];
    // The fixed layout has already returned, so only this form carries bits 32 to 63 inverted. The
    // EOT parts the eight input bytes from the four output bytes.
    return BitBytes(in, 0, 8) + kEot + BitBytes(out, 0, 4);
}

// Code 0 marks an empty record, which is still answered, filled with zeros. Only an index outside
// the table returns an empty text, and HandleQuery turns that into silence.
std::string RecordData(const ControllerState& s, int index) {
    if (index < 0 || static_cast<size_t>(index) >= s.data.records.size()) return std::string();
    const FaultRecord& record = s.data.records[index];
    const bool empty = record.code == 0;
    if (s.profile.longRecords) {
        std::string time = empty ? std::string(10, '0') : record.time;
        // Pads or cuts the time to ten digits, so that a long record has the same length whatever
        // the stored text.
        time.resize(10, '0');
        return Hex2(static_cast<unsigned>(index)) + Hex2(record.code) +
               Hex2(empty ? 0 : record.floor) + time;
    }
    // The short form has eight digits of time, a single hex digit for the index and no floor.
    std::string time = empty ? std::string(8, '0') : record.time;
    time.resize(8, '0');
    return std::string(1, "0123456789ABCDEF"[index & 0xF]) + Hex2(record.code) + time;
}

std::string FaultEventFrame(const ControllerState& s, int code) {
    char digits[8];
    // Held to two digits: code 132 prints as "32" here, while the byte in the data carries it
    // whole as 84.
    std::snprintf(digits, sizeof digits, "%02d", code < 0 ? 0 : code % 100);
    // Floor, code as a byte, hour and minute, a spare digit, then the code
    // again in decimal where the panel shows it.
    const std::string data = Hex2(static_cast<unsigned>(s.model.Floor())) +
                             Hex2(static_cast<unsigned>(code & 0xFF)) +
                             s.clock.Text().substr(6, 4) + "0" + digits;
    // This frame answers no request, so its class and command are given here instead of being
    // copied from one.
    return BuildReply('E', '0', data);
}

std::optional<std::string> HandleElevatorRequest(ControllerState& state,
                                                 const ParsedRequest& request) {
    switch (request.cls) {
        case 'A':
            return HandleQuery(state, request);
        case 'F':
            return HandleWrite(state, request);
        case 'C':
            return HandleLogin(state, request);
    }
    return std::nullopt;
}

// Uses the same number and value format as the elevator's '5' commands but has no lock and no
// read-only parameters. It works on ControllerData alone, as none of its answers depend on the
// car's state.
std::optional<std::string> HandleDoorRequest(ControllerData& data, const ParsedRequest& r) {
    const std::string& a = r.args;
    if (r.cls == 'A' && r.cmd == '5') {
        auto n = ParseHex(a, 0, 2);
        if (!n || a.size() != 2 || *n >= data.doorParams.size()) return std::nullopt;
        return Reply(r, Hex2(*n) + HexWordLE(data.doorParams[*n]));
    }
    if (r.cls == 'F' && r.cmd == '5') {
        auto n = ParseHex(a, 0, 2);
        if (!n || a.size() != 6) return std::nullopt;
        auto value = ParseWordLE(a, 2);
        const bool taken = value && *n < data.doorParams.size();
        if (taken) data.doorParams[*n] = *value;
        // The door machine confirms with 'F' at 5 and '0' at 7.
        return Reply(r, taken ? "F00" : "001");
    }
    if (r.cls == 'F' && r.cmd == 'R' && a == "3") {
        data.doorParams = DefaultDoorParameters();
        // The status follows the repeated sub-command, as in ResetReply for boards without
        // resetStatusAtFive.
        return Reply(r, "3F");
    }
    return std::nullopt;
}

}  // namespace sim
}  // namespace zevido
