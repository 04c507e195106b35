// The simulator against the program's own link code: two implementations of
// the wire, written apart, checking each other through a pseudo-terminal.

#include <QCoreApplication>
#include <chrono>
#include <string>

#include "link/exchange.h"
#include "core/wire/hex_codec.h"
#include "link/link_context.h"
#include "link/param_client.h"
#include "core/wire/param_commands.h"
#include "link/param_service.h"
#include "core/monitor/call_reply.h"
#include "core/monitor/io_reply.h"
#include "core/monitor/speed_reply.h"
#include "core/monitor/status_reply.h"
#include "sim/simulator.h"
#include "tests/link/link_fixture.h"

namespace zevido::sim::test {
namespace {

using zevido::test::TestConfig;
using zevido::test::PumpUntil;
using zevido::test::RecordingUi;

// Fixture that joins the link code to a simulator over a pseudo-terminal. It starts nothing by
// itself: a derived SetUp or the test body calls StartSim with the board it wants. After that a
// test builds a request, sends it with Ask and reads the answer through Reply, Text or Data. Since
// ui is declared before link, it is destroyed after it, so the pointer given to SetUi stays good
// for the link's whole life.
class SimLinkBase : public ::testing::Test {
protected:
    void StartSim(Options options) {
        // Manual time and a fixed clock override whatever the caller set, so the car and the
        // controller's clock move only by AdvanceTime and the expected values don't depend on how
        // fast the test runs.
        options.manualTime = true;
        options.clock = "261221103045";
        sim = std::make_unique<Simulator>(options);
        ASSERT_TRUE(sim->Start()) << sim->Error();
        // The path differs from run to run and is no argument of OpenPort, so it has to be stored
        // before the port is opened.
        store.SetDevice(1, QString::fromStdString(sim->DevicePath()));
        // Both ends must use the same special code, or the simulator leaves each request
        // unanswered.
        link.SpecialCode = options.specialCode;
        link.SetUi(&ui);
        ASSERT_TRUE(link.OpenPort(settings, options.baud))
            << link.Port.LastOpenError().toStdString();
    }
    // The link lets go of its port before the simulator takes the line away. sim is null when a
    // test never reached StartSim.
    void TearDown() override {
        link.Port.ClosePort();
        if (sim) sim->Stop();
    }
    // The request the next Ask sends, until another is built.
    void Build(const zevido::Request& request) { m_request = request; }
    // One synchronous exchange of the request built last.
    bool Ask(char cls, char cmd, int tries = 1) {
        // cls and cmd don't choose what is sent, they only check that the request built last is
        // the one the caller means. The request stays in place afterwards, so a second Ask without
        // a Build repeats it.
        EXPECT_EQ(m_request.cls, cls);
        EXPECT_EQ(m_request.cmd, cmd);
        // A failed exchange empties m_reply as well, so Reply, Text and Data may be used only
        // after an Ask that returned true.
        m_reply = Exchange(link, m_request, ExchangeTiming{50, tries}).reply;
        return m_reply.has_value();
    }
    // The reply of the last Ask that got one.
    const VerifiedReply& Reply() const { return *m_reply; }
    // The pointer belongs to m_reply, which the next Ask replaces: read what is needed from it
    // before asking again.
    const char* Text() const { return m_reply->Text(); }
    // The data starts after five characters: STX, the two of the address, the class and the
    // command.
    std::string Data() const { return std::string(Text() + 5, m_reply->DataLength()); }

