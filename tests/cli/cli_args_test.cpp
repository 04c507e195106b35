/*
 * Feeds argument vectors straight to ParseCliArgs and LanguageAsked and searches the text of
 * CliHelpText, with no process started and no line opened. The parser answers with its return
 * value, a filled CliArgs and an error string; a table checks the command of accepted lines and a
 * fragment of the error of refused ones. Error and help texts follow the InterfaceTranslation in
 * force, so the tests that compare wording install a language first, while LanguageAsked is tested
 * without one.
 */
#include "cli/cli_args.h"

#include <gtest/gtest.h>

#include "cli/exit_codes.h"
#include "i18n/translation.h"

namespace zevido::cli {
namespace {

// The errors as an English run says them.
TEST(CliArgs, CommandsAndOptions) {
    // Comes before the first parse, since the fragments in the table are English and would not be
    // found in messages of another language.
    InterfaceTranslation english;
    ASSERT_TRUE(english.Install(Language::English));
    struct Case {
        // Without the program's name: the first element is already an option or the command.
        std::vector<std::string> args;
        bool ok;
        // Compared on accepted lines only; the Command::Help of the refused rows is never looked
        // at.
        Command command;
        // Searched for on refused lines only. Each refused row needs a non-empty part, because an
        // empty one is found in any string.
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
        {{"info", "--lang", "de"}, false, Command::Help, "--lang takes zh or en"},
        {{"info", "--lang"}, false, Command::Help, "needs a value"},
        {{"--lang", "en", "info"}, true, Command::Info, ""},
    };
    for (const Case& c : cases) {
        // New for each row, so that nothing an earlier row set can pass for this row's result.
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
    // The table checks no option values, so whole lines are parsed here: options stand before and
    // after the command, with the operand in between.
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
    // Parses into the CliArgs the previous line filled, so only what this line itself names is
    // checked.
    ASSERT_TRUE(ParseCliArgs({"--fast", "params", "read"}, &parsed, &error));
    EXPECT_TRUE(parsed.fast);
    ASSERT_TRUE(ParseCliArgs({"info", "--lang", "zh"}, &parsed, &error));
    EXPECT_EQ(parsed.language, Language::Chinese);
}

// The language is found before the rest is parsed, wherever it stands; a bad
// one is none (the parser then says so).
TEST(CliArgs, LanguageAskedBeforeParsing) {
    const struct {
        std::vector<std::string> args;
        std::optional<Language> expected;
    } cases[] = {
        {{"--lang", "en", "info"}, Language::English},
        {{"params", "read", "--lang", "zh"}, Language::Chinese},
        {{"frobnicate", "--lang", "en"}, Language::English},
        {{"info", "--lang", "fr"}, std::nullopt},
        {{"info", "--lang"}, std::nullopt},
        {{"info"}, std::nullopt},
    };
    // The last argument names the row in a failure. back() needs a non-empty vector, so every row
    // must hold at least one argument.
    for (const auto& c : cases) EXPECT_EQ(LanguageAsked(c.args), c.expected) << c.args.back();
}

// Every exit code and command in the help of either language.
TEST(CliArgs, HelpNamesEveryExitCode) {
    for (const Language language : {Language::Chinese, Language::English}) {
        InterfaceTranslation translation;
        ASSERT_TRUE(translation.Install(language));
        const std::string help = CliHelpText();
        // Walks the codes as consecutive integers: one added after kExitServer is checked only
        // once this bound moves, and a gap in the numbering would fail.
        for (int code = kExitOk; code <= kExitServer; ++code) {
            // The entry is a line start, two spaces and the code padded to three columns: 5 gives
            // "\n  5  ". The padding keeps 1 from matching the line of a code such as 10.
            std::string entry = "\n  " + std::to_string(code);
            entry += std::string(3 - std::to_string(code).size(), ' ');
            EXPECT_NE(help.find(entry), std::string::npos) << LanguageCode(language) << entry;
        }
        for (const char* command : {"ports", "info", "status", "faults", "params read",
                                    "params write", "record", "history", "--lang zh|en"})
            EXPECT_NE(help.find(command), std::string::npos) << command;
    }
}

}  // namespace
}  // namespace zevido::cli
