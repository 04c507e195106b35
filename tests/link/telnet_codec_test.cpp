/*
 * Checks the Telnet layer of a network serial port at the level of single bytes. The first tests
 * cover the way out, where data and COM port commands are escaped and framed, and the way in,
 * where a Decoder splits received bytes into data and events. ComPortAnswerOf and AnswerBaud then
 * turn a subnegotiation event into a setting the server confirms. The last tests drive a
 * Negotiator, which must be started before it is given the server's verbs, since its replies
 * depend on what it has already offered, asked for and agreed.
 */
#include "core/wire/telnet_codec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zevido::telnet {
namespace {

// Bytes written as a list of numbers, so that 255 and NUL read plainly.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out += static_cast<char>(v);
    return out;
}

Event Negotiate(unsigned char verb, unsigned char option) {
    Event e;
    e.kind = Event::Kind::Negotiation;
    e.verb = verb;
    e.option = option;
    return e;
}

Event Sub(unsigned char option, const std::string& value) {
    Event e;
    e.kind = Event::Kind::Subnegotiation;
    e.option = option;
    e.value = value;
    return e;
}

// The kind is left at the default of Event, so these expected events match only while that default
// is the kind the Decoder gives to a plain command.
Event Command(unsigned char verb) {
    Event e;
    e.verb = verb;
    return e;
}

// Only 255 is special in data: in the last case 0, 254 and 240 pass unchanged. The length is
// passed along, so a NUL does not end the data. The frames use octal escapes because \x02 would
// swallow the hex digits FFA0 that follow.
TEST(TelnetCodec, DataGoesOutWithEach255Doubled) {
    const struct {
        std::string data, wire;
    } cases[] = {
        {"", ""},
        {"\002FFA0\003", "\002FFA0\003"},
        {Bytes({255}), Bytes({255, 255})},
        {Bytes({2, 255, 255, 3}), Bytes({2, 255, 255, 255, 255, 3})},
        {Bytes({0, 254, 255, 240}), Bytes({0, 254, 255, 255, 240})},
    };
    for (const auto& c : cases) EXPECT_EQ(EscapeData(c.data.data(), c.data.size()), c.wire);
}

// A command is 255 250 44, its number, its value and 255 240. The speed is four bytes with the
// highest first: 9600 is 0x2580 and goes out as 0, 0, 0x25, 0x80.
TEST(TelnetCodec, ComPortCommandsAreFramedAndTheirValuesEscaped) {
    const struct {
        std::string frame, wire;
    } cases[] = {
        {SetBaudRate(9600), Bytes({255, 250, 44, 1, 0, 0, 0x25, 0x80, 255, 240})},
        {SetBaudRate(38400), Bytes({255, 250, 44, 1, 0, 0, 0x96, 0x00, 255, 240})},
        {SetBaudRate(115200), Bytes({255, 250, 44, 1, 0, 1, 0xC2, 0x00, 255, 240})},
        // A value byte of 255 is doubled inside the subnegotiation too.
        {SetBaudRate(0xFF00), Bytes({255, 250, 44, 1, 0, 0, 255, 255, 0, 255, 240})},
        {SetDataSize(7), Bytes({255, 250, 44, 2, 7, 255, 240})},
        {SetDataSize(8), Bytes({255, 250, 44, 2, 8, 255, 240})},
        {SetParity('N'), Bytes({255, 250, 44, 3, 1, 255, 240})},
        {SetParity('O'), Bytes({255, 250, 44, 3, 2, 255, 240})},
        {SetParity('E'), Bytes({255, 250, 44, 3, 3, 255, 240})},
        {SetStopSize(1), Bytes({255, 250, 44, 4, 1, 255, 240})},
        {SetStopSize(2), Bytes({255, 250, 44, 4, 2, 255, 240})},
        {SetControl(kNoFlowControl), Bytes({255, 250, 44, 5, 1, 255, 240})},
        {SetControl(kRtsOn), Bytes({255, 250, 44, 5, 11, 255, 240})},
        {Negotiation(kWill, kComPort), Bytes({255, 251, 44})},
    };
    for (const auto& c : cases) EXPECT_EQ(c.frame, c.wire);
}

struct DecodeCase {
    // Also becomes the name of the test once it is stripped to letters and digits, so two names
    // must differ in more than spaces.
    const char* name;
    std::string wire;
    std::string data;
    // In the order of arrival. Data and events are collected apart, so the table does not say
    // where between the data bytes an event came.
    std::vector<Event> events;
};

