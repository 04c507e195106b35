#include "link/param_commands.h"

#include "link/hex_codec.h"

namespace zevido {

constexpr uint8_t kAddress = 255;

std::string ValueText(uint16_t value) {
    return ByteToHex(static_cast<uint8_t>(value & 0xFF)) +
           ByteToHex(static_cast<uint8_t>(value >> 8));
}

bool ReadReplyAccepted(const CFrameBuffer& reply, ReadCheck check) {
    if (reply.Length() < 5) return false;
    if (reply.ClassChar() != 'A' || reply.CommandChar() != '5') return false;
    return check == ReadCheck::EchoOnly || reply.CheckFrame();
}

unsigned ReadReplyNumber(const CFrameBuffer& reply) {
    return reply.Length() > 5 ? HexToByte(reply.Buffer() + 5) : 0;
}

uint16_t ReadReplyValue(const CFrameBuffer& reply) {
    return reply.Length() > 7 ? static_cast<uint16_t>(HexToWordLE(reply.Buffer() + 7)) : 0;
}

bool WriteAcknowledged(const CFrameBuffer& reply) {
    const char* t = reply.Buffer();
    return reply.Length() > 5 && t[3] == 'F' && t[4] == '5' && t[5] == 'F';
}

bool DoorWriteAcknowledged(const CFrameBuffer& reply) {
    return reply.Length() > 7 && reply.Buffer()[7] == '0';
}

char ResetCommandChar(int boardType) {
    return boardType == 1 ? '0' : '3';
}

bool ResetSucceeded(const CFrameBuffer& reply, size_t replyLength, int boardType) {
    if (replyLength == 0) return false;
    bool resetEcho = reply.Length() >= 5 && reply.ClassChar() == 'F' && reply.CommandChar() == 'R';
    if (!resetEcho) return true;
    size_t statusPos = boardType == 1 ? 5 : 6;
    return reply.Length() > statusPos && reply.Buffer()[statusPos] == 'F';
}

void BuildParameterRead(CFrameBuffer& tx, uint8_t number) {
    tx.FrameCmdByte(kAddress, 'A', '5', number);
}

void BuildParameterWrite(CFrameBuffer& tx, uint8_t number, uint16_t value) {
    tx.FrameCmdByteWord(kAddress, 'F', '5', number, value);
}

void BuildParameterWriteDigits(CFrameBuffer& tx, uint8_t number, const char* valueText) {
    tx.FrameCmdByteText4(kAddress, 'F', '5', number, valueText);
}

void BuildParameterReset(CFrameBuffer& tx, int boardType) {
    tx.FrameCmd3(kAddress, 'F', 'R', ResetCommandChar(boardType));
}

void BuildPresenceProbe(CFrameBuffer& tx) {
    tx.FrameCmdByte(kAddress, 'A', '1', 0);
}

}  // namespace zevido
