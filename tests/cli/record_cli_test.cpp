// zevido-cli record and history as scripts run them, on the simulator: the
// CSV, the history, an interrupt and a kill.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <atomic>
#include <thread>

#include "cli/cli_args.h"
#include "core/params/fault_text_id.h"
#include "core/params/text_table.h"
#include "i18n/shown_text.h"
#include "i18n/translation.h"
#include "sim/simulator.h"
#include "tests/cli/cli_runner.h"
#include "tests/link/test_env.h"

namespace zevido::test {
namespace {

using namespace std::chrono_literals;

// Checks recording from the option parser up to the finished files. The parser is called directly;
// the other tests run the program, most of them against a simulator, and compare independent
// accounts of one recording: standard output, the CSV, the history listed by a second run, and the
// simulator's request log. Events are timed by counting the recorder's status polls instead of by
// sleeping, on a helper thread while the program runs in the foreground, or in the test itself
// when the recorder runs in the background and is ended by a signal. The history is read after the
// recorder has finished.
TEST(RecordArgs, OptionsOfRecordAndHistory) {
    const struct {
        std::vector<std::string> words;
        bool ok;
    } cases[] = {
        {{"record"}, true},
        {{"record", "--duration", "16", "--csv", "out.csv", "--io"}, true},
        {{"record", "--until-fault"}, true},
        {{"record", "--until-fault", "--after", "5"}, true},
        {{"--history-file", "h.sqlite", "record"}, true},
        {{"history", "--history-file", "h.sqlite"}, true},
        {{"history"}, true},
        {{"record", "--after", "5"}, false},  // --after needs --until-fault
        {{"record", "--duration", "0"}, false},
        {{"record", "--duration", "x"}, false},
        {{"record", "--duration"}, false},
        {{"record", "-o", "x.F"}, false},
        {{"status", "--io"}, false},
        {{"history", "--duration", "3"}, false},
        {{"history", "--csv", "x.csv"}, false},
        {{"info", "--history-file", "h.sqlite"}, false},
        {{"record", "extra"}, false},
    };
    for (const auto& c : cases) {
        // Fresh for each case, so options accepted in one case cannot carry over into the next.
        // The joined words go into the failure message, since the table's entries have no names.
        cli::CliArgs args;
        std::string error;
        std::string line;
        for (const std::string& w : c.words) line += w + " ";
        EXPECT_EQ(cli::ParseCliArgs(c.words, &args, &error), c.ok) << line << error;
    }
    cli::CliArgs args;
    std::string error;
    // Acceptance alone does not show where a value ends up, so one command with all of record's
    // own options is parsed again and its fields are compared.
    ASSERT_TRUE(cli::ParseCliArgs(
        {"record", "--duration", "16", "--csv", "f.csv", "--until-fault", "--after", "4", "--io"},
        &args, &error));
    EXPECT_EQ(args.command, cli::Command::Record);
    EXPECT_EQ(args.record.durationS, 16);
    EXPECT_TRUE(args.record.untilFault);
    EXPECT_EQ(args.record.afterS, 4);
    EXPECT_TRUE(args.record.io);
    EXPECT_EQ(args.csvFile, "f.csv");
}

// The CSV's lines, each split at its commas.
std::vector<QStringList> CsvRows(const QString& path) {
    QFile file(path);
    // An unreadable file gives no rows at all, not even the header, so callers check the size
    // before they use rows[0].
    if (!file.open(QIODevice::ReadOnly)) return {};
    std::vector<QStringList> rows;
    // A plain split: the piece behind the last newline is dropped, but empty cells inside a line
    // are kept. The test of the fault column depends on that, as most of its cells are empty.
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.isEmpty()) rows.push_back(QString::fromUtf8(line).split(QLatin1Char(',')));
    return rows;
}

// Gives a test a running simulator, a folder of its own for the history and the CSV, and a thread
// that acts on the simulator at a chosen moment of the recording.
class RecordCli : public ::testing::Test {
protected:
    void SetUp() override {
        sim::Options options;
        options.board = sim::Board::kType1;
        options.floors = 8;
        options.speedFactor = 3.0;
        simulator = std::make_unique<sim::Simulator>(options);
        ASSERT_TRUE(simulator->Start()) << simulator->Error();
    }
    void TearDown() override {
        // Joined before the simulator is stopped, because the thread uses it. A std::thread
        // destroyed while still joinable would end the whole test program, so this must also
        // happen when an assertion has left the test early.
        if (trigger.joinable()) trigger.join();
        simulator->Stop();
    }
    QString History() const { return config.Folder() + QStringLiteral("/data/history.sqlite"); }
    QString Csv() const { return config.Folder() + QStringLiteral("/out.csv"); }
    QStringList Args(QStringList args) const {
        // Puts the port and the history file in front of the command, so a test writes just the
        // command and its own options.
        return QStringList{"--port", QString::fromStdString(simulator->DevicePath()),
                           "--history-file", History()} +
               args;
    }
    // Once the recorder has asked for the status `count` times: `then`.
    void AfterStatusPolls(int count, std::function<void()> then) {
        // RunCli blocks until the program ends, so the waiting has to happen on another thread.
        // count and then are copied into it because the caller's arguments are gone by the time it
        // uses them.
        trigger = std::thread([this, count, then] {
            uint64_t from = 0;
            for (int i = 0; i < count; ++i) {
                const std::optional<sim::Request> r =
                    simulator->WaitForRequest('A', '0', 20000ms, from);
                // After 20 seconds without a poll the thread gives up without calling then. The
                // test fails later, for want of the fault, and TearDown is not left waiting for
                // good.
                if (!r) return;
                // The next search starts behind the request just found; with the same index the
                // one poll would be counted again and again.
                from = r->index + 1;
            }
            then();
        });
    }
    std::vector<QStringList> HistoryLines(const QString& kind) {
        const CliRun run = RunCli({"history", "--history-file", History()}, config.Folder());
        // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and
        // cannot be used in a function that returns one.
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        std::vector<QStringList> lines;
        for (const QString& line : run.lines) {
            const QStringList fields = line.split(QLatin1Char('\t'));
            if (fields[0] == kind) lines.push_back(fields);
        }
        return lines;
    }

