/*
 * Exercises the SQLite-backed parameter history through its public calls: snapshots and confirmed
 * writes go in, and the queries must give the same records back, in several tests after the file
 * was closed and reopened. Each test works on files in its own temporary folder, so tests share no
 * data. Raw SQL on separate connections sets up what the tests need around the class, such as
 * older schemas, a version number that is too high or a lock held elsewhere. A forked child killed
 * in the middle of a transaction covers the crash case.
 */
#include "history/param_history.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <set>

namespace zevido {
namespace {

// Tests copy this identity and change a field to get another controller. The literals E-42 and
// NV3000 in the expectations refer to it, so they have to change together.
const SnapshotOrigin kElevator{"elevator", 1, "C", "NV3000", "E-42"};

// Entry n gets the value 100 + n, except the one at `changed`. The default of -1 matches no n and
// so changes nothing. Values(255, 12, 7) gives 7 at number 12 and leaves 113 at number 13.
std::vector<ParamEntry> Values(int count, int changed = -1, uint16_t changedTo = 0) {
    std::vector<ParamEntry> values;
    for (int n = 0; n < count; ++n)
        values.push_back({n, n == changed ? changedTo : static_cast<uint16_t>(100 + n)});
    return values;
}

// Looks at the file through a connection of its own, so it counts what was committed and not what
// a ParamHistory object believes. A file that does not open or a query that fails gives -1, which
// cannot be mistaken for the 0 of an empty table.
int CountRows(const QString& path, const QString& table) {
    int rows = -1;
    {
        // The inner block ends the lives of `db` and the query before removeDatabase runs. Qt
        // requires that no object still uses a connection when it is removed, and the name "peek"
        // must be free for the next call.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table) && q.next())
                rows = q.value(0).toInt();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    return rows;
}

// googletest builds a new fixture for each test, hence a new folder. "sub" does not exist at
// first: SQLite creates a missing file but no missing folder, so a successful Open on a fresh path
// also shows that Open makes the folder.
class History : public ::testing::Test {
protected:
    QString Path() const { return folder.filePath(QStringLiteral("sub/history.sqlite")); }
    QTemporaryDir folder;
};

TEST_F(History, SnapshotsAndWritesComeBackAfterAReopen) {
    {
        // This object is destroyed at the end of the block, so what the second one returns has to
        // come from the file and not from memory.
        ParamHistory history;
        ASSERT_TRUE(history.Open(Path())) << history.Error().toStdString();
        const QDateTime t0 = QDateTime::currentDateTime();
        ASSERT_TRUE(history.AddSnapshot(kElevator, t0, Values(255)));
        // The same controller a minute later, with number 12 changed from 112 to 7. That one value
        // tells this snapshot from the first when the latest is asked for.
        ASSERT_TRUE(history.AddSnapshot(kElevator, t0.addSecs(60), Values(255, 12, 7)));
        // The newest snapshot of all belongs to another elevator on the same page. A lookup that
        // ignored the elevator ID would return this one, with 3 values instead of 255.
        SnapshotOrigin other = kElevator;
        other.elevatorId = "E-43";
        ASSERT_TRUE(history.AddSnapshot(other, t0.addSecs(120), Values(3)));
        // No source is given here, and the check after the reopening expects the default, Edit.
        ASSERT_TRUE(history.AddWrite({t0.addSecs(90), kElevator, 12, 7, 9}));
        // A write on another page, placed in time between the two elevator writes, to test both
        // the page filter and the order across pages.
        SnapshotOrigin door = kElevator;
        door.page = "door";
        door.paramSet = "door";
        ASSERT_TRUE(
            history.AddWrite({t0.addSecs(100), door, 4, 1, 2, WriteSource::Import}));
        ASSERT_TRUE(history.AddWrite({t0.addSecs(110), kElevator, 6, 3, 4, WriteSource::Cli}));
    }
    ParamHistory history;
    ASSERT_TRUE(history.Open(Path())) << history.Error().toStdString();

    const std::vector<SnapshotSummary> list = history.ListSnapshots("elevator");
    // Newest first, the list holds E-43 at +120 s, then E-42 at +60 s, then E-42 at +0 s. Index 1
    // is therefore the later E-42 snapshot, which the checks below rely on.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].origin.elevatorId, "E-43") << "newest first";
    EXPECT_EQ(list[1].valueCount, 255);
    EXPECT_TRUE(history.ListSnapshots("door").empty());

    // The latest of the same controller, not the newest of all.
    std::optional<Snapshot> latest = history.LatestSnapshotOf(kElevator);
    ASSERT_TRUE(latest);
    EXPECT_EQ(latest->summary.id, list[1].id);
    ASSERT_EQ(latest->values.size(), 255u);
    EXPECT_EQ(latest->values[12].value, 7);
    EXPECT_EQ(latest->values[13].value, 113);
    EXPECT_EQ(latest->summary.origin.programName, "NV3000");

    const std::vector<ConfirmedWrite> writes = history.WritesOf("elevator", 12);
    // Two writes are on the elevator page, to numbers 12 and 6, so a single result shows that the
    // number is part of the filter.
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].oldValue, 7);
    EXPECT_EQ(writes[0].newValue, 9);
    EXPECT_EQ(writes[0].origin.elevatorId, "E-42");
    EXPECT_EQ(writes[0].source, WriteSource::Edit);