    TestConfig store;
    RecordingUi ui;
    Link link;
    LinkSettings settings{1, 'N', 8, 1, 9600, 38400, 'A'};
    std::unique_ptr<Simulator> sim;
    zevido::Request m_request;
    std::optional<VerifiedReply> m_reply;
};

// What the link must find on each board. The shaft fields are item numbers for the 'A','6'
// request: with eight floors, type 1 has its floors at 0 to 7 and its extra items at 64 to 73, the
// others have floors at 1 to 8 and extra items at 49 to 53.
struct BoardCase {
    Board board;
    int boardType;
    bool longRecords;
    int firstFloorShaft;
    int firstExtraShaft;
    int extraShaftItems;
};

// GoogleTest finds this by argument-dependent lookup and prints the board's name for a failing
// case instead of the bytes of the struct.
void PrintTo(const BoardCase& c, std::ostream* os) {
    *os << "board " << BoardName(c.board);
}

// Type 0 is listed twice because both forms report the same board type; only the length of the
// probe reply tells them apart.
const BoardCase kBoards[] = {
    {Board::kType0Long, 0, true, 1, 49, 5}, {Board::kType0Short, 0, false, 1, 49, 5},
    {Board::kType1, 1, true, 0, 64, 10},    {Board::kType2, 2, true, 1, 49, 5},
    {Board::kType3, 3, true, 1, 49, 5},
};

class SimAgainstLink : public SimLinkBase, public ::testing::WithParamInterface<BoardCase> {
protected:
    void SetUp() override {
        Options options;
        options.board = GetParam().board;
        // The tests count on eight floors: F11 reads 8, a call goes to floor 7 and the shaft loop
        // reads eight positions.
        options.floors = 8;
        StartSim(options);
        ASSERT_EQ(QueryBoardType(link), GetParam().boardType);
    }
};

TEST_P(SimAgainstLink, VersionAccessParametersResetAndProbe) {
    const BoardCase& c = GetParam();
    EXPECT_EQ(QueryAccess(link), 3);
    EXPECT_TRUE(ui.messages.isEmpty());

    auto f11 = ReadParameter(link, 11, ExchangeTiming{50, 2});
    ASSERT_TRUE(f11);
    EXPECT_EQ(f11->number, 11u);
    EXPECT_EQ(f11->value, 8);

    EXPECT_EQ(WriteParameter(link, 12, 1000, ReplyWait{50}, WriteTarget::Elevator),
              WriteReply::Acknowledged);
    auto f12 = ReadParameter(link, 12, ExchangeTiming{50, 1});
    ASSERT_TRUE(f12);
    // Values travel low byte first: 1000 is 0x03E8 and arrives as "E803".
    EXPECT_EQ(f12->valueText, "E803");
    EXPECT_EQ(f12->value, 1000);
    // The digits go out as given, in wire order: "0300" is low byte 03, high byte 00, hence the 3
    // below.
    EXPECT_EQ(WriteParameterDigits(link, 29, "0300", ReplyWait{50}, WriteTarget::Elevator),
              WriteReply::Acknowledged);
    EXPECT_EQ(sim->Parameter(29), 3);

    EXPECT_TRUE(ResetParameters(link, c.boardType, ReplyWait{50}));
    // 1000 was written above, so any other value shows that the reset reached the controller.
    EXPECT_NE(ReadParameter(link, 12, ExchangeTiming{50, 1})->value, 1000);

    auto probe = Probe(link, ReplyWait{50});
    ASSERT_TRUE(probe);
    EXPECT_EQ(*probe >= kExtendedRecordsLength, c.longRecords) << *probe;
}

TEST_P(SimAgainstLink, CallRegisteredAppearsAndIsClearedOnceServed) {
    const int type = GetParam().boardType;
    // The floor travels as a hex byte after the kind of call, so '2' and 7 become "207". Calls get
    // no reply, which is why they are posted; waiting for the second one covers the first too, as
    // they go down the line in order.
    Build(zevido::Request::WithCharByte('F', '3', '0', 5));
    ASSERT_TRUE(PostRequest(link, m_request));
    Build(zevido::Request::WithCharByte('F', '3', '2', 7));
    ASSERT_TRUE(PostRequest(link, m_request));
    // The second call, down at floor 7, as the link built it.
    ASSERT_TRUE(sim->WaitForRequest(
        [](const Request& r) { return r.cls == 'F' && r.cmd == '3' && r.args == "207"; },
        std::chrono::milliseconds(500)));

    Build(zevido::Request::Plain('A', '3'));
    ASSERT_TRUE(Ask('A', '3'));
    auto calls = DecodeCallReply(Reply(), type);
    ASSERT_TRUE(calls);
    EXPECT_TRUE(calls->Car(5));
    EXPECT_TRUE(calls->Down(7));
    EXPECT_FALSE(calls->Up(7));

    // Moving: speed signed in mm/s, an arrow, no door lock trouble.
    sim->AdvanceTime(5000);
    // Time stands still between the requests, so the speed and the status below describe the same
    // instant of the run.
    Build(zevido::Request::Plain('A', '8'));
    ASSERT_TRUE(Ask('A', '8'));
    auto speed = DecodeSpeedReply(Reply());
    ASSERT_TRUE(speed);
    EXPECT_DOUBLE_EQ(*speed, 1.0);
    Build(zevido::Request::Plain('A', '0'));
    ASSERT_TRUE(Ask('A', '0'));
    auto moving = DecodeStatusReply(Reply(), type);
    ASSERT_TRUE(moving);
    EXPECT_EQ(moving->arrowCode, 5);  // green up
    EXPECT_TRUE(moving->running);
    EXPECT_EQ(moving->mode, StatusMode::Automatic);

    // Two minutes are enough for both stops. The car serves floor 5, goes on up to 7 for the down
    // call and stays there, which the last status confirms.
    sim->AdvanceTime(120000);
    Build(zevido::Request::Plain('A', '3'));
    ASSERT_TRUE(Ask('A', '3'));
    calls = DecodeCallReply(Reply(), type);
    ASSERT_TRUE(calls);
    EXPECT_FALSE(calls->Car(5));
    EXPECT_FALSE(calls->Down(7));

    Build(zevido::Request::Plain('A', '0'));
    ASSERT_TRUE(Ask('A', '0'));
    auto stopped = DecodeStatusReply(Reply(), type);
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->floorCode, 7);
    EXPECT_EQ(stopped->floorName, "7");
    EXPECT_TRUE(stopped->doorLockClosed);
    EXPECT_EQ(stopped->messageCode.has_value(), type == 1);
}

TEST_P(SimAgainstLink, IoFollowsTheCarAndForcedInputs) {
    const int type = GetParam().boardType;
    Build(zevido::Request::Plain('A', '4'));
    ASSERT_TRUE(Ask('A', '4'));
    auto io = DecodeIoReply(Reply(), type);
    ASSERT_TRUE(io);
    // The number of inputs depends on the board type, so the decoder needs the type to split the
    // bits correctly.
    EXPECT_EQ(io->inputBits, type == 1 ? 56 : 64);
    EXPECT_EQ(io->outputBits, 32);
    EXPECT_TRUE(io->Input(4) && io->Input(5));  // levelling switches at the floor
    EXPECT_TRUE(io->Input(25));                 // door closed limit
    EXPECT_FALSE(io->Input(33));                // TX1 light curtain clear
    EXPECT_FALSE(io->Output(0));

    // Input 33 read false above, so a true reading after the run can come only from this forced
    // value.
    sim->SetInput(33, true);
    ASSERT_TRUE(sim->RegisterCall(CallKind::kCar, 3));
    sim->AdvanceTime(2500);
    // Sends the 'A','4' request built at the top of the test once more.
    ASSERT_TRUE(Ask('A', '4'));
    io = DecodeIoReply(Reply(), type);
    ASSERT_TRUE(io);
    EXPECT_TRUE(io->Input(33)) << "the car board's polarity must agree on both sides";
    EXPECT_TRUE(io->Output(0));                   // up direction
    EXPECT_TRUE(io->Input(6));                    // up run signal
    EXPECT_TRUE(io->Input(25) && io->Input(11));  // doors shut and locked while running
    // Only both levelling switches together mean level with a floor; one alone may be on while the
    // car passes.
    EXPECT_FALSE(io->Input(4) && io->Input(5));   // between floors
}

TEST_P(SimAgainstLink, RecordsShaftDataAndTheirResets) {
    const BoardCase& c = GetParam();
    // Long records are asked for by a two-digit index, short ones by a single character.
    if (c.longRecords) {
        Build(zevido::Request::WithByte('A', '1', 0));
    } else {
        Build(zevido::Request::WithChar('A', '1', '0'));
    }
    ASSERT_TRUE(Ask('A', '1'));
    const char* r = Text();
    if (c.longRecords) {
        // The reply repeats the index in the same form. Two digits put the next field at 7, while
        // the single digit of a short record puts it at 6.
        EXPECT_EQ(HexToByte(r + 5), 0u);
        EXPECT_EQ(HexToByte(r + 7), 18u);
        EXPECT_EQ(HexToByte(r + 9), 1u);
        EXPECT_EQ(std::string(r + 11, 10), "2306151230");
    } else {
        EXPECT_EQ(HexToNibble(r + 5), 0u);
        EXPECT_EQ(HexToByte(r + 6), 32u);
        EXPECT_EQ(std::string(r + 8, 8), "12:30:45");
    }
    Build(zevido::Request::WithChar('F', 'R', '2'));
    ASSERT_TRUE(Ask('F', 'R'));
    // Type 1 puts the 'F' of the acknowledgement right after the command, the other boards one
    // place later.
    EXPECT_EQ(Text()[c.boardType == 1 ? 5 : 6], 'F');

    // Positions must rise from floor to floor, and starting from 0 also demands that the lowest
    // one is above zero.
    unsigned previous = 0;
    for (int k = 0; k < 8; ++k) {
        Build(zevido::Request::WithByte('A', '6', static_cast<uint8_t>(c.firstFloorShaft + k)));
        ASSERT_TRUE(Ask('A', '6')) << k;
        // The two digits of the item number come first, so the value, a word with its low byte
        // first, starts at 7.
        const unsigned value = HexToWordLE(Text() + 7);
        EXPECT_GT(value, previous) << "floor " << k + 1;
        previous = value;
    }
    for (int i = 0; i < c.extraShaftItems; ++i) {
        Build(zevido::Request::WithByte('A', '6', static_cast<uint8_t>(c.firstExtraShaft + i)));
        EXPECT_TRUE(Ask('A', '6')) << "extra item " << i;
    }

    // Shaft learning: only from the bottom floor in automatic.
    if (c.boardType == 1) {
        // Type 1 takes an argument with the learning command, the others take none.
        Build(zevido::Request::WithChar('F', '4', '0'));
    } else {
        Build(zevido::Request::Plain('F', '4'));
    }
    ASSERT_TRUE(Ask('F', '4'));
    EXPECT_EQ(Text()[5], 'F');
    EXPECT_TRUE(sim->Learning());
}

TEST_P(SimAgainstLink, ClockIdentityTelephoneAndRunCount) {
    const int type = GetParam().boardType;
    Build(zevido::Request::Plain('A', '9'));
    ASSERT_TRUE(Ask('A', '9'));
    EXPECT_EQ(Data(), "261221103045");
    sim->AdvanceTime(75000);
    ASSERT_TRUE(Ask('A', '9'));
    // 75 seconds after 10:30:45 is 10:32:00; the digits run from year to second.
    EXPECT_EQ(Data(), "261221103200");
    Build(zevido::Request::WithText('F', '9', "270228235959"));
    ASSERT_TRUE(Ask('F', '9'));
    sim->AdvanceTime(1000);
    Build(zevido::Request::Plain('A', '9'));
    ASSERT_TRUE(Ask('A', '9'));
    // One second past 23:59:59 on 28 February 2027 is 1 March, as 2027 is no leap year.
    EXPECT_EQ(Data(), "270301000000");

    Build(zevido::Request::WithText('F', '1', "E-42\r"));
    ASSERT_TRUE(PostRequest(link, m_request));
    ASSERT_TRUE(sim->WaitForRequest('F', '1', std::chrono::milliseconds(500)));
    // The page waits before its next exchange, so that the acknowledgement
    // has come and gone (through the frame path) before the next purge.
    PumpUntil([] { return false; }, 100);
    Build(zevido::Request::Plain('A', '2'));
    ASSERT_TRUE(Ask('A', '2'));
    EXPECT_EQ(Data(), "E-42\r");

    // On type 1 the command 'A','7' reads the run count, as used further down, so the telephone
    // number is tested on the other boards only.
    if (type != 1) {
        Build(zevido::Request::WithText('F', '2', "075512345678\r"));
        ASSERT_TRUE(Ask('F', '2'));
        EXPECT_EQ(Text()[5], 'F');
        Build(zevido::Request::Plain('A', '7'));
        ASSERT_TRUE(Ask('A', '7'));
        EXPECT_EQ(Data(), "075512345678");
    }

    ASSERT_TRUE(sim->RegisterCall(CallKind::kCar, 4));
    sim->AdvanceTime(30000);
    const char runCount = type == 1 ? '7' : 'A';
    Build(zevido::Request::Plain('A', runCount));
    ASSERT_TRUE(Ask('A', runCount));
    // A single trip since the start counts as one run; the reset 'F','R','1' then brings the count
    // back to zero.
    EXPECT_EQ(HexToDwordLE(Text() + 5), 1u);
    Build(zevido::Request::WithChar('F', 'R', '1'));
    ASSERT_TRUE(Ask('F', 'R'));
    Build(zevido::Request::Plain('A', runCount));
    ASSERT_TRUE(Ask('A', runCount));
    EXPECT_EQ(HexToDwordLE(Text() + 5), 0u);
}

TEST_P(SimAgainstLink, AsynchronousStatusReachesThePageThroughTheFramePath) {
    std::string got;
    std::optional<VerifiedReply> reply;
    // No exchange waits for this reply. It reaches the handler while PumpUntil runs the event
    // loop, and the text stored in got ends the pumping.
    link.Frames.SetReplyHandler([&](const VerifiedReply& r) {
        got = r.Text();
        reply = r;
    });
    Build(zevido::Request::Plain('A', '0'));
    ASSERT_TRUE(PostRequest(link, m_request));
    PumpUntil([&] { return !got.empty(); }, 1000);
    ASSERT_FALSE(got.empty());
    auto status = DecodeStatusReply(*reply, GetParam().boardType);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->floorCode, 1);
    EXPECT_TRUE(status->safetyCircuit);
}