    TestConfig config;
    std::unique_ptr<sim::Simulator> simulator;
    std::thread trigger;
};

TEST_F(RecordCli, SixteenSecondsOfACarAnsweringACallAndAFaultEvent) {
    simulator->RegisterCall(sim::CallKind::kCar, 6);
    // At four to six samples a second, 30 polls take roughly 5 to 7.5 seconds, which puts the
    // fault well inside the 16 seconds, with recording before and after it.
    AfterStatusPolls(30, [this] { simulator->RaiseFaultEvent(32); });
    const CliRun run =
        RunCli(Args({"record", "--duration", "16", "--csv", Csv()}), config.Folder());
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();

    // Standard output: the fault event as it came, then the recording.
    ASSERT_EQ(run.lines.size(), 2) << run.lines.join('\n').toStdString();
    const QStringList fault = run.lines[0].split(QLatin1Char('\t'));
    ASSERT_EQ(fault.size(), 4);
    EXPECT_EQ(fault[0], "fault");
    EXPECT_EQ(fault[2], "32");
    // The table's explanation, in the run's language (the history keeps the
    // table's own).
    {
        // The inner block limits how long the translation is in place: it serves to build the
        // expected text and must not affect the rest of the test.
        InterfaceTranslation english;
        ASSERT_TRUE(english.Install(Language::English));
        EXPECT_EQ(fault[3], ShownText(*FaultTextId(32, 1, true)).trimmed());
    }
    EXPECT_FALSE(fault[3].isEmpty());
    const QStringList recording = run.lines[1].split(QLatin1Char('\t'));
    ASSERT_EQ(recording.size(), 4);
    EXPECT_EQ(recording[0], "recording");

    const std::vector<QStringList> rows = CsvRows(Csv());
    ASSERT_GT(rows.size(), 1u);
    EXPECT_EQ(rows[0].join(','),
              "time_s,floor,direction,speed_mps,running,fault,door,lock,safety,mode");
    // The first row holds the column names and is no sample. The remaining count must agree with
    // the one on standard output and the one in the history.
    const size_t samples = rows.size() - 1;
    EXPECT_GE(samples, 4u * 16u) << "at least 4 samples a second";
    EXPECT_EQ(recording[3].toULongLong(), samples);
    // Below any real time, so that a first sample at 0 seconds passes the check for strictly
    // rising times.
    double previous = -1;
    int faultRows = 0;
    bool moving = false;
    QStringList floors;
    for (size_t i = 1; i < rows.size(); ++i) {
        const QStringList& r = rows[i];
        ASSERT_EQ(r.size(), 10) << i;
        const double t = r[0].toDouble();
        EXPECT_GT(t, previous) << i;
        previous = t;
        // Keeps a floor only when it differs from the one before, so the list is the route and not
        // the samples. From 1 to 6 the route is 1, 2, 3, 4, 5, 6, six entries, and a skipped floor
        // makes it shorter than the check below allows.
        if (floors.isEmpty() || floors.back() != r[1]) floors << r[1];
        if (r[3].toDouble() > 0.1 && r[2] == "up") moving = true;
        if (!r[5].isEmpty()) {
            ++faultRows;
            EXPECT_EQ(r[5], "32");
            // The event arrives between two samples, so its time and the row's need not be equal;
            // half a second leaves room for that.
            EXPECT_NEAR(t, fault[1].toDouble(), 0.5) << "the row of the event";
        }
    }
    // The event marks one row and is not repeated in those that follow.
    EXPECT_EQ(faultRows, 1);
    EXPECT_TRUE(moving);
    EXPECT_EQ(floors.front(), "1");
    EXPECT_EQ(floors.back(), "6") << floors.join(' ').toStdString();
    EXPECT_GE(floors.size(), 6) << "every floor on the way, as the controller reported them";

    const std::vector<QStringList> recordings = HistoryLines("recording");
    ASSERT_EQ(recordings.size(), 1u);
    // The second column is the recording's identifier. The line on standard output, the entry in
    // the history and the trace of the fault are tied together by it.
    EXPECT_EQ(recordings[0][1], recording[1]);
    EXPECT_EQ(recordings[0][4], "ended");
    EXPECT_EQ(recordings[0][5].toULongLong(), samples);
    EXPECT_EQ(recordings[0][6], "1");
    EXPECT_EQ(recordings[0][7], "cli");
    EXPECT_EQ(recordings[0][9], "N32-MB V3.02");
    const std::vector<QStringList> traces = HistoryLines("trace");
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_EQ(traces[0][3], "32");
    EXPECT_EQ(traces[0][4], fault[3]) << "the same text in the same language";
    EXPECT_EQ(traces[0][5], recording[1]);
    EXPECT_DOUBLE_EQ(traces[0][6].toDouble(), 0.0) << "the pre-trigger reaches back to the start";
    // The trace must cover the whole recording here, since the fault came early enough and the
    // recording ended soon enough for both sides to fit.
    EXPECT_NEAR(traces[0][7].toDouble(), 16.0, 0.5) << "and on to the end";
    EXPECT_EQ(traces[0][8], "complete");
}

TEST_F(RecordCli, UntilAFaultAndSoLongAfterIt) {
    AfterStatusPolls(10, [this] { simulator->RaiseFaultEvent(18); });
    const CliRun run = RunCli(
        Args({"record", "--until-fault", "--after", "2", "--csv", Csv(), "--io"}), config.Folder());
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ASSERT_EQ(run.lines.size(), 2);
    const double faultAt = run.lines[0].split(QLatin1Char('\t'))[1].toDouble();
    const double length = run.lines[1].split(QLatin1Char('\t'))[2].toDouble();
    // The recording may overrun by less than a second. With a fault at 2.1 seconds, for example,
    // the length must be at least 4.1 and below 5.1.
    EXPECT_GE(length, faultAt + 2.0);
    EXPECT_LT(length, faultAt + 3.0);
    const std::vector<QStringList> rows = CsvRows(Csv());
    ASSERT_GT(rows.size(), 2u);
    // The ten columns of a normal recording come first and keep their places, so the first of the
    // 88 added ones is at index 10.
    EXPECT_EQ(rows[0].size(), 10 + 88) << "a column per lamp with --io";
    EXPECT_EQ(rows[0][10], "X0");
    // Looked up in the last row, so the first rows may still be without a value.
    EXPECT_FALSE(rows.back()[10].isEmpty()) << "the I/O was asked";
}

// A recorder started in the background, ended by a signal.
class RecordInBackground : public RecordCli {
protected:
    void Start() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Points the program's configuration at the test's folder, so the settings of the person
        // running the tests neither influence the recording nor get changed.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.Folder());
        process.setProcessEnvironment(env);
        // Runs in the child before the program starts. The new session has no controlling
        // terminal, and a Ctrl-C typed where the tests run does not reach the recorder; it gets
        // just the signal sent below.
        process.setChildProcessModifier([] { ::setsid(); });
        process.start(QStringLiteral(ZEVIDO_CLI_PROGRAM), Args({"record", "--csv", Csv()}));
        ASSERT_TRUE(process.waitForStarted(5000));
    }
    // Signals it once the recorder has asked for the status `polls` times;
    // the status replies the controller had sent by then.
    int SignalAfter(int polls, int signal) {
        uint64_t from = 0;
        for (int i = 0; i < polls; ++i) {
            const std::optional<sim::Request> r =
                simulator->WaitForRequest('A', '0', 20000ms, from);
            // No poll within 20 seconds. The callers require a result above 0, so the -1 stops the
            // test there.
            if (!r) return -1;
            from = r->index + 1;
        }
        // Counted before the signal goes out, so the number is what the recorder can have received
        // up to then. The tests measure the saved samples against it.
        int answered = 0;
        for (const sim::Request& r : simulator->Requests())
            answered += r.cls == 'A' && r.cmd == '0' && r.answered;
        ::kill(static_cast<pid_t>(process.processId()), signal);
        // The exit status and the complete files can be read only once the process is gone, so the
        // signal alone is not enough.
        EXPECT_TRUE(process.waitForFinished(10000));
        return answered;
    }
    QProcess process;
};