    // Every write of the pages asked for, newest first, with its source.
    const std::vector<ConfirmedWrite> all = history.Writes();
    // Without pages named, writes of both pages come back: number 6 at +110 s, number 4 at +100 s,
    // number 12 at +90 s.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].number, 6);
    EXPECT_EQ(all[0].source, WriteSource::Cli);
    EXPECT_EQ(all[1].origin.page, "door");
    EXPECT_EQ(all[1].source, WriteSource::Import);
    const std::vector<ConfirmedWrite> door = history.Writes({"door"});
    ASSERT_EQ(door.size(), 1u);
    EXPECT_EQ(door[0].number, 4);
}

// The door machine tells no program name or ID: its snapshots and writes are
// stored all the same, and found again as the same controller's.
TEST_F(History, AControllerWithoutANameIsStoredAndFoundAgain) {
    ParamHistory history;
    ASSERT_TRUE(history.Open(Path()));
    // Null strings are the difficult case: Qt binds a null QString as SQL NULL, which a NOT NULL
    // column rejects and which an equality test in SQL does not match. Storing and finding such a
    // controller are therefore both checked.
    const SnapshotOrigin door{"door", 1, "door", QString(), QString()};
    ASSERT_TRUE(history.AddSnapshot(door, QDateTime::currentDateTime(), Values(127)))
        << history.Error().toStdString();
    ASSERT_TRUE(history.AddWrite({QDateTime::currentDateTime(), door, 7, 1, 2}))
        << history.Error().toStdString();
    const std::optional<Snapshot> latest = history.LatestSnapshotOf(door);
    ASSERT_TRUE(latest);
    EXPECT_EQ(latest->values.size(), 127u);
    EXPECT_EQ(history.WritesOf("door", 7).size(), 1u);
}

// A file of the first schema (before writes said where they came from)
// keeps its writes, each counted as an edit.
TEST_F(History, AFileOfTheFirstSchemaIsMigratedAndKeepsItsWrites) {
    // The raw connection below does not create folders, so the parent has to exist before SQLite
    // can make the file.
    QDir().mkpath(folder.filePath(QStringLiteral("sub")));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v1"));
        db.setDatabaseName(Path());
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // Qt's SQLite driver accepts one statement per exec, hence the loop. The user_version at
        // the end marks the file as schema 1. The `writes` table here has no source column, and
        // that is the difference the migration has to bridge.
        for (const char* statement :
             {"CREATE TABLE snapshots (id INTEGER PRIMARY KEY, taken_at TEXT NOT NULL,"
              " page TEXT NOT NULL, board_type INTEGER NOT NULL, param_set TEXT NOT NULL,"
              " program_name TEXT NOT NULL, elevator_id TEXT NOT NULL)",
              "CREATE TABLE snapshot_values (snapshot_id INTEGER NOT NULL, number INTEGER NOT NULL,"
              " value INTEGER NOT NULL, PRIMARY KEY (snapshot_id, number))",
              "CREATE TABLE writes (id INTEGER PRIMARY KEY, written_at TEXT NOT NULL,"
              " page TEXT NOT NULL, board_type INTEGER NOT NULL, param_set TEXT NOT NULL,"
              " program_name TEXT NOT NULL, elevator_id TEXT NOT NULL, number INTEGER NOT NULL,"
              " old_value INTEGER NOT NULL, new_value INTEGER NOT NULL)",
              "CREATE INDEX snapshots_by_controller ON snapshots (page, program_name, elevator_id)",
              "INSERT INTO writes VALUES (1, '2026-11-02T08:00:00.000Z', 'elevator', 1, 'C',"
              " 'NV3000', 'E-42', 12, 5, 6)",
              "PRAGMA user_version = 1"})
            ASSERT_TRUE(q.exec(QString::fromLatin1(statement))) << statement;
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("v1"));
    ParamHistory history;
    ASSERT_TRUE(history.Open(Path())) << history.Error().toStdString();
    const std::vector<ConfirmedWrite> writes = history.WritesOf("elevator", 12);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].newValue, 6);
    // The old row holds nothing about its source, so Edit has to come from the migration.
    EXPECT_EQ(writes[0].source, WriteSource::Edit);
    EXPECT_TRUE(history.AddWrite({QDateTime::currentDateTime(), kElevator, 12, 6, 7,
                                  WriteSource::Compare}));
    EXPECT_EQ(history.WritesOf("elevator", 12)[0].source, WriteSource::Compare);
}

