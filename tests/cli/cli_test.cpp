// zevido-cli as scripts run it: a child process without a terminal, on the
// simulator's pseudo-terminal, its standard output parsed and its exit code
// checked.

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include "core/params/param_catalogue.h"
#include "core/params/param_file_codec.h"
#include "tests/cli/cli_fixture.h"
#include "tests/link/pty_peer.h"

namespace zevido::test {
namespace {

// Tests the command-line program from outside: a test prepares a simulated controller, runs the
// program once or several times, and compares the printed lines, the messages and the exit code
// with what the simulator holds. The simulator also keeps a log of the requests it received, which
// shows what was sent, how often and, for the door machine, at which baud. StartSim comes first,
// then the state under test, then the run, because the expected values are read from that same
// simulator. Parameterised suites repeat one test body over several boards or spoiled replies, and
// the write tests share a prepared parameter file.
TEST_F(Cli, PortsListsTheStoredDevice) {
    StartSim(SimOptions(sim::Board::kType1));
    config.SetDevice(2, Device());
    const CliRun run = Run({"ports"});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    bool found = false;
    // The machine running the tests may have ports of its own, so the stored device is searched
    // for among the lines instead of being expected at a fixed place. The field count is asserted
    // first because f[0] and f[1] are read next.
    for (const QStringList& f : Fields(run)) {
        ASSERT_EQ(f.size(), 3) << f.join('|').toStdString();
        found = found || (f[0] == QStringLiteral("COM2") && f[1] == Device());
    }
    EXPECT_TRUE(found) << run.lines.join('\n').toStdString();
}

// One board and what info must print for it. hasIdAndTelephone picks the branch of the test: with
// it both values must match the simulator, without it the telephone line must be missing
// altogether.
struct InfoCase {
    const char* name;
    sim::Board board;
    int boardType;
    const char* program;
    bool hasIdAndTelephone;
};

class CliInfo : public Cli, public ::testing::WithParamInterface<InfoCase> {};

TEST_P(CliInfo, GivesTheControllersIdentityAndClock) {
    const InfoCase& c = GetParam();
    StartSim(SimOptions(c.board));
    sim->AdvanceTime(0);
    const CliRun run = RunOnSim({"info"});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // Not const, because operator[] inserts an empty string for a key that was not printed. A
    // missing line therefore shows up as a failed comparison with the expected value and not as a
    // crash.
    std::map<QString, QString> info = KeyValues(run);
    EXPECT_EQ(info[QStringLiteral("board_type")], QString::number(c.boardType));
    EXPECT_EQ(info[QStringLiteral("program")], QString::fromLatin1(c.program));
    EXPECT_EQ(info[QStringLiteral("run_count")], QString::number(sim->RunCount()));
    // The text is compared down to the second, so the simulator's clock must still read 10:30:45
    // when the program asks for it.
    EXPECT_EQ(info[QStringLiteral("clock")], QStringLiteral("26-12-24 10:30:45"));
    if (c.hasIdAndTelephone) {
        EXPECT_EQ(info[QStringLiteral("id")], QString::fromStdString(sim->ElevatorId()));
        EXPECT_EQ(info[QStringLiteral("telephone")], QString::fromStdString(sim->Telephone()));
    } else {
        // Asked with count, since looking the key up with operator[] would create it and hide
        // whether the line was printed.
        EXPECT_EQ(info.count(QStringLiteral("telephone")), 0u);
    }
}

// The last argument turns the case's name into the suffix of the test name. GoogleTest accepts
// letters, digits and underscores there and wants each name once, so a new case needs a plain name
// of its own.
INSTANTIATE_TEST_SUITE_P(
    Boards, CliInfo,
    ::testing::Values(InfoCase{"Board1", sim::Board::kType1, 1, "N32-MB V3.02", false},
                      InfoCase{"Board0", sim::Board::kType0Long, 0, "MB32-E V4.10", true},
                      InfoCase{"Board3", sim::Board::kType3, 3, "REZ-32 V1.05", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Cli, StatusWatchGivesOneLinePerPoll) {
    StartSim(SimOptions(sim::Board::kType1));
    sim->SetMode(sim::Mode::kInspection);
    const CliRun run = RunOnSim({"status", "--watch", "--count", "2"});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ASSERT_EQ(run.lines.size(), 2);
    for (const QStringList& f : Fields(run)) {
        // The fifth field is the fault state; it has a test of its own below, so here its presence
        // is enough.
        ASSERT_EQ(f.size(), 5) << f.join('|').toStdString();
        EXPECT_EQ(f[0], QStringLiteral("floor=1"));
        EXPECT_EQ(f[1], QStringLiteral("mode=inspection"));
        EXPECT_EQ(f[2], QStringLiteral("door=closed"));
        EXPECT_EQ(f[3], QStringLiteral("speed=0.00"));
    }
    // Two lines cost exactly two status requests: neither the connection nor the end of the watch
    // adds a poll.
    EXPECT_EQ(RequestsOf('A', '0'), 2);
}

// The run/fault lamp: an idle car in order is no fault; a controller that
// reports one, or an open safety circuit, is.
TEST_F(Cli, StatusSaysWhetherTheControllerReportsAFault) {
    // The two inputs and the field they must lead to. The fault bit and the open circuit are
    // raised one at a time, so each is shown to be enough by itself.
    struct Case {
        const char* name;
        bool fault;
        bool safetyCircuit;
        const char* shown;
    };
    const Case cases[] = {
        {"idle", false, true, "fault=no"},
        {"controller fault", true, true, "fault=yes"},
        {"safety circuit open", false, false, "fault=yes"},
    };
    for (const Case& c : cases) {
        // A simulator is started for each case and both inputs are set explicitly, so no case
        // depends on the one before it or on the simulator's defaults.
        StartSim(SimOptions(sim::Board::kType1));
        sim->SetControllerFault(c.fault);
        sim->SetSafetyCircuit(c.safetyCircuit);
        const CliRun run = RunOnSim({"status"});
        ASSERT_EQ(run.exitCode, 0) << c.name << ": " << run.errors.toStdString();
        const std::vector<QStringList> fields = Fields(run);
        // Without --watch one poll gives one line; asserted before fields[0] is read.
        ASSERT_EQ(fields.size(), 1u) << c.name;
        ASSERT_EQ(fields[0].size(), 5) << c.name;
        EXPECT_EQ(fields[0][4], QString::fromLatin1(c.shown)) << c.name;
    }
}

TEST_F(Cli, FaultsAreListedAndClearedOnlyWhenConfirmed) {
    StartSim(SimOptions(sim::Board::kType0Long));
    sim->AddFaultRecord(42, 7);
    // The expectation is taken from the simulator's own list. Code 0 marks an empty slot, which
    // the command must not print, so such slots are skipped here too.
    std::vector<std::pair<QString, QString>> expected;  // code, floor
    for (const sim::FaultRecord& r : sim->FaultRecords())
        if (r.code != 0) expected.push_back({QString::number(r.code), QString::number(r.floor)});
    // The record just added plus two the simulator already held. With fewer, the check of the
    // order below would say little.
    ASSERT_EQ(expected.size(), 3u);

    const CliRun list = RunOnSim({"faults"});
    ASSERT_EQ(list.exitCode, 0) << list.errors.toStdString();
    const std::vector<QStringList> rows = Fields(list);
    ASSERT_EQ(rows.size(), expected.size()) << list.lines.join('\n').toStdString();
    // Rows are compared by position, so the order counts as well as the content. The columns
    // checked are the record number, the code and the floor; the fourth is required to be there
    // but its text is left open.
    for (size_t i = 0; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].size(), 4);
        EXPECT_EQ(rows[i][1], expected[i].first);
        EXPECT_EQ(rows[i][2], expected[i].second);
    }
    EXPECT_EQ(rows[0][0], QStringLiteral("0"));
    EXPECT_EQ(rows[0][1], QStringLiteral("42")) << "newest first";

    // No terminal to ask: refused, nothing sent.
    const CliRun refused = RunOnSim({"faults", "--clear"});
    EXPECT_EQ(refused.exitCode, 8);
    EXPECT_TRUE(refused.errors.contains(QStringLiteral("--yes"))) << refused.errors.toStdString();
    EXPECT_EQ(RequestsOf('F', 'R'), 0);
    // The record is looked up in the simulator too: the refusal must leave the list as it was,
    // with the added record still in front.
    EXPECT_EQ(sim->FaultRecords()[0].code, 42);

    const CliRun cleared = RunOnSim({"faults", "--clear", "--yes"});
    EXPECT_EQ(cleared.exitCode, 0) << cleared.errors.toStdString();
    // A cleared list is one whose slots hold code 0, the same value the listing above treats as
    // empty.
    for (const sim::FaultRecord& r : sim->FaultRecords()) EXPECT_EQ(r.code, 0);
}

// Three runs against one locked simulator, and their order matters: the two that must fail come
// first, while there are still records to lose, and the run with the right password comes last
// because it empties the list.
TEST_F(Cli, LockedControllerTakesThePasswordFromItsFileOnly) {
    StartSim(SimOptions(sim::Board::kType1, true));
    const CliRun wrong =
        RunOnSim({"faults", "--clear", "--yes", "--password-file", PasswordFile("4321\n")});
    EXPECT_EQ(wrong.exitCode, 5) << wrong.errors.toStdString();
    EXPECT_TRUE(wrong.errors.contains(QStringLiteral("access refused")));
    EXPECT_FALSE(wrong.errors.contains(QStringLiteral("4321"))) << "the password is never shown";
    // The clear request must not go out before access is granted, so a wrong password leaves no
    // trace of it in the log.
    EXPECT_EQ(RequestsOf('F', 'R'), 0);
    EXPECT_NE(sim->FaultRecords()[0].code, 0);

    // --yes answers the question whether to clear, not the one for the password. The run therefore
    // ends with 5, access refused, and not with the 8 of an unconfirmed command, and the message
    // names the option that would help.
    const CliRun none = RunOnSim({"faults", "--clear", "--yes"});
    EXPECT_EQ(none.exitCode, 5) << "no terminal to ask on";
    EXPECT_TRUE(none.errors.contains(QStringLiteral("--password-file")));

    // The file ends in a newline, as an editor would leave it, and the password is still accepted:
    // the line end does not count as part of it.
    const CliRun right =
        RunOnSim({"faults", "--clear", "--yes", "--password-file", PasswordFile("1234\n")});
    EXPECT_EQ(right.exitCode, 0) << right.errors.toStdString();
    for (const sim::FaultRecord& r : sim->FaultRecords()) EXPECT_EQ(r.code, 0);
}

TEST_F(Cli, ParamsReadWritesTheFileAndTheCsv) {
    StartSim(SimOptions(sim::Board::kType0Short));  // 114 parameters
    // A value set by the test makes F20 recognisable in all three places it must reach: the
    // printed line, the file and the CSV.
    sim->SetParameter(20, 4321);
    const QString file = config.Folder() + QStringLiteral("/backup.F");
    const QString csv = config.Folder() + QStringLiteral("/backup.csv");
    const CliRun run = RunOnSim({"params", "read", "-o", file, "--csv", csv});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ASSERT_EQ(run.lines.size(), 114);
    const std::vector<uint8_t> bytes = FileBytes(file);
    // The file is read back with the project's own decoder. No bytes may be left over, which would
    // mean a record cut short or something written after the last one.
    const DecodedParamFile decoded = DecodeParamFile(bytes.data(), bytes.size());
    ASSERT_EQ(decoded.records.size(), 114u);
    EXPECT_EQ(decoded.leftoverBytes, 0u);
    for (size_t n = 0; n < decoded.records.size(); ++n) {
        const QStringList f = run.lines[static_cast<int>(n)].split(QLatin1Char('\t'));
        ASSERT_EQ(f.size(), 3);
        EXPECT_EQ(f[0], QStringLiteral("F%1").arg(n));
        // The records must be numbered without gaps from 0, which is what lets the lines below use
        // a parameter's number as its index.
        EXPECT_EQ(decoded.records[n].number, n);
        // Printed and stored value agree here as long as no byte row holds a high byte; the next
        // test covers the case where the two differ on purpose.
        EXPECT_EQ(f[1], QString::number(decoded.records[n].value));
    }
    EXPECT_EQ(decoded.records[20].value, 4321);
    EXPECT_EQ(decoded.records[11].value, sim->Parameter(11));
    QFile text(csv);
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    const QStringList csvLines = QString::fromUtf8(text.readAll()).split('\n', Qt::SkipEmptyParts);
    // 114 parameters and two leading lines, the comment and the column names, make 116.
    // SkipEmptyParts drops the empty piece behind the last newline, which would otherwise be
    // counted.
    ASSERT_EQ(csvLines.size(), 116);
    EXPECT_EQ(csvLines[0], QStringLiteral("# zevido parameters: board type 0, set B"));
    EXPECT_EQ(csvLines[1], QStringLiteral("parameter,value,text"));
    // The two leading lines shift the parameters: F20 stands at index 20 + 2 = 22.
    EXPECT_TRUE(csvLines[22].startsWith(QStringLiteral("F20,4321,")));

    // The fast line reads the same list.
    const CliRun fast = RunOnSim({"--fast", "params", "read"});
    ASSERT_EQ(fast.exitCode, 0) << fast.errors.toStdString();
    EXPECT_EQ(fast.lines, run.lines);
}

// A parameter file is a backup: a byte row (a floor display code) shows its
// low byte, but the file must give the controller back all 16 bits it held.
TEST_F(Cli, ParamsFileKeepsTheWholeValueOfAByteRow) {
    StartSim(SimOptions(sim::Board::kType0Long));  // set A
    // The test needs one row of each kind. If the catalogue changes and F70 is no byte row any
    // more, or F20 becomes one, it stops here and does not go on to compare the wrong thing.
    ASSERT_TRUE(IsByteValue(ParamSet::A, 70));
    ASSERT_FALSE(IsByteValue(ParamSet::A, 20));
    // Both rows get the same 16 bits, so a difference in the output can come only from the kind of
    // row. 0x0203 is 2 * 256 + 3 = 515, and its low byte is 3: F70 prints 3, F20 prints 515, and
    // the file holds 515 for both.
    sim->SetParameter(70, 0x0203);
    sim->SetParameter(20, 0x0203);
    const QString file = config.Folder() + QStringLiteral("/codes.F");
    const CliRun run = RunOnSim({"params", "read", "-o", file});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ASSERT_EQ(run.lines.size(), ParamCount(ParamSet::A));
    EXPECT_TRUE(run.lines[70].startsWith(QStringLiteral("F70\t3\t")))
        << run.lines[70].toStdString();
    EXPECT_TRUE(run.lines[20].startsWith(QStringLiteral("F20\t515\t")))
        << run.lines[20].toStdString();
    const std::vector<uint8_t> bytes = FileBytes(file);
    const DecodedParamFile decoded = DecodeParamFile(bytes.data(), bytes.size());
    ASSERT_EQ(decoded.records.size(), static_cast<size_t>(ParamCount(ParamSet::A)));
    EXPECT_EQ(decoded.records[70].number, 70);
    EXPECT_EQ(decoded.records[70].value, 0x0203);
    EXPECT_EQ(decoded.records[20].value, 0x0203);
}

// One item of a command whose reply a test spoils: the request it goes out
// as, and the leading fields of its line as the controller's value gives
// them.
struct SpoiledCase {
    // The name does double duty: it becomes the suffix of the test name and the text that PrintTo
    // writes.
    const char* name;
    sim::Board board;
    std::vector<const char*> args;
    const char* request;  // class, command and arguments, as sim::Fault names it
    const char* missing;  // the item as standard error names it
    // Both members are plain function pointers, so the lambdas in the table must not capture
    // anything. prepare runs before the first command, and fields then reads the expected text
    // back from the simulator.
    void (*prepare)(sim::Simulator& sim);
    QStringList (*fields)(const sim::Simulator& sim);
};

// GoogleTest finds this function through the namespace of its argument and uses it in place of a
// dump of the struct's bytes. It has to stay in the namespace of SpoiledCase.
void PrintTo(const SpoiledCase& c, std::ostream* os) {
    *os << c.name;
}

class CliSpoiledReply : public Cli, public ::testing::WithParamInterface<SpoiledCase> {
protected:
    CliRun RunCase() {
        QStringList args;
        for (const char* arg : GetParam().args) args << QString::fromLatin1(arg);
        return RunOnSim(args);
    }
    // Counts the requests equal to the given text whose index is at least from. The log keeps
    // growing through a test, so from separates the second run's requests from those of the first.
    int Asked(const std::string& request, uint64_t from) const {
        int count = 0;
        for (const sim::Request& r : sim->Requests())
            count += r.index >= from && std::string{r.cls, r.cmd} + r.args == request;
        return count;
    }
};

// A reply that fails its checks is no reply: the second try gives the value,
// and a reply spoiled on both tries leaves a gap that is named, never a line
// made of the spoiled characters.
TEST_P(CliSpoiledReply, NeverBecomesOutput) {
    const SpoiledCase& c = GetParam();
    StartSim(SimOptions(c.board));
    c.prepare(*sim);
    // Taken after prepare, so that it contains the value just set. expected[0] is the item's key,
    // by which its line is found.
    const QStringList expected = c.fields(*sim);
    const sim::Fault spoiled(sim::FaultKind::kBadChecksum, 0, c.request);

    sim->InjectFault(spoiled);
    const CliRun once = RunCase();
    ASSERT_EQ(once.exitCode, 0) << once.errors.toStdString();
    const int line = LineOf(once, expected[0]);
    ASSERT_GE(line, 0) << once.lines.join('\n').toStdString();
    // Only the leading fields are compared; mid cuts off the columns the case does not describe,
    // such as the explanatory text of a parameter.
    EXPECT_EQ(once.lines[line].split(QLatin1Char('\t')).mid(0, expected.size()), expected);
    // One spoiled reply and one good one: two requests. The empty fault queue checked next proves
    // that the spoiled reply really was used, without which a normal run would pass for a
    // recovery.
    EXPECT_EQ(Asked(c.request, 0), 2);
    EXPECT_EQ(sim->PendingFaults(), 0);

    const uint64_t mark = sim->RequestCount();
    // Two spoiled replies use up both tries. Exit code 4 then tells a script that the list has a
    // gap, although the remaining lines are printed.
    sim->InjectFault(spoiled, 2);
    const CliRun twice = RunCase();
    EXPECT_EQ(twice.exitCode, 4) << twice.errors.toStdString();
    EXPECT_TRUE(twice.errors.contains(
        QStringLiteral("incomplete (replies failed their checks), missing: %1\n").arg(c.missing)))
        << twice.errors.toStdString();
    // The first run's output without the spoiled item is what the second run must print. For info
    // this includes the clock and the run count, so neither may move between the two runs.
    QStringList rest = once.lines;
    rest.removeAt(line);
    EXPECT_EQ(twice.lines, rest) << "every other item as before";
    EXPECT_EQ(Asked(c.request, mark), 2);
}

// The first question, the program version: replies that fail their check
// are asked again, as the window asks, and when they keep failing the
// message names them, not a silent controller.
TEST_F(Cli, SpoiledVersionRepliesAreAskedAgainAndNamed) {
    StartSim(SimOptions(sim::Board::kType1));
    const sim::Fault spoiled(sim::FaultKind::kBadChecksum, 0, "AB");
    // Two spoiled replies are survived here, so this question gets at least a third try, more than
    // the items in the test above, which are given up after the second.
    sim->InjectFault(spoiled, 2);
    const CliRun recovered = RunOnSim({QStringLiteral("info")});
    EXPECT_EQ(recovered.exitCode, 0) << recovered.errors.toStdString();
    EXPECT_GE(LineOf(recovered, QStringLiteral("board_type")), 0);

    sim->InjectFault(spoiled, 4);
    const CliRun spoilt = RunOnSim({QStringLiteral("info")});
    EXPECT_EQ(spoilt.exitCode, 4);
    EXPECT_TRUE(spoilt.errors.contains(QStringLiteral("replies fail their check")))
        << spoilt.errors.toStdString();
    // The text that a silent line produces, checked in EveryFailureHasItsMessageAndExitCode. The
    // same exit code 4 covers both situations, so the message has to tell them apart.
    EXPECT_FALSE(spoilt.errors.contains(QStringLiteral("does not answer")));
}

// In the parameter case the request ends in the number in hexadecimal: A528 is class A, command 5
// and 0x28 = 2 * 16 + 8 = 40, hence F40. request and missing must name the same item, or the fault
// would hit one line and the test look for another.
const SpoiledCase kSpoiled[] = {
    {"InfoElevatorId",
     sim::Board::kType0Long,
     {"info"},
     "A2",
     "A2",
     [](sim::Simulator& s) { s.SetElevatorId("LIFT-07"); },
     [](const sim::Simulator& s) {
         return QStringList{QStringLiteral("id"), QString::fromStdString(s.ElevatorId())};
     }},
    // Record 3: the reads of record 0 and the presence probe are one request.
    {"FaultRecord",
     sim::Board::kType0Long,
     {"faults"},
     "A103",
     "record 3",
     [](sim::Simulator& s) {
         s.SetFaultRecord(3, sim::FaultRecord{42, 7, "2412261030"});
     },
     [](const sim::Simulator& s) {
         const sim::FaultRecord r = s.FaultRecords()[3];
         // The record's number, code and floor. The remaining column of the line is left to the
         // comparison of the whole output between the two runs.
         return QStringList{QStringLiteral("3"), QString::number(r.code), QString::number(r.floor)};
     }},
    {"Parameter",
     sim::Board::kType0Short,
     {"params", "read"},
     "A528",
     "F40",
     [](sim::Simulator& s) { s.SetParameter(40, 4321); },
     [](const sim::Simulator& s) {
         return QStringList{QStringLiteral("F40"), QString::number(s.Parameter(40))};
     }},
};
INSTANTIATE_TEST_SUITE_P(Items, CliSpoiledReply, ::testing::ValuesIn(kSpoiled),
                         [](const auto& info) { return std::string(info.param.name); });

// Prepares a controller and a parameter file that differ in exactly two values, so the tests can
// tell a write of the differences from a write of the whole file.
class CliWrite : public Cli {
protected:
    void SetUp() override {
        StartSim(SimOptions(sim::Board::kType2));
        before20 = sim->Parameter(20);
        before21 = sim->Parameter(21);
        before22 = sim->Parameter(22);
        file = config.Folder() + QStringLiteral("/changes.F");
        // The whole set D; F20 and F22 differ from the controller.
        std::vector<ParamRecord> records = ElevatorRecords(ParamSet::D);
        // Records are indexed by parameter number. The tests expect before20 + 5 without wrapping,
        // so the simulator's starting value must be at most 65530, and F22's at most 65534.
        records[20].value = static_cast<uint16_t>(before20 + 5);
        records[22].value = static_cast<uint16_t>(before22 + 1);
        WriteBytes(file, EncodeParamFile(records));
    }
    uint16_t before20 = 0, before21 = 0, before22 = 0;
    QString file;
};

TEST_F(CliWrite, DryRunShowsTheDifferencesAndSendsNoWrite) {
    const CliRun run = RunOnSim({"params", "write", file, "--dry-run"});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // The whole output is compared: number, value in the controller, value in the file, and no
    // line for a parameter that is equal in both.
    EXPECT_EQ(run.lines,
              (QStringList{QStringLiteral("F20\t%1\t%2").arg(before20).arg(before20 + 5),
                           QStringLiteral("F22\t%1\t%2").arg(before22).arg(before22 + 1)}));
    EXPECT_EQ(RequestsOf('F', '5'), 0) << "a dry run writes nothing";
    // The differences come from a fresh read of the controller, one request for each parameter of
    // the set and no repeats.
    EXPECT_EQ(RequestsOf('A', '5'), ParamCount(ParamSet::D));
    EXPECT_EQ(sim->Parameter(20), before20);
}

TEST_F(CliWrite, WriteThatIsNotConfirmedExitsNonZeroAndNamesIt) {
    // The controller keeps its old F22, so the write can be sent but not confirmed. F20 is written
    // as usual, which gives one success and one failure in the same run.
    sim->SetParameterReadOnly(22, true);
    const CliRun run = RunOnSim({"params", "write", file, "--yes"});
    EXPECT_EQ(run.exitCode, 7) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("F22"))) << run.errors.toStdString();
    EXPECT_FALSE(run.errors.contains(QStringLiteral("F20")));
    EXPECT_TRUE(run.lines.contains(
        QStringLiteral("written\tF20\t%1\t%2\tok").arg(before20).arg(before20 + 5)));
    EXPECT_TRUE(run.lines.contains(
        QStringLiteral("written\tF22\t%1\t%2\tnot confirmed").arg(before22).arg(before22 + 1)));
    // A failed parameter does not undo the others: F20 keeps its new value while F22 stays at the
    // old one.
    EXPECT_EQ(sim->Parameter(20), before20 + 5);
    EXPECT_EQ(sim->Parameter(22), before22);
    // Only the differences are written: F20 and F22, each after one try.
    std::vector<std::string> written;
    for (const sim::Request& r : sim->Requests())
        if (r.cls == 'F' && r.cmd == '5') written.push_back(r.args.substr(0, 2));
    // The first two characters of the arguments are the number in hexadecimal: 0x14 = 16 + 4 = 20
    // and 0x16 = 22. Comparing the list as a whole also fixes the order and would show a repeated
    // write.
    EXPECT_EQ(written, (std::vector<std::string>{"14", "16"}));
}

