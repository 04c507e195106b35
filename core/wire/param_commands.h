#pragma once
// Parameter read, write and reset frames and the tests their replies pass.
// A parameter value travels as its `ValueText`: the low byte's two digits,
// then the high byte's, each high digit first ("E803" is 1000).

#include <cstdint>
#include <string>

#include <optional>

#include "core/wire/request.h"
#include "core/wire/verified_reply.h"

namespace zevido {

std::string ValueText(uint16_t value);

// A parameter as a read reply carries it.
struct ParamValue {
    unsigned number = 0;    // characters 5-6
    std::string valueText;  // characters 7-10, unchanged
    uint16_t value = 0;     // the same, low byte's pair first
};

// The parameter of an 'A','5' reply: its number and all four value digits;
// none when the reply lacks any of them.
std::optional<ParamValue> DecodeParamRead(const VerifiedReply& reply);

// Write acknowledgements: the elevator controller puts 'F' at position 5, the
// door machine '0' at position 7.
enum class WriteTarget { Elevator, DoorMachine };
bool WriteAcknowledged(const VerifiedReply& reply, WriteTarget target);

// 'F','R','0' on board type 1, 'F','R','3' on the others.
char ResetCommandChar(int boardType);
// The reset reply ('F','R') reports done: 'F' at position 5 after 'F','R','0',
// at position 6 after 'F','R','3'.
bool ResetSucceeded(const VerifiedReply& reply, int boardType);

// The requests.
Request ParameterReadRequest(uint8_t number);
Request ParameterWriteRequest(uint8_t number, uint16_t value);
// The four characters of a `ValueText`, sent unchanged.
Request ParameterWriteDigitsRequest(uint8_t number, const std::string& valueText);
Request ParameterResetRequest(int boardType);
Request PresenceProbeRequest();

// A probe answer of this many characters or more means long fault records.
constexpr size_t kExtendedRecordsLength = 23;

}  // namespace zevido
