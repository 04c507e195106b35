// The recordings in the history file: what comes back, what a crash keeps,
// both histories on one file at once, a busy file, the limits and traces.
#include "history/recording_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "history/param_history.h"
#include "tests/history/recording_samples.h"

namespace zevido {
namespace {

using test::Info;
using test::IoAt;
using test::Record;
using test::Sample;

constexpr int64_t kDayMs = 24LL * 3600 * 1000;

int Rows(const QString& path, const QString& sql) {
    int rows = -1;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(sql) && q.next()) rows = q.value(0).toInt();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    return rows;
}

// Each test gets a new folder. "data" is not created here, so opening a store on a fresh path also
// shows that the store makes the folder.
class Recordings : public ::testing::Test {
protected:
    QString Path() const { return folder.filePath(QStringLiteral("data/history.sqlite")); }
    QTemporaryDir folder;
};

TEST_F(Recordings, ARecordingComesBackWithItsIdentityFaultsGapsAndTrace) {
    {
        RecordingStore store;
        ASSERT_TRUE(store.Open(Path())) << store.Error().toStdString();
        // A recording runs from Began to Ended, and CurrentRecording holds its id just between
        // those two calls.
        store.Began(Info());
        ASSERT_TRUE(store.CurrentRecording());
        Record(store, 0, 5000);
        // The second argument is the trace: fault time, start and end in milliseconds of the
        // recording. It asks for data up to 34100, but the recording ends at 9000, so the stored
        // trace has to be cut there.
        store.Fault({4100, "32", "安全回路断开"}, {4100, 0, 34100});
        store.Gap({5000, 7000, GapCause::Busy});
        Record(store, 7000, 9000);
        store.Ended(9000);
        EXPECT_FALSE(store.CurrentRecording());
    }
    RecordingStore store;
    ASSERT_TRUE(store.Open(Path()));
    const std::vector<RecordingSummary> list = store.ListRecordings();
    ASSERT_EQ(list.size(), 1u);
    const RecordingSummary& r = list[0];
    EXPECT_EQ(r.info.source, "cli");
    EXPECT_EQ(r.info.port, "COM1 (/dev/pts/9)");
    EXPECT_EQ(r.info.boardType, 1);
    EXPECT_EQ(r.info.programName, "N32-MB V3.02");
    EXPECT_EQ(r.info.elevatorId, "E-42");
    // The length comes from Ended(9000); the last sample is earlier, at 8800.
    EXPECT_EQ(r.lengthMs, 9000);
    EXPECT_EQ(r.statusSamples, 35);
    EXPECT_EQ(r.faults, 1);
    EXPECT_TRUE(r.ended);
    EXPECT_FALSE(r.abandoned);

    const RecordingSpan all = store.LoadSpan(r.id, 0, 9000);
    // 25 samples from 0 to 4800 and 10 from 7000 to 8800 make 35. I/O is recorded where a step of
    // 200 also divides by 500, at full seconds: 5 before the gap and 2 after it, hence 7.
    ASSERT_EQ(all.samples.status.size(), 35u);
    // Sample depends on the time alone, so the expected sample can be computed again from the
    // stored time and compared as a whole.
    for (const StatusSample& s : all.samples.status) EXPECT_EQ(s, Sample(s.timeMs));
    EXPECT_EQ(all.samples.io.size(), 7u);
    ASSERT_EQ(all.faults.size(), 1u);
    EXPECT_EQ(all.faults[0].code, "32");
    EXPECT_EQ(all.faults[0].text, "安全回路断开");
    ASSERT_EQ(all.gaps.size(), 1u);
    EXPECT_EQ(all.gaps[0].cause, GapCause::Busy);

    // Both ends of the range count: 1000, 1200, 1400, 1600 and 1800 make 5 samples. The fault at
    // 4100 lies outside.
    const RecordingSpan part = store.LoadSpan(r.id, 1000, 1999);
    ASSERT_EQ(part.samples.status.size(), 5u);
    EXPECT_EQ(part.samples.status.front().timeMs, 1000);
    EXPECT_TRUE(part.faults.empty());

    const std::vector<TraceSummary> traces = store.ListTraces();
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_EQ(traces[0].recordingId, r.id);
    EXPECT_EQ(traces[0].fault.code, "32");
    EXPECT_EQ(traces[0].span, (TraceSpan{4100, 0, 9000})) << "as far as the recording reached";
    EXPECT_TRUE(traces[0].complete);
    // rfind with position 0 tests whether the name starts with this text. What follows the code
    // and the text is left open.
    EXPECT_EQ(traces[0].name.rfind("32 安全回路断开 ", 0), 0u) << traces[0].name;
    EXPECT_EQ(traces[0].faultWallMs, r.info.startWallMs + 4100);
}

TEST_F(Recordings, AProgramKilledMidRecordingLosesAtMostWhatWasNotFlushed) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        // The child opens the store itself, after the fork, so no SQLite connection crosses from
        // one process to the other.
        RecordingStore store;
        if (!store.Open(Path())) _exit(2);
        store.Began(Info());
        // Ten seconds flushed, then half a second more that never is.
        Record(store, 0, 10000);
        // Record flushes at times such as 9800 and 10800. The samples at 10000, 10200 and 10400
        // reach no flush, so they exist only in the child's memory when it dies.
        Record(store, 10000, 10500);
        (void)!write(ready[1], "x", 1);
        pause();
        _exit(3);
    }
    close(ready[1]);
    char c = 0;
    // If the child exits before its signal, the closed pipe makes read return 0 and the test fails
    // instead of waiting.
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    RecordingStore store;
    ASSERT_TRUE(store.Open(Path())) << store.Error().toStdString();
    const std::vector<RecordingSummary> list = store.ListRecordings();
    ASSERT_EQ(list.size(), 1u);
    // Ended did not run, so the recording must not look finished after the reopening.
    EXPECT_FALSE(list[0].ended);
    // Ten seconds at 5 samples a second are 50; the three unflushed ones are gone. The length is
    // 9800 because Record passes the time of the last sample to Flush.
    EXPECT_EQ(list[0].statusSamples, 50);
    EXPECT_EQ(list[0].lengthMs, 9800) << "its last flush";
    EXPECT_EQ(store.LoadSpan(list[0].id, 0, 20000).samples.status.size(), 50u);
}

