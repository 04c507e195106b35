// The window's side of the shared history against a throw-away PostgreSQL
// server: the elevator page's read goes to the server from the workbench's
// worker, a colleague's read of the same controller comes back, the compare
// dialog offers it by the colleague's name, and the history list shows both
// laptops' records of the controller, the server's as soon as it answers.

#include <QLabel>
#include <QPushButton>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "dialogs/compare_dlg.h"
#include "dialogs/param_history_dlg.h"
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

    // The elevator page after its first read, which the server has taken.
    TabElevParam& ReadAndSend() {
        EXPECT_TRUE(StartLink(LiveOptions(sim::Board::kType0Short)));
        link.BoardType = 0;
        TabElevParam& tab = MakePage<TabElevParam>();
        tab.Tools().SetWorkbench(&workbench);
        tab.OnActivate();
        EXPECT_TRUE(PumpUntil([&] { return sent == 1 || failed > 0; }, 30000));
        EXPECT_EQ(failed, 0) << ui.Messages().join('|').toStdString();
        return tab;
    }

    // What the history dialog shows when it opens and once the server has
    // answered (or after 30 s): the rows without their time, and the line
    // under them.
    struct Listed {
        bool waitedAtFirst = false;
        QStringList first, answered;
        QString notice;
        bool controllerAsked = false;
    };
    static QStringList Rows(const ParamHistoryModel& model) {
        QStringList rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            QStringList cells;
            for (int c = ParamHistoryModel::kKind; c < model.columnCount(); ++c)
                cells << model.index(row, c).data().toString();
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
    Listed OpenHistory(TabElevParam& tab) {
        Listed listed;
        ui.QueueDialog([&](QDialog& dialog) {
            auto& history = static_cast<CParamHistoryDlg&>(dialog);
            const size_t requests = sim->Requests().size();
            listed.waitedAtFirst = history.Waiting();
            listed.first = Rows(history.Model());
            EXPECT_TRUE(PumpUntil([&] { return !history.Waiting(); }, 30000));
            listed.answered = Rows(history.Model());
            listed.notice = history.ServerNotice();
            listed.controllerAsked = sim->Requests().size() != requests;
        });
        tab.findChild<QPushButton*>(QStringLiteral("history"))->click();
        EXPECT_EQ(ui.Dialogs().value(ui.Dialogs().size() - 1), QStringLiteral("参数历史"));
        return listed;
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

// Anna's laptop read the controller last week (Bo's laptop has received
// that since) and wrote one of its parameters an hour ago (only the server
// has that yet); she also has records of another program under the same
// elevator ID and of another elevator. Bo's list shows his read at once,
// and hers beside it once the server has answered, each record once.
TEST_F(SharedWorkbench, TheHistoryListsBothLaptopsRecordsOfTheControllerEachOnce) {
    TabElevParam& tab = ReadAndSend();
    const std::vector<SnapshotSummary> own = workbench.History()->ListSnapshots("elevator");
    ASSERT_EQ(own.size(), 1u);
    const SnapshotOrigin controller = own[0].origin;
    ASSERT_FALSE(controller.elevatorId.isEmpty());
    std::optional<Snapshot> read = workbench.History()->LoadSnapshot(own[0].id);
    ASSERT_TRUE(read);

    ParamHistory anna;
    anna.SetAuthor({QStringLiteral("Anna"), QStringLiteral("laptop-a")});
    ASSERT_TRUE(anna.Open(folder.filePath(QStringLiteral("anna.sqlite"))));
    SharedHistoryExchange exchange({anna.Path(), *ParseSharedServerAddress(cluster.Url()),
                                    PgCluster::kPassword, anna.CurrentAuthor()});
    ASSERT_TRUE(anna.AddSnapshot(controller, own[0].takenAt.addDays(-7), read->values));
    ASSERT_EQ(exchange.Run().sent, 1);
    workbench.Sync().Kick();
    ASSERT_TRUE(PumpUntil([&] { return received == 1; }, 30000));
    ASSERT_TRUE(
        anna.AddWrite({own[0].takenAt.addSecs(-3600), controller, 30, 5, 9, WriteSource::Import}));
    SnapshotOrigin otherProgram = controller;
    otherProgram.programName += QStringLiteral("-X");
    ASSERT_TRUE(anna.AddWrite({own[0].takenAt.addSecs(-60), otherProgram, 31, 1, 2}));
    SnapshotOrigin otherElevator = controller;
    otherElevator.elevatorId += QStringLiteral("-2");
    ASSERT_TRUE(anna.AddSnapshot(otherElevator, own[0].takenAt.addSecs(-30), read->values));
    ASSERT_EQ(exchange.Run().sent, 3);

    const Listed listed = OpenHistory(tab);
    const QString bo = QSysInfo::machineHostName();
    const QString values = QStringLiteral("%1 个参数").arg(read->values.size());
    const QString boRead = QStringLiteral("读取|%1||||Bo|%2|").arg(values, bo);
    const QString annaRead = QStringLiteral("读取|%1||||Anna|laptop-a|").arg(values);
    EXPECT_TRUE(listed.waitedAtFirst) << "the server is asked off the window's thread";
    EXPECT_EQ(listed.first,
              (QStringList{boRead + QStringLiteral("本机"), annaRead + QStringLiteral("本机")}));
    EXPECT_EQ(listed.answered,
              (QStringList{boRead + QStringLiteral("本机和服务器"),
                           QStringLiteral("写入|F30|5|9|导入|Anna|laptop-a|服务器"),
                           annaRead + QStringLiteral("本机和服务器")}));
    EXPECT_TRUE(listed.notice.contains(QStringLiteral("另有 1 条记录只在服务器上")))
        << listed.notice.toStdString();
    EXPECT_FALSE(listed.controllerAsked) << "the list is read-only: the controller is not asked";
    EXPECT_TRUE(ui.Messages().isEmpty()) << ui.Messages().join('|').toStdString();
}

// The server stops after the first read went: the list shows the local
// record at once and says in its own words, once, that the server did not
// answer; the rounds after it tell nothing again, and the page works on.
TEST_F(SharedWorkbench, AServerThatIsDownIsSaidOnceInTheHistoryAndTheLocalRecordsStay) {
    TabElevParam& tab = ReadAndSend();
    ASSERT_TRUE(cluster.Stop());
    const Listed listed = OpenHistory(tab);
    const QString row = QStringLiteral("读取|%1 个参数||||Bo|%2|本机")
                            .arg(tab.List().RowCount())
                            .arg(QSysInfo::machineHostName());
    EXPECT_TRUE(listed.waitedAtFirst);
    EXPECT_EQ(listed.first, QStringList{row});
    EXPECT_EQ(listed.answered, QStringList{row});
    const QString server = ParseSharedServerAddress(cluster.Url())->Shown();
    EXPECT_TRUE(listed.notice.contains(server)) << listed.notice.toStdString();
    EXPECT_TRUE(listed.notice.contains(QStringLiteral("下面只列出本机的记录")))
        << listed.notice.toStdString();
    EXPECT_TRUE(ui.Messages().isEmpty()) << "said in the list, not in a box";

    tab.Refresh();  // a second read: a round that fails the same way
    ASSERT_TRUE(PumpUntil([&] { return failed >= 1; }, 30000));
    PumpFor(100);
    EXPECT_EQ(tab.List().RowCount(), 114);
    EXPECT_TRUE(ui.Messages().isEmpty()) << ui.Messages().join('|').toStdString();
    EXPECT_EQ(workbench.History()->PendingCount(), 1);
}

}  // namespace
}  // namespace zevido::test