// Where a frame is broken off by a new command, the case expects both: the subnegotiation received
// so far, then the command that ended it.
const DecodeCase kDecodeCases[] = {
    {"plain data", "\002FFA0\003", "\002FFA0\003", {}},
    {"a doubled 255 is one data byte",
     Bytes({2, 'r', 255, 255, 'y', 3}),
     Bytes({2, 'r', 255, 'y', 3}),
     {}},
    {"the greeting of a device server",
     Bytes({255, 251, 3,   255, 253, 3,   255, 251, 1,   255, 254,
            1,   255, 253, 0,   255, 251, 0,   255, 253, 44}),
     "",
     {Negotiate(kWill, 3), Negotiate(kDo, 3), Negotiate(kWill, 1), Negotiate(kDont, 1),
      Negotiate(kDo, 0), Negotiate(kWill, 0), Negotiate(kDo, 44)}},
    {"a COM port answer between data bytes",
     Bytes({'a', 255, 250, 44, 101, 0, 0, 0x96, 0, 255, 240, 'b'}),
     "ab",
     {Sub(44, Bytes({101, 0, 0, 0x96, 0}))}},
    {"a 255 inside a subnegotiation is undoubled",
     Bytes({255, 250, 44, 101, 0, 0, 255, 255, 0, 255, 240}),
     "",
     {Sub(44, Bytes({101, 0, 0, 255, 0}))}},
    {"other commands are events, not data",
     Bytes({'x', 255, 241, 'y', 255, 249}),
     "xy",
     {Command(241), Command(249)}},
    {"a subnegotiation ended by another command",
     Bytes({255, 250, 44, 107, 0, 255, 253, 3, 'z'}),
     "z",
     {Sub(44, Bytes({107, 0})), Negotiate(kDo, 3)}},
    {"an empty subnegotiation is dropped", Bytes({255, 250, 255, 240, 'q'}), "q", {}},
    {"a stray SE is a command", Bytes({255, 240, 'k'}), "k", {Command(240)}},
};

class TelnetDecode : public ::testing::TestWithParam<DecodeCase> {};

