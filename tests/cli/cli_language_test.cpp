// zevido-cli speaks one language a run. The same command on the simulator,
// once with --lang zh and once with --lang en, says every message in that
// language alone, and its machine-readable lines are the same in both;
// without --lang the window's kept choice decides, then the system's.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <functional>

#include "core/params/param_catalogue.h"
#include "core/params/param_file_codec.h"
#include "i18n/translation.h"
#include "i18n/ts_messages.h"
#include "tests/cli/cli_fixture.h"

namespace zevido::test {
namespace {

// Chinese characters and the full-width punctuation that goes with them.
bool HasChinese(const QString& text) {
    static const QRegularExpression chinese(
        QStringLiteral("[\\p{Han}\\x{3000}-\\x{303F}\\x{FF00}-\\x{FFEF}]"));
    return text.contains(chinese);
}

// Every English sentence the program can say: each line of two words or
// more of the translations, between their placeholders (a text the
// translation leaves as it was is no English of ours).
const QStringList& EnglishSentences() {
    static const QStringList sentences = [] {
        QList<TsMessage> messages;
        EXPECT_TRUE(ReadTsMessages(QStringLiteral(ZEVIDO_TS_FILE), &messages));
        static const QRegularExpression placeholder(QStringLiteral("%(n|\\d+)"));
        static const QRegularExpression twoWords(QStringLiteral("[A-Za-z]{2,} +[A-Za-z]{2,}"));
        QSet<QString> found;
        for (const TsMessage& m : messages) {
            if (m.translation == m.source) continue;
            for (const QString& piece : m.translation.split(placeholder)) {
                for (const QString& line : piece.split(QLatin1Char('\n'))) {
                    if (line.contains(twoWords)) found.insert(line.trimmed());
                }
            }
        }
        return QStringList(found.begin(), found.end());
    }();
    return sentences;
}

// The English sentence of ours that `text` holds; empty when none.
QString EnglishIn(const QString& text) {
    for (const QString& sentence : EnglishSentences())
        if (text.contains(sentence)) return sentence;
    return {};
}

// A whole parameter file of `set`, every value n + 1.
std::vector<uint8_t> WholeFileOf(ParamSet set) {
    std::vector<ParamRecord> records;
    for (int n = 0; n < ParamCount(set); ++n)
        records.push_back({static_cast<uint8_t>(n), static_cast<uint16_t>(n + 1)});
    return EncodeParamFile(records);
}

// In `args`, DEVICE stands for the simulator's line, FILE for the case's
// file, PASSWORD for a password file holding a wrong password.
struct LanguageCase {
    const char* name;
    sim::Board board;
    bool locked;
    QStringList args;
    int exitCode;
    // The field of the output lines that is words (params read's text), -1
    // for none; -2: the whole output is words (the help).
    int wordsField = -1;
    // Before the run: the simulator, and the folder of the settings and the
    // history.
    std::function<void(sim::Simulator&, const QString& folder)> prepare = [](sim::Simulator&,
                                                                             const QString&) {};
    std::function<std::vector<uint8_t>(const sim::Simulator&)> file = nullptr;
};

void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << c.name;
}

class CliLanguage : public Cli, public ::testing::WithParamInterface<LanguageCase> {
protected:
    // The case in one language, on a simulator of its own that starts as the
    // other language's did.
    CliRun RunIn(const LanguageCase& c, const char* language) {
        if (sim) sim->Stop();
        sim::Options options = SimOptions(c.board, c.locked);
        StartSim(options);
        c.prepare(*sim, config.Folder());
        const QString file = config.Folder() + QStringLiteral("/case.F");
        if (c.file) WriteBytes(file, c.file(*sim));
        const QString password = PasswordFile("4321\n");
        QStringList args{QStringLiteral("--lang"), QLatin1String(language)};
        for (const QString& arg : c.args) {
            args << (arg == QLatin1String("DEVICE")     ? Device()
                     : arg == QLatin1String("FILE")     ? file
                     : arg == QLatin1String("PASSWORD") ? password
                                                        : arg);
        }
        return Run(args);
    }
};

TEST_P(CliLanguage, MessagesInTheLanguageAloneAndTheSameMachineLines) {
    const LanguageCase& c = GetParam();
    const CliRun zh = RunIn(c, "zh");
    const CliRun en = RunIn(c, "en");
    EXPECT_EQ(zh.exitCode, c.exitCode) << zh.errors.toStdString();
    EXPECT_EQ(en.exitCode, c.exitCode) << en.errors.toStdString();

    // Standard error: something said, in one language.
    ASSERT_FALSE(zh.errors.isEmpty());
    ASSERT_FALSE(en.errors.isEmpty());
    EXPECT_FALSE(HasChinese(en.errors)) << en.errors.toStdString();
    for (const QString& line : zh.errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        EXPECT_TRUE(HasChinese(line)) << line.toStdString();
    EXPECT_EQ(EnglishIn(zh.errors).toStdString(), "") << zh.errors.toStdString();

    if (c.wordsField == -2) {
        const QString zhText = zh.lines.join(QLatin1Char('\n'));
        const QString enText = en.lines.join(QLatin1Char('\n'));
        EXPECT_TRUE(HasChinese(zhText));
        EXPECT_EQ(EnglishIn(zhText).toStdString(), "") << zhText.toStdString();
        EXPECT_FALSE(HasChinese(enText)) << enText.toStdString();
        return;
    }
    // Standard output: the same lines, but for the words a field holds.
    ASSERT_EQ(zh.lines.size(), en.lines.size());
    const std::vector<QStringList> zhFields = Fields(zh);
    const std::vector<QStringList> enFields = Fields(en);
    bool zhWords = false;
    for (size_t i = 0; i < zhFields.size(); ++i) {
        QStringList zhLine = zhFields[i];
        QStringList enLine = enFields[i];
        if (c.wordsField >= 0 && zhLine.size() > c.wordsField && enLine.size() > c.wordsField) {
            zhWords = zhWords || HasChinese(zhLine[c.wordsField]);
            EXPECT_FALSE(HasChinese(enLine[c.wordsField])) << enLine.join('\t').toStdString();
            zhLine.removeAt(c.wordsField);
            enLine.removeAt(c.wordsField);
        }
        EXPECT_EQ(zhLine, enLine) << "line " << i;
    }
    if (c.wordsField >= 0) {
        EXPECT_TRUE(zhWords) << "the words of the Chinese run are Chinese";
    }
}

const LanguageCase kCases[] = {
    {"FaultsCleared",
     sim::Board::kType0Long,
     false,
     {"--port", "DEVICE", "faults", "--clear", "--yes"},
     0,
     -1,
     [](sim::Simulator& s, const QString&) { s.AddFaultRecord(42, 7); }},
    {"ClearDeclinedWithoutATerminal",
     sim::Board::kType0Long,
     false,
     {"--port", "DEVICE", "faults", "--clear"},
     8},
    {"LockedBoardRefusesTheWrongPassword",
     sim::Board::kType1,
     true,
     {"--port", "DEVICE", "faults", "--clear", "--yes", "--password-file", "PASSWORD"},
     5},
    {"AnotherSetsFileIsRefused",
     sim::Board::kType1,
     false,
     {"--port", "DEVICE", "params", "write", "FILE", "--yes"},
     6,
     -1,
     [](sim::Simulator&, const QString&) {},
     [](const sim::Simulator&) { return WholeFileOf(ParamSet::D); }},
    {"DoorMachineBackupWithoutF0",
     sim::Board::kType1,
     false,
     {"--port", "DEVICE", "--door", "params", "write", "FILE", "--yes"},
     0,
     -1,
     [](sim::Simulator&, const QString&) {},
     [](const sim::Simulator& s) {
         std::vector<ParamRecord> records;
         for (int n = 0; n < ParamCount(ParamSet::Door); ++n)
             records.push_back({static_cast<uint8_t>(n), s.DoorParameter(n)});
         records[0].value = static_cast<uint16_t>(records[0].value + 1);
         records[5].value = static_cast<uint16_t>(records[5].value + 1);
         return EncodeParamFile(records);
     }},
    {"ReadThatDidNotEndWhole",
     sim::Board::kType1,
     false,
     {"--port", "DEVICE", "params", "read"},
     4,
     2,
     [](sim::Simulator& s, const QString&) {
         s.InjectFault(sim::Fault(sim::FaultKind::kDrop, 0, "A5C8"), 2);
     }},
    // The history's own words, and the cause it gives.
    {"DamagedHistoryFailsNoRead",
     sim::Board::kType2,
     false,
     {"--port", "DEVICE", "params", "read"},
     0,
     2,
     [](sim::Simulator&, const QString& folder) {
         const QString history = folder + QStringLiteral("/data/zevido/history.sqlite");
         ASSERT_TRUE(QDir().mkpath(QFileInfo(history).absolutePath()));
         QFile garbage(history);
         ASSERT_TRUE(garbage.open(QIODevice::WriteOnly | QIODevice::Truncate));
         garbage.write(QByteArray(4096, 'z'));
     }},
    {"DeviceThatIsNotThere", sim::Board::kType1, false, {"--port", "/nonexistent/ttyZ", "info"}, 3},
    {"BadCommandLine",
     sim::Board::kType1,
     false,
     {"--port", "DEVICE", "status", "--watch", "--count", "0"},
     2},
};
INSTANTIATE_TEST_SUITE_P(Commands, CliLanguage, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The help is all words: Chinese with --lang zh, English with --lang en.
TEST_F(Cli, HelpInTheLanguageAlone) {
    const CliRun zh = Run({"--lang", "zh", "--help"});
    const CliRun en = Run({"--help", "--lang", "en"});
    ASSERT_EQ(zh.exitCode, 0);
    ASSERT_EQ(en.exitCode, 0);
    const QString zhText = zh.lines.join(QLatin1Char('\n'));
    const QString enText = en.lines.join(QLatin1Char('\n'));
    EXPECT_TRUE(zhText.startsWith(QStringLiteral("用法：zevido-cli"))) << zhText.toStdString();
    EXPECT_EQ(EnglishIn(zhText).toStdString(), "");
    EXPECT_TRUE(enText.startsWith(QStringLiteral("Usage: zevido-cli"))) << enText.toStdString();
    EXPECT_FALSE(HasChinese(enText)) << enText.toStdString();
    // The same commands, options and exit codes in both.
    static const QRegularExpression words(QStringLiteral("^  (\\S+)"),
                                          QRegularExpression::MultilineOption);
    QStringList zhEntries, enEntries;
    for (auto m = words.globalMatch(zhText); m.hasNext();) zhEntries << m.next().captured(1);
    for (auto m = words.globalMatch(enText); m.hasNext();) enEntries << m.next().captured(1);
    EXPECT_EQ(zhEntries, enEntries);
}

// Without --lang: the language the window keeps, else the system's; --lang
// is for its run only and keeps nothing.
TEST_F(Cli, WithoutLangTheKeptChoiceThenTheSystemDecides) {
    struct Case {
        const char* what;
        std::optional<Language> kept;
        const char* system;
        const char* asked;
        bool chinese;
    };
    // In this order: nothing is kept until the third.
    const Case cases[] = {
        {"an English system", {}, kEnglishSystem, nullptr, false},
        {"a Chinese system", {}, kChineseSystem, nullptr, true},
        {"Chinese kept on an English system", Language::Chinese, kEnglishSystem, nullptr, true},
        {"English kept on a Chinese system", Language::English, kChineseSystem, nullptr, false},
        {"--lang zh beats English kept", Language::English, kEnglishSystem, "zh", true},
        {"--lang en beats Chinese kept", Language::Chinese, kChineseSystem, "en", false},
    };
    for (const Case& c : cases) {
        if (c.kept) {
            ASSERT_TRUE(KeepLanguage(*c.kept));
        }
        ASSERT_EQ(KeptLanguage(), c.kept) << c.what;
        // A directory to write from: refused before any line is opened.
        QStringList args{"params", "write", config.Folder()};
        if (c.asked) args << "--lang" << c.asked;
        const CliRun run = RunCli(args, config.Folder(), 60000, c.system);
        EXPECT_EQ(run.exitCode, 6) << c.what;
        const QString expected =
            c.chinese ? QStringLiteral("：这是一个目录") : QStringLiteral(": it is a directory");
        EXPECT_TRUE(run.errors.contains(expected)) << c.what << ": " << run.errors.toStdString();
        EXPECT_EQ(HasChinese(run.errors), c.chinese) << c.what << ": " << run.errors.toStdString();
        EXPECT_EQ(KeptLanguage(), c.kept) << c.what << ": the command line keeps nothing";
    }
}

}  // namespace
}  // namespace zevido::test
