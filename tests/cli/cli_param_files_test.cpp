// zevido-cli's parameter files on the simulator: a file params write must
// not send is refused before any write, named for what it is; its own CSV
// and a door machine backup go back as they came; the files params read
// writes are checked first and replace an old one only when whole; Ctrl+C
// stops a write after the parameter in flight.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <set>
#include <string>
#include <vector>

#include "core/params/param_catalogue.h"
#include "core/params/param_csv.h"
#include "core/params/param_file_codec.h"
#include "tests/cli/cli_fixture.h"

namespace zevido::test {
namespace {

std::vector<uint8_t> Bytes(const std::string& text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

// A file of the simulator's whole set (`params read -o`), for any set.
std::vector<uint8_t> WholeFileOf(ParamSet set) {
    std::vector<ParamRecord> records;
    for (int n = 0; n < ParamCount(set); ++n)
        records.push_back({static_cast<uint8_t>(n), static_cast<uint16_t>(n + 1)});
    return EncodeParamFile(records);
}

// The same bytes on every run.
std::vector<uint8_t> RandomBytes(size_t size) {
    std::vector<uint8_t> bytes(size);
    uint32_t state = 99;
    for (uint8_t& b : bytes) {
        state = state * 1103515245u + 12345u;
        b = static_cast<uint8_t>(state >> 16);
    }
    return bytes;
}

std::string CsvOf(ParamSet set, int boardType) {
    std::vector<ParamCsvRow> rows;
    for (int n = 0; n < ParamCount(set); ++n) rows.push_back({n, "1", ParamText(set, n)});
    return WriteParamCsv(set, boardType, rows);
}

class CliFiles : public Cli {
protected:
    QString Path(const char* name) const { return config.Folder() + "/" + name; }
    QString FileWith(const char* name, const std::vector<uint8_t>& bytes) {
        WriteBytes(Path(name), bytes);
        return Path(name);
    }
    // The names in the folder `dir`, hidden ones too (a temporary file).
    static QStringList Entries(const QString& dir) {
        return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    bool Wrote() const { return RequestsOf('F', '5') > 0; }
};

struct RefusedCase {
    const char* name;
    const char* file;                  // its name in the test's folder ("" for the folder)
    std::vector<uint8_t> (*bytes)();   // its content
    std::vector<const char*> options;  // besides params write FILE
    const char* cause;                 // what standard error names
    bool beforeAnyRequest;             // refused before the line was asked anything
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class CliRefusedFile : public CliFiles, public ::testing::WithParamInterface<RefusedCase> {};

// Each file is refused with its cause; nothing is written, and a file that
// is bad by itself is found before the line is asked anything.
TEST_P(CliRefusedFile, SendsNoWriteAndNamesTheCause) {
    const RefusedCase& c = GetParam();
    StartSim(SimOptions(sim::Board::kType1));  // set C, 255 parameters
    QString file = config.Folder();
    if (*c.file) file = FileWith(c.file, c.bytes());
    QStringList args{"params", "write", file, "--yes"};
    for (const char* option : c.options) args << QString::fromLatin1(option);
    const CliRun run = RunOnSim(args);
    EXPECT_EQ(run.exitCode, 6) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.cause))) << run.errors.toStdString();
    EXPECT_TRUE(run.lines.isEmpty()) << run.lines.join('\n').toStdString();
    EXPECT_FALSE(Wrote());
    EXPECT_EQ(RequestsOf('A', '5'), 0) << "refused before the controller's values are read";
    if (c.beforeAnyRequest) {
        EXPECT_TRUE(sim->Requests().empty());
    }
}

const RefusedCase kRefused[] = {
    {"TextFile",
     "notes.F",
     [] { return Bytes(std::string(460, 'x').replace(0, 16, "Shaft notes, 3F\n")); },
     {},
     "notes.F: a text file, not a parameter file",
     true},
    {"RandomBytes", "random.F", [] { return RandomBytes(1020); }, {}, "in its reserved byte", true},
    {"OwnCsvNamedF",
     "params.F",
     [] { return Bytes(CsvOf(ParamSet::C, 1)); },
     {},
     "params.F: a text file",
     true},
    {"CsvWithoutHeading",
     "old.csv",
     [] { return Bytes("parameter,value,text\nF12,1,x\n"); },
     {},
     "old.csv: line 1 is not",
     true},
    {"CsvBadLine",
     "bad.csv",
     [] { return Bytes("# zevido parameters: board type 1, set C\nF12;300\n"); },
     {},
     "bad.csv: line 2 is not F<number>,<value>",
     true},
    {"Directory", "", nullptr, {}, "it is a directory", true},
    {"LeftoverBytes",
     "cut.F",
     [] { return std::vector<uint8_t>{12, 0, 1, 0, 13, 0}; },
     {},
     "2 over",
     true},
    {"Duplicate",
     "twice.F",
     [] {
         return EncodeParamFile({{3, 1}, {4, 1}, {3, 2}});
     },
     {},
     "F3 twice (record 1 and record 3)",
     true},
    {"AnotherBoardTypesSet",
     "board3.F",
     [] { return WholeFileOf(ParamSet::D); },
     {},
     "153 parameters: an elevator file of set D (board types 2 and 3); this controller (set C) "
     "has 255; nothing written (--force",
     false},
    {"ElevatorFileOnTheDoorMachine",
     "lift.F",
     [] { return WholeFileOf(ParamSet::C); },
     {"--door"},
     "255 parameters: an elevator file of set C (board type 1); this door machine has 127",
     true},
    {"DoorFileOnTheElevator",
     "door.F",
     [] { return WholeFileOf(ParamSet::Door); },
     {},
     "127 parameters: a door machine file; this controller (set C) has 255",
     false},
    {"FewRecords",
     "three.F",
     [] {
         return EncodeParamFile({{20, 1}, {21, 2}, {22, 3}});
     },
     {},
     "3 parameters: no parameter set has that many",
     false},
    {"AnotherBoardTypesCsv",
     "board3.csv",
     [] { return Bytes(CsvOf(ParamSet::D, 3)); },
     {},
     "board3.csv: a CSV of board type 3, set D; this controller (set C) has 255 parameters",
     false},
    {"ElevatorCsvOnTheDoorMachine",
     "lift.csv",
     [] { return Bytes(CsvOf(ParamSet::C, 1)); },
     {"--door"},
     "a CSV of board type 1, set C; this door machine has 127",
     true},
};
INSTANTIATE_TEST_SUITE_P(Files, CliRefusedFile, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

// A file past the limit is refused by its size: it is never read whole.
TEST_F(CliFiles, HugeFileIsRefusedBeforeAnyRequest) {
    StartSim(SimOptions(sim::Board::kType1));
    const QString path = Path("huge.F");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(100ll * 1024 * 1024));  // sparse: no disk used
    }
    const CliRun run = RunOnSim({"params", "write", path, "--yes"});
    QFile::remove(path);
    EXPECT_EQ(run.exitCode, 6);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("104857600 bytes, too large")))
        << run.errors.toStdString();
    EXPECT_TRUE(sim->Requests().empty());
}