INSTANTIATE_TEST_SUITE_P(Boards, SimAgainstLink, ::testing::ValuesIn(kBoards),
                         [](const ::testing::TestParamInfo<BoardCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and each must be unique.
                             return std::string("Board") + BoardName(info.param.board);
                         });

class SimLinkType1 : public SimLinkBase {
protected:
    void SetUp() override {
        Options options;
        options.board = Board::kType1;
        options.locked = true;
        options.password = 4321;
        StartSim(options);
        // The version query is answered before any login, so the board type can be read while the
        // controller is still locked.
        link.BoardType = QueryBoardType(link);
    }
};

TEST_F(SimLinkType1, LockedControllerGrantsAccessAfterTheLogin) {
    // QueryAccess calls this when it finds the controller locked. Both attempts happen within one
    // prompt, hence a single login counted below.
    ui.login = [&] {
        EXPECT_EQ(Login(link, 1234), LoginResult::Refused);
        // Only the low 16 bits travel: 4321 + 65536 logs in as 4321 does.
        EXPECT_EQ(Login(link, 4321 + 65536), LoginResult::Accepted);
    };
    EXPECT_EQ(QueryAccess(link), 3);
    EXPECT_EQ(ui.logins, 1);
    EXPECT_EQ(sim->AccessLevel(), 3);
}

