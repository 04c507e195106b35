// The simulator as a line: who answers at which speed, pacing and
// turnaround, requests a controller ignores, injected faults, fault events
// and the transcript.

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "sim/control_commands.h"
#include "tests/sim/sim_fixture.h"

namespace zevido::sim::test {
namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Control characters shown by name, for failure messages.
std::string EscapeForTest(const std::string& frame) {
    std::string out;
    for (char c : frame) {
        if (c == '\x02') {
            out += "<STX>";
        } else if (c == '\x03') {
            out += "<ETX>";
        } else {
            out.push_back(c);
        }
    }
    return out.size() > 40 ? out.substr(0, 40) + "..." : out;
}

// "HH:MM:SS.mmm 9600 in|out <STX>FF...<ETX>", an optional note after it.
bool HasTranscriptShape(const std::string& line) {
    const std::string digits = "0123456789";
    for (size_t i : {0, 1, 3, 4, 6, 7, 9, 10, 11}) {
        if (line.size() <= i || digits.find(line[i]) == std::string::npos) return false;
    }
    if (line[2] != ':' || line[5] != ':' || line[8] != '.') return false;
    const bool in = line.compare(12, 12, " 9600 in <ST") == 0;
    const bool out = line.compare(12, 13, " 9600 out <ST") == 0;
    return (in || out) && line.find("<STX>FF") != std::string::npos &&
           line.find("<ETX>") != std::string::npos;
}

bool ChecksumFits(const std::string& frame) {
    if (frame.size() < 4) return false;
    unsigned sum = 0;
    for (size_t i = 1; i + 3 < frame.size(); ++i) sum += static_cast<unsigned char>(frame[i]);
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02X", sum & 0xFF);
    return frame.compare(frame.size() - 3, 2, digits) == 0;
}

class SimLine : public SimOnPty {
protected:
    void SetUp() override {
        Options options;
        options.board = Board::kType0Long;
        StartSim(options);
    }
};

TEST_F(SimLine, DoorMachineAnswersOnlyAtTheDoorBaudAndNobodyAtOthers) {
    ASSERT_TRUE(client->SetBaud(38400));
    EXPECT_EQ(Data(client->Ask(Req("FFA500"))), "00DA07");  // door F0 = 2010
    EXPECT_EQ(client->Ask(Req("FFA57F"), kSilenceMs), "");  // only F0..F126
    EXPECT_EQ(client->Ask(Req("FFAB"), kSilenceMs), "");    // the door machine has no version
    // Its write acknowledgement carries 'F' at 5 and '0' at 7.
    const std::string ack = client->Ask(Req("FFF5041E00"));
    ASSERT_GE(ack.size(), 8u);
    EXPECT_EQ(ack[5], 'F');
    EXPECT_EQ(ack[7], '0');
    EXPECT_EQ(sim->DoorParameter(4), 30);
    EXPECT_EQ(sim->Parameter(4), 8) << "the elevator's F4 is untouched";
    const std::string reset = client->Ask(Req("FFFR3"));
    ASSERT_GE(reset.size(), 7u);
    EXPECT_EQ(reset[6], 'F');
    EXPECT_EQ(sim->DoorParameter(4), 900);

    const Request seen = sim->Requests().back();
    EXPECT_EQ(seen.baud, 38400);
    EXPECT_EQ(seen.listener, Listener::kDoorMachine);

    ASSERT_TRUE(client->SetBaud(19200));
    EXPECT_EQ(client->Ask(Req("FFA500"), kSilenceMs), "");
    EXPECT_EQ(sim->Requests().back().listener, Listener::kNobody);

    ASSERT_TRUE(client->SetBaud(9600));
    EXPECT_EQ(Data(client->Ask(Req("FFA500"))), "003C00");  // the elevator's F0 = 60
}

TEST_F(SimLine, RepliesArePacedAtTheLineSpeed) {
    sim->Stop();
    Options options;
    options.board = Board::kType0Long;
    options.turnaroundMs = 0;
    StartSim(options);
    // A parameter reply is 14 characters: 14 x 10 bits at 9600 baud.
    auto start = Clock::now();
    const std::string reply = client->Ask(Req("FFA50B"));
    const double ms = MsSince(start);
    ASSERT_EQ(reply.size(), 14u);
    EXPECT_GE(ms, 14.0);

    // The turnaround comes on top.
    sim->Stop();
    options.turnaroundMs = 60;
    StartSim(options);
    start = Clock::now();
    ASSERT_EQ(client->Ask(Req("FFA50B")).size(), 14u);
    EXPECT_GE(MsSince(start), 74.0);
}

TEST_F(SimLine, IgnoresWhatAControllerIgnoresAndAnswersTheRest) {
    std::string badChecksum = Req("FFAB");
    badChecksum[badChecksum.size() - 2] = badChecksum[badChecksum.size() - 2] == '0' ? '1' : '0';
    std::string lowerCase = Req("FFA50C");  // checksum digits B6
    for (size_t i = lowerCase.size() - 3; i < lowerCase.size() - 1; ++i) {
        lowerCase[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(lowerCase[i])));
    }
    const std::string ignored[] = {
        Req("FFAB", 'B'),  // another special code
        badChecksum,
        Req("01AB"),     // another address
        Req("FFAZ"),     // unknown command
        Req("FFA5G1"),   // not a number
        Req("FFA50B1"),  // argument too long
        Req("FFA1"),     // record index missing
        std::string("\x02"
                    "FF\x03"),                    // too short to be a request
        "\x02" + std::string(300, '5') + "\x03",  // longer than any request
    };
    for (const std::string& request : ignored) {
        EXPECT_EQ(client->Ask(request, kSilenceMs), "") << EscapeForTest(request);
    }
    ASSERT_EQ(lowerCase.substr(lowerCase.size() - 3, 2), "b6");
    EXPECT_EQ(client->Ask(lowerCase, kSilenceMs), "");