TEST_F(RecordInBackground, CtrlCEndsItWithEverythingKept) {
    Start();
    const int answered = SignalAfter(25, SIGINT);
    ASSERT_GT(answered, 0);
    // The recorder handles the interrupt and leaves by itself; had the signal killed it, Qt would
    // report CrashExit, as in the next test.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const std::vector<QStringList> recordings = HistoryLines("recording");
    ASSERT_EQ(recordings.size(), 1u);
    EXPECT_EQ(recordings[0][4], "ended");
    const qulonglong samples = recordings[0][5].toULongLong();
    // With 25 answered polls, for example, at least 23 samples must be in the history. The CSV
    // must then hold exactly as many rows, so both were completed on the way out.
    EXPECT_GE(samples + 2, static_cast<qulonglong>(answered)) << "a reply on its way may be cut";
    EXPECT_EQ(CsvRows(Csv()).size() - 1, samples);
}

TEST_F(RecordInBackground, AKillLosesAtMostTheLastSecond) {
    Start();
    const int answered = SignalAfter(40, SIGKILL);
    ASSERT_GT(answered, 0);
    EXPECT_EQ(process.exitStatus(), QProcess::CrashExit);
    const std::vector<QStringList> recordings = HistoryLines("recording");
    ASSERT_EQ(recordings.size(), 1u);
    // SIGKILL cannot be handled, so nothing could mark the recording as finished, yet its entry
    // has to be in the history already.
    EXPECT_NE(recordings[0][4], "ended");
    // A second holds at most 6 samples at the recorder's rate, and a reply
    // may be on its way.
    const qulonglong samples = recordings[0][5].toULongLong();
    // The 8 leaves room for the 6 samples of the last second and for replies on their way: with 40
    // answered polls at least 32 samples are needed. The upper limit on the next line says that no
    // sample exists without a reply.
    EXPECT_GE(samples + 8, static_cast<qulonglong>(answered));
    EXPECT_LE(samples, static_cast<qulonglong>(answered));
    // 40 polls at no more than 6 a second take about 6.7 seconds; less the second that may be
    // lost, the stored length is still above 5.
    EXPECT_GE(recordings[0][3].toDouble(), 5.0) << "flushed every second";
}

// A missing history counts as an empty one and not as an error: exit code 0 and no lines. Listing
// must also leave the disk as it was, which is why the path is checked again at the end.
TEST(HistoryCli, WithoutAHistoryFileThereIsNothingToList) {
    TestConfig config;
    const QString path = config.Folder() + QStringLiteral("/none.sqlite");
    const CliRun run = RunCli({"history", "--history-file", path}, config.Folder());
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.lines.isEmpty());
    EXPECT_FALSE(QFile::exists(path)) << "no file made to list nothing";
}

}  // namespace
}  // namespace zevido::test
