// The window's side of the shared history against a throw-away PostgreSQL
// server: the elevator page's read goes to the server from the workbench's
// worker, a colleague's read of the same controller comes back, and the
// compare dialog offers it by the colleague's name.

#include <QTemporaryDir>
#include <QTreeWidget>

#include "dialogs/compare_dlg.h"
#include "dialogs/snapshot_chooser_dlg.h"
#include "history/shared_history_sync.h"
#include "pages/params/param_workbench.h"
#include "pages/params/tab_elevator_params.h"
#include "tests/history/pg_cluster.h"
#include "tests/pages/monitor/live_page_fixture.h"

namespace zevido::test {
namespace {

class SharedWorkbench : public LivePage {
protected:
    void SetUp() override {
        if (PgCluster::BinDir().isEmpty())
            GTEST_SKIP() << "PostgreSQL is not installed (Debian: apt-get install postgresql): "
                            "the window's shared history is not tested";
        qputenv("PGPASSFILE", folder.filePath(QStringLiteral("no-pgpass")).toLocal8Bit());
        QString why;
        ASSERT_TRUE(cluster.Start(&why)) << why.toStdString();
        QObject::connect(&workbench.Sync(), &SharedHistorySync::RoundDone,
                         [this](int sent, int received, SharedProblem problem) {
                             this->sent += sent;
                             this->received += received;
                             if (problem != SharedProblem::None) ++failed;
                         });
        workbench.UseHistory(folder.filePath(QStringLiteral("bo.sqlite")));
        workbench.UseSharedHistory({cluster.Url(), QStringLiteral("Bo")}, PgCluster::kPassword);
    }

    QTemporaryDir folder;
    PgCluster cluster;
    ParamWorkbench workbench{ui};
    int sent = 0, received = 0, failed = 0;
};

TEST_F(SharedWorkbench, AColleaguesReadOfTheSameControllerIsOfferedInTheCompareDialog) {
    ASSERT_TRUE(StartLink(LiveOptions(sim::Board::kType0Short)));
    link.BoardType = 0;
    TabElevParam& tab = MakePage<TabElevParam>();
    tab.Tools().SetWorkbench(&workbench);
    tab.OnActivate();  // the read, stored as a snapshot and sent
    ASSERT_TRUE(PumpUntil([&] { return sent == 1 || failed > 0; }, 30000));
    ASSERT_EQ(failed, 0) << ui.Messages().join('|').toStdString();
    const std::vector<SnapshotSummary> own = workbench.History()->ListSnapshots("elevator");
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].author.engineer, QStringLiteral("Bo"));

    // Anna read the same controller on her laptop last week.
    {
        ParamHistory anna;
        anna.SetAuthor({QStringLiteral("Anna"), QStringLiteral("laptop-a")});
        ASSERT_TRUE(anna.Open(folder.filePath(QStringLiteral("anna.sqlite"))));
        std::optional<Snapshot> read = workbench.History()->LoadSnapshot(own[0].id);
        ASSERT_TRUE(read);
        read->values[30].value += 2;
        ASSERT_TRUE(anna.AddSnapshot(read->summary.origin, own[0].takenAt.addDays(-7), read->values));
        SharedHistoryExchange exchange({anna.Path(), *ParseSharedServerAddress(cluster.Url()),
                                        PgCluster::kPassword, anna.CurrentAuthor()});
        ASSERT_EQ(exchange.Run().sent, 1);
    }
    workbench.Sync().Kick();
    ASSERT_TRUE(PumpUntil([&] { return received == 1; }, 30000));

    QStringList engineers;
    int differences = -1;
    ui.QueueDialog([&](QDialog& dialog) {
        auto* rows = dialog.findChild<QTreeWidget*>(QStringLiteral("snapshots"));
        ASSERT_NE(rows, nullptr);
        for (int i = 0; i < rows->topLevelItemCount(); ++i)
            engineers << rows->topLevelItem(i)->text(4);
        for (const SnapshotSummary& s : workbench.History()->ListSnapshots("elevator"))
            if (s.received) static_cast<CSnapshotChooserDlg&>(dialog).Select(s.id);
        Click(dialog, "ok");
    });
    ui.QueueDialog([&](QDialog& dialog) {
        differences = static_cast<CCompareDlg&>(dialog).DifferenceCount();
    });
    tab.Tools().Compare();
    EXPECT_EQ(engineers, (QStringList{QStringLiteral("Bo"), QStringLiteral("Anna")}));
    EXPECT_EQ(differences, 1);
    EXPECT_TRUE(ui.Messages().isEmpty()) << ui.Messages().join('|').toStdString();
}

// A server that is not there is told once, and the page works on.
TEST_F(SharedWorkbench, AServerThatIsDownIsToldOnceAndThePageWorksOn) {
    ASSERT_TRUE(cluster.Stop());
    ASSERT_TRUE(StartLink(LiveOptions(sim::Board::kType0Short)));
    link.BoardType = 0;
    TabElevParam& tab = MakePage<TabElevParam>();
    tab.Tools().SetWorkbench(&workbench);
    tab.OnActivate();
    ASSERT_TRUE(PumpUntil([&] { return failed >= 1; }, 30000));
    tab.Refresh();  // a second read: a second record, a second failed round
    ASSERT_TRUE(PumpUntil([&] { return failed >= 2; }, 30000));
    PumpFor(100);
    EXPECT_EQ(tab.List().RowCount(), 114);
    ASSERT_EQ(ui.Messages().size(), 1) << ui.Messages().join('|').toStdString();
    EXPECT_TRUE(ui.Messages()[0].contains(QStringLiteral("记录先保存在本机")));
    EXPECT_EQ(workbench.History()->PendingCount(), 2);
}

}  // namespace
}  // namespace zevido::test
