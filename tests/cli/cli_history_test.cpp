// zevido-cli keeps its reads and writes in the parameter history the window
// keeps, and lists it.

#include <QTemporaryDir>

#include "tests/cli/cli_fixture.h"

namespace zevido::test {
namespace {

using CliHistoryTest = Cli;

// Lines of `history` whose first field is `kind`.
std::vector<QStringList> Entries(const CliRun& run, const char* kind) {
    // Whole lines are kept, so the kind stays field 0 in the positions the tests use.
    std::vector<QStringList> entries;
    for (const QStringList& f : Fields(run))
        if (f.value(0) == QLatin1String(kind)) entries.push_back(f);
    return entries;
}

TEST_F(CliHistoryTest, ACompleteReadAndAConfirmedWriteAreListed) {
    StartSim(SimOptions(sim::Board::kType2));
    ASSERT_EQ(RunOnSim({"params", "read"}).exitCode, 0);
    // Taken from the simulator after the read, so the file differs from the board in F12 alone: a
    // value of 10 there becomes 13 in the file. That is why exactly one write entry is expected
    // below.
    std::vector<ParamRecord> records = ElevatorRecords(ParamSet::D);
    const uint16_t before = records[12].value;
    records[12].value = static_cast<uint16_t>(before + 3);
    const QString path = config.Folder() + QStringLiteral("/lift.F");
    WriteBytes(path, EncodeParamFile(records));
    const CliRun write = RunOnSim({"params", "write", path, "--yes"});
    ASSERT_EQ(write.exitCode, 0) << write.errors.toStdString();

    // No --port: the list comes from the folder the two earlier runs shared, not from the board.
    const CliRun history = Run({"history"});
    ASSERT_EQ(history.exitCode, 0) << history.errors.toStdString();
    // Two runs but one snapshot: the write must not add another. The ASSERT also guards the
    // indexing that follows.
    const std::vector<QStringList> snapshots = Entries(history, "snapshot");
    ASSERT_EQ(snapshots.size(), 1u) << history.lines.join('\n').toStdString();
    // snapshot, time, page, board type, set, program, elevator ID, values
    EXPECT_EQ(snapshots[0].value(2), QStringLiteral("elevator"));
    EXPECT_EQ(snapshots[0].value(3), QStringLiteral("2"));
    EXPECT_EQ(snapshots[0].value(4), QStringLiteral("D"));
    EXPECT_EQ(snapshots[0].value(6), QString::fromStdString(sim->ElevatorId()));
    EXPECT_EQ(snapshots[0].value(7), QString::number(ParamCount(ParamSet::D)));
    // The comparison below takes everything from field 7 on, so an extra field at the end of the
    // line would fail it too.
    const std::vector<QStringList> writes = Entries(history, "write");
    ASSERT_EQ(writes.size(), 1u);
    // ..., parameter, old, new, source
    EXPECT_EQ(writes[0].mid(7), (QStringList{"F12", QString::number(before),
                                             QString::number(before + 3), "cli"}));
    // The elevator's read must not turn up in the door machine's list.
    EXPECT_TRUE(Entries(Run({"history", "--door"}), "snapshot").empty());
}

TEST_F(CliHistoryTest, TheDoorMachinesReadIsItsOwn) {
    StartSim(SimOptions(sim::Board::kType1));
    ASSERT_EQ(RunOnSim({"--door", "params", "read"}).exitCode, 0);
    const std::vector<QStringList> door = Entries(Run({"history", "--door"}), "snapshot");
    ASSERT_EQ(door.size(), 1u);
    EXPECT_EQ(door[0].value(2), QStringLiteral("door"));
    // Written out instead of taken from ParamCount, so a change in the door set's size shows here.
    EXPECT_EQ(door[0].value(7), QStringLiteral("127"));
    EXPECT_TRUE(Entries(Run({"history"}), "snapshot").empty());
}

// A history that cannot serve is said, and the read goes on without it.
TEST_F(CliHistoryTest, AHistoryThatCannotServeFailsNoRead) {
    StartSim(SimOptions(sim::Board::kType2));
    // Must be the very path the run opens; garbage elsewhere would leave the history usable and
    // the messages expected below would not come.
    const QString file = config.Folder() + QStringLiteral("/data/zevido/history.sqlite");
    // QFile creates no folders, and no earlier run in this test could have made this one.
    ASSERT_TRUE(QDir().mkpath(config.Folder() + QStringLiteral("/data/zevido")));
    {
        // The block closes the file, so all 4096 bytes are written before the program opens it.
        // They lack the header a SQLite database starts with.
        QFile garbage(file);
        ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray(4096, 'z'));
    }
    // The damage costs the read nothing but messages on standard error: the exit code is 0 and
    // there is still one output line per parameter.
    const CliRun read = RunOnSim({"params", "read"});
    EXPECT_EQ(read.exitCode, 0);
    EXPECT_EQ(read.lines.size(), ParamCount(ParamSet::D));
    EXPECT_TRUE(read.errors.contains(QStringLiteral("is damaged: "))) << read.errors.toStdString();
    EXPECT_TRUE(read.errors.contains(QStringLiteral("; going on without it")))
        << read.errors.toStdString();
    // Listing has nothing to go on with without the history, so the same file that the read got
    // past makes this command fail.
    EXPECT_EQ(Run({"history"}).exitCode, 6);
}

}  // namespace
}  // namespace zevido::test