TEST_F(History, AnAbandonedSnapshotLeavesNothing) {
    ParamHistory history;
    ASSERT_TRUE(history.Open(Path()));
    // The callback is told how many values are written and stops the snapshot by returning false,
    // which it does from 40 on. With 100 values to write, the stop comes well before the end.
    EXPECT_FALSE(history.AddSnapshot(kElevator, QDateTime::currentDateTime(), Values(100),
                                     [](int written) { return written < 40; }));
    EXPECT_TRUE(history.IsOpen()) << "a cancel is no failure of the file";
    EXPECT_TRUE(history.ListSnapshots("elevator").empty());
    // An empty snapshot list alone would not reveal values left behind without their snapshot, so
    // the value table is counted too.
    EXPECT_EQ(CountRows(Path(), "snapshot_values"), 0);
}

TEST_F(History, AProgramKilledMidSnapshotLeavesNoHalfSnapshot) {
    {
        // A committed snapshot of 10 values is the control: recovery has to keep it while dropping
        // the child's. The block closes the history before the fork, because a SQLite connection
        // must not be carried across one.
        ParamHistory history;
        ASSERT_TRUE(history.Open(Path()));
        ASSERT_TRUE(history.AddSnapshot(kElevator, QDateTime::currentDateTime(), Values(10)));
    }
    // The child sends one byte through this pipe once it is inside its transaction. The parent
    // waits for that byte instead of guessing a delay.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child stops for good in the middle of its transaction, after
        // some values reached the file's journal.
        close(ready[0]);
        ParamHistory history;
        // The child leaves through _exit, which runs no destructors. A normal return would tear
        // down its copy of the fixture and delete the temporary folder the parent still uses.
        if (!history.Open(Path())) _exit(2);
        // The callback has to be called with exactly 200 for the child to signal and stop.
        // Otherwise the snapshot completes, the child exits with 3 and the parent's read fails.
        history.AddSnapshot(kElevator, QDateTime::currentDateTime(), Values(255), [&](int written) {
            if (written == 200) {
                (void)!write(ready[1], "x", 1);
                pause();
            }
            return true;
        });
        _exit(3);
    }
    // The parent has to close its own writing end. If the child exits early, no writer is left,
    // read returns 0 and the assertion fails; with this end still open, read would block forever.
    close(ready[1]);
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1) << "the child never got inside its snapshot";
    close(ready[0]);
    // SIGKILL cannot be caught, so the child gets no chance to roll back or close the file.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Shows that the child died from the signal and did not exit by itself with 2 or 3.
    ASSERT_TRUE(WIFSIGNALED(status));

    ParamHistory history;
    ASSERT_TRUE(history.Open(Path())) << history.Error().toStdString();
    const std::vector<SnapshotSummary> list = history.ListSnapshots("elevator");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].valueCount, 10);
    // The 10 values are those of the committed snapshot. A larger count would mean that part of
    // the child's transaction survived.
    EXPECT_EQ(CountRows(Path(), "snapshot_values"), 10);
}

