// bench_team_history: the team's shared history on a PostgreSQL server of
// its own (Debian's postgresql, started as the tests start it): 20 laptops,
// each with its own history file, make 500 snapshots each (10,000 in all, of
// 100 controllers, 255 values each as a set C read), send them as the
// program sends them (the oldest waiting first, 50 a transaction), and then
// the shared history of one controller is listed as `zevido-cli history
// --shared --controller ID` lists it. The last line is `team history: U
// uploads per second, L ms to list one controller's history`.

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "history/param_history.h"
#include "history/shared_server.h"
#include "tests/history/pg_cluster.h"

using namespace zevido;

namespace {

constexpr int kLaptops = 20;
constexpr int kSnapshotsEach = 500;
constexpr int kControllers = 100;
constexpr int kValues = 255;
constexpr int kBatch = 50;  // records a transaction, as the program sends
constexpr int kListRuns = 5;

std::vector<ParamEntry> Values(int seed) {
    std::vector<ParamEntry> values;
    for (int n = 0; n < kValues; ++n)
        values.push_back({n, static_cast<uint16_t>((seed * 31 + n * 7) & 0xFFFF)});
    return values;
}

QString ControllerId(int c) {
    return QStringLiteral("E-%1").arg(c, 3, 10, QLatin1Char('0'));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (test::PgCluster::BinDir().isEmpty()) {
        fprintf(stderr, "no PostgreSQL binaries: apt-get install postgresql\n");
        return 1;
    }
    test::PgCluster cluster;
    QString why;
    if (!cluster.Start(&why)) {
        fprintf(stderr, "the server did not start: %s\n", qPrintable(why));
        return 1;
    }
    const std::optional<SharedServerAddress> address = ParseSharedServerAddress(cluster.Url());
    if (!address) return 1;

    // Every laptop's file, filled first: what is timed is the sending.
    QTemporaryDir folder;
    std::vector<std::unique_ptr<ParamHistory>> laptops;
    const QDateTime start = QDateTime::currentDateTime().addDays(-30);
    for (int l = 0; l < kLaptops; ++l) {
        auto history = std::make_unique<ParamHistory>();
        history->SetAuthor({QStringLiteral("engineer %1").arg(l), QStringLiteral("laptop-%1").arg(l)});
        if (!history->Open(folder.filePath(QStringLiteral("laptop-%1.sqlite").arg(l)))) {
            fprintf(stderr, "%s\n", qPrintable(history->Error()));
            return 1;
        }
        for (int s = 0; s < kSnapshotsEach; ++s) {
            const int controller = (l * kSnapshotsEach + s) % kControllers;
            const SnapshotOrigin origin{"elevator", 1, "C", "NV3000", ControllerId(controller)};
            if (!history->AddSnapshot(origin, start.addSecs(60 * (l * kSnapshotsEach + s)),
                                      Values(l * kSnapshotsEach + s))) {
                fprintf(stderr, "laptop %d: %s\n", l, qPrintable(history->Error()));
                return 1;
            }
        }
        laptops.push_back(std::move(history));
    }

    // Each laptop sends what waits, as the program's worker does.
    SharedServer server;
    if (!server.Connect(*address, QString::fromLatin1(test::PgCluster::kPassword))) {
        fprintf(stderr, "cannot connect: %s\n", qPrintable(server.Detail()));
        return 1;
    }
    QElapsedTimer upload;
    upload.start();
    int sent = 0;
    for (const std::unique_ptr<ParamHistory>& laptop : laptops) {
        for (;;) {
            const std::vector<PendingShare> batch = laptop->Pending(kBatch);
            if (batch.empty()) break;
            if (!server.Send(batch) || !laptop->MarkShared(batch.back().seq)) {
                fprintf(stderr, "send failed: %s\n", qPrintable(server.Detail()));
                return 1;
            }
            sent += static_cast<int>(batch.size());
        }
    }
    const double uploadSeconds = static_cast<double>(upload.nsecsElapsed()) / 1e9;

    // One controller's history, as `history --shared --controller` lists it.
    std::vector<double> listMs;
    size_t listed = 0;
    for (int run = 0; run < kListRuns; ++run) {
        QElapsedTimer list;
        list.start();
        const std::optional<std::vector<SharedRecord>> records = server.List(ControllerId(42));
        listMs.push_back(static_cast<double>(list.nsecsElapsed()) / 1e6);
        if (!records) {
            fprintf(stderr, "list failed: %s\n", qPrintable(server.Detail()));
            return 1;
        }
        listed = records->size();
    }
    std::sort(listMs.begin(), listMs.end());
    const double rate = sent / uploadSeconds;
    printf("%d snapshots of %d values from %d laptops, %d controllers, %d a transaction\n", sent,
           kValues, kLaptops, kControllers, kBatch);
    printf("upload: %.1f s\n", uploadSeconds);
    printf("one controller's history: %zu records, median of %d lists %.1f ms\n", listed,
           kListRuns, listMs[listMs.size() / 2]);
    printf("team history: %.0f uploads per second, %.1f ms to list one controller's history\n",
           rate, listMs[listMs.size() / 2]);
    return 0;
}
