/*
 * Encodes and decodes the Telnet stream. The free functions build outgoing commands, and `Decoder`
 * splits incoming bytes into data and events. Negotiation events are meant for
 * `Negotiator::Answer`, whose result goes back to the server, and subnegotiations for
 * `ComPortAnswerOf`. Decoder and negotiator both keep state between calls, so each connection
 * needs its own pair, fed in the order of arrival.
 */
#include "core/wire/telnet_codec.h"

namespace zevido::telnet {

std::string EscapeData(const char* data, size_t count) {
    std::string out;
    // Room for two escapes; more 255s merely make the string grow.
    out.reserve(count + 2);
    for (size_t i = 0; i < count; ++i) {
        out += data[i];
        if (static_cast<unsigned char>(data[i]) == kIac) out += static_cast<char>(kIac);
    }
    return out;
}

std::string Negotiation(unsigned char verb, unsigned char option) {
    return std::string{static_cast<char>(kIac), static_cast<char>(verb), static_cast<char>(option)};
}

// Only the value is escaped. The IAC bytes of the frame itself must stay single, or the far end
// would read them as data.
std::string ComPortCommand(unsigned char command, const std::string& value) {
    std::string out{static_cast<char>(kIac), static_cast<char>(kSb), static_cast<char>(kComPort),
                    static_cast<char>(command)};
    out += EscapeData(value.data(), value.size());
    out += static_cast<char>(kIac);
    out += static_cast<char>(kSe);
    return out;
}

std::string SetBaudRate(uint32_t baud) {
    // 115200 is 0x0001C200 and travels as 0, 1, 194, 0. A baud byte of 255 is doubled by
    // `ComPortCommand`.
    const std::string value{static_cast<char>(baud >> 24), static_cast<char>(baud >> 16),
                            static_cast<char>(baud >> 8), static_cast<char>(baud)};
    return ComPortCommand(kSetBaudRate, value);
}

std::string SetDataSize(int bits) {
    return ComPortCommand(kSetDataSize, std::string(1, static_cast<char>(bits)));
}

std::string SetParity(char parity) {
    // Any character other than 'O' and 'E' gives code 1, no parity.
    const char code = parity == 'O' ? 2 : parity == 'E' ? 3 : 1;
    return ComPortCommand(kSetParity, std::string(1, code));
}

std::string SetStopSize(int bits) {
    return ComPortCommand(kSetStopSize, std::string(1, static_cast<char>(bits)));
}

std::string SetControl(unsigned char value) {
    return ComPortCommand(kSetControl, std::string(1, static_cast<char>(value)));
}

// Handles the byte after an IAC, from plain data or after an unfinished subnegotiation. The order
// of the tests matters: with 255 taken out first, `c >= kWill` matches just the four verbs 251 to
// 254.
void Decoder::AfterIac(unsigned char c, std::string* data, std::vector<Event>* events) {
    if (c == kIac) {
        *data += static_cast<char>(kIac);
        m_state = State::Data;
    } else if (c >= kWill) {
        m_verb = c;
        m_state = State::Verb;
    } else if (c == kSb) {
        m_sub.clear();
        m_state = State::Sub;
    } else {
        // The event keeps its default kind, `Command`. A stray SE outside a subnegotiation ends up
        // here too.
        Event event;
        event.verb = c;
        events->push_back(event);
        m_state = State::Data;
    }
}

// Appends to `data` and `events` without clearing them. The state outlives the call, so an IAC at
// the end of one chunk and its DO at the start of the next still join. Data and events go to
// separate outputs, so their order relative to each other is not kept.
void Decoder::Feed(const char* bytes, size_t count, std::string* data, std::vector<Event>* events) {
    for (size_t i = 0; i < count; ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        switch (m_state) {
            case State::Data:
                if (c == kIac) {
                    m_state = State::Iac;
                } else {
                    *data += static_cast<char>(c);
                }
                break;
            case State::Iac:
                AfterIac(c, data, events);
                break;
            case State::Verb: {
                Event event;
                event.kind = Event::Kind::Negotiation;
                event.verb = m_verb;
                event.option = c;
                events->push_back(event);
                m_state = State::Data;
                break;
            }
            case State::Sub:
                // IAC is tested before the size limit, so the end is still recognised when the
                // buffer is full and further bytes are being dropped.
                if (c == kIac) {
                    m_state = State::SubIac;
                } else if (m_sub.size() < kMaxSubnegotiation) {
                    m_sub += static_cast<char>(c);
                }
                break;
            case State::SubIac:
                // A doubled 255 is one byte of the value, and the subnegotiation goes on.
                if (c == kIac) {
                    if (m_sub.size() < kMaxSubnegotiation) m_sub += static_cast<char>(kIac);
                    m_state = State::Sub;
                    break;
                }
                // IAC SE ends it; any other command ends it too (the server
                // forgot its SE) and is then read as what it is.
                if (!m_sub.empty()) {
                    // The first collected byte is the option and the rest its value. An empty
                    // subnegotiation has no option to report and yields no event.
                    Event event;
                    event.kind = Event::Kind::Subnegotiation;
                    event.option = static_cast<unsigned char>(m_sub[0]);
                    event.value = m_sub.substr(1);
                    events->push_back(event);
                }
                m_sub.clear();
                if (c == kSe) {
                    m_state = State::Data;
                } else {
                    // For IAC SB 44 101 IAC WILL 1, the subnegotiation is reported first, then
                    // WILL is kept as the verb and the 1 completes a negotiation event.
                    AfterIac(c, data, events);
                }
                break;
        }
    }
}

std::optional<ComPortAnswer> ComPortAnswerOf(const Event& event) {
    if (event.kind != Event::Kind::Subnegotiation || event.option != kComPort ||
        event.value.empty())
        return std::nullopt;
    const unsigned char code = static_cast<unsigned char>(event.value[0]);
    // Codes below 100 are client commands, not answers. Code 101 becomes command 1, the answer to
    // SET-BAUDRATE.
    if (code < kServerCode) return std::nullopt;
    return ComPortAnswer{static_cast<unsigned char>(code - kServerCode), event.value.substr(1)};
}

std::optional<uint32_t> AnswerBaud(const ComPortAnswer& answer) {
    if (answer.command != kSetBaudRate || answer.value.size() != 4) return std::nullopt;
    uint32_t baud = 0;
    // The cast to unsigned keeps a byte such as 194 from being sign-extended over the higher bits.
    // The bytes 0, 1, 194, 0 give 115200.
    for (char c : answer.value) baud = baud << 8 | static_cast<unsigned char>(c);
    return baud;
}

bool Negotiator::WeOffer(unsigned char option) {
    return option == kBinary || option == kSuppressGoAhead || option == kComPort;
}

// The COM port option is missing here: it is offered on our side, and a server's own WILL for it
// is answered with DONT.
bool Negotiator::WeAccept(unsigned char option) {
    return option == kBinary || option == kSuppressGoAhead;
}

std::string Negotiator::Start() {
    std::string out;
    // `asked` is set along with each request, so that `Answer` takes the server's agreement as a
    // reply and does not confirm it again.
    for (unsigned char option : {kBinary, kSuppressGoAhead, kComPort}) {
        m_ours[option].asked = true;
        out += Negotiation(kWill, option);
    }
    for (unsigned char option : {kBinary, kSuppressGoAhead}) {
        m_servers[option].asked = true;
        out += Negotiation(kDo, option);
    }
    return out;
}

std::string Negotiator::Ping() {
    ++m_pings;
    return Negotiation(kDo, kTimingMark);
}

std::string Negotiator::Answer(unsigned char verb, unsigned char option) {
    // Timing marks are handled before the option tables because they have no lasting state. WILL
    // and WONT both settle one ping, since either proves the round trip.
    if (option == kTimingMark && (verb == kWill || verb == kWont)) {
        if (m_pings > 0) {
            --m_pings;
            return {};
        }
        // Not asked for: refused, as any option we do not take.
        return verb == kWill ? Negotiation(kDont, option) : std::string();
    }
    // DO and DONT concern our side of the option, WILL and WONT the server's. `verb` must be one
    // of these four, because any other value would fall through as if it switched off a server
    // option.
    const bool aboutOurs = verb == kDo || verb == kDont;
    Side& side = aboutOurs ? m_ours[option] : m_servers[option];
    const bool wanted = aboutOurs ? WeOffer(option) : WeAccept(option);
    const bool enable = verb == kDo || verb == kWill;
    const bool wasAsked = side.asked;
    // Cleared by any answer, so a later change from the server counts as its own request and gets
    // a reply.
    side.asked = false;
    if (enable) {
        // A refusal changes no state, so each repeated request for an unwanted option is refused
        // again.
        if (!wanted) return Negotiation(aboutOurs ? kWont : kDont, option);
        if (side.enabled) return {};
        side.enabled = true;
        side.refused = false;
        // After our WILL 44 the server's DO 44 enables the option silently. An unasked DO 0 while
        // binary is off is confirmed with WILL 0.
        return wasAsked ? std::string() : Negotiation(aboutOurs ? kWill : kDo, option);
    }
    if (!side.enabled) {
        // Marks a refusal of our own request. A DONT or WONT for an option that is already off
        // changes nothing and gets no reply.
        if (wasAsked) side.refused = true;
        return {};
    }
    // `refused` stays false here, so a COM port option that was accepted and later switched off
    // reads as `NotAsked`.
    side.enabled = false;
    return Negotiation(aboutOurs ? kWont : kDont, option);
}

Negotiator::ComPortState Negotiator::ComPort() const {
    const Side& side = m_ours[kComPort];
    if (side.enabled) return ComPortState::Accepted;
    if (side.refused) return ComPortState::Refused;
    if (side.asked) return ComPortState::Asked;
    return ComPortState::NotAsked;
}

}  // namespace zevido::telnet
