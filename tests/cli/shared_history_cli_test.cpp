// zevido-cli history --shared against a throw-away PostgreSQL server: two
// laptops (two data folders) that read two controllers each see both, a
// read made while the server was down arrives once after it is back, and
// each laptop's recordings and fault traces are listed among them.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "history/param_history.h"
#include "history/recording_store.h"
#include "tests/cli/cli_runner.h"
#include "tests/history/pg_cluster.h"
#include "tests/history/recording_samples.h"

namespace zevido {
namespace {

using test::PgCluster;

// Each laptop is a settings folder under one temporary folder, with a history database inside it.
// Record and Recording fill that database directly through the store classes, and Shared then runs
// the command on the same folder with the cluster's address. A laptop's entries get to the server
// when its own command runs, so the tests run laptop-a's first and read the merged list through
// laptop-b's. The checks split the tab-separated lines and compare them by column position, so a
// new column in the output shifts the expected indices.
class SharedHistoryCli : public ::testing::Test {
protected:
    void SetUp() override {
        if (PgCluster::BinDir().isEmpty())
            GTEST_SKIP() << "PostgreSQL is not installed (Debian: apt-get install postgresql): "
                            "zevido-cli history --shared is not tested";
        QString why;
        ASSERT_TRUE(cluster.Start(&why)) << why.toStdString();
        // The password as an engineer keeps it, in a password file of their own.
        const QString pgpass = folder.filePath(QStringLiteral("pgpass"));
        QFile file(pgpass);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A libpq password file has the fields host, port, database, user and password. libpq
        // takes the password from a line whose first four fields match the connection, so they
        // have to agree with what cluster.Url() names.
        file.write(QStringLiteral("127.0.0.1:%1:team:engineer:%2\n")
                       .arg(cluster.Port())
                       .arg(PgCluster::kPassword)
                       .toUtf8());
        file.close();
        // On Unix libpq ignores a password file that group or others can access, so the rights are
        // cut down to the owner's.
        ASSERT_TRUE(QFile::setPermissions(pgpass, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        qputenv("PGPASSFILE", pgpass.toLocal8Bit());
    }
    // Each laptop's settings, and under them its data home (as RunCli sets
    // it).
    QString ConfigOf(const QString& laptop) const {
        return folder.filePath(QStringLiteral("config-") + laptop);
    }
    // Record and Recording must write to the folder the command reads for this laptop; with
    // another path Shared would find none of their entries.
    QString DataHome(const QString& laptop) const {
        return ConfigOf(laptop) + QStringLiteral("/data");
    }
    // A read and a write of controller `id` on a laptop, as the window stores them.
    void Record(const QString& laptop, const QString& engineer, const QString& id,
                const QDateTime& at) {
        ParamHistory history;
        history.SetAuthor({engineer, laptop});
        ASSERT_TRUE(history.Open(DataHome(laptop) + QStringLiteral("/zevido/history.sqlite")));
        const SnapshotOrigin origin{"elevator", 1, "C", "NV3000", id};
        // Gives two lines in the listing: a snapshot at `at` holding two parameters (F12 = 7, F13
        // = 8), and a write 30 s later that takes F12 from 7 to 9.
        ASSERT_TRUE(history.AddSnapshot(origin, at, {{12, 7}, {13, 8}}));
        ASSERT_TRUE(history.AddWrite({at.addSecs(30), origin, 12, 7, 9}));
    }
    // A recording of controller `id` on a laptop with a fault at 20 s and its
    // trace, as the window records them.
    void Recording(const QString& laptop, const QString& engineer, const std::string& id,
                   int64_t startWallMs) {
        RecordingStore store;
        store.SetAuthor({engineer, laptop});
        ASSERT_TRUE(store.Open(DataHome(laptop) + QStringLiteral("/zevido/history.sqlite")));
        store.Began(test::Info(startWallMs, id));
        test::Record(store, 0, 20000);
        // The fault comes between the samples before it and those after it. Its trace covers 10 s
        // to 30 s of the recording, so the part from 20 s on arrives only with the next call.
        store.Fault({20000, "32", "安全回路断开"}, {20000, 10000, 30000});
        test::Record(store, 20000, 45000);
        store.Ended(45000);
    }
    test::CliRun Shared(const QString& laptop, const QStringList& more = {}) {
        return test::RunCli(QStringList{QStringLiteral("--history-server"), cluster.Url(),
                                        QStringLiteral("history"), QStringLiteral("--shared")} +
                                more,
                            ConfigOf(laptop));
    }

    QTemporaryDir folder;
    PgCluster cluster;
    // Taken once per test, so that times given as t0 plus some seconds keep their distances
    // however long the commands take.
    const QDateTime t0 = QDateTime::currentDateTime().addDays(-2);
};

TEST_F(SharedHistoryCli, TwoLaptopsSeeBothControllersAndALateReadArrivesOnce) {
    Record(QStringLiteral("laptop-a"), QStringLiteral("Anna"), QStringLiteral("E-1"), t0);
    Record(QStringLiteral("laptop-b"), QStringLiteral("Bo"), QStringLiteral("E-2"), t0.addSecs(60));
    // This run brings laptop A's entries to the server; laptop B's run below could not list them
    // otherwise.
    ASSERT_EQ(Shared(QStringLiteral("laptop-a")).exitCode, 0);
    const test::CliRun both = Shared(QStringLiteral("laptop-b"));
    ASSERT_EQ(both.exitCode, 0) << both.errors.toStdString();
    // Two laptops with a snapshot and a write each: E-1 at 0 s and 30 s, E-2 at 60 s and 90 s.
    // That puts E-2's snapshot at index 2.
    ASSERT_EQ(both.lines.size(), 4) << both.lines.join('\n').toStdString();
    const QStringList first = both.lines[0].split(QLatin1Char('\t'));
    ASSERT_EQ(first.size(), 8) << both.lines[0].toStdString();
    EXPECT_EQ(first[0], QStringLiteral("snapshot"));
    EXPECT_EQ(first[2], QStringLiteral("E-1"));
    EXPECT_EQ(first[4], QStringLiteral("Anna"));
    EXPECT_EQ(first[5], QStringLiteral("laptop-a"));
    EXPECT_EQ(first[7], QStringLiteral("2"));
    const QStringList write = both.lines[1].split(QLatin1Char('\t'));
    ASSERT_EQ(write.size(), 11) << both.lines[1].toStdString();
    EXPECT_EQ(write[0], QStringLiteral("write"));
    EXPECT_EQ((QStringList{write[7], write[8], write[9], write[10]}),
              (QStringList{"F12", "7", "9", "edit"}));
    EXPECT_TRUE(both.lines[2].startsWith(QStringLiteral("snapshot\t"))) << "in time order";
    EXPECT_TRUE(both.lines[2].contains(QStringLiteral("\tE-2\tNV3000\tBo\tlaptop-b\t")));

    // Laptop A has no entry of its own for E-2, so both lines must come from the server.
    const test::CliRun one =
        Shared(QStringLiteral("laptop-a"), {QStringLiteral("--controller"), QStringLiteral("E-2")});
    ASSERT_EQ(one.exitCode, 0);
    ASSERT_EQ(one.lines.size(), 2);
    for (const QString& line : one.lines) EXPECT_TRUE(line.contains(QStringLiteral("\tE-2\t")));

    // Laptop A reads controller E-3 while the server is down.
    ASSERT_TRUE(cluster.Stop());
    Record(QStringLiteral("laptop-a"), QStringLiteral("Anna"), QStringLiteral("E-3"),
           t0.addSecs(120));
    // The run fails with 10, but the entries of E-3 must stay in laptop A's own history, from
    // where the next run with a server sends them.
    const test::CliRun down = Shared(QStringLiteral("laptop-a"));
    EXPECT_EQ(down.exitCode, 10);
    EXPECT_TRUE(down.errors.contains(QStringLiteral("refused"))) << down.errors.toStdString();
    QString why;
    // The password file still names the port of the first start, so the cluster has to come back
    // on that port for the password to be found.
    ASSERT_TRUE(cluster.Start(&why)) << why.toStdString();
    ASSERT_EQ(Shared(QStringLiteral("laptop-a")).exitCode, 0);
    const test::CliRun back = Shared(QStringLiteral("laptop-b"), {QStringLiteral("--controller"),
                                                                  QStringLiteral("E-3")});
    ASSERT_EQ(back.exitCode, 0) << back.errors.toStdString();
    EXPECT_EQ(back.lines.size(), 2) << "the read and the write of E-3, once: "
                                    << back.lines.join('\n').toStdString();
}

TEST_F(SharedHistoryCli, EachLaptopsRecordingAndTraceAreListedAmongTheRecordsInTimeOrder) {
    const int64_t start = t0.toSecsSinceEpoch() * 1000;  // the lines give seconds
    Recording(QStringLiteral("laptop-a"), QStringLiteral("Anna"), "E-1", start);
    Record(QStringLiteral("laptop-b"), QStringLiteral("Bo"), QStringLiteral("E-2"), t0.addSecs(10));
    Recording(QStringLiteral("laptop-b"), QStringLiteral("Bo"), "E-2", start + 60000);
    ASSERT_EQ(Shared(QStringLiteral("laptop-a")).exitCode, 0);
    const test::CliRun run = Shared(QStringLiteral("laptop-b"));
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    QStringList kinds;
    for (const QString& line : run.lines) kinds << line.section(QLatin1Char('\t'), 0, 0);
    // Seconds after the start: recording of E-1 at 0, snapshot of E-2 at 10, trace of E-1 at 20,
    // write of E-2 at 40, recording of E-2 at 60 and its trace at 80.
    EXPECT_EQ(kinds, (QStringList{"recording", "snapshot", "trace", "write", "recording", "trace"}))
        << "oldest first, a recording at its start, a trace at its fault: "
        << run.lines.join('\n').toStdString();
    // The comparison of the kinds does not end the test when it fails, so the size is asserted
    // before lines are taken by index.
    ASSERT_EQ(run.lines.size(), 6);

    const QStringList recording = run.lines[0].split(QLatin1Char('\t'));
    ASSERT_EQ(recording.size(), 15) << run.lines[0].toStdString();
    EXPECT_EQ((recording.mid(2, 4)), (QStringList{"E-1", "N32-MB V3.02", "Anna", "laptop-a"}));
    // Equal to the millisecond because start was cut to whole seconds; t0 itself may carry
    // milliseconds that the printed time lacks.
    EXPECT_EQ(QDateTime::fromString(recording[1], Qt::ISODate).toMSecsSinceEpoch(), start);
    EXPECT_EQ(QDateTime::fromString(recording[7], Qt::ISODate).toMSecsSinceEpoch(), start + 45000);
    // The 45 s recording counts 225 and 45 here, which is five and one for each second.
    EXPECT_EQ((recording.mid(8)), (QStringList{"45.0", "ended", "225", "45", "1", "cli", "1"}));
    const QStringList trace = run.lines[2].split(QLatin1Char('\t'));
    ASSERT_EQ(trace.size(), 14) << run.lines[2].toStdString();
    EXPECT_EQ((trace.mid(2, 4)), (QStringList{"E-1", "N32-MB V3.02", "Anna", "laptop-a"}));
    EXPECT_EQ(QDateTime::fromString(trace[1], Qt::ISODate).toMSecsSinceEpoch(), start + 20000);
    EXPECT_NE(trace[6], recording[6]) << "ids of their own";
    EXPECT_EQ((trace.mid(7, 2)), (QStringList{"32", "安全回路断开"}));
    EXPECT_EQ(trace[9], recording[6]) << "the trace names its recording";
    // The trace runs from 10.0 s to 30.0 s. At five and one a second, with both ends counted, 20 s
    // give 20 * 5 + 1 = 101 and 20 + 1 = 21.
    EXPECT_EQ((trace.mid(10)), (QStringList{"10.0", "30.0", "101", "21"}));
    EXPECT_TRUE(run.lines[4].contains(QStringLiteral("\tE-2\tN32-MB V3.02\tBo\tlaptop-b\t")));

    const test::CliRun one =
        Shared(QStringLiteral("laptop-a"), {QStringLiteral("--controller"), QStringLiteral("E-2")});
    ASSERT_EQ(one.exitCode, 0) << one.errors.toStdString();
    // Snapshot, write, recording and trace of E-2, though laptop B made them all.
    EXPECT_EQ(one.lines.size(), 4) << one.lines.join('\n').toStdString();
    for (const QString& line : one.lines) EXPECT_TRUE(line.contains(QStringLiteral("\tE-2\t")));
}

TEST_F(SharedHistoryCli, NoAddressIsABadCommandLine) {
    const test::CliRun run = test::RunCli({QStringLiteral("history"), QStringLiteral("--shared")},
                                          ConfigOf(QStringLiteral("laptop-a")));
    // A missing address ends with 2, unlike a server that refuses the connection, which ends with
    // 10.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("--history-server"))) << run.errors.toStdString();
}

}  // namespace
}  // namespace zevido
