// The shared history against a real PostgreSQL server of its own: laptops
// (local history files) that send to one server and receive each other's
// records, recordings and fault traces, a server that goes away and comes
// back or cuts a send short, servers that refuse, and a file and a server of
// the previous version.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <set>

#include "core/recorder/batch_codec.h"
#include "history/param_history.h"
#include "history/recording_store.h"
#include "history/shared_history_sync.h"
#include "history/shared_server.h"
#include "tests/history/pg_cluster.h"
#include "tests/history/recording_samples.h"
#include "tests/link/test_env.h"

namespace zevido {
namespace {

using test::PgCluster;

SnapshotOrigin Controller(const QString& id) {
    return {QStringLiteral("elevator"), 1, QStringLiteral("C"), QStringLiteral("NV3000"), id};
}

std::vector<ParamEntry> Values(uint16_t base, int count = 255) {
    std::vector<ParamEntry> values;
    for (int n = 0; n < count; ++n) values.push_back({n, static_cast<uint16_t>(base + n)});
    return values;
}

// One engineer's laptop: its own history file (the parameter history and the
// recorder on it), and the exchange with the server as its worker runs it.
struct Laptop {
    Laptop(const QString& folder, const QString& engineer, const QString& name,
           const SharedServerAddress& address, const QString& password)
        : setup{folder + QStringLiteral("/") + name + QStringLiteral(".sqlite"), address, password,
                {engineer, name}} {
        history.SetAuthor(setup.author);
        EXPECT_TRUE(history.Open(setup.localPath)) << history.Error().toStdString();
        recorder.SetAuthor(setup.author);
        EXPECT_TRUE(recorder.Open(setup.localPath)) << recorder.Error().toStdString();
        exchange = std::make_unique<SharedHistoryExchange>(setup);
    }
    void Read(const QString& id, uint16_t base, const QDateTime& at) {
        ASSERT_TRUE(history.AddSnapshot(Controller(id), at, Values(base)));
    }
    void Write(const QString& id, int number, uint16_t before, uint16_t after,
               const QDateTime& at) {
        ASSERT_TRUE(history.AddWrite({at, Controller(id), number, before, after}));
    }
    SharedHistoryExchange::Round Sync() { return exchange->Run(); }

