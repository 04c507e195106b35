#pragma once
// A request to the controller as a value: class and command characters and
// the arguments of one of the frame forms. Pages and tools name requests;
// only the link builds them into `TxFrame` and writes them, so that nothing
// else ever touches the transmit buffer or the port.

#include <cstdint>
#include <string>

#include "core/wire/frame_buffer.h"

namespace zevido {

// Every request goes to this address.
constexpr uint8_t kControllerAddress = 255;

struct Request {
    // The argument forms, one for each frame builder of `CFrameBuffer`.
    enum class Form { Plain, Byte, Char, CharByte, ByteText4, ByteWord, Text, WordChar };

    static Request Plain(char cls, char cmd);
    // One byte as two hex digits ('A','5' with the parameter number).
    static Request WithByte(char cls, char cmd, uint8_t b);
    // One character unchanged ('F','R' with the reset kind).
    static Request WithChar(char cls, char cmd, char c);
    // A character, then a byte ('F','3' with the call type and the floor).
    static Request WithCharByte(char cls, char cmd, char c, uint8_t b);
    // A byte, then four characters sent unchanged (a `ValueText`); a shorter
    // text is padded with '0'.
    static Request WithByteText4(char cls, char cmd, uint8_t b, const std::string& text4);
    // A byte, then a word low byte first.
    static Request WithByteWord(char cls, char cmd, uint8_t b, uint16_t w);
    // A text sent unchanged (cut so that the frame fits; see FrameCmdText).
    static Request WithText(char cls, char cmd, const std::string& text);
    // A word, then a character where the special code would stand.
    static Request WithWordChar(char cls, char cmd, uint16_t w, char c);

    Form form = Form::Plain;
    char cls = 0;
    char cmd = 0;
    uint8_t byte = 0;
    char character = 0;
    uint16_t word = 0;
    std::string text;
};

// Builds `request` into `tx`, addressed to the controller.
void BuildRequest(CFrameBuffer& tx, const Request& request);

}  // namespace zevido
