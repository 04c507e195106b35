#pragma once
// The stored link settings and their text forms: `comwhole` holds port,
// parity, data bits and stop bits as four characters ("1N81"), the baud rates
// are decimal texts, the special code one character.

#include <optional>
#include <string>

namespace zevido {

#ifndef ZEVIDO_DEFAULT_SPECIAL_CODE
#define ZEVIDO_DEFAULT_SPECIAL_CODE 'A'
#endif
// The special code offered when none is stored, and taken over in place of an
// empty stored one: a request must never carry a NUL.
constexpr char kDefaultSpecialCode = ZEVIDO_DEFAULT_SPECIAL_CODE;

// The eight line speeds the controller and the door machine can run at.
constexpr int kBaudRates[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
bool IsListedBaud(int baud);

struct LinkSettings {
    int port = 0;       // n of COMn, 1..14; 0 when the stored value names none
    char parity = 'N';  // 'N', 'O' or 'E'
    int dataBits = 8;   // 7 or 8
    int stopBits = 1;   // 1 or 2
    int elevatorBaud = 9600;
    int doorBaud = 9600;  // the elevator baud where none is stored
    char specialCode = kDefaultSpecialCode;
    bool fastLine = false;  // `fastline`: "1" on; off when missing or anything else
};

// The baud of the line: the door machine's while the door machine page is
// shown (or zevido-cli asks the door machine), the elevator's otherwise. The
// page switch, the reconnect and zevido-cli all ask this.
inline int LineBaud(const LinkSettings& settings, bool doorMachine) {
    return doorMachine ? settings.doorBaud : settings.elevatorBaud;
}

// The stored values as read; a value that is missing is std::nullopt.
struct StoredLinkValues {
    std::optional<std::string> comwhole, combaud, comdoorbaud, specialcode;
    std::optional<std::string> fastline = std::nullopt;
};

// Damaged values load to a defined result: an empty or non-digit port gives
// port 0 (which no device answers to), an unknown parity 'N', data bits other
// than 7 or 8 give 8, stop bits other than 1 or 2 give 1, an elevator baud
// outside the list 9600, a door baud missing or outside the list the elevator
// baud, an empty special code the default letter.
LinkSettings DecodeLinkSettings(const StoredLinkValues& stored);

// Ports 1..9 are the digit itself; 10..14 continue past '9' (':' to '>') so
// that `comwhole` stays four characters. Other ports have no character.
std::optional<char> PortChar(int port);
int PortFromChar(char c);

// The four characters of `comwhole`; nothing for a port without a character.
std::optional<std::string> EncodeComWhole(const LinkSettings& settings);

}  // namespace zevido
