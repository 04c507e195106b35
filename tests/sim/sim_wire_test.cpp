// Each board variant on the wire, with hand-built requests: the reply
// layouts, the command forms of the variant and the limits of its sets.

#include <cstdio>
#include <ostream>
#include <string>

#include "tests/sim/sim_fixture.h"

namespace zevido::sim::test {
namespace {

struct BoardCase {
    Board board;
    int boardType;  // what the version text must classify as
    int paramCount;
    bool longRecords;
    int callGroupBytes;
    int firstFloorShaft;
    int firstExtraShaft;
    int extraShaftItems;
    size_t resetStatusPos;
    const char* resetParams;  // 'F','R' sub-command of the parameter reset
    const char* runCountCmd;
};

const BoardCase kBoards[] = {
    {Board::kType0Long, 0, 181, true, 6, 1, 49, 5, 6, "3", "A"},
    {Board::kType0Short, 0, 114, false, 6, 1, 49, 5, 6, "3", "A"},
    {Board::kType1, 1, 255, true, 8, 0, 64, 10, 5, "0", "7"},
    {Board::kType2, 2, 153, true, 6, 1, 49, 5, 6, "3", "A"},
    {Board::kType3, 3, 153, true, 6, 1, 49, 5, 6, "3", "A"},
};

void PrintTo(const BoardCase& c, std::ostream* os) {
    *os << "board " << BoardName(c.board);
}

// The program's rule for telling the variants apart by their version text.
int ClassifyVersion(const std::string& text) {
    const std::string head = text.substr(0, 16);
    if (!head.empty() && head[0] == 'N') return 1;
    if (head.find("REZ") != std::string::npos) return 3;
    if (head.find("ZIZ") != std::string::npos || head.find("LZ") != std::string::npos) return 2;
    return 0;
}

std::string Hex2(unsigned v) {
    char buf[3];
    std::snprintf(buf, sizeof buf, "%02X", v & 0xFF);
    return buf;
}

class BoardWire : public SimOnPty, public ::testing::WithParamInterface<BoardCase> {
protected:
    void SetUp() override {
        Options options;
        options.board = GetParam().board;
        options.floors = 6;
        StartSim(options);
    }
};

TEST_P(BoardWire, IdentityClockAndRunCount) {
    const BoardCase& c = GetParam();
    const std::string version = client->Ask(Req("FFAB"));
    ASSERT_EQ(version.substr(0, 5),
              "\x02"
              "FFAB");
    EXPECT_EQ(ClassifyVersion(Data(version)), c.boardType) << Data(version);

    EXPECT_EQ(Data(client->Ask(Req("FFAX"))), "3");
    EXPECT_EQ(Data(client->Ask(Req("FFA9"))), "261221103045");

    EXPECT_EQ(Data(client->Ask(Req("FFA2"))), "DT-0001\r");
    EXPECT_EQ(Data(client->Ask(Req("FFF1LIFT-7\r"))), "F");
    EXPECT_EQ(Data(client->Ask(Req("FFA2"))), "LIFT-7\r");

    if (c.boardType != 1) {
        EXPECT_EQ(Data(client->Ask(Req("FFF213912345678\r"))), "F");
        EXPECT_EQ(Data(client->Ask(Req("FFA7"))), "13912345678");
    }

    // Two trips, then the run count in its command, eight digits lowest byte first.
    ASSERT_TRUE(sim->RegisterCall(CallKind::kCar, 3));
    sim->AdvanceTime(30000);
    ASSERT_TRUE(sim->RegisterCall(CallKind::kCar, 1));
    sim->AdvanceTime(30000);
    std::string count = Data(client->Ask(Req(std::string("FFA") + c.runCountCmd)));
    ASSERT_EQ(count.size(), 8u);
    EXPECT_EQ(count, "02000000");
    const std::string reset = client->Ask(Req("FFFR1"));
    EXPECT_EQ(reset[c.resetStatusPos], 'F') << reset;
    EXPECT_EQ(Data(client->Ask(Req(std::string("FFA") + c.runCountCmd))), "00000000");
}

TEST_P(BoardWire, ParametersReadWriteResetAndSetSize) {
    const BoardCase& c = GetParam();
    // F11: floors counted by levelling vanes; F10: offset real floors.
    std::string f11 = client->Ask(Req("FFA50B"));
    ASSERT_EQ(f11.size(), 14u) << f11;
    EXPECT_EQ(Data(f11), "0B0600");
    EXPECT_EQ(Data(client->Ask(Req("FFA50A"))), "0A0000");

    const std::string last = Hex2(static_cast<unsigned>(c.paramCount - 1));
    EXPECT_EQ(Data(client->Ask(Req("FFA5" + last))).substr(0, 2), last);
    EXPECT_EQ(client->Ask(Req("FFA5" + Hex2(static_cast<unsigned>(c.paramCount))), kSilenceMs), "");

    // 1000 written to F12, low byte's pair first.
    EXPECT_EQ(Data(client->Ask(Req("FFF50CE803"))), "F");
    EXPECT_EQ(Data(client->Ask(Req("FFA50C"))), "0CE803");
    EXPECT_EQ(sim->Parameter(12), 1000);

    const std::string reset = client->Ask(Req(std::string("FFFR") + c.resetParams));
    ASSERT_GT(reset.size(), c.resetStatusPos);
    EXPECT_EQ(reset.substr(3, 2), "FR");
    EXPECT_EQ(reset[c.resetStatusPos], 'F') << reset;
    EXPECT_NE(sim->Parameter(12), 1000);
    // The other variant's reset form is not this board's command.
    const char* other = c.resetParams[0] == '0' ? "3" : "0";
    EXPECT_EQ(client->Ask(Req(std::string("FFFR") + other), kSilenceMs), "");
}

TEST_P(BoardWire, ProbeRecordsAndRecordReset) {
    const BoardCase& c = GetParam();
    const std::string probe = client->Ask(Req("FFA100"));
    ASSERT_FALSE(probe.empty());
    EXPECT_EQ(probe.size() >= 23, c.longRecords) << probe.size();

    // Record 0 holds code 18 (long) or 32 (short) from the factory.
    if (c.longRecords) {
        const std::string record = Data(client->Ask(Req("FFA100")));
        ASSERT_EQ(record.size(), 16u);
        EXPECT_EQ(record.substr(0, 6), "001201");  // record 0, code 18, floor 1
        EXPECT_EQ(record.substr(6), "2306151230");
        EXPECT_EQ(Data(client->Ask(Req("FFA113"))).substr(0, 4), "1300");  // record 19, empty
        EXPECT_EQ(client->Ask(Req("FFA114"), kSilenceMs), "");             // no record 20
    } else {
        const std::string record = Data(client->Ask(Req("FFA10")));
        ASSERT_EQ(record.size(), 11u);
        EXPECT_EQ(record.substr(0, 3), "020");
        EXPECT_EQ(record.substr(3), "12:30:45");
        EXPECT_EQ(Data(client->Ask(Req("FFA1F"))).substr(0, 3), "F00");  // record 15, empty
    }
    const std::string reset = client->Ask(Req("FFFR2"));
    EXPECT_EQ(reset[c.resetStatusPos], 'F') << reset;
    for (const FaultRecord& record : sim->FaultRecords()) EXPECT_EQ(record.code, 0);
}

TEST_P(BoardWire, CallsStatusIoAndShaftLayouts) {
    const BoardCase& c = GetParam();
    client->Write(Req("FFF3004"));  // car call, floor 4: no answer expected
    EXPECT_EQ(client->ReadFrame(kSilenceMs), "");
    client->Write(Req("FFF3102"));  // up call, floor 2
    const std::string calls = Data(client->Ask(Req("FFA3")));
    ASSERT_EQ(calls.size(), static_cast<size_t>(3 * 2 * c.callGroupBytes));
    EXPECT_EQ(Byte(calls, 0), 0x08u);                     // floor 4 in the car group
    EXPECT_EQ(Byte(calls, 2 * c.callGroupBytes), 0x02u);  // floor 2 in the up group
    EXPECT_EQ(Byte(calls, 4 * c.callGroupBytes), 0x00u);

    const std::string status = Data(client->Ask(Req("FFA0")));
    ASSERT_GE(status.size(), 6u);
    EXPECT_EQ(Byte(status, 0), 1u);            // display code of floor 1
    EXPECT_TRUE(Byte(status, 2) & 0x08);       // door lock closed
    EXPECT_EQ(Byte(status, 4) & 0xC0, 0xC0u);  // safety circuit, running
    if (c.boardType == 1) {
        ASSERT_EQ(status.size(), 10u);
        EXPECT_EQ(Byte(status, 8) & 0x3F, 12u);  // "门锁闭合"
    }

    const std::string io = Data(client->Ask(Req("FFA4")));
    if (c.boardType == 1) {
        ASSERT_EQ(io.size(), 22u);
        EXPECT_EQ(Byte(io, 0) & 0x30, 0x30u);  // both levelling switches at the floor
    } else {
        ASSERT_EQ(io.size(), 16u + 1 + 8);
        EXPECT_EQ(io[16], '\x04');
        EXPECT_EQ(Byte(io, 0) & 0x30, 0x30u);
        EXPECT_EQ(Byte(io, 8), 0xFFu);  // TX0..TX7 all off, sent active low
    }

    // Shaft data: the floors from the variant's first index, then the extras.
    const std::string floor1 = Data(client->Ask(Req("FFA6" + Hex2(c.firstFloorShaft))));
    ASSERT_EQ(floor1.size(), 6u);
    const std::string floor2 = Data(client->Ask(Req("FFA6" + Hex2(c.firstFloorShaft + 1))));
    ASSERT_EQ(floor2.size(), 6u);
    EXPECT_GT(WordLE(floor2, 2), WordLE(floor1, 2));
    for (int i = 0; i < c.extraShaftItems; ++i) {
        EXPECT_EQ(Data(client->Ask(Req("FFA6" + Hex2(c.firstExtraShaft + i)))).size(), 6u) << i;
    }
    EXPECT_EQ(client->Ask(Req("FFA6" + Hex2(c.firstExtraShaft + c.extraShaftItems)), kSilenceMs),
              "");
}

TEST_P(BoardWire, FloorLockCardsAndLogin) {
    EXPECT_EQ(Data(client->Ask(Req("FFFC02081E1100"))), "F");
    EXPECT_EQ(Data(client->Ask(Req("FFAC02"))), "02081E1100");
    EXPECT_EQ(Data(client->Ask(Req("FFFC09081E1100"))), "0");  // floor 9 of 6
    EXPECT_EQ(client->Ask(Req("FFAC00"), kSilenceMs), "");

    // Card 5 valid: F F F D 0 5 0 0 F and checksum 21, no special code.
    const std::string card = ReqNoCode("FFFD0500F");
    EXPECT_EQ(card.substr(card.size() - 3, 2), "21");
    EXPECT_EQ(Data(client->Ask(card)), "F");
    EXPECT_TRUE(sim->CardValid(5));
    EXPECT_EQ(Data(client->Ask(ReqNoCode("FFFD05000"))), "F");
    EXPECT_FALSE(sim->CardValid(5));
    EXPECT_EQ(Data(client->Ask(ReqNoCode("FFFDFF7FF"))), "0");  // 32767 is past the range

    // Password 1234 = 0x04D2, low byte first.
    sim->SetLocked(true);
    EXPECT_EQ(Data(client->Ask(Req("FFAX"))), "0");
    EXPECT_EQ(Data(client->Ask(Req("FFC1D205"))).substr(0, 1), "0");
    EXPECT_EQ(Data(client->Ask(Req("FFC1D204"))), "F3");
    EXPECT_EQ(Data(client->Ask(Req("FFAX"))), "3");
}

INSTANTIATE_TEST_SUITE_P(Boards, BoardWire, ::testing::ValuesIn(kBoards),
                         [](const ::testing::TestParamInfo<BoardCase>& info) {
                             return std::string("Board") + BoardName(info.param.board);
                         });

}  // namespace
}  // namespace zevido::sim::test