    // Garbage, a broken frame restarted by STX, a call for a floor that does
    // not exist: the next good request is answered all the same.
    client->Write(std::string("\xFF\x00garbage\x03", 11) +
                  "\x02"
                  "FFA5");
    client->Write(Req("FFF3063"));  // floor 99
    EXPECT_EQ(Data(client->Ask(Req("FFA50B"))), "0B0A00");
    EXPECT_FALSE(sim->CallRegistered(CallKind::kCar, 99));
    EXPECT_TRUE(sim->Running());
}

TEST_F(SimLine, SurvivesARandomByteStream) {
    std::mt19937 random(4711);
    std::string noise;
    for (int i = 0; i < 20000; ++i) {
        const unsigned r = random() % 16;
        noise.push_back(r == 0 ? '\x02' : r == 1 ? '\x03' : static_cast<char>(random() % 256));
    }
    client->Write(noise);
    client->ReadFor(300);  // whatever a lucky frame drew
    EXPECT_EQ(Data(client->Ask(Req("FFA50B"))), "0B0A00");
    EXPECT_TRUE(sim->Running());
    EXPECT_GT(sim->RequestCount(), 100u);
}

// --device: the simulator on a line it did not make. A second
// pseudo-terminal stands in for the serial port of a null-modem cable: the
// simulator opens its slave, the test talks on its master.
TEST_F(SimLine, ServesAnExistingDevice) {
    sim->Stop();
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    Options options;
    options.board = Board::kType3;
    options.device = ptsname(master);
    options.manualTime = true;
    Simulator onDevice(options);
    ASSERT_TRUE(onDevice.Start()) << onDevice.Error();
    EXPECT_EQ(onDevice.DevicePath(), options.device);
    EXPECT_EQ(onDevice.LineSpeed(), 9600);
    const std::string request = Req("FFAB");
    ASSERT_EQ(::write(master, request.data(), request.size()),
              static_cast<ssize_t>(request.size()));
    std::string reply;
    for (int waited = 0; waited < 1000 && (reply.empty() || reply.back() != '\x03'); waited += 5) {
        pollfd pfd{master, POLLIN, 0};
        char buffer[64];
        if (::poll(&pfd, 1, 5) > 0) {
            const ssize_t n = ::read(master, buffer, sizeof buffer);
            if (n > 0) reply.append(buffer, static_cast<size_t>(n));
        }
    }
    EXPECT_NE(Data(reply).find("REZ"), std::string::npos) << reply;
    onDevice.Stop();
    ::close(master);

    Options missing;
    missing.device = "/nonexistent/ttyS9";
    Simulator nowhere(missing);
    EXPECT_FALSE(nowhere.Start());
    EXPECT_NE(nowhere.Error().find("/nonexistent/ttyS9"), std::string::npos);
}