TEST_F(Recordings, ARecordingThatStoppedFlushingCountsAsAbandoned) {
    RecordingStore store;
    ASSERT_TRUE(store.Open(Path()));
    store.Began(Info());
    Record(store, 0, 3000);
    // The trace runs to 32000 while the recording has reached 3000, so it stays incomplete for as
    // long as the recording counts as alive.
    store.Fault({2000, "18", ""}, {2000, 0, 32000});
    store.Flush(3000);
    const int64_t id = *store.CurrentRecording();
    EXPECT_FALSE(store.ListRecordings()[0].abandoned) << "it flushes";
    EXPECT_FALSE(store.ListTraces()[0].complete) << "30 s after the fault are still to come";
    // Another program looks at a recording whose program went quiet.
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("age"));
        db.setDatabaseName(Path());
        ASSERT_TRUE(db.open());
        // Moves the stored flush time back to one second past the limit, so the test need not wait
        // for the limit to pass.
        QSqlQuery(db).exec(
            QStringLiteral("UPDATE recorder_recordings SET flushed_ms = flushed_ms - %1")
                .arg(RecordingStore::kAbandonedAfterMs + 1000));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("age"));
    const std::optional<RecordingSummary> r = store.Recording(id);
    ASSERT_TRUE(r);
    // The same store object that made the recording now reports it as abandoned, so the state is
    // worked out from the file when it is read.
    EXPECT_TRUE(r->abandoned);
    const std::vector<TraceSummary> traces = store.ListTraces();
    ASSERT_EQ(traces.size(), 1u);
    // An abandoned recording will not reach 32000 any more. Its trace therefore counts as complete
    // and ends at 3000, the last time flushed.
    EXPECT_TRUE(traces[0].complete);
    EXPECT_EQ(traces[0].span.toMs, 3000);
}