TEST_F(CliWrite, WriteWithoutYesAndWithoutATerminalIsDeclined) {
    const CliRun run = RunOnSim({"params", "write", file});
    EXPECT_EQ(run.exitCode, 8);
    // Exit code 8 is the one an unconfirmed faults --clear gives as well; as there, the command
    // that changes the controller is not sent.
    EXPECT_EQ(RequestsOf('F', '5'), 0);
}

TEST_F(Cli, DoorMachineIsReachedAtItsBaud) {
    StartSim(SimOptions(sim::Board::kType1));
    const uint16_t before = sim->DoorParameter(5);
    const QString file = config.Folder() + QStringLiteral("/door.F");
    std::vector<ParamRecord> records = DoorRecords();
    records[5].value = static_cast<uint16_t>(before + 1);
    WriteBytes(file, EncodeParamFile(records));
    const CliRun run = RunOnSim({"--door", "params", "write", file, "--yes"});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // With --yes the difference is still listed first, and the result of the write follows on a
    // line of its own.
    EXPECT_EQ(run.lines,
              (QStringList{QStringLiteral("F5\t%1\t%2").arg(before).arg(before + 1),
                           QStringLiteral("written\tF5\t%1\t%2\tok").arg(before).arg(before + 1)}));
    EXPECT_EQ(sim->DoorParameter(5), before + 1);
    // Checks the whole log, the reads for the comparison as well as the write: a request at
    // another baud or to another listener would mean the program had spoken to the elevator
    // controller on the way.
    for (const sim::Request& r : sim->Requests()) {
        EXPECT_EQ(r.baud, 38400);
        EXPECT_EQ(r.listener, sim::Listener::kDoorMachine);
    }
}