TEST_F(SimLinkType1, ProtectedWritesWaitForTheLogin) {
    EXPECT_EQ(WriteParameter(link, 12, 500, ReplyWait{50}, WriteTarget::Elevator),
              WriteReply::Refused);
    EXPECT_FALSE(ResetParameters(link, 1, ReplyWait{50}));
    ASSERT_EQ(Login(link, 4321), LoginResult::Accepted);
    EXPECT_EQ(WriteParameter(link, 12, 500, ReplyWait{50}, WriteTarget::Elevator),
              WriteReply::Acknowledged);
    EXPECT_EQ(sim->Parameter(12), 500);
}

TEST_F(SimLinkType1, FaultEventIsShownAndAcknowledged) {
    QString shown;
    link.Frames.SetFaultHandler([&](const QString& code) { shown = code; });
    // Taken before the event is raised, so that the wait below also finds an acknowledgement sent
    // while the loop was being pumped.
    const uint64_t from = sim->RequestCount();
    sim->RaiseFaultEvent(32);
    PumpUntil([&] { return !shown.isEmpty(); }, 1000);
    EXPECT_EQ(shown, "32");
    ASSERT_TRUE(sim->WaitForRequest('F', '6', std::chrono::milliseconds(1000), from));
    EXPECT_EQ(sim->FaultEventsAcknowledged(), 1);
    EXPECT_FALSE(sim->FaultEventPending());
}

