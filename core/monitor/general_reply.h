#pragma once
// Replies of the general information page. Each updates at most one field:
//
//   'A','B'  program name: the first 16 bytes of the data
//   'A','2'  elevator ID: the data up to the CR, at most 9 bytes
//   'A','7'  board type 1: run count; other types: telephone number, the
//            first 13 bytes of the data
//   'A','9'  clock: twelve decimal digits YYMMDDhhmmss at positions 5-16
//   'A','A'  run count: eight hex digits, lowest byte first
//
// Texts stay GBK bytes (the page converts them) and are cut on a character
// boundary. An ID reply without CR gives its data only, never the checksum
// digits or ETX. A run count or clock that does not carry all its digits
// is not decoded, so the page keeps the value it shows.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/wire/verified_reply.h"

#include "core/wire/request.h"
#include "core/monitor/clock_fields.h"

namespace zevido {

constexpr size_t kProgramNameLimit = 16;
constexpr size_t kElevatorIdLimit = 9;
constexpr size_t kTelephoneLimit = 13;

enum class GeneralField { ProgramName, ElevatorId, Telephone, RunCount, Clock };

struct GeneralUpdate {
    GeneralField field = GeneralField::ProgramName;
    std::string text;       // name, ID, telephone (GBK bytes) or "YY-MM-DD hh:mm:ss"
    uint32_t runCount = 0;  // RunCount only
};

// Decodes a NUL-terminated reply (STX at 0); none for any other reply.
std::optional<GeneralUpdate> DecodeGeneralReply(const VerifiedReply& reply, int boardType);

// The same, when the reply carries `field`; none for any other.
std::optional<GeneralUpdate> DecodeGeneralField(const VerifiedReply& reply, int boardType,
                                                GeneralField field);

// One read of the general information: its request and the field its reply
// must carry.
struct GeneralRead {
    Request request;
    GeneralField field;
};
// The reads of the general information for the board type, in their order:
// the program name, then the run count (board type 1) or the elevator ID,
// the telephone number and the run count. The clock is read apart.
std::vector<GeneralRead> GeneralReads(int boardType);

// The six two-digit numbers of an 'A','9' reply; none when it is another
// reply or positions 5-16 are not all decimal digits.
std::optional<ClockFields> ParseClockReply(const VerifiedReply& reply);
// Data of 'F','9': the six numbers as twelve digits, two each ("%02u").
std::string ClockSetText(const ClockFields& clock);

// Data of 'F','1' and 'F','2': the text (GBK bytes) without control
// characters (one would end the text, or the frame, early on the
// controller's side), cut to its limit on a character boundary, then CR.
std::string IdSetText(const std::string& bytes);
std::string TelephoneSetText(const std::string& bytes);

}  // namespace zevido
