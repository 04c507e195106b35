/*
 * Builds the parameter request frames and tests or decodes their replies by fixed character
 * positions, counted from 0. No function keeps any state. The two read decoders return 0 for a
 * reply they cannot decode as well as for a true zero, so a 0 alone does not prove that anything
 * was read.
 */
#include "link/param_commands.h"

#include "link/hex_codec.h"
#include "link/reply_data.h"

namespace zevido {

std::string ValueText(uint16_t value) {
    // For example 300 is 0x012C: the low byte gives "2C", the high byte "01", together "2C01".
    return ByteToHex(static_cast<uint8_t>(value & 0xFF)) +
           ByteToHex(static_cast<uint8_t>(value >> 8));
}

bool ReadReplyAccepted(const CFrameBuffer& reply, ReadCheck check) {
    // The class and command characters stand at positions 3 and 4, so a shorter reply has no
    // complete echo to compare.
    if (reply.Length() < 5) return false;
    if (reply.ClassChar() != 'A' || reply.CommandChar() != '5') return false;
    return check == ReadCheck::EchoOnly || reply.CheckFrame();
}

unsigned ReadReplyNumber(const CFrameBuffer& reply) {
    uint8_t number = 0;
    std::optional<ReplyData> data = ReplyData::Echo(reply.Buffer(), 'A', '5');
    return data && data->ByteAt(5, &number) ? number : 0;
}

uint16_t ReadReplyValue(const CFrameBuffer& reply) {
    uint16_t value = 0;
    std::optional<ReplyData> data = ReplyData::Echo(reply.Buffer(), 'A', '5');
    return data && data->WordLEAt(7, &value) ? value : 0;
}

bool WriteAcknowledged(const CFrameBuffer& reply) {
    // A reply without data is no acknowledgement, even where its checksum
    // digit happens to be an 'F'.
    std::optional<ReplyData> data = ReplyData::Echo(reply.Buffer(), 'F', '5');
    return data && data->CharAt(5) == 'F';
}

bool DoorWriteAcknowledged(const CFrameBuffer& reply) {
    // The length is tested first, so that index 7 is looked at only when the reply reaches it.
    return reply.Length() > 7 && reply.Buffer()[7] == '0';
}

char ResetCommandChar(int boardType) {
    // ResetSucceeded makes the same choice by board type to find the status character; the two
    // must change together.
    return boardType == 1 ? '0' : '3';
}

bool ResetSucceeded(const CFrameBuffer& reply, size_t replyLength, int boardType) {
    // An empty receive must fail here: further down a reply without the 'F','R' echo counts as
    // done, and silence could pass for one.
    if (replyLength == 0) return false;
    std::optional<ReplyData> data = ReplyData::Echo(reply.Buffer(), 'F', 'R');
    if (!data) return true;
    size_t statusPos = boardType == 1 ? 5 : 6;
    return data->CharAt(statusPos) == 'F';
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