TEST_F(SimLinkType1, OtherSpecialCodeGetsNoAnswer) {
    link.SpecialCode = 'B';
    // The simulated board is type 1. Getting 2 back shows that QueryBoardType keeps the type
    // already set when nobody answers.
    link.BoardType = 2;
    EXPECT_EQ(QueryBoardType(link), 2);
    EXPECT_FALSE(sim->Requests().back().valid);
}

TEST_F(SimLinkType1, DoorMachineAnswersAtTheDoorBaudOnly) {
    ASSERT_TRUE(link.OpenPort(settings, 38400));
    EXPECT_EQ(sim->LineSpeed(), 38400);
    auto f0 = ReadParameter(link, 0, ExchangeTiming{50, 1});
    ASSERT_TRUE(f0);
    // F0 tells who answered: 2010 is the door machine's value, 60 the elevator's.
    EXPECT_EQ(f0->value, 2010);
    EXPECT_EQ(WriteParameter(link, 4, 850, ReplyWait{50}, WriteTarget::DoorMachine),
              WriteReply::Acknowledged);
    EXPECT_EQ(sim->DoorParameter(4), 850);
    EXPECT_TRUE(ResetParamSet(link, ParamSet::Door));  // 'F','R','3' whatever the board
    EXPECT_EQ(sim->DoorParameter(4), 900);
    link.BoardType = 1;
    // The door machine has no version to report, so this 1 is the type set just before and not an
    // answer; the two checks that follow prove it.
    EXPECT_EQ(QueryBoardType(link), 1);
    EXPECT_EQ(sim->Requests().back().listener, Listener::kDoorMachine);
    EXPECT_FALSE(sim->Requests().back().answered);

    ASSERT_TRUE(link.OpenPort(settings, 9600));
    EXPECT_EQ(ReadParameter(link, 0, ExchangeTiming{50, 1})->value, 60);
}