// The door machine is read with one try a parameter: two lost replies leave
// two gaps, and a list with gaps is no backup.
TEST_F(Cli, DoorMachineReadWithGapsWritesNoFile) {
    StartSim(SimOptions(sim::Board::kType1));
    // The argument is the parameter number in hexadecimal: 0x3C = 3 * 16 + 12 = 60 and 0x3D = 61.
    sim->InjectFault(sim::Fault(sim::FaultKind::kDrop, 0, "A53C"));  // F60
    sim->InjectFault(sim::Fault(sim::FaultKind::kDrop, 0, "A53D"));  // F61
    const QString file = config.Folder() + QStringLiteral("/d.F");
    const CliRun run = RunOnSim({"--door", "params", "read", "-o", file});
    EXPECT_EQ(run.exitCode, 4) << run.errors.toStdString();
    // The reason in brackets differs from the one for spoiled replies, since nothing came back
    // here. The newline in the expected text makes sure that no third parameter is named.
    EXPECT_TRUE(run.errors.contains(QStringLiteral("incomplete (no answer), missing: F60, F61\n")))
        << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("no file written")));
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(run.lines.size(), 127 - 2) << "the rest was read";
    // Lines follow one another without placeholders: F59 is still at index 59, but after the two
    // gaps F62 stands at 62 - 2 = 60.
    EXPECT_EQ(LineOf(run, QStringLiteral("F59")), 59);
    EXPECT_EQ(LineOf(run, QStringLiteral("F62")), 60);
}