TEST_F(Recordings, BothHistoriesAndTwoRecordersServeOnOneFileAtOnce) {
    ParamHistory params;
    ASSERT_TRUE(params.Open(Path())) << params.Error().toStdString();
    RecordingStore window, cli;
    ASSERT_TRUE(window.Open(Path())) << window.Error().toStdString();
    ASSERT_TRUE(cli.Open(Path())) << cli.Error().toStdString();
    window.Began(Info());
    RecordingInfo other = Info();
    other.source = "window";
    cli.Began(other);
    const SnapshotOrigin origin{"elevator", 1, "C", "N32-MB V3.02", "E-42"};
    std::vector<ParamEntry> values;
    for (int n = 0; n < 255; ++n) values.push_back({n, static_cast<uint16_t>(n)});
    // Writes of the three objects alternate within one thread. Each Record call covers a second
    // and ends in a flush, so a lock kept open by one object after its turn would block the next.
    for (int second = 0; second < 5; ++second) {
        Record(window, second * 1000, second * 1000 + 1000);
        ASSERT_TRUE(params.AddSnapshot(origin, QDateTime::currentDateTime(), values));
        Record(cli, second * 1000, second * 1000 + 1000);
        ASSERT_TRUE(
            params.AddWrite({QDateTime::currentDateTime(), origin, 12, 1, 2, WriteSource::Cli}));
    }
    window.Ended(5000);
    cli.Ended(5000);
    EXPECT_TRUE(window.IsOpen() && cli.IsOpen() && params.IsOpen());
    const std::vector<RecordingSummary> list = window.ListRecordings();
    ASSERT_EQ(list.size(), 2u);
    // Five seconds at 5 samples a second make 25 for each recorder, so neither recording lost
    // samples to the other or took them over.
    for (const RecordingSummary& r : list) EXPECT_EQ(r.statusSamples, 25) << r.id;
    EXPECT_EQ(params.ListSnapshots("elevator").size(), 5u);
    EXPECT_EQ(params.Writes().size(), 5u);
    EXPECT_EQ(Rows(Path(), "PRAGMA user_version"), ParamHistory::kSchemaVersion)
        << "the parameter history's version is its own";
    // The recorder keeps its version in a table of its own, while user_version belongs to the
    // parameter history. That lets either part change its schema without the other noticing.
    EXPECT_EQ(Rows(Path(), "SELECT version FROM recorder_schema"), RecordingStore::kSchemaVersion);
}

TEST_F(Recordings, ABusyFileKeepsTheSamplesForTheNextFlush) {
    RecordingStore store;
    ASSERT_TRUE(store.Open(Path()));
    store.Began(Info());
    // This second is flushed before the lock is taken, so 5 samples are already in the file.
    Record(store, 0, 1000);
    QSqlDatabase holder =
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
    holder.setDatabaseName(Path());
    ASSERT_TRUE(holder.open());
    ASSERT_TRUE(QSqlQuery(holder).exec(QStringLiteral("BEGIN EXCLUSIVE")));
    // The flushes at 1800 and 2800 meet the lock. Their 10 samples have to stay in memory, in
    // order, and the store has to stay open.
    Record(store, 1000, 3000);
    EXPECT_TRUE(store.IsOpen()) << "busy is no failure of the file";
    QSqlQuery(holder).exec(QStringLiteral("ROLLBACK"));
    holder.close();
    holder = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    // With the lock gone, one flush writes what had gathered: 5 + 10 = 15 samples.
    store.Flush(3000);
    EXPECT_EQ(store.ListRecordings()[0].statusSamples, 15);
    EXPECT_EQ(store.LoadSpan(*store.CurrentRecording(), 0, 3000).samples.status.size(), 15u);
}