TEST_F(SimLine, UnplugAndPlugMoveTheLinkAndKeepTheState) {
    sim->Stop();
    client.reset();
    char folder[] = "/tmp/zevido-sim-link-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    Options options;
    options.manualTime = true;
    options.linkPath = std::string(folder) + "/ttySIM";
    Simulator plugged(options);
    ASSERT_TRUE(plugged.Start()) << plugged.Error();
    auto target = [&] {
        char buffer[256];
        const ssize_t n = ::readlink(options.linkPath.c_str(), buffer, sizeof buffer - 1);
        return n < 0 ? std::string() : std::string(buffer, static_cast<size_t>(n));
    };
    EXPECT_EQ(target(), plugged.DevicePath());
    plugged.SetParameter(20, 4321);
    {
        WireClient first(options.linkPath);
        ASSERT_TRUE(first.IsOpen());
        EXPECT_NE(first.Ask(Req("FFAB")).find("N32-MB"), std::string::npos);

        plugged.Unplug();
        EXPECT_TRUE(plugged.Unplugged());
        EXPECT_FALSE(plugged.Running());
        EXPECT_EQ(::access(options.linkPath.c_str(), F_OK), -1) << "the link goes with the device";
    }
    ASSERT_TRUE(plugged.Plug()) << plugged.Error();
    EXPECT_FALSE(plugged.Unplugged());
    EXPECT_EQ(target(), plugged.DevicePath());
    WireClient second(options.linkPath);
    ASSERT_TRUE(second.IsOpen());
    const std::string reply = second.Ask(Req("FFA514"));
    ASSERT_EQ(Data(reply).size(), 6u) << EscapeForTest(reply);
    EXPECT_EQ(WordLE(Data(reply), 2), 4321u) << "the controller kept its parameters";
    plugged.Stop();
    EXPECT_EQ(::access(options.linkPath.c_str(), F_OK), -1);
    ::rmdir(folder);
}

TEST_F(SimLine, ServiceLineReachesTheSameController) {
    sim->Stop();
    client.reset();
    char folder[] = "/tmp/zevido-sim-service-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    Options options;
    options.manualTime = true;
    options.serviceLinkPath = std::string(folder) + "/ttySERVICE";
    Simulator twoLines(options);
    ASSERT_TRUE(twoLines.Start()) << twoLines.Error();
    {
        WireClient main(twoLines.DevicePath());
        WireClient service(options.serviceLinkPath);
        ASSERT_TRUE(main.IsOpen());
        ASSERT_TRUE(service.IsOpen());
        // A write on one line is read on the other: one controller.
        const std::string written =
            service.Ask(Req("FFF514"
                            "3930"));
        EXPECT_EQ(Data(written), "F") << EscapeForTest(written);
        const std::string read = main.Ask(Req("FFA514"));
        ASSERT_EQ(Data(read).size(), 6u) << EscapeForTest(read);
        EXPECT_EQ(WordLE(Data(read), 2), 0x3039u);
        EXPECT_NE(service.Ask(Req("FFAB")).find("N32-MB"), std::string::npos);
    }
    twoLines.Stop();
    EXPECT_EQ(::access(options.serviceLinkPath.c_str(), F_OK), -1);
    ::rmdir(folder);
}

