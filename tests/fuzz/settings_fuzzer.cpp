// Damaged stored link settings and login edit texts. The input's first byte
// says which of the four stored values are missing (bits 0-3); the rest is
// split at newlines into `comwhole`, `combaud`, `comdoorbaud`, `specialcode`.
// Whatever is stored, the settings load to values the port can be opened
// with; whatever is typed, an accepted password is exactly the number typed.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/wire/hex_codec.h"
#include "core/wire/link_replies.h"
#include "core/wire/link_settings.h"
#include "tests/fuzz/fuzz_require.h"

using namespace zevido;
using zevido::fuzz::Require;

namespace {

StoredLinkValues Split(const uint8_t* data, size_t size) {
    StoredLinkValues stored;
    if (size == 0) return stored;
    unsigned missing = data[0];
    std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    std::optional<std::string>* fields[] = {&stored.comwhole, &stored.combaud, &stored.comdoorbaud,
                                            &stored.specialcode};
    size_t begin = 0;
    for (size_t i = 0; i < 4; ++i) {
        size_t end = i < 3 ? rest.find('\n', begin) : std::string::npos;
        std::string field = begin <= rest.size() ? rest.substr(begin, end - begin) : "";
        if (!(missing & (1u << i))) *fields[i] = field;
        begin = end == std::string::npos ? rest.size() + 1 : end + 1;
    }
    return stored;
}

void CheckSettings(const StoredLinkValues& stored) {
    LinkSettings s = DecodeLinkSettings(stored);
    const std::string whole = stored.comwhole.value_or("");
    int port = whole.empty() ? 0 : whole[0] - '0';
    Require(s.port == (port >= 1 && port <= 14 ? port : 0), "port");
    Require(s.parity == 'N' || s.parity == 'O' || s.parity == 'E', "parity");
    Require(s.dataBits == 7 || s.dataBits == 8, "data bits");
    Require(s.stopBits == 1 || s.stopBits == 2, "stop bits");
    Require(IsListedBaud(s.elevatorBaud) && IsListedBaud(s.doorBaud), "baud not listed");
    Require(s.specialCode != '\0', "NUL special code");

    // What loads is what the settings dialog would store again.
    std::optional<std::string> encoded = EncodeComWhole(s);
    Require(encoded.has_value() == (s.port != 0), "comwhole for a port");
    if (!encoded) return;
    StoredLinkValues again;
    again.comwhole = *encoded;
    LinkSettings back = DecodeLinkSettings(again);
    Require(back.port == s.port && back.parity == s.parity && back.dataBits == s.dataBits &&
                back.stopBits == s.stopBits,
            "comwhole does not read back");
}

void CheckPassword(const std::string& text) {
    unsigned long password = 0;
    if (!ParsePassword(text, &password)) return;
    Require(password <= 0xFFFFFFFFul, "password above 32 bits");
    unsigned long again = 0;
    Require(ParsePassword(std::to_string(password), &again) && again == password,
            "password does not read back");
    std::string digits = PasswordDigits(password);
    Require(digits.size() == 4 && HexToWordLE(digits.c_str()) == (password & 0xFFFF),
            "password digits");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckSettings(Split(data, size));
    CheckPassword(std::string(reinterpret_cast<const char*>(data), size));
    if (size > 0) CheckPassword(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    return 0;
}