TEST_F(Recordings, OldRecordingsGoButWhatATraceCoversStaysUntilTheTraceIsDeleted) {
    RecordingStore store;
    ASSERT_TRUE(store.Open(Path()));
    const int64_t now = QDateTime::currentMSecsSinceEpoch();
    // Ten days ago, a minute with a fault in it; then today.
    store.Began(Info(now - 10 * kDayMs));
    Record(store, 0, 60000);
    // The trace covers 20000 to 40000 of the 60000 ms, so the retention has something to drop on
    // both sides of it.
    store.Fault({30000, "32", ""}, {30000, 20000, 40000});
    store.Ended(60000);
    const int64_t old = store.ListRecordings()[0].id;
    store.Began(Info(now));
    Record(store, 0, 5000);
    store.Ended(5000);

    ASSERT_TRUE(store.ApplyRetention(now));
    const RecordingSpan kept = store.LoadSpan(old, 0, 60000);
    ASSERT_FALSE(kept.samples.status.empty()) << "the trace keeps its part";
    // The limits are a second wider than the trace on each side, which leaves the store room to
    // keep data in larger pieces than single samples.
    EXPECT_GE(kept.samples.status.front().timeMs, 19000);
    EXPECT_LE(kept.samples.status.back().timeMs, 41000);
    // The old recording is still listed because its trace needs it.
    EXPECT_EQ(store.ListRecordings().size(), 2u);

    ASSERT_EQ(store.ListTraces().size(), 1u);
    ASSERT_TRUE(store.DeleteTrace(store.ListTraces()[0].id));
    EXPECT_FALSE(store.DeleteTrace(12345)) << "no such trace";
    // Deleting the trace does not have to remove its samples at once; this second pass does, now
    // that nothing holds them.
    ASSERT_TRUE(store.ApplyRetention(now));
    EXPECT_TRUE(store.LoadSpan(old, 0, 60000).samples.status.empty());
    const std::vector<RecordingSummary> left = store.ListRecordings();
    ASSERT_EQ(left.size(), 1u) << "an old recording with nothing left goes";
    EXPECT_EQ(left[0].statusSamples, 25);
}

