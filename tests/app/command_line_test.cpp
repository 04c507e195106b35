/*
 * Checks how an argument list becomes an action with its values, or an error text. Two tests loop
 * over tables of argument lists, so a new case is one more row; the others check the language
 * choice and the help text. The lists hold the arguments alone, without the program name.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace zevido {
namespace {

using Action = CommandLine::Action;

TEST(CommandLine, OptionsAndTheirValues) {
    struct Case {
        std::vector<std::string> args;
        Action action;
        int page;
        std::string screenshot;
    };
    const Case cases[] = {
        {{}, Action::Run, 0, ""},
        {{"--page", "7"}, Action::Run, 7, ""},
        {{"--screenshot", "a.png", "--page", "3"}, Action::Run, 3, "a.png"},
        {{"--lang", "en", "--page", "1"}, Action::Run, 1, ""},
        // An answer wins over what stands before it, and nothing after it is read.
        {{"--page", "2", "--version", "--frobnicate"}, Action::PrintVersion, 0, ""},
        {{"-h"}, Action::PrintHelp, 0, ""},
        {{"--help"}, Action::PrintHelp, 0, ""},
    };
    for (const Case& c : cases) {
        const CommandLine line = ParseCommandLine(c.args);
        EXPECT_EQ(line.action, c.action) << c.args.size();
        // Page and screenshot are compared for Run only, so the 0 and the empty string in the
        // version and help rows are fillers: the row with page 2 before --version does not check
        // what became of the 2.
        if (c.action != Action::Run) continue;
        EXPECT_EQ(line.startPage, c.page);
        EXPECT_EQ(line.screenshotFile, c.screenshot);
    }
}

TEST(CommandLine, LanguageIsKeptAsAsked) {
    // No --lang leaves the language unset, which a caller can tell from an explicit choice of
    // either one.
    EXPECT_FALSE(ParseCommandLine({}).language.has_value());
    EXPECT_EQ(ParseCommandLine({"--lang", "en"}).language, Language::English);
    EXPECT_EQ(ParseCommandLine({"--lang", "zh"}).language, Language::Chinese);
    // The last one counts.
    EXPECT_EQ(ParseCommandLine({"--lang", "en", "--lang", "zh"}).language, Language::Chinese);
}

TEST(CommandLine, WrongOptionsSayWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // The rows sit at the edges: 8 and -1 lie just outside 0..7, 1x starts with a valid digit but
    // must not pass as 1, and EN differs from en in case alone.
    const Case cases[] = {
        {{"--page"}, "--page takes a tab number 0..7"},
        {{"--page", "8"}, "--page takes a tab number 0..7"},
        {{"--page", "-1"}, "--page takes a tab number 0..7"},
        {{"--page", "1x"}, "--page takes a tab number 0..7"},
        {{"--screenshot"}, "--screenshot needs a file"},
        {{"--lang"}, "--lang takes zh or en"},
        {{"--lang", "de"}, "--lang takes zh or en"},
        {{"--lang", "EN"}, "--lang takes zh or en"},
        {{"--frobnicate"}, "unknown option --frobnicate"},
        {{"zevido"}, "unknown option zevido"},
    };
    for (const Case& c : cases) {
        const CommandLine line = ParseCommandLine(c.args);
        // Each row needs at least one argument, since args[0] labels the failure.
        EXPECT_EQ(line.action, Action::Error) << c.args[0];
        EXPECT_EQ(line.error, c.error);
    }
}

TEST(CommandLine, HelpNamesEveryOption) {
    const std::string help = CommandLineHelp();
    for (const char* option : {"--lang", "--page", "--screenshot", "--version", "--help"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
}

}  // namespace
}  // namespace zevido
