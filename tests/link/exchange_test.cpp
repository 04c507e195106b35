/*
 * Drives the request and reply layer over a pseudo-terminal, with a scripted peer that answers
 * each request by its command characters or stays silent. An exchange writes a request, passes
 * over whatever is not its reply, and tries again until its tries run out. The tests check both
 * ends: the value the caller gets and the requests the peer logged, whose count shows the retries.
 * Fault events, and replies that no exchange takes, go to the handlers set on link.Frames.
 */
#include "link/exchange.h"

#include <map>

#include "link/param_client.h"
#include "tests/link/link_fixture.h"

namespace zevido::test {
namespace {

using namespace std::chrono_literals;

using Exchanges = LinkOnPty;

// The class and command characters of a request, and its arguments.
std::string Command(const std::string& request) {
    return request.substr(3, 2);
}
// Needs a whole request of at least 9 characters, or the unsigned subtraction wraps round. The 15
// characters of STX FFF50CE803A9B ETX leave 6 for the arguments: 0CE803.
std::string Arguments(const std::string& request) {
    return request.substr(5, request.size() - 5 - 4);  // special code, checksum, ETX
}

TEST_F(Exchanges, AcceptsOnlyAValidEchoOfTheRequest) {
    struct Case {
        const char* name;
        std::optional<std::string> reply;
        bool accepted;
    } cases[] = {
        {"valid", ReplyFrame("FFAX3"), true},
        {"no reply", std::nullopt, false},
        {"wrong command letter", ReplyFrame("FFAY3"), false},
        {"bad checksum",
         std::string("\x02"
                     "FFAX300\x03"),
         false},
    };
    for (const Case& c : cases) {
        peer.Respond([&](const std::string&) { return c.reply; });
        // With two tries allowed, an accepted reply costs one request and a refused one costs two.
        // Either way the line must be given back, with CommBusy at 0.
        EXPECT_EQ(
            static_cast<bool>(Exchange(link, Request::Plain('A', 'X'), ExchangeTiming{50, 2})),
            c.accepted)
            << c.name;
        peer.StopResponding();
        EXPECT_EQ(peer.Requests().size(), c.accepted ? 1u : 2u) << c.name;
        EXPECT_EQ(link.Port.CommBusy.load(), 0) << c.name;
        peer.ClearRequests();
    }
}

// The same responder stays in place while the test swaps the reply it hands out. Silence, a reply
// to another command and an empty version text keep the earlier 3. V1.0 then gives 0, which shows
// that 0 is an answer of its own and not the mark of a failure.
TEST_F(Exchanges, BoardTypeFollowsTheVersionAndSurvivesBadAnswers) {
    std::optional<std::string> reply;
    peer.Respond([&](const std::string& request) {
        EXPECT_EQ(request,
                  "\x02"
                  "FFABA50\x03");
        return reply;
    });
    reply = ReplyFrame("FFABNICE-V2");
    EXPECT_EQ(QueryBoardType(link), 1);
    reply = ReplyFrame("FFABREZ-ZIZ");
    EXPECT_EQ(QueryBoardType(link), 3);
    reply = std::nullopt;
    EXPECT_EQ(QueryBoardType(link), 3);
    reply = ReplyFrame("FFAXLZ");
    EXPECT_EQ(QueryBoardType(link), 3);
    reply = ReplyFrame("FFAB");
    EXPECT_EQ(QueryBoardType(link), 3);
    reply = ReplyFrame("FFABV1.0");
    EXPECT_EQ(QueryBoardType(link), 0);
    EXPECT_TRUE(ui.messages.isEmpty());
}

// A controller that is locked until it hears the password 1234.
class LockedController {
public:
    std::optional<std::string> operator()(const std::string& request) {
        if (Command(request) == "AX") return ReplyFrame(unlocked ? "FFAX2" : "FFAX0");
        if (Command(request) == "C1") {
            if (silent) return std::nullopt;
            // The password travels as 16 bits, low byte first: 1234 is 0x04D2, sent as D204. Any
            // other password locks the controller again.
            unlocked = Arguments(request) == "D204";
            return ReplyFrame(unlocked ? "FFC1F2" : "FFC1E0");
        }
        return std::nullopt;
    }
    bool unlocked = false;
    // Silences only the password command; the access query is still answered.
    bool silent = false;
};

TEST_F(Exchanges, AccessOfAnOpenControllerIsItsLevel) {
    peer.Respond([](const std::string&) { return ReplyFrame("FFAXA"); });
    // The level is one hex digit, so A reads as 10. An open controller must not bring up the
    // login.
    EXPECT_EQ(QueryAccess(link), 10);
    EXPECT_EQ(ui.logins, 0);
}

TEST_F(Exchanges, LockedControllerOpensTheLogin) {
    // Shared, because the responder is copied into the peer: the test and the responder must see
    // the same state.
    auto controller = std::make_shared<LockedController>();
    peer.Respond([controller](const std::string& r) { return (*controller)(r); });
    // Only the low 16 bits go out: 1234 + 0x50000 is 0x504D2 and is still sent as D204.
    ui.login = [&] { EXPECT_EQ(Login(link, 1234 + 0x50000), LoginResult::Accepted); };
    EXPECT_EQ(QueryAccess(link), 2);
    EXPECT_EQ(ui.logins, 1);
    EXPECT_EQ(link.AccessLevel, 2);
}

TEST_F(Exchanges, CancelledOrWrongLoginLeavesNoAccess) {
    auto controller = std::make_shared<LockedController>();
    peer.Respond([controller](const std::string& r) { return (*controller)(r); });
    // A level left from before must not outlive a failed login, so the test starts from 5 and
    // expects 0.
    link.AccessLevel = 5;
    EXPECT_EQ(QueryAccess(link), 0);  // the login does nothing: cancelled
    // 4321 is 0x10E1, sent as E110; the controller answers E0, which is a refusal and differs from
    // no answer at all.
    ui.login = [&] { EXPECT_EQ(Login(link, 4321), LoginResult::Refused); };
    EXPECT_EQ(QueryAccess(link), 0);
    controller->silent = true;
    EXPECT_EQ(Login(link, 1234), LoginResult::NoAnswer);
    EXPECT_EQ(link.AccessLevel, 0);
    EXPECT_EQ(link.Port.CommBusy.load(), 0);
}

TEST_F(Exchanges, NoAccessAnswerSaysSoAndGivesNothing) {
    // No responder is set, so the query meets silence. The old level 3 is dropped to 0 instead of
    // being trusted further.
    link.AccessLevel = 3;
    EXPECT_EQ(QueryAccess(link), 0);
    EXPECT_EQ(ui.messages, QStringList{QStringLiteral("通讯失败,请刷新!")});
    EXPECT_EQ(link.AccessLevel, 0);
}

TEST_F(Exchanges, ParameterCommandsOnTheWire) {
    std::map<std::string, std::string> answers = {
        {"A5", ReplyFrame("FFA50C1027")},
        {"F5", ReplyFrame("FFF5F")},
        {"FR", ReplyFrame("FFFR3F")},
        {"A1", ReplyFrame("FFA1" + std::string(15, '0'))},  // 23 characters
    };
    // The map is captured by reference, so later changes to it change what the peer answers; a
    // command missing from it is met with silence.
    peer.Respond([&](const std::string& r) -> std::optional<std::string> {
        auto it = answers.find(Command(r));
        if (it == answers.end()) return std::nullopt;
        return it->second;
    });

    std::optional<ParamValue> read = ReadParameter(link, 12, ExchangeTiming{50, 1});
    ASSERT_TRUE(read);
    EXPECT_EQ(read->number, 12u);
    // Values come low byte first: the text 1027 is 0x2710, which is 10000.
    EXPECT_EQ(read->value, 10000u);
    EXPECT_EQ(read->valueText, "1027");

    EXPECT_EQ(WriteParameter(link, 12, 1000, ReplyWait{50}, WriteTarget::Elevator),
              WriteReply::Acknowledged);
    EXPECT_TRUE(ResetParameters(link, 0, ReplyWait{50}));
    // The probe returns the length of the whole reply frame: STX, FFA1, 15 digits, 2 checksum
    // characters and ETX make 23. One digit less makes 22, and silence gives nullopt rather than
    // 0.
    EXPECT_EQ(Probe(link, ReplyWait{50}), std::optional<size_t>(23));

    answers["A1"] = ReplyFrame("FFA1" + std::string(14, '0'));
    EXPECT_EQ(Probe(link, ReplyWait{50}), std::optional<size_t>(22));
    answers.clear();
    EXPECT_EQ(Probe(link, ReplyWait{50}), std::nullopt);
    EXPECT_FALSE(ReadParameter(link, 12, ExchangeTiming{50, 1}));
    peer.StopResponding();

    std::vector<std::string> sent = peer.Requests();
    // At least four, since the probe and the read that met silence were logged as well. The fixed
    // positions below hold because each of the first four requests was answered at its first try.
    ASSERT_GE(sent.size(), 4u);
    // Parameter 12 is 0C. The checksum is the low byte of the sum of the characters after STX,
    // special code included: FFA50CA adds up to 0x1B6, hence B6.
    EXPECT_EQ(sent[0],
              "\x02"
              "FFA50CAB6\x03");
    // 1000 is 0x03E8, sent low byte first as E803.
    EXPECT_EQ(sent[1],
              "\x02"
              "FFF50CE803A9B\x03");
    EXPECT_EQ(Command(sent[2]) + Arguments(sent[2]), "FR3");
    EXPECT_EQ(Command(sent[3]) + Arguments(sent[3]), "A100");
}

TEST_F(Exchanges, ASpoiledOrForeignReplyIsNoReply) {
    std::string spoiled = ReplyFrame("FFA50B0500");
    // Index 8 counts from STX at 0 and is the 5 of 0500, so the value now reads 0700 under the old
    // checksum.
    spoiled[8] = '7';  // the data changed on the line, the checksum not
    struct Case {
        const char* name;
        std::string reply;
    } cases[] = {
        {"data changed, checksum left", spoiled},
        {"lower-case checksum",
         "\x02"
         "FFA50B0500d3\x03"},
        {"another parameter", ReplyFrame("FFA50C0500")},
        {"value cut short", ReplyFrame("FFA50B05")},
    };
    for (const Case& c : cases) {
        peer.Respond([&](const std::string&) { return c.reply; });
        // Tells a line that talks from a dead one: it turns true when anything arrived, even if no
        // try gave a valid reply.
        bool heard = false;
        EXPECT_FALSE(ReadParameter(link, 11, ExchangeTiming{50, 2}, &heard)) << c.name;
        EXPECT_TRUE(heard) << c.name;
        peer.StopResponding();
        EXPECT_EQ(peer.Requests().size(), 2u) << c.name << ": each try asks again";
        peer.ClearRequests();
    }
    // Starts as true, so that the false afterwards proves ReadParameter sets it on silence too.
    bool heard = true;
    EXPECT_FALSE(ReadParameter(link, 11, ExchangeTiming{50, 1}, &heard));
    EXPECT_FALSE(heard) << "silence";
}

// What stands before the reply is passed over in the same try: the tail of a
// frame cut when the line was opened, a late reply to an earlier request.
TEST_F(Exchanges, AFrameTailOrAnEarlierReplyBeforeTheReplyCostsNoTry) {
    // The first has no STX and can only be the end of a frame; the second is whole and valid but
    // answers another command. With a single try allowed, stopping at either would leave no value.
    const std::string before[] = {"0022503222\x03", ReplyFrame("FFF3F")};
    for (const std::string& b : before) {
        peer.Respond([&](const std::string&) { return b + ReplyFrame("FFA50B0500"); });
        std::optional<ParamValue> read = ReadParameter(link, 11, ExchangeTiming{50, 1});
        peer.StopResponding();
        ASSERT_TRUE(read) << b;
        EXPECT_EQ(read->value, 5u);
        peer.ClearRequests();
    }
}

TEST_F(Exchanges, AFaultEventInPlaceOfTheReplyIsShownOnceTheLinkIsIdle) {
    const std::string event = ReplyFrame(
        "FFE0"
        "123456789"
        "32");
    peer.Respond([&](const std::string& request) -> std::optional<std::string> {
        // The event and the reply arrive in one go, so the read has to set the event aside and go
        // on to the reply behind it.
        if (Command(request) == "A5") return event + ReplyFrame("FFA50B0500");
        return std::nullopt;
    });
    QStringList shown;
    link.Frames.SetFaultHandler([&](const QString& code) { shown << code; });
    std::optional<ParamValue> read;
    {
        // While this scope lives the link counts as busy and the fault is held; the handler may
        // run only after the closing brace.
        BusyScope load(link);
        read = ReadParameter(link, 11, ExchangeTiming{50, 1});
        PumpFor(100);
        EXPECT_TRUE(shown.isEmpty()) << "no box in the middle of a load";
    }
    ASSERT_TRUE(read);
    EXPECT_EQ(read->value, 5u);
    ASSERT_TRUE(PumpUntil([&] { return !shown.isEmpty(); }, 2000));
    EXPECT_EQ(shown, QStringList{QStringLiteral("32")});
    // The first request was the read; the second is the acknowledgement, sent without the test
    // asking for it.
    ASSERT_TRUE(PumpUntil([&] { return peer.Requests().size() >= 2; }, 2000));
    EXPECT_EQ(Command(peer.Requests().back()), "F6") << "acknowledged as on the status page";
}

// The start's first request goes out before the window is built. The
// exchange that asks it next writes it no second time and takes its reply,
// which meanwhile went to nobody else; the one after writes again.
TEST_F(Exchanges, ARequestSentAheadIsTheWriteOfTheSameExchange) {
    peer.Respond([](const std::string& request) -> std::optional<std::string> {
        if (Command(request) == "AB") return ReplyFrame("FFABNICE-V2");
        return std::nullopt;
    });
    int delivered = 0;
    link.Frames.SetReplyHandler([&](const VerifiedReply&) { ++delivered; });
    ASSERT_TRUE(SendAhead(link, Request::Plain('A', 'B')));
    ASSERT_TRUE(PumpUntil([&] { return peer.Requests().size() == 1; }, 1000));
    PumpFor(100);  // the reply is in
    EXPECT_EQ(delivered, 0) << "kept for the exchange";
    EXPECT_EQ(QueryBoardType(link), 1);
    EXPECT_EQ(peer.Requests().size(), 1u) << "written once";
    // A failed query would keep the old board type, so it is reset: the 1 that follows can only
    // come from a new reply.
    link.BoardType = 0;
    EXPECT_EQ(QueryBoardType(link), 1);
    EXPECT_EQ(peer.Requests().size(), 2u) << "taken once";
    EXPECT_EQ(delivered, 0);
}

// A request sent ahead that no exchange asks next holds nothing back:
// another request is written and answered as ever, a line opened again asks
// anew, and dropped, its reply goes to the frame path as any input would.
TEST_F(Exchanges, ARequestSentAheadThatIsNotAskedHoldsNothingBack) {
    peer.Respond([](const std::string& request) -> std::optional<std::string> {
        if (Command(request) == "AB") return ReplyFrame("FFABNICE-V2");
        if (Command(request) == "A5") return ReplyFrame("FFA50B0500");
        return std::nullopt;
    });
    struct Case {
        const char* name;
        std::function<void()> then;
        size_t requests;  // on the wire in all
        int delivered;    // replies the frame path handed on
    } cases[] = {
        {"another request first",
         [&] {
             // The read gets its own answer, 5, and the reply to the request sent ahead is neither
             // mistaken for it nor handed on: two requests, no delivery.
             std::optional<ParamValue> read = ReadParameter(link, 11, ExchangeTiming{50, 1});
             ASSERT_TRUE(read);
             EXPECT_EQ(read->value, 5u);
         },
         2, 0},
        {"the line opened again",
         [&] {
             ASSERT_TRUE(link.OpenPort(settings, 9600));
             EXPECT_EQ(QueryBoardType(link), 1);
         },
         2, 0},
        {"dropped", [&] { link.Port.DropAhead(); }, 1, 1},
    };
    for (const Case& c : cases) {
        int delivered = 0;
        link.Frames.SetReplyHandler([&](const VerifiedReply&) { ++delivered; });
        ASSERT_TRUE(SendAhead(link, Request::Plain('A', 'B'))) << c.name;
        ASSERT_TRUE(PumpUntil([&] { return peer.Requests().size() == 1; }, 1000)) << c.name;
        PumpFor(100);
        c.then();
        // Ends early on a delivery; where none is expected it waits the full 300 ms, so a late one
        // would still be counted.
        PumpUntil([&] { return delivered > 0; }, 300);
        EXPECT_EQ(peer.Requests().size(), c.requests) << c.name;
        EXPECT_EQ(delivered, c.delivered) << c.name;
        // The handler refers to this round's counter and must be gone before the counter is. The
        // log is cleared too, since the next round waits for exactly one request.
        link.Frames.SetReplyHandler(nullptr);
        peer.ClearRequests();
    }
}

}  // namespace
}  // namespace zevido::test
