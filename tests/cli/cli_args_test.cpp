#include "cli/cli_args.h"

#include <gtest/gtest.h>

namespace zevido::cli {
namespace {

TEST(CliArgs, CommandsAndOptions) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        Command command;
        std::string errorPart;
    } cases[] = {
        {{"info"}, true, Command::Info, ""},
        {{"--port", "COM3", "status", "--watch", "--count", "2"}, true, Command::Status, ""},
        {{"params", "read", "-o", "x.F", "--csv", "x.csv", "--door"},
         true,
         Command::ParamsRead,
         ""},
        {{"params", "write", "x.F", "--dry-run"}, true, Command::ParamsWrite, ""},
        {{"params", "write", "x.csv", "--force"}, true, Command::ParamsWrite, ""},
        {{"params", "read", "--force"}, false, Command::Help, "does not go with"},
        {{"faults", "--clear", "--yes"}, true, Command::Faults, ""},
        {{"--help"}, true, Command::Help, ""},
        {{"--version"}, true, Command::Version, ""},
        {{}, false, Command::Help, "no command"},
        {{"reboot"}, false, Command::Help, "unknown command"},
        {{"params", "write"}, false, Command::Help, "operands"},
        {{"info", "--password", "1234"}, false, Command::Help, "never taken from the command line"},
        {{"info", "--password=1234"}, false, Command::Help, "never taken from the command line"},
        {{"info", "--baud", "1000"}, false, Command::Help, "--baud"},
        {{"info", "--special-code", "AB"}, false, Command::Help, "--special-code"},
        {{"info", "--clear"}, false, Command::Help, "does not go with"},
        {{"status", "--count", "3"}, false, Command::Help, "does not go with"},
        {{"faults", "--door"}, false, Command::Help, "does not go with"},
        {{"info", "--port"}, false, Command::Help, "needs a value"},
        {{"info", "--frobnicate"}, false, Command::Help, "unknown option"},
    };
    for (const Case& c : cases) {
        CliArgs parsed;
        std::string error;
        std::string joined;
        for (const std::string& a : c.args) joined += a + " ";
        EXPECT_EQ(ParseCliArgs(c.args, &parsed, &error), c.ok) << joined << error;
        if (c.ok) {
            EXPECT_EQ(parsed.command, c.command) << joined;
        } else {
            EXPECT_NE(error.find(c.errorPart), std::string::npos) << joined << ": " << error;
        }
    }
    CliArgs parsed;
    std::string error;
    ASSERT_TRUE(ParseCliArgs({"--port", "/dev/ttyUSB0", "--baud", "19200", "--special-code", "k",
                              "params", "write", "a.F", "--yes"},
                             &parsed, &error));
    EXPECT_EQ(parsed.port, "/dev/ttyUSB0");
    EXPECT_EQ(parsed.baud, 19200);
    EXPECT_EQ(parsed.specialCode, 'k');
    EXPECT_EQ(parsed.inFile, "a.F");
    EXPECT_TRUE(parsed.yes);
    EXPECT_FALSE(parsed.fast);
    EXPECT_FALSE(parsed.force);
    ASSERT_TRUE(ParseCliArgs({"--fast", "params", "read"}, &parsed, &error));
    EXPECT_TRUE(parsed.fast);
}

TEST(CliArgs, HelpNamesEveryExitCode) {
    const std::string help = CliHelpText();
    for (const char* code :
         {"  0  ", "  1  ", "  2  ", "  3  ", "  4  ", "  5  ", "  6  ", "  7  ", "  8  ", "  9  "})
        EXPECT_NE(help.find(code), std::string::npos) << code;
    for (const char* command : {"ports", "info", "status", "faults", "params read", "params write"})
        EXPECT_NE(help.find(command), std::string::npos) << command;
}

}  // namespace
}  // namespace zevido::cli