// A read from the network can end in the middle of a command, so the Decoder has to keep its state
// between calls to Feed.
TEST_P(TelnetDecode, TheSameWhereverTheNetworkCutsTheBytes) {
    const DecodeCase& c = GetParam();
    // Whole, cut once at every position, and one byte at a time.
    for (size_t cut = 0; cut <= c.wire.size() + 1; ++cut) {
        Decoder decoder;
        std::string data;
        std::vector<Event> events;
        // Cuts from 0 to the full size feed two pieces, one of them empty at either end; the extra
        // round after them feeds single bytes. The 6 bytes of "plain data" thus make 8 rounds,
        // with cut 7 as the bytewise one.
        if (cut <= c.wire.size()) {
            decoder.Feed(c.wire.data(), cut, &data, &events);
            decoder.Feed(c.wire.data() + cut, c.wire.size() - cut, &data, &events);
        } else {
            for (char b : c.wire) decoder.Feed(&b, 1, &data, &events);
        }
        EXPECT_EQ(data, c.data) << "cut at " << cut;
        EXPECT_EQ(events, c.events) << "cut at " << cut;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TelnetDecode, ::testing::ValuesIn(kDecodeCases),
                         [](const ::testing::TestParamInfo<DecodeCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in such a
                             // name, so the rest is dropped: "plain data" becomes "plaindata".
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 if (isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

// A server that sends no end of a subnegotiation must not make the buffer grow without limit. The
// bytes too many are dropped, but the closing 255 240 still has to be recognised, which the final
// 'd' arriving as data shows.
TEST(TelnetCodec, AnOverlongSubnegotiationIsCutAndTheStreamGoesOn) {
    Decoder decoder;
    std::string wire = Bytes({255, 250, 44});
    wire += std::string(2000, 'v');
    wire += Bytes({255, 240, 'd'});
    std::string data;
    std::vector<Event> events;
    decoder.Feed(wire.data(), wire.size(), &data, &events);
    ASSERT_EQ(events.size(), 1u);
    // The value does not include the option byte 44, and it comes out one byte below the limit.
    EXPECT_EQ(events[0].value.size(), Decoder::kMaxSubnegotiation - 1);
    EXPECT_EQ(data, "d");
}

// The server answers with the number of the command plus 100, so 101 answers command 1. The bytes
// 0, 0, 0x96, 0 are 0x9600, which is 38400.
TEST(TelnetCodec, ComPortAnswersGiveTheCommandAndTheValueSet) {
    const std::optional<ComPortAnswer> baud = ComPortAnswerOf(Sub(44, Bytes({101, 0, 0, 0x96, 0})));
    ASSERT_TRUE(baud);
    EXPECT_EQ(baud->command, kSetBaudRate);
    EXPECT_EQ(AnswerBaud(*baud), 38400u);
    const std::optional<ComPortAnswer> size = ComPortAnswerOf(Sub(44, Bytes({102, 7})));
    ASSERT_TRUE(size);
    EXPECT_EQ(size->command, kSetDataSize);
    EXPECT_EQ(size->value, Bytes({7}));
    EXPECT_FALSE(AnswerBaud(*size));
    // A client's command echoed, another option, a short baud: no answer.
    EXPECT_FALSE(ComPortAnswerOf(Sub(44, Bytes({1, 0, 0, 0x25, 0x80}))));
    EXPECT_FALSE(ComPortAnswerOf(Sub(24, Bytes({101, 0, 0, 0x25, 0x80}))));
    EXPECT_FALSE(ComPortAnswerOf(Sub(44, "")));
    // A speed needs four bytes; these three are rejected rather than read as a smaller number.
    EXPECT_FALSE(AnswerBaud(ComPortAnswer{kSetBaudRate, Bytes({0, 0x25, 0x80})}));
}

// Start offers options 0 (binary), 3 (no go-ahead) and 44 (COM port) with WILL, and asks the
// server for 0 and 3 with DO. Sending the offer of 44 is what moves the COM port state to Asked.
TEST(TelnetNegotiation, TheClientOpensWithItsOffersAndRequests) {
    Negotiator n;
    EXPECT_EQ(n.ComPort(), Negotiator::ComPortState::NotAsked);
    EXPECT_EQ(n.Start(), Bytes({255, 251, 0, 255, 251, 3, 255, 251, 44, 255, 253, 0, 255, 253, 3}));
    EXPECT_EQ(n.ComPort(), Negotiator::ComPortState::Asked);
}

// One step of a negotiation: what the server says and what the client must
// send back.
struct Step {
    unsigned char verb, option;
    // Empty means that the client must stay silent.
    std::string answer;
};

// Replying to a mere confirmation could make both ends answer each other without end. So the
// client stays silent when a verb confirms its own offer or changes nothing, and replies when the
// server asks for something new or switches an agreed option off.
TEST(TelnetNegotiation, EachRequestIsAnsweredOnceAndAnswersAreNotAnswered) {
    const struct {
        const char* name;
        std::vector<Step> steps;
        // The state after the last step of the case; Asked means that the server said nothing
        // about option 44.
        Negotiator::ComPortState comPort;
    } cases[] = {
        {"the device server's greeting after our start",
         {{kWill, 3, ""},                    // our DO SGA answered
          {kDo, 3, ""},                      // our WILL SGA answered
          {kWill, 1, Bytes({255, 254, 1})},  // no echo of our frames
          {kDont, 1, ""},
          {kDo, 0, ""},
          {kWill, 0, ""},
          {kDo, 44, ""},
          // The server repeats an answer it already gave: nothing changes.
          {kDo, 3, ""}},
         Negotiator::ComPortState::Accepted},
        {"a server without the COM port option",
         {{kDont, 44, ""}, {kDo, 44, Bytes({255, 251, 44})}},  // asked again later: accepted
         Negotiator::ComPortState::Accepted},
        {"refused stays refused until asked",
         {{kDont, 44, ""}, {kDont, 44, ""}},
         Negotiator::ComPortState::Refused},
        {"options the client does not know are refused each time",
         {{kDo, 24, Bytes({255, 252, 24})},
          {kDo, 24, Bytes({255, 252, 24})},
          {kWill, 31, Bytes({255, 254, 31})},
          {kWont, 31, ""},
          {kDo, 6, Bytes({255, 252, 6})}},  // asked for a timing mark ourselves: no
         Negotiator::ComPortState::Asked},
        {"an option switched off is confirmed once",
         {{kDo, 0, ""},
          {kDont, 0, Bytes({255, 252, 0})},
          {kDont, 0, ""},
          {kWill, 3, ""},
          {kWont, 3, Bytes({255, 254, 3})},
          {kWont, 3, ""}},
         Negotiator::ComPortState::Asked},
        {"an unasked timing mark is refused",
         {{kWill, 6, Bytes({255, 254, 6})}, {kWont, 6, ""}},
         Negotiator::ComPortState::Asked},
    };
    for (const auto& c : cases) {
        // A new Negotiator for each case, as the answers depend on the steps before: DO 44 is met
        // with silence while our offer is open, but with WILL 44 once the server has refused it.
        Negotiator n;
        n.Start();
        for (const Step& step : c.steps)
            EXPECT_EQ(n.Answer(step.verb, step.option), step.answer)
                << c.name << ": verb " << int(step.verb) << " option " << int(step.option);
        EXPECT_EQ(n.ComPort(), c.comPort) << c.name;
    }
}

// A ping is DO 6, and WILL and WONT both count as its answer: even a server that does not know the
// timing mark shows by its refusal that it is still there. Two pings may be open at once, and an
// answer takes one off the count.
TEST(TelnetNegotiation, EachTimingMarkIsAnsweredWithWillOrWont) {
    Negotiator n;
    n.Start();
    EXPECT_EQ(n.Ping(), Bytes({255, 253, 6}));
    EXPECT_EQ(n.Ping(), Bytes({255, 253, 6}));
    EXPECT_EQ(n.PingsOutstanding(), 2);
    EXPECT_EQ(n.Answer(kWont, kTimingMark), "");
    EXPECT_EQ(n.PingsOutstanding(), 1);
    EXPECT_EQ(n.Answer(kWill, kTimingMark), "");
    EXPECT_EQ(n.PingsOutstanding(), 0);
    // An answer without a ping outstanding is none to a ping of ours.
    EXPECT_EQ(n.Answer(kWill, kTimingMark), Bytes({255, 254, 6}));
}

}  // namespace
}  // namespace zevido::telnet