// A door machine that never answers (switched off, another baud) ends the
// read after a few parameters instead of waiting through all 127.
TEST_F(Cli, SilentDoorMachineIsGivenUpAfterThreeReads) {
    StartSim(SimOptions(sim::Board::kType1));
    // No request is named, so the drops apply to whatever is asked, and there are enough for all
    // 127 parameters. The program could thus go on to the end in silence; that it does not is its
    // own decision.
    sim->InjectFault(sim::Fault(sim::FaultKind::kDrop), 127);
    const QString file = config.Folder() + QStringLiteral("/d.F");
    const CliRun run = RunOnSim({"--door", "params", "read", "-o", file});
    EXPECT_EQ(run.exitCode, 4) << run.errors.toStdString();
    // All 127 count as missing although three were asked. The message spells out the first five
    // and gives the total after them, so F3 and F4 are named without ever having been requested.
    EXPECT_TRUE(run.errors.contains(QStringLiteral(
        "incomplete (the door machine stopped answering), missing: F0, F1, F2, F3, F4 … (127)\n")))
        << run.errors.toStdString();
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(run.lines.isEmpty());
    const std::vector<sim::Request> requests = sim->Requests();
    // Three unanswered reads end it. The test above loses two in a row and the read goes on, so
    // both sides of the limit are covered.
    ASSERT_EQ(requests.size(), 3u);
    for (const sim::Request& r : requests) {
        EXPECT_EQ(r.listener, sim::Listener::kDoorMachine);
        EXPECT_EQ(std::string({r.cls, r.cmd}), "A5");
    }
}