TEST_F(History, AFileThatCannotServeLeavesTheHistoryClosedWithAReason) {
    const QString garbage = folder.filePath(QStringLiteral("garbage.sqlite"));
    {
        QFile f(garbage);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // These 4096 equal bytes lack the header a SQLite file starts with, so SQLite reports that
        // the file is not a database.
        f.write(QByteArray(4096, '\x5A'));
    }
    const QString newer = folder.filePath(QStringLiteral("newer.sqlite"));
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
        db.setDatabaseName(newer);
        ASSERT_TRUE(db.open());
        // Setting user_version makes SQLite write a valid file, so the version number is the only
        // thing wrong with it. The temporary query object is gone by the end of the statement,
        // before the connection closes.
        QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = 99"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("newer"));

    // Each file is paired with a part of the message the user sees: the first says damaged, the
    // second says from a newer program version. Rewording those messages means changing these
    // strings.
    const std::pair<QString, QString> cases[] = {
        {garbage, QStringLiteral("已损坏")},
        {newer, QStringLiteral("来自更新的程序版本")},
    };
    for (const auto& [path, cause] : cases) {
        ParamHistory history;
        EXPECT_FALSE(history.Open(path)) << path.toStdString();
        EXPECT_FALSE(history.IsOpen());
        EXPECT_TRUE(history.Error().contains(cause)) << history.Error().toStdString();
        // Without a file, every call does nothing.
        EXPECT_FALSE(history.AddSnapshot(kElevator, QDateTime::currentDateTime(), Values(3)));
        EXPECT_FALSE(history.AddWrite({QDateTime::currentDateTime(), kElevator, 1, 2, 3}));
        EXPECT_TRUE(history.ListSnapshots("elevator").empty());
    }
}

TEST_F(History, AFileLockedByAnotherProgramIsReportedWithoutHanging) {
    {
        // The file is created in full and closed first, so the lock taken next is the only thing
        // that can make the second Open fail.
        ParamHistory first;
        ASSERT_TRUE(first.Open(Path()));
    }
    QSqlDatabase holder =
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
    holder.setDatabaseName(Path());
    ASSERT_TRUE(holder.open());
    // The lock is held until the ROLLBACK below. An Open that waited without a limit would never
    // return, because the release comes after it in this same thread.
    ASSERT_TRUE(QSqlQuery(holder).exec(QStringLiteral("BEGIN EXCLUSIVE")));
    {
        ParamHistory history;
        EXPECT_FALSE(history.Open(Path()));
        EXPECT_TRUE(history.Error().contains(QStringLiteral("正被另一个程序使用")))
            << history.Error().toStdString() << ": a healthy file is not called damaged";
    }
    QSqlQuery(holder).exec(QStringLiteral("ROLLBACK"));
    holder.close();
    // `holder` lives until the end of the test, so no block can end it early. Assigning an empty
    // object drops its hold on the connection before the name is removed.
    holder = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
}