// One fault, the number of tries the exchange may make, and whether it should still end with a
// reply.
struct FaultCase {
    const char* name;
    Fault fault;
    int tries;
    bool accepted;  // the exchange still gets an accepted reply
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

// A fault is used up by one reply, so a dropped reply is lost with one try and made good by the
// second. An amount of 0 doesn't switch a fault off: the delay with 0 still outlasts the exchange.
// The cut to 11 characters leaves three of the six data characters of a 14-character reply.
const FaultCase kFaults[] = {
    {"DropOneTry", {FaultKind::kDrop, 0}, 1, false},
    {"DropRetried", {FaultKind::kDrop, 0}, 2, true},
    {"DelayPastTheBudget", {FaultKind::kDelay, 0}, 1, false},
    {"BadChecksum", {FaultKind::kBadChecksum, 0}, 1, false},
    {"SplitReply", {FaultKind::kSplit, 300}, 1, true},
    {"WrongCommand", {FaultKind::kWrongCommand, 0}, 1, false},
    // Bytes before the STX are no part of the frame: the reply still verifies.
    {"NoiseBefore", {FaultKind::kNoise, 0}, 1, true},
    {"CutReply", {FaultKind::kLength, 11}, 1, true},
};

class SimFaultsAgainstLink : public SimLinkBase, public ::testing::WithParamInterface<FaultCase> {
protected:
    void SetUp() override {
        Options options;
        options.board = Board::kType2;
        StartSim(options);
    }
};

TEST_P(SimFaultsAgainstLink, ExchangeSeesTheFault) {
    const FaultCase& c = GetParam();
    sim->InjectFault(c.fault);
    Build(zevido::Request::WithByte('A', '5', 11));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Ask('A', '5', c.tries), c.accepted);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - start)
                        .count();
    if (c.fault.kind == FaultKind::kDelay) {
        // The exchange must have waited out its time for a reply before giving up, not failed
        // early.
        EXPECT_GE(ms, 1600);
    }
    if (c.fault.kind == FaultKind::kLength) {
        EXPECT_EQ(Reply().Length(), 11u);  // a short but sound frame: the check passes
    }
    // The next exchange is clean again.
    EXPECT_TRUE(Ask('A', '5', 2));
    // Nothing may stay queued, or the fault would have missed the exchange it was meant for.
    EXPECT_EQ(sim->PendingFaults(), 0);
}

INSTANTIATE_TEST_SUITE_P(Faults, SimFaultsAgainstLink, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<FaultCase>& info) {
                             return std::string(info.param.name);
                         });

// Runs on the base fixture, which has no SetUp of its own, so the test starts the simulator
// itself.
TEST_F(SimLinkBase, ProbeOfAGivenLengthDecidesTheRecordForm) {
    Options options;
    options.board = Board::kType0Long;
    StartSim(options);
    // The fault sets the length of the reply whatever the board would send, and Probe must report
    // exactly that length, here on two neighbouring values.
    sim->InjectFault({FaultKind::kLength, 22});
    EXPECT_EQ(Probe(link, ReplyWait{50}), std::optional<size_t>(22));
    sim->InjectFault({FaultKind::kLength, 23});
    EXPECT_EQ(Probe(link, ReplyWait{50}), std::optional<size_t>(23));
}

}  // namespace
}  // namespace zevido::sim::test