TEST_F(Cli, EveryFailureHasItsMessageAndExitCode) {
    StartSim(SimOptions(sim::Board::kType1));
    // Must stay alive until the loop is over: the case that expects no answer needs a device that
    // can be opened, otherwise it would turn into the case of a missing device, with exit code 3
    // and not 4.
    PtyPeer silent;  // a line on which nobody answers
    const QString bad = config.Folder() + QStringLiteral("/bad.F");
    // Three bytes that the program must reject as a parameter file. The path is real and readable,
    // which sets this case apart from the missing file further down.
    WriteBytes(bad, {1, 0, 2});
    struct Case {
        const char* what;
        QStringList args;
        int exitCode;
        const char* message;
    } cases[] = {
        {"no port at all", {"info"}, 3, "no port"},
        {"a device that is not there",
         {"--port", "/nonexistent/ttyZ", "info"},
         3,
         "/nonexistent/ttyZ"},
        {"nobody answers",
         {"--port", QString::fromStdString(silent.SlavePath()), "info"},
         4,
         "does not answer"},
        {"a file that is no parameter file",
         {"--port", Device(), "params", "write", bad},
         6,
         "not a parameter file"},
        {"a file that is not there",
         {"--port", Device(), "params", "write", config.Folder() + "/missing.F"},
         6,
         "cannot read"},
        {"a password on the command line", {"--password", "1234", "info"}, 2, "never taken"},
    };
    // Started with Run and a port written into the arguments where one is wanted, because the port
    // is part of what the cases vary. The two file cases use the working device, so that the file
    // is the one thing wrong.
    for (const Case& c : cases) {
        const CliRun run = Run(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what << ": " << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.message)))
            << c.what << ": " << run.errors.toStdString();
        // A failure leaves standard output empty, so a script that reads it cannot take a message
        // for data.
        EXPECT_TRUE(run.lines.isEmpty()) << c.what;
    }
}

}  // namespace
}  // namespace zevido::test