// What the shared history is to get waits in the file: a trace from the
// flush that completes it, a recording from its end; the retention keeps it
// until the server has it, and a trace deleted first is not sent.
TEST_F(Recordings, WhatWaitsForTheSharedHistoryIsQueuedWhenCompleteAndOutlivesTheRetention) {
    RecordingStore store;
    // Author and handler are in place before the recording begins, and the shares checked below
    // must carry this author.
    store.SetAuthor({QStringLiteral("Anna"), QStringLiteral("laptop-a")});
    int kicks = 0;
    store.SetQueuedHandler([&] { ++kicks; });
    ASSERT_TRUE(store.Open(Path()));
    const int64_t now = QDateTime::currentMSecsSinceEpoch();
    store.Began(Info(now - 10 * kDayMs));
    const int64_t old = *store.CurrentRecording();
    Record(store, 0, 10000);
    store.Fault({10000, "32", "安全回路断开"}, {10000, 5000, 20000});
    // The last flush here is at 18800, short of the trace's end at 20000, so nothing is queued
    // yet.
    Record(store, 10000, 19000);
    EXPECT_EQ(store.PendingShareCount(), 0) << "its 10 s after are not over";
    // The flush at 19800 is still too early; the one at 20800 passes 20000 and queues the trace,
    // which calls the handler once.
    Record(store, 19000, 25000);
    EXPECT_EQ(store.PendingShareCount(), 1);
    EXPECT_EQ(kicks, 1);
    store.Fault({25000, "18", ""}, {25000, 15000, 55000});
    Record(store, 25000, 40000);
    EXPECT_EQ(store.PendingShareCount(), 1) << "the second trace runs to 55 s";
    // Ending queues two things, the second trace and the recording, so the count goes from 1 to 3.
    // The handler is called once for both, which is why `kicks` is 2 and not 3.
    store.Ended(40000);
    EXPECT_EQ(store.PendingShareCount(), 3) << "the recording's end completes the second";
    EXPECT_EQ(kicks, 2);

    const std::vector<TraceSummary> traces = store.ListTraces();  // newest first
    ASSERT_EQ(traces.size(), 2u);
    // Index 0 is the newer trace, of the fault at 25000. Deleting it also takes it out of the
    // queue.
    ASSERT_TRUE(store.DeleteTrace(traces[0].id));
    EXPECT_EQ(store.PendingShareCount(), 2) << "a deleted trace is not sent";

    std::vector<PendingRecordingShare> pending = store.PendingShares(10);
    ASSERT_EQ(pending.size(), 2u);
    ASSERT_TRUE(pending[0].trace) << "in the order they were complete";
    ASSERT_TRUE(pending[1].recording);
    const TraceShare& trace = *pending[0].trace;
    const RecordingShare& recording = *pending[1].recording;
    EXPECT_EQ(trace.trace.uid, traces[1].uid);
    EXPECT_EQ(trace.trace.fault.code, "32");
    EXPECT_EQ(trace.recording.uid, recording.recording.uid);
    EXPECT_NE(trace.trace.uid, recording.recording.uid);
    EXPECT_EQ(trace.recording.engineer, "Anna");
    EXPECT_EQ(trace.recording.laptop, "laptop-a");
    EXPECT_EQ(trace.recording.info.elevatorId, "E-42");
    // From 5000 to 20000 in steps of 200 there are 75 steps and so 76 samples. I/O at full seconds
    // from 5 to 20 gives 16.
    ASSERT_EQ(trace.span.samples.status.size(), 76u) << "5 s to 20 s, both ends";
    for (const StatusSample& s : trace.span.samples.status) EXPECT_EQ(s, Sample(s.timeMs));
    EXPECT_EQ(trace.span.samples.io.size(), 16u);
    // The fault at 25000 lies outside the trace, so its share carries just its own fault.
    ASSERT_EQ(trace.span.faults.size(), 1u);
    EXPECT_EQ(trace.span.faults[0].text, "安全回路断开");
    // 40 seconds at 5 samples a second are 200, and one I/O sample a second makes 40.
    EXPECT_EQ(recording.recording.statusSamples, 200);
    EXPECT_EQ(recording.recording.ioSamples, 40);
    EXPECT_TRUE(recording.recording.ended);
    ASSERT_EQ(recording.faults.size(), 2u) << "every fault event, the deleted trace's too";
    EXPECT_EQ(recording.faults[1].code, "18");

    ASSERT_TRUE(store.MarkShared(pending[0].seq));
    EXPECT_EQ(store.PendingShareCount(), 1);
    // With the last trace gone, nothing protects the samples, and the retention may drop them
    // although the recording's summary still waits to be sent.
    ASSERT_TRUE(store.DeleteTrace(traces[1].id));
    ASSERT_TRUE(store.ApplyRetention(now));
    EXPECT_TRUE(store.ListRecordings().empty()) << "nothing of its samples is left";
    pending = store.PendingShares(10);
    ASSERT_EQ(pending.size(), 1u) << "but its summary still waits";
    ASSERT_TRUE(pending[0].recording);
    EXPECT_EQ(pending[0].recording->faults.size(), 2u);
    // The count still says 200 after the samples are gone, so it must not be worked out from the
    // samples left in the file.
    EXPECT_EQ(pending[0].recording->recording.statusSamples, 200);

    ASSERT_TRUE(store.MarkShared(pending[0].seq));
    ASSERT_TRUE(store.ApplyRetention(now));
    EXPECT_FALSE(store.Recording(old)) << "sent, it goes";
    EXPECT_EQ(store.PendingShareCount(), 0);
}

