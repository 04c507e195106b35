// The control channel and the zevido-sim program: command lines and their
// effects, options, and the program started as a user starts it.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "sim/cli_options.h"
#include "sim/control_commands.h"
#include "tests/sim/sim_fixture.h"

// Drives the simulator from outside through its text commands, its option parser and the running
// program. The command tests execute lines inside the test process and judge them by the
// simulator's state or by bits of a reply read over the pseudo-terminal. The option test only
// parses argument lists. The last tests spawn the real program with this process's environment and
// talk to it through pipes: its first output line names the device, commands are answered line by
// line, and end of input or SIGTERM ends it.
extern char** environ;

namespace zevido::sim::test {
namespace {

// StartSim is called without realTime, so model time stands still and the car moves only when a
// test runs "advance".
class ControlCommands : public SimOnPty {
protected:
    void SetUp() override {
        Options options;
        options.board = Board::kType0Long;
        StartSim(options);
    }
    std::string Run(const std::string& line) { return ExecuteControlCommand(*sim, line); }
};

TEST_F(ControlCommands, EachCommandChangesWhatItNames) {
    EXPECT_EQ(Run("input X27 1"), "ok");
    // Offsets into Data() count hex characters, two to a byte, so offset 4 is the third data byte;
    // 0x08 is its bit 3.
    EXPECT_EQ(Byte(Data(client->Ask(Req("FFA0"))), 4) & 0x08, 0x08u);  // overload flag
    EXPECT_EQ(Run("input 27 auto"), "ok");
    EXPECT_EQ(Byte(Data(client->Ask(Req("FFA0"))), 4) & 0x08, 0u);
    EXPECT_EQ(Run("input TX1 1"), "ok");
    // 0xFD is 1111 1101: the one zero bit is the input that is on, and the ones are inputs that
    // are off.
    EXPECT_EQ(Byte(Data(client->Ask(Req("FFA4"))), 8), 0xFDu);  // TX1 on, sent active low

    EXPECT_EQ(Run("record 23 4"), "ok");
    EXPECT_EQ(sim->FaultRecords()[0].code, 23);
    EXPECT_EQ(sim->FaultRecords()[0].floor, 4);
    EXPECT_EQ(sim->FaultRecords()[1].code, 18) << "older records move down";
    EXPECT_EQ(Run("records clear"), "ok");
    EXPECT_EQ(sim->FaultRecords()[0].code, 0);

    EXPECT_EQ(Run("lock"), "ok");
    EXPECT_EQ(sim->AccessLevel(), 0);
    EXPECT_EQ(Run("unlock"), "ok");
    EXPECT_EQ(sim->AccessLevel(), 3);

    // The pending count adds up repetitions, not commands: x2 gives 2, and a second x2 gives 4. No
    // request goes out between arming and clearing, so none of them can be used up before the
    // counts are compared.
    EXPECT_EQ(Run("fault delay 300 x2"), "ok");
    EXPECT_EQ(sim->PendingFaults(), 2);
    EXPECT_EQ(Run("fault drop x2 on A103"), "ok");
    EXPECT_EQ(sim->PendingFaults(), 4);
    EXPECT_EQ(Run("faults clear"), "ok");
    EXPECT_EQ(sim->PendingFaults(), 0);

    EXPECT_EQ(Run("call down 7"), "ok");
    EXPECT_TRUE(sim->CallRegistered(CallKind::kDown, 7));
    // "refused" is the answer to a well-formed line that the model does not accept; malformed
    // lines are answered with "error" instead, as a later test checks.
    EXPECT_EQ(Run("call up 10"), "refused");  // no up call at the top floor
    EXPECT_EQ(Run("advance 60000"), "ok");
    EXPECT_FALSE(sim->CallRegistered(CallKind::kDown, 7));
    EXPECT_EQ(sim->CarFloor(), 7);

    EXPECT_EQ(Run("mode inspection"), "ok");
    EXPECT_EQ(Byte(Data(client->Ask(Req("FFA0"))), 2) & 0x10, 0x10u);
    EXPECT_EQ(Run("mode automatic"), "ok");
    EXPECT_EQ(Run("safety open"), "ok");
    // An open safety circuit clears both top bits of this byte, while the trip below clears only
    // 0x80 and leaves 0x40. The mask 0xC0 tells the two apart.
    EXPECT_EQ(Byte(Data(client->Ask(Req("FFA0"))), 4) & 0xC0, 0u);
    EXPECT_EQ(Run("safety closed"), "ok");
    EXPECT_EQ(Run("trip on"), "ok");
    EXPECT_EQ(Byte(Data(client->Ask(Req("FFA0"))), 4) & 0xC0, 0x40u);  // run flag off
    EXPECT_EQ(Run("trip off"), "ok");
    EXPECT_EQ(Run("load full"), "ok");
    // The mask takes in the overload bit 0x08 as well, so the expected 0x04 means full load
    // without overload.
    EXPECT_EQ(Byte(Data(client->Ask(Req("FFA0"))), 4) & 0x0C, 0x04u);

    EXPECT_EQ(Run("param 12 300"), "ok");
    EXPECT_EQ(sim->Parameter(12), 300);
    EXPECT_EQ(Byte(Data(client->Ask(Req("FFA0"))), 4) & 0x01, 0u);  // single elevator
    EXPECT_EQ(Run("param 23 2"), "ok");                             // group control
    EXPECT_EQ(Byte(Data(client->Ask(Req("FFA0"))), 4) & 0x01, 1u);
    EXPECT_EQ(Run("doorparam 4 850"), "ok");
    EXPECT_EQ(sim->DoorParameter(4), 850);

    EXPECT_EQ(Run("event 41"), "ok");
    // The event frame comes unasked, so it is read without sending a request. Position 14 counts
    // from the STX of the whole frame, which is offset 9 in the data; a frame shorter than 14
    // characters would make substr throw.
    EXPECT_EQ(client->ReadFrame(500).substr(14, 2), "41");

    // Floor 7 is where the call above left the car; no time has been advanced since.
    EXPECT_NE(Run("status").find("floor 7/10"), std::string::npos) << Run("status");
    EXPECT_NE(Run("help").find("fault KIND"), std::string::npos);
    EXPECT_EQ(Run(""), "");
    EXPECT_EQ(Run("# a comment"), "");
}

TEST_F(ControlCommands, TrafficBringsPassengersUntilItIsStopped) {
    EXPECT_EQ(Run("traffic 5"), "ok");
    EXPECT_EQ(Run("advance 120000"), "ok");
    const uint32_t runs = sim->RunCount();
    // One call every 5 s makes 120000 / 5000 = 24 calls. The bound is far lower because one run
    // may serve several of them.
    EXPECT_GE(runs, 5u) << "24 calls in two minutes keep the car busy";
    EXPECT_EQ(Run("traffic 0"), "ok");
    // Stopping the traffic ends new calls only; five minutes of model time let the car work off
    // those still registered before the checks below.
    EXPECT_EQ(Run("advance 300000"), "ok");
    for (int floor = 1; floor <= sim->Floors(); ++floor) {
        EXPECT_FALSE(sim->CallRegistered(CallKind::kCar, floor));
        EXPECT_FALSE(sim->CallRegistered(CallKind::kUp, floor));
        EXPECT_FALSE(sim->CallRegistered(CallKind::kDown, floor));
    }
    EXPECT_FALSE(sim->CarMoving());
    // With no calls left, a further minute must not add a run, which shows that no passenger
    // source is still active.
    const uint32_t idle = sim->RunCount();
    EXPECT_EQ(Run("advance 60000"), "ok");
    EXPECT_EQ(sim->RunCount(), idle);
}

TEST_F(ControlCommands, LearningRefusalAndMalformedLines) {
    EXPECT_EQ(Run("learning refuse"), "ok");
    EXPECT_EQ(Data(client->Ask(Req("FFF4"))), "0");
    EXPECT_EQ(Run("learning allow"), "ok");
    EXPECT_EQ(Data(client->Ask(Req("FFF4"))), "F");
    EXPECT_TRUE(sim->Learning());
    // Two learning requests were sent, but the refused one does not count as a run.
    EXPECT_EQ(sim->LearningRuns(), 1);

    // Unknown words, missing arguments and values just out of range: 65536 is one more than 16
    // bits hold, and "lockdown" must not pass for "lock".
    const char* bad[] = {"input 64 1", "input X32 1",  "input 3 2",     "event 100",  "record 0",
                         "fault burn", "fault length", "call side 3",   "call car x", "mode party",
                         "load heavy", "param 255 1",  "param 1 65536", "advance -5", "lockdown"};
    for (const char* line : bad) {
        // rfind with position 0 can match only at the start, so this is a prefix test; the wording
        // after "error" is left open.
        EXPECT_EQ(Run(line).rfind("error", 0), 0u) << line;
    }
    // The rejected "fault" lines must not leave a half-parsed fault armed.
    EXPECT_EQ(sim->PendingFaults(), 0);
}

TEST(CommandLine, OptionsAndTheirChecks) {
    Options options;
    std::string error;
    // Laid out like argv, program name first. --door-baud 9600 passes here next to the other
    // options but is refused on its own in the bad list below, so its validity depends on what
    // else is set.
    const char* good[] = {"zevido-sim",
                          "--board",
                          "0s",
                          "--special-code",
                          "B",
                          "--baud",
                          "19200",
                          "--door-baud",
                          "9600",
                          "--locked",
                          "--password",
                          "70000",
                          "--floors",
                          "12",
                          "--speed-factor",
                          "20",
                          "--turnaround-ms",
                          "0",
                          "--clock",
                          "260101000000"};
    ASSERT_EQ(ParseCommandLine(sizeof good / sizeof *good, good, &options, &error), CliResult::kRun)
        << error;
    EXPECT_EQ(options.board, Board::kType0Short);
    EXPECT_EQ(options.specialCode, 'B');
    EXPECT_EQ(options.baud, 19200);
    EXPECT_EQ(options.doorBaud, 9600);
    EXPECT_TRUE(options.locked);
    // Passwords are cut to 16 bits rather than refused: 70000 - 65536 = 4464.
    EXPECT_EQ(options.password, 70000 & 0xFFFF);
    EXPECT_EQ(options.floors, 12);
    EXPECT_DOUBLE_EQ(options.speedFactor, 20.0);
    EXPECT_EQ(options.turnaroundMs, 0);
    EXPECT_EQ(options.clock, "260101000000");

    const std::vector<std::vector<const char*>> bad = {
        {"zevido-sim", "--board", "4"},         {"zevido-sim", "--baud", "9601"},
        {"zevido-sim", "--special-code", "AB"}, {"zevido-sim", "--floors", "1"},
        {"zevido-sim", "--clock", "2601"},      {"zevido-sim", "--door-baud", "9600"},
        {"zevido-sim", "--frobnicate"},         {"zevido-sim", "--board"},
    };
    for (const auto& args : bad) {
        // Fresh options for each case, so that nothing parsed from one bad line carries over into
        // the next.
        Options o;
        EXPECT_EQ(ParseCommandLine(static_cast<int>(args.size()), args.data(), &o, &error),
                  CliResult::kError)
            << args[1];
    }
    const char* help[] = {"zevido-sim", "--help"};
    EXPECT_EQ(ParseCommandLine(2, help, &options, &error), CliResult::kHelp);
    // A valid option before --version does not turn the result into kRun.
    const char* version[] = {"zevido-sim", "--board", "2", "--version"};
    EXPECT_EQ(ParseCommandLine(4, version, &options, &error), CliResult::kVersion);
    const std::string text = HelpText();
    for (const char* name : {"--board",        "--device",       "--special-code",
                             "--baud",         "--door-baud",    "--turnaround-ms",
                             "--password",     "--locked",       "--access-level",
                             "--floors",       "--speed-factor", "--clock",
                             "--version-text", "--transcript",   "--version",
                             "input",
                             "event",          "record",         "lock",
                             "fault",          "call",           "mode",
                             "load",           "safety",         "trip",
                             "learning",       "param",          "advance",
                             "status"}) {
        EXPECT_NE(text.find(name), std::string::npos) << name;
    }
}

// zevido-sim as a child process with pipes on its standard input and output.
class SimProcess {
public:
    explicit SimProcess(std::vector<std::string> args) {
        int in[2], out[2];
        // Returning early leaves m_pid at -1, so Started() reports the failure to the test.
        if (pipe(in) != 0 || pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        // The child must not keep the parent's ends. With a copy of in[1] open it would hold its
        // own input open and would not see end of file after CloseInput().
        posix_spawn_file_actions_addclose(&actions, in[1]);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        args.insert(args.begin(), ZEVIDO_SIM_PROGRAM);
        std::vector<char*> argv;
        // argv points into the strings of args, so args must not change from here until the spawn;
        // the program path was inserted before for that reason.
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        if (posix_spawn(&m_pid, ZEVIDO_SIM_PROGRAM, &actions, nullptr, argv.data(), environ) != 0) {
            m_pid = -1;
        }
        // The parent then closes its copies of the child's ends. If it kept out[1], ReadLine()
        // would block instead of meeting end of file once the child is gone.
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        m_stdin = in[1];
        m_stdout = out[0];
    }
    // Kills only a child that WaitExit() has not reaped yet, then waits for it so that no zombie
    // is left behind.
    ~SimProcess() {
        CloseInput();
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_stdout >= 0) ::close(m_stdout);
    }
    bool Started() const { return m_pid > 0; }
    // Blocks until a newline or end of file. Reading byte by byte leaves later lines in the pipe
    // for the next call; a child that ends without output yields an empty string.
    std::string ReadLine() {
        std::string line;
        char c;
        while (::read(m_stdout, &c, 1) == 1 && c != '\n') line.push_back(c);
        return line;
    }
    void WriteLine(const std::string& line) {
        const std::string text = line + "\n";
        ASSERT_EQ(::write(m_stdin, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }
    // Gives the child end of file on its input. The -1 makes a second call harmless, which the
    // destructor relies on.
    void CloseInput() {
        if (m_stdin >= 0) ::close(m_stdin);
        m_stdin = -1;
    }
    // Only for a child still running: after WaitExit() has reaped it m_pid is -1, which kill()
    // takes as every process it may signal.
    void Signal(int sig) { kill(m_pid, sig); }
    // The exit status, or -1 when it does not end within `ms`.
    int WaitExit(int ms) {
        // Polls every 10 ms, so WaitExit(3000) makes up to 300 tries, and the child stays unreaped
        // if they run out.
        for (int t = 0; t < ms; t += 10) {
            int status = 0;
            if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = -1;
                // Death by a signal is reported the way a shell does: SIGTERM, 15, gives 143. The
                // tests' expected 0 therefore means the program caught it and exited by itself.
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }

private:
    pid_t m_pid = -1;
    int m_stdin = -1, m_stdout = -1;
};

TEST(SimProgram, PrintsItsDeviceAnswersAHandBuiltFrameAndEndsWithItsInput) {
    SimProcess process({"--board", "1"});
    ASSERT_TRUE(process.Started());
    const std::string device = process.ReadLine();
    ASSERT_EQ(device.rfind("/dev/", 0), 0u) << device;
    {
        WireClient client(device);
        ASSERT_TRUE(client.IsOpen());
        // STX F F A B A 5 0 ETX: the program version query.
        const std::string reply =
            client.Ask(std::string("\x02"
                                   "FFABA50\x03"));
        // The shortest reply with data has 9 characters: STX, four of header, one of data, two
        // checksum digits and ETX. Stopping here keeps the indexing below in range.
        ASSERT_GE(reply.size(), 9u);
        EXPECT_EQ(reply.substr(0, 5),
                  "\x02"
                  "FFAB");
        EXPECT_EQ(reply[5], 'N');
    }
    process.WriteLine("call car 3");
    EXPECT_EQ(process.ReadLine(), "ok");
    process.WriteLine("status");
    EXPECT_NE(process.ReadLine().find("c3"), std::string::npos);
    process.CloseInput();
    EXPECT_EQ(process.WaitExit(3000), 0);
}

TEST(SimProgram, EndsOnSigtermAndRefusesBadOptions) {
    SimProcess process({"--board", "2"});
    ASSERT_TRUE(process.Started());
    // Waits until the program has printed its device, so that the signal does not arrive while it
    // is still starting.
    ASSERT_FALSE(process.ReadLine().empty());
    process.Signal(SIGTERM);
    EXPECT_EQ(process.WaitExit(3000), 0);

    SimProcess bad({"--board", "7"});
    ASSERT_TRUE(bad.Started());
    // Exit status 2 stands for a refused command line, 1 below for a device that cannot be opened.
    // Started() is true in both cases, as the spawn itself succeeds.
    EXPECT_EQ(bad.WaitExit(3000), 2);
    SimProcess missing({"--device", "/nonexistent/tty"});
    ASSERT_TRUE(missing.Started());
    EXPECT_EQ(missing.WaitExit(3000), 1);
}

}  // namespace
}  // namespace zevido::sim::test
