// zevido-cli on a controller behind Debian's ser2net, started by the test on
// 127.0.0.1 in front of the simulator's pseudo-terminal: `--port
// rfc2217://HOST:PORT` and `tcp://HOST:PORT` answer as a local line does.

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "sim/simulator.h"
#include "tests/cli/cli_runner.h"
#include "tests/link/ser2net_server.h"
#include "tests/link/test_env.h"

namespace zevido::test {
namespace {

// SetUp starts a simulated controller and puts a ser2net server in front of its device path; Run
// then starts zevido-cli with one of the server's addresses as the port. The tests compare the
// printed lines and the exit code with values read straight from the simulator. Values splits the
// tab-separated lines so that a test can look a value up by name. The server is given the
// simulator's device path, so it starts second and goes first.
class RemoteCli : public ::testing::Test {
protected:
    void SetUp() override {
        ZEVIDO_SKIP_WITHOUT_SER2NET();
        sim::Options options;
        options.board = sim::Board::kType0Short;  // 114 parameters
        options.manualTime = true;
        // Two digits each for year, month, day, hour, minute and second; info prints it as
        // 26-12-24 10:30:45.
        options.clock = "261224103045";
        sim = std::make_unique<sim::Simulator>(options);
        ASSERT_TRUE(sim->Start()) << sim->Error();
        server = std::make_unique<Ser2net>(QString::fromStdString(sim->DevicePath()));
        QString why;
        ASSERT_TRUE(server->Start(&why)) << why.toStdString();
    }
    void TearDown() override {
        server.reset();
        // gtest calls TearDown even when SetUp stopped early, so sim may still be null here.
        if (sim) sim->Stop();
    }
    CliRun Run(const QString& port, QStringList args) {
        return RunCli(QStringList{"--port", port} + args, config.Folder());
    }
    // The value column of a parameter listing, by name.
    static std::map<QString, QString> Values(const CliRun& run) {
        std::map<QString, QString> values;
        for (const QString& line : run.lines) {
            const QStringList f = line.split(QLatin1Char('\t'));
            // A line without a tab is left out, and a name that occurs twice keeps its last value.
            if (f.size() >= 2) values[f[0]] = f[1];
        }
        return values;
    }

    TestConfig config;
    std::unique_ptr<sim::Simulator> sim;
    std::unique_ptr<Ser2net> server;
};

TEST_F(RemoteCli, InfoAnswersOverBothKinds) {
    for (const QString& port : {server->Rfc2217Address(), server->TcpAddress()}) {
        const CliRun run = Run(port, {"info"});
        ASSERT_EQ(run.exitCode, 0) << port.toStdString() << ": " << run.errors.toStdString();
        const std::map<QString, QString> info = Values(run);
        // at() throws for a name the listing lacks, so a missing line fails the test.
        EXPECT_EQ(info.at(QStringLiteral("board_type")), QStringLiteral("0"));
        EXPECT_EQ(info.at(QStringLiteral("run_count")), QString::number(sim->RunCount()));
        EXPECT_EQ(info.at(QStringLiteral("clock")), QStringLiteral("26-12-24 10:30:45"));
    }
}

TEST_F(RemoteCli, ParamsReadOverRfc2217GivesEveryValue) {
    sim->SetParameter(20, 4321);
    const CliRun run = Run(server->Rfc2217Address(), {"params", "read"});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ASSERT_EQ(run.lines.size(), 114);
    const std::map<QString, QString> values = Values(run);
    for (int n = 0; n < 114; ++n)
        EXPECT_EQ(values.at(QStringLiteral("F%1").arg(n)), QString::number(sim->Parameter(n)));
}

TEST_F(RemoteCli, TheDoorMachineIsReadAtItsBaudOverRfc2217AndRefusedOverRawTcp) {
    sim->SetDoorParameter(5, 555);
    const CliRun door = Run(server->Rfc2217Address(), {"--door", "params", "read"});
    ASSERT_EQ(door.exitCode, 0) << door.errors.toStdString();
    ASSERT_EQ(door.lines.size(), 127);
    EXPECT_EQ(Values(door).at(QStringLiteral("F5")), QStringLiteral("555"));

    const uint64_t from = sim->RequestCount();
    // RFC 2217 lets a client set the server's line speed; raw TCP has no such request. The door
    // machine is read at 38400, so the command has to give up, and the count taken before it shows
    // that no request went out first.
    const CliRun raw = Run(server->TcpAddress(), {"--door", "params", "read"});
    EXPECT_EQ(raw.exitCode, 3);
    EXPECT_TRUE(raw.lines.isEmpty());
    EXPECT_TRUE(raw.errors.contains(QStringLiteral("38400"))) << raw.errors.toStdString();
    EXPECT_EQ(sim->RequestCount(), from) << "nothing asked of the elevator controller";
}

TEST_F(RemoteCli, AServerThatIsNotThereIsNamed) {
    // The simulator keeps running, so the failure comes from the connection and not from a silent
    // controller.
    server->Stop();
    const CliRun run = Run(server->Rfc2217Address(), {"info"});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("refused the connection")))
        << run.errors.toStdString();
}

}  // namespace
}  // namespace zevido::test
