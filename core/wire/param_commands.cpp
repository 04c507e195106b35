/*
 * Builds the parameter, reset and probe requests and reads the replies to them. The write and
 * reset tests check the echoed command first, then a status character whose place depends on the
 * target or the board type. ParameterResetRequest and ResetSucceeded must therefore be given the
 * same board type.
 */
#include "core/wire/param_commands.h"

#include "core/wire/hex_codec.h"
#include "core/wire/reply_data.h"

namespace zevido {

std::string ValueText(uint16_t value) {
    return ByteToHex(static_cast<uint8_t>(value & 0xFF)) +
           ByteToHex(static_cast<uint8_t>(value >> 8));
}

std::optional<ParamValue> DecodeParamRead(const VerifiedReply& reply) {
    if (!reply.Echoes('A', '5')) return std::nullopt;
    const ReplyData data = reply.Data();
    uint8_t number = 0;
    uint16_t value = 0;
    // Number and value must both decode before the four characters at 7 are copied; "E803" there
    // gives 1000 and is kept as text too.
    if (!data.ByteAt(5, &number) || !data.WordLEAt(7, &value)) return std::nullopt;
    return ParamValue{number, std::string(reply.Text() + 7, 4), value};
}

bool WriteAcknowledged(const VerifiedReply& reply, WriteTarget target) {
    if (!reply.Echoes('F', '5')) return false;
    const ReplyData data = reply.Data();
    return target == WriteTarget::Elevator ? data.CharAt(5) == 'F' : data.CharAt(7) == '0';
}

char ResetCommandChar(int boardType) {
    // Type 0, which BoardTypeFromVersion gives for a version it does not recognise, also takes
    // '3'.
    return boardType == 1 ? '0' : '3';
}

bool ResetSucceeded(const VerifiedReply& reply, int boardType) {
    if (!reply.Echoes('F', 'R')) return false;
    const size_t statusPos = boardType == 1 ? 5 : 6;
    return reply.Data().CharAt(statusPos) == 'F';
}

Request ParameterReadRequest(uint8_t number) {
    return Request::WithByte('A', '5', number);
}

Request ParameterWriteRequest(uint8_t number, uint16_t value) {
    return Request::WithByteWord('F', '5', number, value);
}

Request ParameterWriteDigitsRequest(uint8_t number, const std::string& valueText) {
    return Request::WithByteText4('F', '5', number, valueText);
}

Request ParameterResetRequest(int boardType) {
    return Request::WithChar('F', 'R', ResetCommandChar(boardType));
}

Request PresenceProbeRequest() {
    return Request::WithByte('A', '1', 0);
}

}  // namespace zevido
