#pragma once
// Parameter read, write and reset frames and the tests their replies pass.
// A parameter value travels as its `ValueText`: the low byte's two digits,
// then the high byte's, each high digit first ("E803" is 1000).

#include <cstdint>
#include <string>

#include "link/frame_buffer.h"
#include "link/request.h"

namespace zevido {

std::string ValueText(uint16_t value);

// How strictly a parameter read reply is taken.
enum class ReadCheck {
    Checked,  // a valid checksum and 'A','5' at positions 3-4
    EchoOnly  // 'A','5' at positions 3-4 alone
};

// Whether `reply` (as read, possibly empty) passes the read test.
bool ReadReplyAccepted(const CFrameBuffer& reply, ReadCheck check);
// The parameter number (positions 5-6) and value (7-10) of a read reply.
unsigned ReadReplyNumber(const CFrameBuffer& reply);
uint16_t ReadReplyValue(const CFrameBuffer& reply);

// Write acknowledgements: the elevator controller puts 'F' at position 5, the
// door machine '0' at position 7. Neither checksum is tested.
bool WriteAcknowledged(const CFrameBuffer& reply);
bool DoorWriteAcknowledged(const CFrameBuffer& reply);

// 'F','R','0' on board type 1, 'F','R','3' on the others.
char ResetCommandChar(int boardType);
// No reply is a failure; 'F','R' with a status character other than 'F'
// (position 5 after 'F','R','0', position 6 after 'F','R','3') is a failure;
// any other reply counts as done.
bool ResetSucceeded(const CFrameBuffer& reply, size_t replyLength, int boardType);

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