// --force writes another list's file, what the list has of it.
TEST_F(CliFiles, ForceWritesAFileOfAnotherCount) {
    StartSim(SimOptions(sim::Board::kType2));
    const uint16_t before = sim->Parameter(21);
    const QString file =
        FileWith("three.F", EncodeParamFile({{20, sim->Parameter(20)},
                                             {21, static_cast<uint16_t>(before + 1)},
                                             {22, sim->Parameter(22)}}));
    const CliRun run = RunOnSim({"params", "write", file, "--yes", "--force"});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("written all the same (--force)")))
        << run.errors.toStdString();
    EXPECT_EQ(sim->Parameter(21), before + 1);
    EXPECT_EQ(RequestsOf('F', '5'), 1);
}

// The CSV params read writes, with one value edited, changes that value
// alone: the byte rows (a floor display code's low byte) are no difference,
// whatever their high byte.
TEST_F(CliFiles, OwnCsvWrittenBackChangesExactlyTheEditedValue) {
    StartSim(SimOptions(sim::Board::kType1));
    int byteRow = -1;
    for (int n = 0; n < ParamCount(ParamSet::C) && byteRow < 0; ++n)
        if (IsByteValue(ParamSet::C, n)) byteRow = n;
    ASSERT_GE(byteRow, 0);
    sim->SetParameter(byteRow, 0x0203);
    ASSERT_FALSE(IsByteValue(ParamSet::C, 12));
    const uint16_t before12 = sim->Parameter(12);
    const auto edited = static_cast<uint16_t>(before12 + 7);
    const QString csv = Path("params.csv");
    const CliRun read = RunOnSim({"params", "read", "--csv", csv});
    ASSERT_EQ(read.exitCode, 0) << read.errors.toStdString();
    std::vector<uint16_t> before;
    for (int n = 0; n < ParamCount(ParamSet::C); ++n) before.push_back(sim->Parameter(n));

    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    file.close();
    ASSERT_EQ(lines[0], QStringLiteral("# zevido parameters: board type 1, set C"));
    const QString old12 = QStringLiteral("F12,%1,").arg(before12);
    ASSERT_TRUE(lines[14].startsWith(old12)) << lines[14].toStdString();
    lines[14].replace(0, old12.size(), QStringLiteral("F12,%1,").arg(edited));
    WriteBytes(csv, Bytes(lines.join('\n').toStdString()));

    const uint64_t mark = sim->RequestCount();
    const CliRun run = RunOnSim({"params", "write", csv, "--yes"});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(run.lines,
              (QStringList{QStringLiteral("F12\t%1\t%2").arg(before12).arg(edited),
                           QStringLiteral("written\tF12\t%1\t%2\tok").arg(before12).arg(edited)}));
    int writes = 0;
    for (const sim::Request& r : sim->Requests())
        writes += r.index >= mark && r.cls == 'F' && r.cmd == '5';
    EXPECT_EQ(writes, 1);
    for (int n = 0; n < ParamCount(ParamSet::C); ++n)
        EXPECT_EQ(sim->Parameter(n), n == 12 ? edited : before[static_cast<size_t>(n)]) << n;
}

