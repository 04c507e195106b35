#pragma once
// The client's side of Telnet (RFC 854) with the COM port option of RFC 2217,
// as far as a line to the controller needs it: data with byte 255 escaped
// both ways, the option negotiation (RFC 1143's rule that an answer is sent
// only when a state changes, so that no two ends loop), the COM port
// commands that set the far end's line, and the timing mark (RFC 860) that
// the server must answer either way, used to measure the round trip.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zevido::telnet {

constexpr unsigned char kIac = 255;
constexpr unsigned char kDont = 254;
constexpr unsigned char kDo = 253;
constexpr unsigned char kWont = 252;
constexpr unsigned char kWill = 251;
constexpr unsigned char kSb = 250;
constexpr unsigned char kSe = 240;

// Options.
constexpr unsigned char kBinary = 0;
constexpr unsigned char kEcho = 1;
constexpr unsigned char kSuppressGoAhead = 3;
constexpr unsigned char kTimingMark = 6;
constexpr unsigned char kComPort = 44;

// COM port commands of the client; the server answers each with its code
// plus kServerCode and the value it set.
constexpr unsigned char kSetBaudRate = 1;
constexpr unsigned char kSetDataSize = 2;
constexpr unsigned char kSetParity = 3;
constexpr unsigned char kSetStopSize = 4;
constexpr unsigned char kSetControl = 5;
constexpr unsigned char kServerCode = 100;
// SET-CONTROL values.
constexpr unsigned char kNoFlowControl = 1;
constexpr unsigned char kRtsOn = 11;

// `count` data bytes as they travel: each 255 doubled.
std::string EscapeData(const char* data, size_t count);

// IAC verb option.
std::string Negotiation(unsigned char verb, unsigned char option);
// IAC SB COM-PORT-OPTION command value IAC SE, each 255 of the value doubled.
std::string ComPortCommand(unsigned char command, const std::string& value);
// The line's COM port commands: the baud as four bytes, most significant
// first; parity 'N' 1, 'O' 2, 'E' 3; data bits and stop bits as themselves.
std::string SetBaudRate(uint32_t baud);
std::string SetDataSize(int bits);
std::string SetParity(char parity);
std::string SetStopSize(int bits);
std::string SetControl(unsigned char value);

// What came from the server besides data.
struct Event {
    enum class Kind {
        Negotiation,     // `verb` (DO, DONT, WILL, WONT) about `option`
        Subnegotiation,  // `option` and its `value`, 255s undoubled
        Command,         // any other command byte (NOP, GA, ...), in `verb`
    };
    Kind kind = Kind::Command;
    unsigned char verb = 0;
    unsigned char option = 0;
    std::string value;

    bool operator==(const Event& other) const {
        return kind == other.kind && verb == other.verb && option == other.option &&
               value == other.value;
    }
};

// Splits the server's bytes into data and events, wherever the network cut
// them. A subnegotiation longer than kMaxSubnegotiation is cut there.
class Decoder {
public:
    static constexpr size_t kMaxSubnegotiation = 512;

    void Feed(const char* bytes, size_t count, std::string* data, std::vector<Event>* events);

private:
    enum class State { Data, Iac, Verb, Sub, SubIac };
    void AfterIac(unsigned char c, std::string* data, std::vector<Event>* events);

    State m_state = State::Data;
    unsigned char m_verb = 0;
    std::string m_sub;  // option, then value
};

// A COM port answer of the server: the client's command it answers and the
// value the server set. Nothing for another subnegotiation.
struct ComPortAnswer {
    unsigned char command = 0;
    std::string value;
};
std::optional<ComPortAnswer> ComPortAnswerOf(const Event& event);
// The baud of a SET-BAUDRATE answer; nothing when it holds no four bytes.
std::optional<uint32_t> AnswerBaud(const ComPortAnswer& answer);

// The client's option negotiation. It offers and accepts binary
// transmission (no character of the controller's frames is translated),
// suppress-go-ahead and, on its own side, the COM port option; it refuses
// everything else (the server's echo among them). The timing mark is no
// option that changes: each DO asked is answered by one WILL or WONT.
class Negotiator {
public:
    // The requests a client opens with.
    std::string Start();
    // What to send back for the server's `verb` about `option`; empty when
    // nothing (the state did not change, or the server answered us).
    std::string Answer(unsigned char verb, unsigned char option);
    // A timing mark to send; counted until the server answers it.
    std::string Ping();
    int PingsOutstanding() const { return m_pings; }

    enum class ComPortState { NotAsked, Asked, Accepted, Refused };
    ComPortState ComPort() const;

private:
    struct Side {
        bool enabled = false;
        bool asked = false;  // we asked for it and wait for the answer
        bool refused = false;
    };
    static bool WeOffer(unsigned char option);
    static bool WeAccept(unsigned char option);

    Side m_ours[256];
    Side m_servers[256];
    int m_pings = 0;
};

}  // namespace zevido::telnet