TEST_F(SimLine, CarRunsOnRealTimeAtTheSpeedFactor) {
    sim->Stop();
    Options options;
    options.board = Board::kType1;
    options.speedFactor = 100;
    StartSim(options, true);
    ASSERT_TRUE(sim->RegisterCall(CallKind::kCar, 5));
    const auto start = Clock::now();
    while (sim->CarFloor() != 5 || sim->CarMoving()) {
        ASSERT_LT(MsSince(start), 2000) << "12 m at 1 m/s take 14 s, 0.14 s at a factor of 100";
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(Byte(Data(client->Ask(Req("FFA0"))), 0), 5u);
}

TEST_F(SimLine, EachInjectedFaultHasItsEffect) {
    const std::string good = client->Ask(Req("FFA50B"));
    ASSERT_EQ(good.size(), 14u);

    sim->InjectFault({FaultKind::kDrop, 0});
    EXPECT_EQ(client->Ask(Req("FFA50B"), 300), "");

    sim->InjectFault({FaultKind::kDelay, 400});
    client->Write(Req("FFA50B"));
    EXPECT_EQ(client->ReadFrame(250), "");
    EXPECT_EQ(client->ReadFrame(500), good);

    sim->InjectFault({FaultKind::kBadChecksum, 0});
    std::string reply = client->Ask(Req("FFA50B"));
    ASSERT_EQ(reply.size(), good.size());
    EXPECT_EQ(reply.substr(0, 11), good.substr(0, 11));
    EXPECT_FALSE(ChecksumFits(reply));

    // The second half follows 300 ms after the first: once the first
    // character is in, the rest of the first half comes, and no ETX.
    sim->InjectFault({FaultKind::kSplit, 300});
    client->Write(Req("FFA50B"));
    std::string first = client->ReadFor(0);
    for (int waited = 0; first.empty() && waited < 1000; waited += 10) first += client->ReadFor(10);
    first += client->ReadFor(100);
    EXPECT_EQ(first, good.substr(0, good.size() / 2));
    EXPECT_EQ(first + client->ReadFrame(1000), good);

    sim->InjectFault({FaultKind::kWrongCommand, 0});
    reply = client->Ask(Req("FFA50B"));
    ASSERT_EQ(reply.size(), good.size());
    EXPECT_EQ(reply[3], 'A');
    EXPECT_NE(reply[4], '5');
    EXPECT_TRUE(ChecksumFits(reply));

    sim->InjectFault({FaultKind::kNoise, 6});
    reply = client->Ask(Req("FFA50B"));
    ASSERT_EQ(reply.size(), good.size() + 6);
    EXPECT_EQ(reply.substr(6), good);
    EXPECT_EQ(reply.substr(0, 6).find_first_of("\x02\x03"), std::string::npos);

    // A probe answer one short of the long-record length.
    sim->InjectFault({FaultKind::kLength, 22});
    reply = client->Ask(Req("FFA100"));
    EXPECT_EQ(reply.size(), 22u);
    EXPECT_TRUE(ChecksumFits(reply));
    EXPECT_EQ(reply.substr(3, 2), "A1");

    // Faults queue, one per reply; unanswered requests use none.
    sim->InjectFault({FaultKind::kDrop, 0}, 2);
    client->Write(Req("FFF3005"));  // a call: no reply, no fault used
    EXPECT_EQ(sim->PendingFaults(), 2);
    EXPECT_EQ(client->Ask(Req("FFA50B"), kSilenceMs), "");
    EXPECT_EQ(client->Ask(Req("FFA50B"), kSilenceMs), "");
    EXPECT_EQ(client->Ask(Req("FFA50B")), good);
}

TEST_F(SimLine, FaultForOneRequestSparesTheOthers) {
    const std::string good = client->Ask(Req("FFA103"));
    ASSERT_FALSE(good.empty());
    sim->InjectFault({FaultKind::kDrop, 0, "A103"}, 2);
    // Other records, and the same command with other arguments, pass.
    EXPECT_FALSE(client->Ask(Req("FFA102")).empty());
    EXPECT_FALSE(client->Ask(Req("FFA50B")).empty());
    EXPECT_EQ(sim->PendingFaults(), 2);
    EXPECT_EQ(client->Ask(Req("FFA103"), kSilenceMs), "");
    EXPECT_EQ(client->Ask(Req("FFA103"), kSilenceMs), "");
    EXPECT_EQ(client->Ask(Req("FFA103")), good);
    EXPECT_EQ(sim->PendingFaults(), 0);
}

// A character hit on the line: the reply keeps its length, its envelope and
// the checksum digits of the true data, and one data character, still of its
// kind, is another. Named on the control channel as a user gives it.
TEST_F(SimLine, SpoiledDataKeepsTheChecksumOfTheTrueData) {
    struct Case {
        const char* command;
        const char* request;
        size_t at;  // the character that differs
    };
    const Case cases[] = {
        {"fault spoil", "FFA50B", 5},            // the parameter number's first digit
        {"fault spoil 8 on A50B", "FFA50B", 8},  // a digit of its value
        {"fault spoil", "FFAB", 5},              // version text, not hex
        {"fault spoil on A2", "FFA2", 5},        // the elevator ID
    };
    const std::string hexDigits = "0123456789ABCDEF";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const std::string good = client->Ask(Req(c.request));
        ASSERT_GT(good.size(), c.at + 3);
        ASSERT_TRUE(ChecksumFits(good));
        ASSERT_EQ(ExecuteControlCommand(*sim, c.command), "ok");
        const std::string spoiled = client->Ask(Req(c.request));
        ASSERT_EQ(spoiled.size(), good.size()) << EscapeForTest(spoiled);
        std::string unspoiled = spoiled;
        unspoiled[c.at] = good[c.at];
        EXPECT_EQ(unspoiled, good) << "only position " << c.at << " differs";
        EXPECT_NE(spoiled[c.at], good[c.at]);
        EXPECT_GE(spoiled[c.at], 0x20);
        EXPECT_LT(spoiled[c.at], 0x7F);
        const bool hex = hexDigits.find(good[c.at]) != std::string::npos;
        EXPECT_EQ(hexDigits.find(spoiled[c.at]) != std::string::npos, hex);
        EXPECT_FALSE(ChecksumFits(spoiled));
        // One reply only, and the next one true again.
        EXPECT_EQ(client->Ask(Req(c.request)), good);
        EXPECT_EQ(sim->PendingFaults(), 0);
    }
    // Each reply is written to the transcript before the next request is
    // read, so the spoiled ones are there by now.
    int named = 0;
    for (const std::string& line : sim->Transcript())
        named += line.find(" out ") != std::string::npos &&
                 line.find("fault: spoil") != std::string::npos;
    EXPECT_EQ(named, 4);
}