// A door machine backup goes back whole, but for F0, its version and
// function code, which no file writes.
TEST_F(CliFiles, DoorMachineBackupRestores) {
    StartSim(SimOptions(sim::Board::kType1));
    const QString backup = Path("door.F");
    const CliRun read = RunOnSim({"--door", "params", "read", "-o", backup});
    ASSERT_EQ(read.exitCode, 0) << read.errors.toStdString();
    const std::vector<ParamRecord> saved = DoorRecords();
    sim->SetDoorParameter(0, static_cast<uint16_t>(saved[0].value + 1));
    sim->SetDoorParameter(5, static_cast<uint16_t>(saved[5].value + 1));
    sim->SetDoorParameter(126, static_cast<uint16_t>(saved[126].value + 2));

    const uint64_t mark = sim->RequestCount();
    const CliRun run = RunOnSim({"--door", "params", "write", backup, "--yes"});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("F0, the door machine's version")))
        << run.errors.toStdString();
    EXPECT_EQ(sim->DoorParameter(5), saved[5].value);
    EXPECT_EQ(sim->DoorParameter(126), saved[126].value);
    EXPECT_EQ(sim->DoorParameter(0), saved[0].value + 1) << "F0 is never written";
    std::set<std::string> asked;
    for (const sim::Request& r : sim->Requests())
        if (r.index >= mark) asked.insert(std::string{r.cls, r.cmd} + r.args.substr(0, 2));
    EXPECT_EQ(asked.count("F500"), 0u);
    EXPECT_EQ(asked.count("A500"), 0u);
    EXPECT_EQ(asked.count("F505"), 1u);
    EXPECT_EQ(asked.count("F57E"), 1u);
}

// A password file that cannot be read ends the run before the first
// request, not after the long read of the differences.
TEST_F(CliFiles, PasswordFileIsCheckedBeforeAnyRequest) {
    StartSim(SimOptions(sim::Board::kType1, true));
    const QString file = FileWith("c.F", WholeFileOf(ParamSet::C));
    struct Case {
        QString passwordFile;
        const char* cause;
    } cases[] = {
        {Path("missing"), "no such file"},
        {config.Folder(), "it is a directory"},
    };
    for (const Case& c : cases) {
        const CliRun run =
            RunOnSim({"params", "write", file, "--yes", "--password-file", c.passwordFile});
        EXPECT_EQ(run.exitCode, 6) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(QStringLiteral("cannot read the password file ")))
            << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(QString::fromLatin1(c.cause))) << run.errors.toStdString();
        EXPECT_TRUE(sim->Requests().empty()) << c.cause;
    }
}

