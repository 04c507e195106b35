/*
 * Converts stored link texts into usable settings and back into the four-character form.
 * DecodeLinkSettings judges each field on its own, so a damaged one does not disturb the others;
 * only the door baud leans on another field, the elevator baud, and is therefore decoded after it.
 */
#include "core/wire/link_settings.h"

#include <cstdlib>

namespace zevido {

bool IsListedBaud(int baud) {
    for (int rate : kBaudRates)
        if (rate == baud) return true;
    return false;
}

std::optional<char> PortChar(int port) {
    if (port < 1 || port > 14) return std::nullopt;
    return static_cast<char>('0' + port);
}

int PortFromChar(char c) {
    int port = c - '0';
    return port >= 1 && port <= 14 ? port : 0;
}

namespace {
int DecimalOr(const std::optional<std::string>& text, int fallback) {
    // Nine digits fit a 32-bit int, so atoi cannot overflow; a sign or blank gives the fallback
    // too.
    if (!text || text->empty() || text->size() > 9) return fallback;
    for (char c : *text)
        if (c < '0' || c > '9') return fallback;
    return atoi(text->c_str());
}
}  // namespace

LinkSettings DecodeLinkSettings(const StoredLinkValues& stored) {
    LinkSettings s;
    const std::string whole = stored.comwhole.value_or("");
    s.port = whole.size() > 0 ? PortFromChar(whole[0]) : 0;
    // A text cut short keeps the fields it has: "3" gives port 3 with 'N', 8 and 1.
    char parity = whole.size() > 1 ? whole[1] : 'N';
    s.parity = (parity == 'N' || parity == 'O' || parity == 'E') ? parity : 'N';
    int data = whole.size() > 2 ? whole[2] - '0' : 8;
    s.dataBits = (data == 7 || data == 8) ? data : 8;
    int stop = whole.size() > 3 ? whole[3] - '0' : 1;
    s.stopBits = (stop == 1 || stop == 2) ? stop : 1;

    int baud = DecimalOr(stored.combaud, 9600);
    s.elevatorBaud = IsListedBaud(baud) ? baud : 9600;
    // 0 is not a listed rate, so a missing or unreadable door baud ends at the elevator baud.
    int door = DecimalOr(stored.comdoorbaud, 0);
    s.doorBaud = IsListedBaud(door) ? door : s.elevatorBaud;

    const std::string code = stored.specialcode.value_or("");
    s.specialCode = (!code.empty() && code[0] != '\0') ? code[0] : kDefaultSpecialCode;
    s.fastLine = stored.fastline.value_or("") == "1";
    return s;
}

std::optional<std::string> EncodeComWhole(const LinkSettings& settings) {
    std::optional<char> port = PortChar(settings.port);
    if (!port) return std::nullopt;
    std::string whole;
    whole += *port;
    whole += settings.parity;
    whole += static_cast<char>('0' + settings.dataBits);
    whole += static_cast<char>('0' + settings.stopBits);
    return whole;
}

}  // namespace zevido
