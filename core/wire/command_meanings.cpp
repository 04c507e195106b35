#include "core/wire/command_meanings.h"

namespace zevido {

namespace {
bool IsPrintable(char c) {
    return c > 0x20 && c < 0x7F;
}
}  // namespace

CommandName NameCommand(const std::string& frame, bool isRequest) {
    CommandName name;
    if (frame.size() < 5 || !IsPrintable(frame[3]) || !IsPrintable(frame[4])) return name;
    const char cls = frame[3];
    const char cmd = frame[4];
    // The reset's kind follows the command in a request; a reply carries a
    // status there, which must not be read as a kind.
    const char sub =
        isRequest && cls == 'F' && cmd == 'R' && frame.size() > 5 && IsPrintable(frame[5])
            ? frame[5]
            : 0;
    name.code = std::string{cls, cmd};
    if (sub) name.code += sub;
    for (const CommandMeaning* m = kCommandMeanings; m->cls != 0; ++m) {
        if (m->cls != cls || (m->cmd != 0 && m->cmd != cmd)) continue;
        if (m->sub != 0 && m->sub != sub) continue;
        name.meaning = m->text;
        break;
    }
    return name;
}

}  // namespace zevido