TEST_F(History, AReadOnlyFileIsReported) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes a read-only file; the lock case covers root";
    {
        ParamHistory first;
        ASSERT_TRUE(first.Open(Path()));
    }
    // The file loses its write permission while the folder stays writable, so the cause lies in
    // the file itself. Open has to refuse it even though its content could still be read.
    ASSERT_TRUE(QFile::setPermissions(Path(), QFileDevice::ReadOwner));
    ParamHistory history;
    EXPECT_FALSE(history.Open(Path()));
    EXPECT_TRUE(history.Error().contains(QStringLiteral("是只读的"))) << history.Error().toStdString();
}

// A file of schema version 2 (before the shared history): its rows get ids
// of their own and wait for the server, oldest first.
TEST_F(History, MigrationGivesEveryEarlierRecordAnIdAndQueuesItInOrder) {
    ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("sub"))));
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v2"));
        db.setDatabaseName(Path());
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // The rows go in out of time order: snapshot 1 at 10:00, write 1 at 10:05, then snapshot 2
        // at 10:02. Snapshot 1 and write 1 also share the row id 1, so an id alone does not tell
        // which table a queued record comes from.
        for (const char* sql : {
                 "CREATE TABLE snapshots (id INTEGER PRIMARY KEY, taken_at TEXT NOT NULL,"
                 " page TEXT NOT NULL, board_type INTEGER NOT NULL, param_set TEXT NOT NULL,"
                 " program_name TEXT NOT NULL, elevator_id TEXT NOT NULL)",
                 "CREATE TABLE snapshot_values (snapshot_id INTEGER NOT NULL REFERENCES"
                 " snapshots(id) ON DELETE CASCADE, number INTEGER NOT NULL,"
                 " value INTEGER NOT NULL, PRIMARY KEY (snapshot_id, number))",
                 "CREATE TABLE writes (id INTEGER PRIMARY KEY, written_at TEXT NOT NULL,"
                 " page TEXT NOT NULL, board_type INTEGER NOT NULL, param_set TEXT NOT NULL,"
                 " program_name TEXT NOT NULL, elevator_id TEXT NOT NULL, number INTEGER NOT NULL,"
                 " old_value INTEGER NOT NULL, new_value INTEGER NOT NULL,"
                 " source TEXT NOT NULL DEFAULT 'edit')",
                 "INSERT INTO snapshots VALUES (1, '2025-03-01T10:00:00.000Z', 'elevator', 1, 'C',"
                 " 'NV3000', 'E-42')",
                 "INSERT INTO snapshot_values VALUES (1, 12, 7)",
                 "INSERT INTO writes VALUES (1, '2025-03-01T10:05:00.000Z', 'elevator', 1, 'C',"
                 " 'NV3000', 'E-42', 12, 7, 9, 'edit')",
                 "INSERT INTO snapshots VALUES (2, '2025-03-01T10:02:00.000Z', 'elevator', 1, 'C',"
                 " 'NV3000', 'E-42')",
                 "PRAGMA user_version = 2"})
            ASSERT_TRUE(q.exec(QString::fromLatin1(sql))) << sql;
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("v2"));

    ParamHistory history;
    ASSERT_TRUE(history.Open(Path())) << history.Error().toStdString();
    const std::vector<PendingShare> pending = history.Pending(10);
    ASSERT_EQ(pending.size(), 3u);
    // Sorted by time the queue is snapshot 1, snapshot 2, write 1. An entry tells its kind by
    // which of its two members is set.
    ASSERT_TRUE(pending[0].snapshot && pending[1].snapshot && pending[2].write)
        << "in the order they were made";
    EXPECT_EQ(pending[0].snapshot->summary.id, 1);
    EXPECT_EQ(pending[1].snapshot->summary.id, 2);
    EXPECT_EQ(pending[0].snapshot->values.size(), 1u);
    // The form of a random UUID: the third group starts with 4 and the fourth with 8, 9, a or b.
    // Lower case and no braces are part of the check.
    const QRegularExpression v4(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
    // A set drops duplicates, so a size of 3 shows that the ids differ even between the two
    // tables.
    const std::set<QString> uids{pending[0].snapshot->summary.uid, pending[1].snapshot->summary.uid,
                                 pending[2].write->uid};
    EXPECT_EQ(uids.size(), 3u);
    for (const QString& uid : uids) EXPECT_TRUE(v4.match(uid).hasMatch()) << uid.toStdString();
    EXPECT_TRUE(pending[2].write->author.engineer.isEmpty()) << "nobody is made up for old rows";

    // New records join the queue behind them, with their author; once the
    // server has them they leave it, and the records stay.
    history.SetAuthor({QStringLiteral("Anna"), QStringLiteral("laptop-a")});
    // The write carries no author itself; it takes the one set on the history just before.
    ASSERT_TRUE(history.AddWrite({QDateTime::currentDateTime(), kElevator, 3, 1, 2}));
    const std::vector<PendingShare> after = history.Pending(10);
    ASSERT_EQ(after.size(), 4u);
    ASSERT_TRUE(after[3].write);
    EXPECT_EQ(after[3].write->author.engineer, QStringLiteral("Anna"));
    EXPECT_EQ(after[3].write->author.laptop, QStringLiteral("laptop-a"));
    // Marking the third entry clears it and the two ahead of it, so 4 waiting records become 1. A
    // caller must therefore mark an entry only once the earlier ones are delivered too.
    ASSERT_TRUE(history.MarkShared(after[2].seq));
    EXPECT_EQ(history.PendingCount(), 1);
    EXPECT_EQ(history.Writes().size(), 2u);
    EXPECT_EQ(history.ListSnapshots("elevator").size(), 2u);
}

