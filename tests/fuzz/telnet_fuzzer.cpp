// The Telnet decoder and the client's negotiation over any bytes a server
// could send: the decoder reads the same wherever the network cuts the bytes,
// data escaped by EscapeData comes back as it was and carries no event, and
// every answer of the negotiation is one well-formed request that the same
// answer, fed back, does not answer again (no two ends loop).

#include <cstdint>
#include <string>
#include <vector>

#include "core/wire/telnet_codec.h"
#include "tests/fuzz/fuzz_require.h"

using namespace zevido::telnet;
using zevido::fuzz::Require;

namespace {

void Decode(const std::string& bytes, size_t cut, std::string* data, std::vector<Event>* events) {
    Decoder decoder;
    decoder.Feed(bytes.data(), cut, data, events);
    decoder.Feed(bytes.data() + cut, bytes.size() - cut, data, events);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(input), size);
    std::string whole, split;
    std::vector<Event> wholeEvents, splitEvents;
    Decode(bytes, bytes.size(), &whole, &wholeEvents);
    Decode(bytes, size == 0 ? 0 : input[0] % (size + 1), &split, &splitEvents);
    Require(whole == split && wholeEvents == splitEvents, "the decoder depends on the cut");
    for (const Event& e : wholeEvents)
        Require(
            e.kind != Event::Kind::Subnegotiation || e.value.size() < Decoder::kMaxSubnegotiation,
            "an overlong subnegotiation");

    const std::string escaped = EscapeData(bytes.data(), bytes.size());
    std::string back;
    std::vector<Event> none;
    Decode(escaped, escaped.size() / 2, &back, &none);
    Require(back == bytes && none.empty(), "escaped data does not come back as it was");

    Negotiator client;
    client.Start();
    for (const Event& e : wholeEvents) {
        if (e.kind != Event::Kind::Negotiation) continue;
        const std::string answer = client.Answer(e.verb, e.option);
        if (answer.empty()) continue;
        Require(answer.size() == 3 && static_cast<unsigned char>(answer[0]) == kIac &&
                    static_cast<unsigned char>(answer[1]) >= kWill &&
                    static_cast<unsigned char>(answer[2]) == e.option,
                "an answer that is no negotiation of the option asked");
        // The server taking our answer as settled says it back once; that
        // confirmation must not be answered again.
        const unsigned char verb = static_cast<unsigned char>(answer[1]);
        const unsigned char echoed = verb == kWill   ? kDo
                                     : verb == kWont ? kDont
                                     : verb == kDo   ? kWill
                                                     : kWont;
        if (echoed == kDo || echoed == kWill)
            Require(client.Answer(echoed, e.option).empty() || e.option == kTimingMark,
                    "a confirmation answered again");
    }
    return 0;
}