TEST_F(Recordings, OverTheSizeTheOldestGoFirst) {
    RecordingStore store;
    ASSERT_TRUE(store.Open(Path()));
    RetentionLimits limits;
    // The smallest limit allowed keeps the number of samples needed to pass it low.
    limits.megabytes = RetentionLimits::kMinMegabytes;
    store.SetLimits(limits);
    store.Began(Info());
    // Batches of 100000 samples each, under a megabyte.
    for (int batch = 0; batch < 20; ++batch) {
        // The samples are 1 ms apart and go straight to Status, with no flush until 100000 have
        // gathered. Record would flush far smaller groups.
        for (int i = 0; i < 100000; ++i) store.Status(Sample(batch * 100000LL + i));
        store.Flush(batch * 100000LL + 99999);
    }
    const int64_t id = *store.CurrentRecording();
    // The store applies the limits itself as it records (once a minute of
    // recording).
    EXPECT_LE(store.StoredBytes(), limits.Bytes());
    ASSERT_TRUE(store.ApplyRetention(QDateTime::currentMSecsSinceEpoch()));
    // The lower bound catches a retention that deletes too much. Its 2 MiB of slack leave room for
    // whole batches being removed at a time.
    EXPECT_GT(store.StoredBytes(), limits.Bytes() - 2 * 1024 * 1024) << "no more than needed goes";
    const RecordingSpan span = store.LoadSpan(id, 0, 2000000);
    ASSERT_FALSE(span.samples.status.empty());
    // 100000 is the first time of the second batch, so at least the first batch has to be gone
    // entirely.
    EXPECT_GE(span.samples.status.front().timeMs, 100000) << "the oldest went";
    EXPECT_EQ(span.samples.status.back().timeMs, 1999999) << "the newest stayed";
}

TEST_F(Recordings, AFileOfTheParameterHistoryGetsTheRecordersTablesBesideItsOwn) {
    {
        ParamHistory params;
        ASSERT_TRUE(params.Open(Path()));
        ASSERT_TRUE(params.AddSnapshot({"door", 1, "door", "", ""}, QDateTime::currentDateTime(),
                                       {{1, 2}}));
    }
    // The parameter history made this file, so the store has to add its tables to an existing
    // database. The history is then opened again to show that its own data is unharmed.
    RecordingStore store;
    ASSERT_TRUE(store.Open(Path())) << store.Error().toStdString();
    ParamHistory params;
    ASSERT_TRUE(params.Open(Path()));
    EXPECT_EQ(params.ListSnapshots("door").size(), 1u);
}

TEST_F(Recordings, ANewerRecorderSchemaIsRefusedAndTheParameterHistoryStillServes) {
    {
        RecordingStore store;
        ASSERT_TRUE(store.Open(Path()));
    }
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
        db.setDatabaseName(Path());
        ASSERT_TRUE(db.open());
        // Raises the recorder's version alone. user_version stays as it was, so the parameter
        // history has no reason to refuse the file.
        QSqlQuery(db).exec(QStringLiteral("UPDATE recorder_schema SET version = 99"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("newer"));
    RecordingStore store;
    EXPECT_FALSE(store.Open(Path()));
    EXPECT_TRUE(store.Error().contains(QStringLiteral("来自更新的程序版本")))
        << store.Error().toStdString();
    // A caller may go on recording into a store that did not open; these calls must return without
    // effect and without a crash.
    store.Began(Info());
    store.Status(Sample(0));
    store.Flush(0);
    EXPECT_TRUE(store.ListRecordings().empty()) << "closed, every call does nothing";
    ParamHistory params;
    EXPECT_TRUE(params.Open(Path())) << params.Error().toStdString();
}

}  // namespace
}  // namespace zevido
