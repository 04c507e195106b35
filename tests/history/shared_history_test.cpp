// The shared history against a real PostgreSQL server of its own: laptops
// (local history files) that send to one server and receive each other's
// records, a server that goes away and comes back, and servers that refuse.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <set>

#include "history/param_history.h"
#include "history/shared_history_sync.h"
#include "history/shared_server.h"
#include "tests/history/pg_cluster.h"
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

// One engineer's laptop: its own history file, and the exchange with the
// server as its worker runs it.
struct Laptop {
    Laptop(const QString& folder, const QString& engineer, const QString& name,
           const SharedServerAddress& address, const QString& password)
        : setup{folder + QStringLiteral("/") + name + QStringLiteral(".sqlite"), address, password,
                {engineer, name}} {
        history.SetAuthor(setup.author);
        EXPECT_TRUE(history.Open(setup.localPath)) << history.Error().toStdString();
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