// A record received from another laptop is kept once, is never queued, and
// does not count as this laptop's last read of the controller.
TEST_F(History, ReceivedRecordsAreKeptOnceAndNeverSentBack) {
    ParamHistory history;
    ASSERT_TRUE(history.Open(Path()));
    Snapshot theirs;
    theirs.summary.uid = QStringLiteral("0b7c4c7e-55a1-4a43-9d2e-5d7f3c1e2a10");
    theirs.summary.takenAt = QDateTime::currentDateTime();
    theirs.summary.origin = kElevator;
    theirs.summary.author = {QStringLiteral("Bo"), QStringLiteral("laptop-b")};
    theirs.values = Values(5);
    EXPECT_EQ(history.AddReceived(theirs), ParamHistory::Kept::Added);
    // The same uid arrives a second time, as it would when a delivery is repeated. It is reported
    // as already here, which is distinct from a failure.
    EXPECT_EQ(history.AddReceived(theirs), ParamHistory::Kept::AlreadyHere);
    ConfirmedWrite write(QDateTime::currentDateTime(), kElevator, 12, 1, 2);
    write.uid = QStringLiteral("2f0d1c5e-9d6b-4c1a-8f4e-0a1b2c3d4e5f");
    EXPECT_EQ(history.AddReceived(write), ParamHistory::Kept::Added);
    EXPECT_EQ(history.AddReceived(write), ParamHistory::Kept::AlreadyHere);

    EXPECT_EQ(history.PendingCount(), 0);
    const std::vector<SnapshotSummary> list = history.ListSnapshots("elevator");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(list[0].received);
    // Still 5 values and one snapshot, so the repeated delivery added nothing.
    EXPECT_EQ(list[0].valueCount, 5);
    // The origin matches and this is the sole snapshot in the file, so an empty result shows that
    // received snapshots are left out of this lookup.
    EXPECT_FALSE(history.LatestSnapshotOf(kElevator));
    const std::vector<ConfirmedWrite> record = history.WritesTo({"NV3000", "E-42"});
    ASSERT_EQ(record.size(), 1u);
    EXPECT_TRUE(record[0].received);
    EXPECT_TRUE(history.ControllersToShare().empty())
        << "only the controllers this laptop has records of itself";
}

}  // namespace
}  // namespace zevido
