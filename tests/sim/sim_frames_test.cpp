// The simulator's own frame code: known frames of the wire, the request
// checks, the assembler, and every handler against arbitrary requests.

#include "sim/sim_frames.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "sim/board_profile.h"
#include "sim/command_handlers.h"
#include "sim/default_params.h"

namespace zevido::sim {
namespace {

// Checks the simulator's frame code from single frames up to whole handlers. Fixed frames pin down
// the parser's verdicts and the reply and number formats, and a noisy byte stream exercises the
// assembler. Random requests are then handed straight to the handlers, past the parser, for each
// board variant in turn, and whatever they answer must be a well-formed frame. The helper here
// wraps text in STX and ETX only, so callers supply the checksum themselves.
std::string Frame(const std::string& text) {
    return "\x02" + text + "\x03";
}

TEST(SimFrames, KnownRequestsPassAndSpoiltOnesFailForTheirReason) {
    struct Case {
        std::string frame;
        RequestProblem problem;
        char cls, cmd;
        const char* args;
    };
    // The checksum is the low byte of the sum of the characters after STX: FFA50CA adds up to
    // 0x1B6, hence B6. The wrong special code and the wrong address carry sums that fit them, B7
    // and B5, so each fails for that one reason. The card frames have no special code before their
    // checksum and still pass.
    const Case cases[] = {
        {Frame("FFA50CAB6"), RequestProblem::kNone, 'A', '5', "0C"},          // read F12
        {Frame("FFF50CE803A9B"), RequestProblem::kNone, 'F', '5', "0CE803"},  // write 1000 to F12
        {Frame("FFFD0500F21"), RequestProblem::kNone, 'F', 'D', "0500F"},     // card 5 valid
        {Frame("FFFD050000B"), RequestProblem::kNone, 'F', 'D', "05000"},     // card 5 invalid
        {Frame("FFABA50"), RequestProblem::kNone, 'A', 'B', ""},
        {Frame("FFA50CAb6"), RequestProblem::kChecksum, 'A', '5', ""},  // lower-case digit
        {Frame("FFA50CAB7"), RequestProblem::kChecksum, 'A', '5', ""},
        {Frame("FFA50CBB7"), RequestProblem::kSpecialCode, 'A', '5', ""},
        {Frame("FEA50CAB5"), RequestProblem::kAddress, 'A', '5', ""},
        {Frame("FFAA"), RequestProblem::kShort, 0, 0, ""},
    };
    for (const Case& c : cases) {
        const ParsedRequest parsed = ParseRequest(c.frame, 'A');
        EXPECT_EQ(parsed.problem, c.problem) << c.frame.substr(1);
        // The other fields matter only for accepted requests; in the failing rows they are not
        // compared.
        if (c.problem == RequestProblem::kNone) {
            EXPECT_EQ(parsed.cls, c.cls);
            EXPECT_EQ(parsed.cmd, c.cmd);
            EXPECT_EQ(parsed.args, c.args);
        }
    }
    // A reply carries no special code: FFAX3 adds up to 0x158, so 58 follows the data directly.
    EXPECT_EQ(BuildReply('A', 'X', "3"), Frame("FFAX358"));
    // Low byte first: 1000 is 0x03E8 and becomes E803.
    EXPECT_EQ(HexWordLE(1000), "E803");
    EXPECT_EQ(HexDwordLE(10000), "10270000");
    EXPECT_EQ(ParseWordLE("3412", 0), 0x1234);
}

TEST(SimFrames, AssemblerKeepsFramesAndDropsWhatIsNone) {
    // Bytes before the first STX are dropped, a stray ETX included. The second STX discards the
    // "FF" before it, so FFAB comes out alone, and the 200 sevens exceed the length limit, so
    // their ETX completes nothing.
    FrameAssembler assembler;
    std::vector<std::string> frames;
    const std::string stream = std::string(
                                   "noise\x03\x02"
                                   "FF\x02",
                                   10) +
                               "FFAB" + std::string("\x03\x02", 2) + std::string(200, '7') +
                               "\x03" +
                               std::string(
                                   "\x02"
                                   "FFA0\x03",
                                   7);
    for (char c : stream) {
        if (auto frame = assembler.Push(c)) frames.push_back(*frame);
    }
    // A restarted frame, an overlong one dropped, the last one whole.
    EXPECT_EQ(frames, (std::vector<std::string>{Frame("FFAB"), Frame("FFA0")}));
    EXPECT_TRUE(assembler.Idle());
}

// Every handler of every variant, fed requests with a sound envelope and
// arbitrary content: no crash, and every answer is a sound frame echoing the
// request.
TEST(SimFrames, HandlersAnswerArbitraryRequestsWithSoundFramesOnly) {
    // The fixed seed, used without library distributions, repeats the same requests on every run,
    // so a failure can be reproduced.
    std::mt19937 random(20261221);
    const std::string classes = "AFCEZ";
    const std::string commands = "0123456789ABCDRXZ";
    const std::string argChars = "0123456789ABCDEFabcdefXYZ\r \x7F\x80\xFF";
    for (Board board :
         {Board::kType0Long, Board::kType0Short, Board::kType1, Board::kType2, Board::kType3}) {
        const BoardProfile& profile = ProfileFor(board);
        ControllerData data;
        data.params = DefaultParameters(board, 8);
        data.doorParams = DefaultDoorParameters();
        data.records.assign(profile.longRecords ? 20 : 16, FaultRecord());
        data.periods.assign(65, FloorPeriod());
        MotionConfig motion;
        motion.floors = 8;
        ElevatorModel model(motion);
        SimClock clock;
        // Data and model live through all 20000 requests of a board, so later requests meet
        // whatever earlier writes and calls left behind.
        ControllerState state{profile, profile.versionText, data, model, clock};
        int answered = 0;
        for (int i = 0; i < 20000; ++i) {
            ParsedRequest request;
            request.cls = classes[random() % classes.size()];
            request.cmd = commands[random() % commands.size()];
            // Half of them bare, so that the commands without arguments are reached.
            const size_t length = random() % 2 ? 0 : random() % 16;
            for (size_t k = 0; k < length; ++k) {
                request.args.push_back(argChars[random() % argChars.size()]);
            }
            const bool door = random() % 4 == 0;
            auto reply =
                door ? HandleDoorRequest(data, request) : HandleElevatorRequest(state, request);
            // Time moves on even after an unanswered request, so the handlers meet the car in many
            // different states.
            model.Advance(random() % 500);
            // Silence is a permitted outcome; only answers are checked.
            if (!reply) continue;
            ++answered;
            // 8 is a reply without data: STX, FF, class, command, two checksum digits, ETX.
            ASSERT_GE(reply->size(), 8u);
            EXPECT_EQ(reply->substr(0, 3),
                      "\x02"
                      "FF");
            EXPECT_EQ((*reply)[3], request.cls);
            EXPECT_EQ((*reply)[4], request.cmd);
            EXPECT_EQ(reply->back(), '\x03');
            // The sum runs from after STX up to the checksum digits, which sit just before ETX.
            EXPECT_EQ(reply->substr(reply->size() - 3, 2),
                      Hex2(Checksum(*reply, 1, reply->size() - 3)));
        }
        // Guards against a loop that checks nothing because the handlers stay silent.
        EXPECT_GT(answered, 1000) << BoardName(board);
    }
}

}  // namespace
}  // namespace zevido::sim
