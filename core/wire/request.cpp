/*
 * Holds requests as plain values and turns them into frames later. Each factory goes through
 * `Make`, which records the form, and then fills just the fields that form uses. `BuildRequest`
 * switches on the form to pick the matching frame builder, so form and fields have to agree.
 */
#include "core/wire/request.h"

namespace zevido {

namespace {
// Fields not set here or by the factory keep the zero defaults of `Request`.
Request Make(Request::Form form, char cls, char cmd) {
    Request r;
    r.form = form;
    r.cls = cls;
    r.cmd = cmd;
    return r;
}
}  // namespace

Request Request::Plain(char cls, char cmd) {
    return Make(Form::Plain, cls, cmd);
}

Request Request::WithByte(char cls, char cmd, uint8_t b) {
    Request r = Make(Form::Byte, cls, cmd);
    r.byte = b;
    return r;
}

Request Request::WithChar(char cls, char cmd, char c) {
    Request r = Make(Form::Char, cls, cmd);
    r.character = c;
    return r;
}

Request Request::WithCharByte(char cls, char cmd, char c, uint8_t b) {
    Request r = Make(Form::CharByte, cls, cmd);
    r.character = c;
    r.byte = b;
    return r;
}

Request Request::WithByteText4(char cls, char cmd, uint8_t b, const std::string& text4) {
    Request r = Make(Form::ByteText4, cls, cmd);
    r.byte = b;
    // Cut first, then padded on the right, so the text has exactly four characters: "12" becomes
    // "1200" and "12345" becomes "1234".
    r.text = text4.substr(0, 4);
    r.text.resize(4, '0');
    return r;
}

Request Request::WithByteWord(char cls, char cmd, uint8_t b, uint16_t w) {
    Request r = Make(Form::ByteWord, cls, cmd);
    r.byte = b;
    r.word = w;
    return r;
}

Request Request::WithText(char cls, char cmd, const std::string& text) {
    Request r = Make(Form::Text, cls, cmd);
    // The text is stored whole. It is handed on later through `c_str()`, so an embedded NUL would
    // end it there.
    r.text = text;
    return r;
}

Request Request::WithWordChar(char cls, char cmd, uint16_t w, char c) {
    Request r = Make(Form::WordChar, cls, cmd);
    r.word = w;
    r.character = c;
    return r;
}

void BuildRequest(CFrameBuffer& tx, const Request& r) {
    const uint8_t a = kControllerAddress;
    // There is no default case: a new form needs its own case here, or `tx` would be left as it
    // was.
    switch (r.form) {
        case Request::Form::Plain:
            tx.FrameCmd(a, r.cls, r.cmd);
            break;
        case Request::Form::Byte:
            tx.FrameCmdByte(a, r.cls, r.cmd, r.byte);
            break;
        case Request::Form::Char:
            tx.FrameCmd3(a, r.cls, r.cmd, r.character);
            break;
        case Request::Form::CharByte:
            tx.FrameCmd3Byte(a, r.cls, r.cmd, r.character, r.byte);
            break;
        case Request::Form::ByteText4:
            tx.FrameCmdByteText4(a, r.cls, r.cmd, r.byte, r.text.c_str());
            break;
        case Request::Form::ByteWord:
            tx.FrameCmdByteWord(a, r.cls, r.cmd, r.byte, r.word);
            break;
        case Request::Form::Text:
            tx.FrameCmdText(a, r.cls, r.cmd, r.text.c_str());
            break;
        case Request::Form::WordChar:
            tx.FrameCmdWordChar(a, r.cls, r.cmd, r.word, r.character);
            break;
    }
}

}  // namespace zevido