TEST_F(SimLine, FaultEventGoesOutAndWaitsForItsAcknowledgement) {
    sim->RaiseFaultEvent(32);
    const std::string event = client->ReadFrame(500);
    ASSERT_GE(event.size(), 19u);
    EXPECT_EQ(event[3], 'E');
    EXPECT_EQ(event.substr(14, 2), "32");
    EXPECT_TRUE(ChecksumFits(event));
    EXPECT_TRUE(sim->FaultEventPending());
    EXPECT_EQ(sim->FaultEventsAcknowledged(), 0);

    const uint64_t from = sim->RequestCount();
    client->Write(Req("FFF6"));
    ASSERT_TRUE(sim->WaitForRequest('F', '6', std::chrono::milliseconds(500), from));
    EXPECT_EQ(client->ReadFrame(kSilenceMs), "") << "the acknowledgement is not answered";
    EXPECT_FALSE(sim->FaultEventPending());
    EXPECT_EQ(sim->FaultEventsAcknowledged(), 1);

    // Only the elevator controller raises events: at the door baud it waits.
    ASSERT_TRUE(client->SetBaud(38400));
    sim->RaiseFaultEvent(7);
    EXPECT_EQ(client->ReadFrame(200), "");
    ASSERT_TRUE(client->SetBaud(9600));
    EXPECT_EQ(client->ReadFrame(500).substr(14, 2), "07");
}

TEST_F(SimLine, TranscriptNamesControlCharactersWithTimeAndSpeed) {
    sim->Stop();
    char path[] = "/tmp/zevido-sim-transcript-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    ::close(fd);
    Options options;
    options.board = Board::kType1;
    options.transcriptPath = path;
    StartSim(options);
    ASSERT_FALSE(client->Ask(Req("FFF1AB\r")).empty());
    client->Ask(Req("FFAB", 'Q'), kSilenceMs);
    sim->Stop();

    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::remove(path);
    ASSERT_EQ(lines.size(), 3u);
    for (const std::string& line : lines) EXPECT_TRUE(HasTranscriptShape(line)) << line;
    EXPECT_NE(lines[0].find(" in <STX>FFF1AB<CR>A"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find(" out <STX>FFF1F"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("special code"), std::string::npos) << lines[2];
    EXPECT_EQ(sim->Transcript(), lines);
}

}  // namespace
}  // namespace zevido::sim::test