    SharedHistorySetup setup;
    ParamHistory history;
    RecordingStore recorder;
    std::unique_ptr<SharedHistoryExchange> exchange;
};

class SharedHistory : public ::testing::Test {
protected:
    void SetUp() override {
        if (PgCluster::BinDir().isEmpty())
            GTEST_SKIP() << "PostgreSQL is not installed (Debian: apt-get install postgresql): "
                            "the shared history is not tested";
        // The user's own ~/.pgpass must not answer for the test.
        qputenv("PGPASSFILE", folder.filePath(QStringLiteral("no-pgpass")).toLocal8Bit());
        QString why;
        ASSERT_TRUE(cluster.Start(&why)) << why.toStdString();
        address = *ParseSharedServerAddress(cluster.Url());
    }
    std::unique_ptr<Laptop> NewLaptop(const QString& engineer, const QString& name,
                                      const QString& password = PgCluster::kPassword) {
        return std::make_unique<Laptop>(folder.path(), engineer, name, address, password);
    }
    int ServerCount(const QString& table) {
        QString out;
        EXPECT_TRUE(cluster.Sql(QStringLiteral("SELECT count(*) FROM ") + table, &out))
            << out.toStdString();
        return out.toInt();
    }
    // The rows of a query as psql -At gives them: fields joined by '|'.
    QStringList ServerRows(const QString& sql) {
        QString out;
        EXPECT_TRUE(cluster.Sql(sql, &out)) << out.toStdString();
        return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir folder;
    PgCluster cluster;
    SharedServerAddress address;
    const QDateTime t0 = QDateTime::currentDateTime().addDays(-1);
};

TEST_F(SharedHistory, TwoLaptopsEachSeeTheOthersSnapshotsAndWritesOfTheirControllers) {
    auto anna = NewLaptop(QStringLiteral("Anna"), QStringLiteral("laptop-a"));
    auto bo = NewLaptop(QStringLiteral("Bo"), QStringLiteral("laptop-b"));
    anna->Read(QStringLiteral("E-1"), 100, t0);
    anna->Write(QStringLiteral("E-1"), 12, 112, 7, t0.addSecs(60));
    anna->Read(QStringLiteral("E-2"), 200, t0.addSecs(120));
    bo->Read(QStringLiteral("E-1"), 300, t0.addSecs(180));
    bo->Write(QStringLiteral("E-1"), 20, 320, 5, t0.addSecs(240));
    bo->Read(QStringLiteral("E-3"), 400, t0.addSecs(300));

    EXPECT_EQ(anna->Sync().sent, 3);
    const SharedHistoryExchange::Round boRound = bo->Sync();
    EXPECT_EQ(boRound.sent, 3);
    EXPECT_EQ(boRound.received, 2) << "Anna's snapshot and write of E-1, not of E-2";
    EXPECT_EQ(anna->Sync().received, 2) << "Bo's snapshot and write of E-1, not of E-3";
    EXPECT_EQ(anna->Sync().received, 0) << "nothing comes twice";

    const std::vector<SnapshotSummary> seen = anna->history.ListSnapshots(QStringLiteral("elevator"));
    ASSERT_EQ(seen.size(), 3u);
    const SnapshotSummary& colleague = seen.front();  // newest first
    EXPECT_TRUE(colleague.received);
    EXPECT_EQ(colleague.author.engineer, QStringLiteral("Bo"));
    EXPECT_EQ(colleague.author.laptop, QStringLiteral("laptop-b"));
    EXPECT_EQ(colleague.origin.elevatorId, QStringLiteral("E-1"));
    EXPECT_EQ(colleague.takenAt, t0.addSecs(180));
    const std::optional<Snapshot> values = anna->history.LoadSnapshot(colleague.id);
    ASSERT_TRUE(values);
    ASSERT_EQ(values->values.size(), 255u);
    EXPECT_EQ(values->values[254].value, 300 + 254);
    for (const SnapshotSummary& own : {seen[1], seen[2]}) {
        EXPECT_FALSE(own.received);
        EXPECT_EQ(own.author.engineer, QStringLiteral("Anna"));
    }

    const std::vector<ConfirmedWrite> record =
        bo->history.WritesTo({QStringLiteral("NV3000"), QStringLiteral("E-1")});
    ASSERT_EQ(record.size(), 2u) << "the maintenance record of E-1 holds both engineers' writes";
    EXPECT_EQ(record[0].author.engineer, QStringLiteral("Anna"));
    EXPECT_EQ(record[0].number, 12);
    EXPECT_EQ(record[0].oldValue, 112);
    EXPECT_EQ(record[0].newValue, 7);
    EXPECT_TRUE(record[0].received);
    EXPECT_EQ(record[1].author.engineer, QStringLiteral("Bo"));
    EXPECT_FALSE(record[1].received);

    EXPECT_EQ(ServerCount(QStringLiteral("zevido_snapshots")), 4);
    EXPECT_EQ(ServerCount(QStringLiteral("zevido_writes")), 2);
    EXPECT_EQ(ServerCount(QStringLiteral("zevido_snapshot_values")), 4 * 255);
    EXPECT_EQ(anna->history.PendingCount(), 0);
}

TEST_F(SharedHistory, RecordsMadeWhileTheServerIsStoppedGoOnceItIsBackAndNeverTwice) {
    auto anna = NewLaptop(QStringLiteral("Anna"), QStringLiteral("laptop-a"));
    anna->Read(QStringLiteral("E-1"), 100, t0);
    ASSERT_EQ(anna->Sync().sent, 1);

    ASSERT_TRUE(cluster.Stop());
    anna->Read(QStringLiteral("E-1"), 500, t0.addSecs(60));
    anna->Write(QStringLiteral("E-1"), 3, 503, 4, t0.addSecs(90));
    const SharedHistoryExchange::Round down = anna->Sync();
    EXPECT_EQ(down.sent, 0);
    EXPECT_NE(down.problem, SharedProblem::None);
    EXPECT_FALSE(down.tell.isEmpty()) << "a stopped server is told";
    EXPECT_TRUE(down.tell.contains(QStringLiteral("记录先保存在本机"))) << down.tell.toStdString();
    EXPECT_FALSE(down.lasting) << "a server that is down is tried again";
    const SharedHistoryExchange::Round again = anna->Sync();
    EXPECT_NE(again.problem, SharedProblem::None);
    EXPECT_TRUE(again.tell.isEmpty()) << "and told once: " << again.tell.toStdString();
    EXPECT_EQ(anna->history.PendingCount(), 2) << "the records wait in the local file";

    QString why;
    ASSERT_TRUE(cluster.Start(&why)) << why.toStdString();
    const SharedHistoryExchange::Round back = anna->Sync();
    EXPECT_EQ(back.problem, SharedProblem::None) << back.tell.toStdString();
    EXPECT_EQ(back.sent, 2);
    EXPECT_EQ(anna->Sync().sent, 0);
    EXPECT_EQ(ServerCount(QStringLiteral("zevido_snapshots")), 2);
    EXPECT_EQ(ServerCount(QStringLiteral("zevido_writes")), 1);
    EXPECT_EQ(ServerCount(QStringLiteral("zevido_snapshot_values")), 2 * 255);
}

TEST_F(SharedHistory, ARecordSentAgainAfterALostAnswerIsTakenOnce) {
    auto anna = NewLaptop(QStringLiteral("Anna"), QStringLiteral("laptop-a"));
    anna->Read(QStringLiteral("E-1"), 100, t0);
    anna->Write(QStringLiteral("E-1"), 3, 103, 4, t0.addSecs(1));
    // The server committed, but the laptop never heard it: the queue still
    // holds both, and they go again.
    SharedServer server;
    ASSERT_TRUE(server.Connect(address, PgCluster::kPassword)) << server.Detail().toStdString();
    ASSERT_TRUE(server.Send(anna->history.Pending(10)));
    EXPECT_EQ(anna->Sync().sent, 2);
    EXPECT_EQ(ServerCount(QStringLiteral("zevido_snapshots")), 1);
    EXPECT_EQ(ServerCount(QStringLiteral("zevido_writes")), 1);
    EXPECT_EQ(ServerCount(QStringLiteral("zevido_snapshot_values")), 255);
}

// A server that cannot take the records: told once, in words of its cause;
// the records wait, and go once the cause is mended.
struct Refusal {
    const char* name;
    const char* told;  // part of what the user reads
    SharedProblem problem;
    bool lasting;
    // Makes the server refuse (after the schema is there), and mends it.
    QString spoil, mend;
    bool wrongPassword;
};

class SharedHistoryRefusal : public SharedHistory, public ::testing::WithParamInterface<Refusal> {};

TEST_P(SharedHistoryRefusal, IsToldOnceAndTheRecordsWaitUntilItIsMended) {
    const Refusal& r = GetParam();
    {
        auto setupLaptop = NewLaptop(QStringLiteral("Anna"), QStringLiteral("laptop-0"));
        ASSERT_EQ(setupLaptop->Sync().problem, SharedProblem::None);  // the schema
    }
    if (!r.spoil.isEmpty()) {
        QString out;
        ASSERT_TRUE(cluster.Sql(r.spoil, &out)) << out.toStdString();
    }
    auto anna = NewLaptop(QStringLiteral("Anna"), QStringLiteral("laptop-a"),
                          r.wrongPassword ? QStringLiteral("wrong") : QString(PgCluster::kPassword));
    anna->Read(QStringLiteral("E-1"), 100, t0);
    const SharedHistoryExchange::Round first = anna->Sync();
    EXPECT_EQ(first.problem, r.problem) << first.tell.toStdString();
    EXPECT_TRUE(first.tell.contains(QString::fromUtf8(r.told))) << first.tell.toStdString();
    EXPECT_TRUE(first.tell.contains(address.Shown())) << "the server is named";
    EXPECT_EQ(first.lasting, r.lasting);
    EXPECT_TRUE(anna->Sync().tell.isEmpty()) << "told once";
    EXPECT_EQ(anna->history.PendingCount(), 1);
    EXPECT_EQ(ServerCount(QStringLiteral("zevido_snapshots")), 0);

    if (!r.mend.isEmpty()) {
        QString out;
        ASSERT_TRUE(cluster.Sql(r.mend, &out)) << out.toStdString();
    }
    // Mended settings start a new exchange, as the window does.
    if (r.wrongPassword) anna->setup.password = PgCluster::kPassword;
    anna->exchange = std::make_unique<SharedHistoryExchange>(anna->setup);
    const SharedHistoryExchange::Round mended = anna->Sync();
    EXPECT_EQ(mended.problem, SharedProblem::None) << mended.tell.toStdString();
    EXPECT_EQ(mended.sent, 1);
    EXPECT_EQ(ServerCount(QStringLiteral("zevido_snapshots")), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Causes, SharedHistoryRefusal,
    ::testing::Values(
        Refusal{"WrongPassword", "不接受用户 engineer 的密码", SharedProblem::Password, true, {},
                {}, true},
        Refusal{"NewerSchema", "由更新的程序版本建立", SharedProblem::NewerSchema, true,
                QStringLiteral("UPDATE zevido_schema SET version = 7, compatible_from = 7"),
                QStringLiteral("UPDATE zevido_schema SET version = 7, compatible_from = 1"), false},
        Refusal{"ReadOnly", "只能读取，不能写入", SharedProblem::ReadOnly, false,
                QStringLiteral("ALTER DATABASE team SET default_transaction_read_only = on"),
                QStringLiteral("BEGIN READ WRITE; ALTER DATABASE team SET default_transaction_read_only = "
                               "off; COMMIT"),
                false},
        Refusal{"NoRightToWrite", "只能读取，不能写入", SharedProblem::ReadOnly, false,
                QStringLiteral("REVOKE INSERT ON zevido_snapshots FROM engineer"),
                QStringLiteral("GRANT INSERT ON zevido_snapshots TO engineer"), false}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST_F(SharedHistory, AMissingDatabaseAndAClosedPortAreToldForWhatTheyAre) {
    const struct {
        QString url;
        SharedProblem problem;
        const char* told;
    } cases[] = {
        {cluster.Url(QStringLiteral("nosuch")), SharedProblem::NoDatabase, "上没有数据库 nosuch"},
        {QStringLiteral("postgresql://engineer@127.0.0.1:%1/team").arg(cluster.Port()),
         SharedProblem::Refused, "拒绝连接"},
    };
    for (const auto& c : cases) {
        if (c.problem == SharedProblem::Refused) {
            ASSERT_TRUE(cluster.Stop());
        }
        SharedServer server;
        EXPECT_FALSE(server.Connect(*ParseSharedServerAddress(c.url), PgCluster::kPassword));
        EXPECT_EQ(server.Problem(), c.problem) << server.Detail().toStdString();
        const QString text =
            SharedProblemText(server.Problem(), *ParseSharedServerAddress(c.url), server.Detail());
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.told))) << text.toStdString();
    }
}

TEST_F(SharedHistory, ThePasswordComesFromPgpassWhenNoneIsGiven) {
    const QString pgpass = folder.filePath(QStringLiteral("pgpass"));
    {
        QFile file(pgpass);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("127.0.0.1:%1:team:engineer:%2\n")
                       .arg(cluster.Port())
                       .arg(PgCluster::kPassword)
                       .toUtf8());
    }
    // libpq ignores a password file others can read.
    ASSERT_TRUE(QFile::setPermissions(pgpass, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    qputenv("PGPASSFILE", pgpass.toLocal8Bit());
    SharedServer server;
    EXPECT_TRUE(server.Connect(address, QString())) << server.Detail().toStdString();
    EXPECT_EQ(server.ServerSchema(), SharedServer::kSchemaVersion);
}

TEST_F(SharedHistory, TheWorkerThreadSendsWhatIsNewAndTellsAProblemOnce) {
    auto anna = NewLaptop(QStringLiteral("Anna"), QStringLiteral("laptop-a"));
    anna->Read(QStringLiteral("E-1"), 100, t0);
    SharedHistorySync sync;
    int sent = 0;
    int rounds = 0;
    QStringList told;
    QObject::connect(&sync, &SharedHistorySync::RoundDone, [&](int s, int, SharedProblem) {
        sent += s;
        ++rounds;
    });
    QObject::connect(&sync, &SharedHistorySync::Problem, [&](const QString& t) { told << t; });
    sync.Start(anna->setup);
    ASSERT_TRUE(test::PumpUntil([&] { return sent == 1; }, 30000)) << "the first round sends";

    anna->Write(QStringLiteral("E-1"), 3, 103, 4, t0.addSecs(1));
    sync.Kick();
    ASSERT_TRUE(test::PumpUntil([&] { return sent == 2; }, 30000)) << "a kick sends the new one";

    ASSERT_TRUE(cluster.Stop());
    anna->Write(QStringLiteral("E-1"), 3, 4, 5, t0.addSecs(2));
    const int before = rounds;
    sync.Kick();
    ASSERT_TRUE(test::PumpUntil([&] { return rounds > before; }, 30000));
    sync.Kick();
    ASSERT_TRUE(test::PumpUntil([&] { return rounds > before + 1; }, 30000));
    sync.Stop();
    EXPECT_EQ(told.size(), 1) << told.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(anna->history.PendingCount(), 1);
}

// What a colleague reads of a sample, in the server's words.
QString StatusRow(const StatusSample& s) {
    static const char* const kModes[] = {"inspection", "fire",      "independent",
                                         "lockout",    "attendant", "automatic"};
    static const char* const kDoors[] = {"none", "opening", "closing"};
    static const char* const kLoads[] = {"normal", "full", "overload"};
    const auto flag = [](bool b) { return b ? QStringLiteral("t") : QStringLiteral("f"); };
    return QStringList{QString::number(s.timeMs),
                       QString::number(s.floorCode),
                       QString::number(s.arrowCode),
                       QLatin1String(kModes[static_cast<int>(s.mode)]),
                       QLatin1String(kDoors[static_cast<int>(s.door)]),
                       QLatin1String(kLoads[static_cast<int>(s.load)]),
                       flag(s.doorLockClosed),
                       flag(s.running),
                       flag(s.safetyCircuit),
                       flag(s.groupControl),
                       s.messageCode ? QString::number(*s.messageCode) : QString(),
                       s.speedMmS ? QString::number(*s.speedMmS) : QString()}
        .join(QLatin1Char('|'));
}

QString IoRow(const IoSample& s) {
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(s.timeMs)
        .arg(static_cast<qint64>(s.io.inputs))
        .arg(s.io.inputBits)
        .arg(s.io.outputs)
        .arg(s.io.outputBits);
}

const char kStatusColumns[] =
    "SELECT at_ms, floor_code, arrow_code, mode, door, load, door_lock_closed, running,"
    " safety_circuit, group_control, message_code, speed_mm_s FROM zevido_trace_status"
    " WHERE trace_uid = '%1' ORDER BY n";
const char kIoColumns[] =
    "SELECT at_ms, inputs, input_bits, outputs, output_bits FROM zevido_trace_io"
    " WHERE trace_uid = '%1' ORDER BY n";

TEST_F(SharedHistory, RecordingsAndTracesOfTwoLaptopsArriveOnceThroughAStoppedServerAndACutSend) {
    auto anna = NewLaptop(QStringLiteral("Anna"), QStringLiteral("laptop-a"));
    auto bo = NewLaptop(QStringLiteral("Bo"), QStringLiteral("laptop-b"));
    const int64_t start = QDateTime::currentMSecsSinceEpoch() - 3600 * 1000;

    // Anna's recording runs on; its fault's 10 s after are not over yet.
    anna->recorder.Began(test::Info(start, "E-1"));
    test::Record(anna->recorder, 0, 20000);
    anna->recorder.Fault({20000, "32", "安全回路断开"}, {20000, 10000, 30000});
    test::Record(anna->recorder, 20000, 25000);
    EXPECT_EQ(anna->Sync().sent, 0);
    EXPECT_EQ(ServerCount(QStringLiteral("zevido_traces")), 0) << "a trace still recorded waits";
    test::Record(anna->recorder, 25000, 40000);
    EXPECT_EQ(anna->Sync().sent, 1) << "complete, it goes while its recording runs on";
    EXPECT_EQ(ServerCount(QStringLiteral("zevido_recordings")), 0);

    ASSERT_TRUE(cluster.Stop());
    anna->recorder.Ended(40000);
    bo->recorder.Began(test::Info(start + 600000, "E-2"));
    test::Record(bo->recorder, 0, 10000);
    bo->recorder.Gap({9800, 12000, GapCause::Busy});
    test::Record(bo->recorder, 12000, 13000);
    bo->recorder.Fault({13000, "18", "自学习不能完成"}, {13000, 3000, 18000});
    test::Record(bo->recorder, 13000, 20000);
    bo->recorder.Ended(20000);
    for (Laptop* laptop : {anna.get(), bo.get()}) {
        const SharedHistoryExchange::Round down = laptop->Sync();
        EXPECT_EQ(down.sent, 0);
        EXPECT_FALSE(down.tell.isEmpty()) << "a stopped server is told";
    }
    EXPECT_EQ(anna->recorder.PendingShareCount(), 1) << "the recording, over now";
    EXPECT_EQ(bo->recorder.PendingShareCount(), 2) << "its trace, then its recording";

    // Back; but Bo's first send loses its connection in the middle of its
    // transaction, the trace's row in, its samples going in.
    QString why;
    ASSERT_TRUE(cluster.Start(&why)) << why.toStdString();
    QString out;
    ASSERT_TRUE(
        cluster.Sql(QStringLiteral("CREATE FUNCTION cut() RETURNS trigger LANGUAGE plpgsql AS $$"
                                   " BEGIN PERFORM pg_terminate_backend(pg_backend_pid());"
                                   " RETURN NULL; END $$;"
                                   "CREATE TRIGGER cut AFTER INSERT ON zevido_trace_status"
                                   " FOR EACH STATEMENT EXECUTE FUNCTION cut()"),
                    &out))
        << out.toStdString();
    const SharedHistoryExchange::Round cut = bo->Sync();
    EXPECT_EQ(cut.problem, SharedProblem::Unreachable) << cut.tell.toStdString();
    EXPECT_EQ(cut.sent, 0);
    EXPECT_EQ(ServerCount(QStringLiteral("zevido_traces")), 1) << "nothing of it stays there";
    EXPECT_EQ(bo->recorder.PendingShareCount(), 2) << "and nothing left the queue";
    ASSERT_TRUE(cluster.Sql(QStringLiteral("DROP TRIGGER cut ON zevido_trace_status"), &out));

    // Then the server commits Bo's records but the answer is lost: they are
    // still queued, and go again.
    {
        SharedServer server;
        ASSERT_TRUE(server.Connect(address, PgCluster::kPassword)) << server.Detail().toStdString();
        ASSERT_TRUE(server.SendRecordings(bo->recorder.PendingShares(10)));
    }
    EXPECT_EQ(bo->Sync().sent, 2);
    EXPECT_EQ(anna->Sync().sent, 1);
    for (Laptop* laptop : {anna.get(), bo.get()}) {
        EXPECT_EQ(laptop->Sync().sent, 0);
        EXPECT_EQ(laptop->recorder.PendingShareCount(), 0);
    }

    EXPECT_EQ(
        ServerRows(
            QStringLiteral("SELECT elevator_id, engineer, laptop, ended, length_ms, status_samples,"
                           " io_samples, faults, (extract(epoch FROM started_at) * 1000)::bigint"
                           " FROM zevido_recordings ORDER BY started_at")),
        (QStringList{QStringLiteral("E-1|Anna|laptop-a|t|40000|200|40|1|%1").arg(start),
                     QStringLiteral("E-2|Bo|laptop-b|t|20000|90|18|1|%1").arg(start + 600000)}))
        << "once each, with their summaries";
    EXPECT_EQ(ServerRows(QStringLiteral("SELECT at_ms, code, text FROM zevido_recording_faults"
                                        " ORDER BY at_ms")),
              (QStringList{QStringLiteral("13000|18|自学习不能完成"),
                           QStringLiteral("20000|32|安全回路断开")}));
    EXPECT_EQ(ServerCount(QStringLiteral("zevido_traces")), 2);

    // A colleague reads Bo's trace with any SQL client: its fault, the samples
    // of its span as Bo's file has them, its gap.
    const std::vector<TraceSummary> traces = bo->recorder.ListTraces();
    ASSERT_EQ(traces.size(), 1u);
    const TraceSummary& trace = traces[0];
    const QString uid = QString::fromStdString(trace.uid);
    EXPECT_EQ(
        ServerRows(QStringLiteral(
                       "SELECT t.code, t.text, t.engineer, t.laptop, t.elevator_id, t.program_name,"
                       " t.from_ms, t.to_ms, (extract(epoch FROM t.fault_at) * 1000)::bigint,"
                       " r.laptop FROM zevido_traces t JOIN zevido_recordings r"
                       " ON r.uid = t.recording_uid WHERE t.uid = '%1'")
                       .arg(uid)),
        QStringList{QStringLiteral("18|自学习不能完成|Bo|laptop-b|E-2|N32-MB V3.02|3000|18000|%1|"
                                   "laptop-b")
                        .arg(start + 600000 + 13000)});
    const RecordingSpan span =
        bo->recorder.LoadSpan(trace.recordingId, trace.span.fromMs, trace.span.toMs);
    QStringList status, io;
    for (const StatusSample& s : span.samples.status) status << StatusRow(s);
    for (const IoSample& s : span.samples.io) io << IoRow(s);
    ASSERT_EQ(status.size(), 66) << "3 s to 18 s, but for the gap";
    EXPECT_EQ(ServerRows(QString::fromLatin1(kStatusColumns).arg(uid)), status);
    EXPECT_EQ(ServerRows(QString::fromLatin1(kIoColumns).arg(uid)), io);
    EXPECT_EQ(ServerRows(QStringLiteral("SELECT from_ms, to_ms, cause FROM zevido_trace_gaps"
                                        " WHERE trace_uid = '%1'")
                             .arg(uid)),
              QStringList{QStringLiteral("9800|12000|busy")});
    EXPECT_EQ(ServerRows(QStringLiteral("SELECT at_ms, code FROM zevido_trace_faults"
                                        " WHERE trace_uid = '%1'")
                             .arg(uid)),
              QStringList{QStringLiteral("13000|18")});
}

// The recorder's tables of the previous version, as a file kept them.
const char kRecorderSchema1[] =
    "CREATE TABLE recorder_recordings (id INTEGER PRIMARY KEY, started_ms INTEGER NOT NULL,"
    " flushed_ms INTEGER NOT NULL, length_ms INTEGER NOT NULL DEFAULT 0,"
    " ended INTEGER NOT NULL DEFAULT 0, source TEXT NOT NULL, port TEXT NOT NULL,"
    " board_type INTEGER NOT NULL, program_name TEXT NOT NULL, elevator_id TEXT NOT NULL,"
    " status_samples INTEGER NOT NULL DEFAULT 0);"
    "CREATE TABLE recorder_batches (id INTEGER PRIMARY KEY, recording_id INTEGER NOT NULL"
    " REFERENCES recorder_recordings(id) ON DELETE CASCADE, first_ms INTEGER NOT NULL,"
    " last_ms INTEGER NOT NULL, end_wall_ms INTEGER NOT NULL, bytes INTEGER NOT NULL,"
    " data BLOB NOT NULL);"
    "CREATE INDEX recorder_batches_by_time ON recorder_batches (recording_id, first_ms);"
    "CREATE INDEX recorder_batches_by_age ON recorder_batches (end_wall_ms);"
    "CREATE TABLE recorder_faults (id INTEGER PRIMARY KEY, recording_id INTEGER NOT NULL"
    " REFERENCES recorder_recordings(id) ON DELETE CASCADE, at_ms INTEGER NOT NULL,"
    " code TEXT NOT NULL, text TEXT NOT NULL);"
    "CREATE TABLE recorder_gaps (recording_id INTEGER NOT NULL REFERENCES"
    " recorder_recordings(id) ON DELETE CASCADE, from_ms INTEGER NOT NULL,"
    " to_ms INTEGER NOT NULL, cause TEXT NOT NULL);"
    "CREATE TABLE recorder_traces (id INTEGER PRIMARY KEY, recording_id INTEGER NOT NULL"
    " REFERENCES recorder_recordings(id) ON DELETE CASCADE, fault_ms INTEGER NOT NULL,"
    " from_ms INTEGER NOT NULL, to_ms INTEGER NOT NULL, code TEXT NOT NULL, text TEXT NOT NULL,"
    " fault_wall_ms INTEGER NOT NULL);"
    "CREATE INDEX recorder_traces_by_recording ON recorder_traces (recording_id);"
    "CREATE TABLE recorder_schema (version INTEGER NOT NULL);"
    "INSERT INTO recorder_schema VALUES (1)";

// The shared history's tables of the previous version, as a server kept them.
const char kServerSchema1[] =
    "SET ROLE engineer;"
    "CREATE TABLE zevido_schema (version integer NOT NULL, compatible_from integer NOT NULL);"
    "INSERT INTO zevido_schema VALUES (1, 1);"
    "CREATE TABLE zevido_snapshots (seq bigserial PRIMARY KEY, uid uuid NOT NULL UNIQUE,"
    " taken_at timestamptz NOT NULL, page text NOT NULL, board_type integer NOT NULL,"
    " param_set text NOT NULL, program_name text NOT NULL, elevator_id text NOT NULL,"
    " engineer text NOT NULL, laptop text NOT NULL,"
    " arrived_at timestamptz NOT NULL DEFAULT now());"
    "CREATE TABLE zevido_snapshot_values (snapshot_uid uuid NOT NULL REFERENCES"
    " zevido_snapshots (uid), number integer NOT NULL, value integer NOT NULL,"
    " PRIMARY KEY (snapshot_uid, number));"
    "CREATE TABLE zevido_writes (seq bigserial PRIMARY KEY, uid uuid NOT NULL UNIQUE,"
    " written_at timestamptz NOT NULL, page text NOT NULL, board_type integer NOT NULL,"
    " param_set text NOT NULL, program_name text NOT NULL, elevator_id text NOT NULL,"
    " number integer NOT NULL, old_value integer NOT NULL, new_value integer NOT NULL,"
    " source text NOT NULL, engineer text NOT NULL, laptop text NOT NULL,"
    " arrived_at timestamptz NOT NULL DEFAULT now());"
    "CREATE INDEX zevido_snapshots_by_controller"
    " ON zevido_snapshots (elevator_id, program_name, seq);"
    "CREATE INDEX zevido_writes_by_controller ON zevido_writes (elevator_id, program_name, seq);"
    "INSERT INTO zevido_snapshots (uid, taken_at, page, board_type, param_set, program_name,"
    " elevator_id, engineer, laptop) VALUES ('9b2f1c3e-0d4a-4f5b-8c6d-7e8f9a0b1c2d',"
    " now() - interval '2 days', 'elevator', 1, 'C', 'NV3000', 'E-9', 'Cai', 'laptop-c')";

// A file of the previous version: an ended recording of a minute with a
// fault and its trace, and one whose program was killed 40 s in, with a
// trace its end cut short.
void MakeOldFile(const QString& path, int64_t start) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
    db.setDatabaseName(path);
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    for (const QString& sql :
         QString::fromLatin1(kRecorderSchema1).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
    const struct {
        int id;
        int64_t startMs, lengthMs;
        bool ended;
        int64_t faultMs, fromMs, toMs;
    } recordings[] = {{1, start, 60000, true, 30000, 20000, 40000},
                      {2, start + 120000, 40000, false, 35000, 25000, 65000}};
    for (const auto& r : recordings) {
        q.prepare(QStringLiteral(
            "INSERT INTO recorder_recordings VALUES (?, ?, ?, ?, ?, 'window', 'COM1', 1,"
            " 'N32-MB V3.02', 'E-9', ?)"));
        for (const QVariant& v :
             {QVariant(r.id), QVariant::fromValue<qlonglong>(r.startMs),
              QVariant::fromValue<qlonglong>(r.startMs + r.lengthMs),
              QVariant::fromValue<qlonglong>(r.lengthMs), QVariant(r.ended ? 1 : 0),
              QVariant::fromValue<qlonglong>(r.lengthMs / 200)})
            q.addBindValue(v);
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        for (int64_t first = 0; first < r.lengthMs; first += 10000) {
            SampleBatch batch;
            for (int64_t t = first; t < first + 10000; t += 200) {
                batch.status.push_back(test::Sample(t));
                if (t % 1000 == 0) batch.io.push_back(test::IoAt(t));
            }
            const std::string bytes = EncodeBatch(batch, first);
            q.prepare(
                QStringLiteral("INSERT INTO recorder_batches (recording_id, first_ms,"
                               " last_ms, end_wall_ms, bytes, data) VALUES (?, ?, ?, ?, ?, ?)"));
            for (const QVariant& v :
                 {QVariant(r.id), QVariant::fromValue<qlonglong>(first),
                  QVariant::fromValue<qlonglong>(first + 9800),
                  QVariant::fromValue<qlonglong>(r.startMs + first + 9800),
                  QVariant::fromValue<qlonglong>(static_cast<qint64>(bytes.size())),
                  QVariant(QByteArray(bytes.data(), static_cast<int>(bytes.size())))})
                q.addBindValue(v);
            ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        }
        q.prepare(
            QStringLiteral("INSERT INTO recorder_faults (recording_id, at_ms, code, text)"
                           " VALUES (?, ?, '32', '安全回路断开')"));
        q.addBindValue(r.id);
        q.addBindValue(QVariant::fromValue<qlonglong>(r.faultMs));
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        q.prepare(QStringLiteral(
            "INSERT INTO recorder_traces (recording_id, fault_ms, from_ms, to_ms, code, text,"
            " fault_wall_ms) VALUES (?, ?, ?, ?, '32', '安全回路断开', ?)"));
        for (const QVariant& v :
             {QVariant(r.id), QVariant::fromValue<qlonglong>(r.faultMs),
              QVariant::fromValue<qlonglong>(r.fromMs), QVariant::fromValue<qlonglong>(r.toMs),
              QVariant::fromValue<qlonglong>(r.startMs + r.faultMs)})
            q.addBindValue(v);
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
    db.close();
}

TEST_F(SharedHistory, AFileAndAServerOfThePreviousVersionAreBroughtForwardAndTheFileIsShared) {
    const int64_t start = QDateTime::currentMSecsSinceEpoch() - 24 * 3600 * 1000;
    MakeOldFile(folder.filePath(QStringLiteral("laptop-c.sqlite")), start);
    QSqlDatabase::removeDatabase(QStringLiteral("old"));
    QString out;
    ASSERT_TRUE(cluster.Sql(QString::fromLatin1(kServerSchema1), &out)) << out.toStdString();

    auto cai = NewLaptop(QStringLiteral("Cai"), QStringLiteral("laptop-c"));
    const std::vector<RecordingSummary> recordings = cai->recorder.ListRecordings();
    ASSERT_EQ(recordings.size(), 2u);
    const QRegularExpression uuid(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
    std::set<std::string> uids;
    for (const RecordingSummary& r : recordings) {
        EXPECT_TRUE(uuid.match(QString::fromStdString(r.uid)).hasMatch()) << r.uid;
        uids.insert(r.uid);
        EXPECT_EQ(r.laptop, "laptop-c") << "made on this laptop";
        EXPECT_EQ(r.engineer, "") << "by someone it does not know";
        EXPECT_FALSE(r.ioSamples) << "not counted then";
    }
    for (const TraceSummary& t : cai->recorder.ListTraces()) {
        EXPECT_TRUE(uuid.match(QString::fromStdString(t.uid)).hasMatch()) << t.uid;
        uids.insert(t.uid);
    }
    EXPECT_EQ(uids.size(), 4u) << "an id of its own each";
    EXPECT_EQ(cai->recorder.PendingShareCount(), 4) << "both over, both traces complete";

    const SharedHistoryExchange::Round round = cai->Sync();
    EXPECT_EQ(round.problem, SharedProblem::None) << round.tell.toStdString();
    EXPECT_EQ(round.sent, 4);
    EXPECT_EQ(ServerRows(QStringLiteral("SELECT version, compatible_from FROM zevido_schema")),
              QStringList{QStringLiteral("2|1")})
        << "one version on, and the previous program may still write there";

    SharedServer server;
    ASSERT_TRUE(server.Connect(address, PgCluster::kPassword)) << server.Detail().toStdString();
    const std::optional<std::vector<SharedRecord>> params = server.List(std::nullopt);
    ASSERT_TRUE(params);
    ASSERT_EQ(params->size(), 1u) << "the old server's snapshot is still there";
    EXPECT_EQ(params->front().snapshot->summary.author.engineer, QStringLiteral("Cai"));
    const std::optional<std::vector<SharedRecorderEntry>> listed =
        server.ListRecorder(QStringLiteral("E-9"));
    ASSERT_TRUE(listed);
    ASSERT_EQ(listed->size(), 4u);
    // Oldest first: the first recording, its trace, the killed one, its trace.
    const RecordingSummary* first = listed->at(0).recording ? &*listed->at(0).recording : nullptr;
    const SharedTrace* cutShort = listed->at(3).trace ? &*listed->at(3).trace : nullptr;
    ASSERT_TRUE(first && listed->at(1).trace && listed->at(2).recording && cutShort);
    EXPECT_EQ(first->uid, recordings[1].uid);
    EXPECT_TRUE(first->ended);
    EXPECT_EQ(first->statusSamples, 300);
    EXPECT_FALSE(first->ioSamples);
    EXPECT_EQ(first->faults, 1);
    EXPECT_EQ(listed->at(1).trace->statusSamples, 101) << "20 s to 40 s, both ends";
    EXPECT_EQ(listed->at(1).trace->ioSamples, 21);
    EXPECT_EQ(listed->at(1).trace->recording.uid, first->uid);
    EXPECT_FALSE(listed->at(2).recording->ended) << "its program was killed";
    EXPECT_EQ(listed->at(2).recording->lengthMs, 40000);
    EXPECT_EQ(cutShort->trace.span.toMs, 40000) << "as far as its recording reached";
    EXPECT_EQ(cutShort->statusSamples, 75);
    EXPECT_EQ(cutShort->trace.fault.text, "安全回路断开");
    EXPECT_EQ(cutShort->recording.engineer, "");
    EXPECT_EQ(cutShort->recording.laptop, "laptop-c");
    EXPECT_EQ(cai->Sync().sent, 0) << "once";
}

TEST(SharedServerAddressTest, TakesTheAddressAndRefusesWhatIsNoAddress) {
    const struct {
        const char* text;
        bool valid;
        const char* user;
        const char* host;
        int port;
        const char* database;
    } cases[] = {
        {"postgresql://anna@db.example:5433/service", true, "anna", "db.example", 5433, "service"},
        {"postgres://anna@db.example/service", true, "anna", "db.example", 5432, "service"},
        {"  postgresql://db.example/service ", true, "", "db.example", 5432, "service"},
        {"postgresql://anna:secret@db.example/service", false, "", "", 0, ""},
        {"postgresql://anna@db.example", false, "", "", 0, ""},
        {"postgresql://anna@/service", false, "", "", 0, ""},
        {"http://anna@db.example/service", false, "", "", 0, ""},
        {"postgresql://anna@db.example/service?sslmode=disable", false, "", "", 0, ""},
        {"", false, "", "", 0, ""},
    };
    for (const auto& c : cases) {
        QString why;
        const std::optional<SharedServerAddress> a =
            ParseSharedServerAddress(QString::fromUtf8(c.text), &why);
        ASSERT_EQ(a.has_value(), c.valid) << c.text;
        if (!a) {
            EXPECT_FALSE(why.isEmpty()) << c.text;
            continue;
        }
        EXPECT_EQ(a->user, QString::fromUtf8(c.user)) << c.text;
        EXPECT_EQ(a->host, QString::fromUtf8(c.host)) << c.text;
        EXPECT_EQ(a->port, c.port) << c.text;
        EXPECT_EQ(a->database, QString::fromUtf8(c.database)) << c.text;
        EXPECT_EQ(ParseSharedServerAddress(a->Text())->Text(), a->Text()) << "written back";
    }
}

}  // namespace
}  // namespace zevido