// The files params read writes are checked before the first request, and
// nothing is left where they could not go.
TEST_F(CliFiles, OutputThatCannotBeWrittenIsFoundFirst) {
    StartSim(SimOptions(sim::Board::kType1));
    const QString plain = FileWith("plain", {1, 2, 3});
    const QString readOnly = FileWith("kept.F", {1, 0, 5, 0});
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFileDevice::ReadOwner));
    const QString locked = Path("locked");
    ASSERT_TRUE(QDir().mkdir(locked));
    ASSERT_EQ(::chmod(locked.toLocal8Bit().constData(), 0555), 0);
    struct Case {
        const char* option;
        QString path;
        const char* cause;
    } cases[] = {
        {"-o", plain + "/backup.F", "is no folder"},
        {"-o", Path("none") + "/backup.F", "there is no folder"},
        {"-o", config.Folder(), "it is a directory"},
        {"--csv", plain + "/backup.csv", "is no folder"},
        {"-o", readOnly, "the file is read-only"},
        // root may write any folder: the check asks the system, as the write would.
        {"-o", locked + "/backup.F", ::geteuid() == 0 ? nullptr : "may not be written"},
    };
    for (const Case& c : cases) {
        if (!c.cause) continue;
        const CliRun run = RunOnSim({"params", "read", c.option, c.path});
        EXPECT_EQ(run.exitCode, 6) << c.path.toStdString() << ": " << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(QString::fromLatin1(c.cause)))
            << c.path.toStdString() << ": " << run.errors.toStdString();
        EXPECT_TRUE(sim->Requests().empty()) << c.path.toStdString();
    }
    EXPECT_TRUE(Entries(locked).isEmpty());
    EXPECT_EQ(FileBytes(readOnly), (std::vector<uint8_t>{1, 0, 5, 0}));
    ::chmod(locked.toLocal8Bit().constData(), 0755);
}

// -o writes a new file beside the old one: a read that is not whole leaves
// the old file as it was and nothing beside it; a whole one replaces it.
TEST_F(CliFiles, OutputReplacesTheOldFileOnlyWhenWhole) {
    StartSim(SimOptions(sim::Board::kType1));
    const QString folder = Path("backups");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString file = folder + "/old.F";
    const std::vector<uint8_t> old = EncodeParamFile({{1, 2}, {3, 4}});
    WriteBytes(file, old);

    sim->InjectFault(sim::Fault(sim::FaultKind::kDrop, 0, "A5C8"), 2);  // F200, both tries
    const CliRun cut = RunOnSim({"params", "read", "-o", file});
    EXPECT_EQ(cut.exitCode, 4) << cut.errors.toStdString();
    EXPECT_TRUE(cut.errors.contains(QStringLiteral("missing: F200"))) << cut.errors.toStdString();
    EXPECT_EQ(FileBytes(file), old);
    EXPECT_EQ(Entries(folder), QStringList{"old.F"});

    const CliRun whole = RunOnSim({"params", "read", "-o", file});
    ASSERT_EQ(whole.exitCode, 0) << whole.errors.toStdString();
    EXPECT_EQ(FileBytes(file), EncodeParamFile(ElevatorRecords(ParamSet::C)));
    EXPECT_EQ(Entries(folder), QStringList{"old.F"});
}

// Ctrl+C during a write ends it after the parameter in flight: each
// difference is either written (and so in the controller) or named as not
// written (and the controller still holds its old value).
TEST_F(CliFiles, InterruptStopsAfterTheParameterInFlight) {
    StartSim(SimOptions(sim::Board::kType2));  // set D, 153 parameters
    std::vector<ParamRecord> records = ElevatorRecords(ParamSet::D);
    const std::vector<ParamRecord> before = records;
    constexpr int kChanged = 100;
    for (int n = 1; n <= kChanged; ++n)
        records[static_cast<size_t>(n)].value = static_cast<uint16_t>(records[n].value ^ 0x10);
    const QString file = FileWith("many.F", EncodeParamFile(records));

    const CliRun run = RunCliInterrupted({"--port", Device(), "params", "write", file, "--yes"},
                                         config.Folder(), QStringLiteral("written\t"));
    ASSERT_EQ(run.exitCode, 9) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("interrupted: "))) << run.errors.toStdString();
    std::set<int> written, notWritten;
    for (const QStringList& f : Fields(run)) {
        const int n = f.value(1).mid(1).toInt();
        if (f[0] == QStringLiteral("written")) written.insert(n);
        if (f[0] == QStringLiteral("not written")) notWritten.insert(n);
    }
    EXPECT_FALSE(written.empty());
    EXPECT_FALSE(notWritten.empty());
    EXPECT_EQ(written.size() + notWritten.size(), static_cast<size_t>(kChanged));
    for (int n = 1; n <= kChanged; ++n) {
        const bool isWritten = written.count(n) == 1;
        EXPECT_NE(isWritten, notWritten.count(n) == 1) << "F" << n << " in one list alone";
        EXPECT_EQ(sim->Parameter(n), isWritten ? records[n].value : before[n].value) << "F" << n;
    }
    EXPECT_EQ(RequestsOf('F', '5'), static_cast<int>(written.size()));
}

}  // namespace
}  // namespace zevido::test
