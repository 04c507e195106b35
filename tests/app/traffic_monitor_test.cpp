// The traffic monitor on the main window and the simulator: live frames with
// their decoding, a corrupted reply, the bound of 10,000 rows, the saved log,
// and a login whose password must not show anywhere.

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

#include "dialogs/traffic_model.h"
#include "dialogs/traffic_monitor_dlg.h"
#include "link/exchange.h"
#include "tests/app/shell_fixture.h"

namespace zevido::test {
namespace {

// The cells of one monitor row as shown text, without the time. RowOf fills it by position, so the
// members must stay in the order of its braces.
struct Row {
    QString direction, command, checksum, replyTime, frame;
};

Row RowOf(const QAbstractItemModel& model, int row) {
    auto at = [&](int column) { return model.index(row, column).data().toString(); };
    return {at(TrafficModel::Direction), at(TrafficModel::Command), at(TrafficModel::Checksum),
            at(TrafficModel::ReplyTime), at(TrafficModel::Frame)};
}

// The first row from `from` on that `match` accepts, or -1.
int FindRow(const QAbstractItemModel& model, const std::function<bool(const Row&)>& match,
            int from = 0) {
    // The row count is read afresh on each turn, and a start at or past the end gives -1 at once,
    // so callers may pass the current row count to mean new rows only.
    for (int row = from; row < model.rowCount(); ++row)
        if (match(RowOf(model, row))) return row;
    return -1;
}

// A file that cannot be opened gives an empty list. Empty pieces are skipped, so the newline at
// the end of the log adds no line and the size is the header plus the rows.
QStringList ReadLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

class TrafficMonitor : public ShellOnSim {
protected:
    explicit TrafficMonitor(sim::Options options = DefaultSimOptions()) : ShellOnSim(options) {}
    // Brings the window up on the simulator and opens the monitor through its button. The tests
    // start with the port open and the monitor visible but not modal, so the window keeps working
    // beside it.
    void SetUp() override {
        ShellOnSim::SetUp();
        // Must come before the first call of Window(), which builds the main window once and hands
        // it the pages factory as it is then.
        if (m_programPages) pages = nullptr;  // the status page polls
        // The device and rates have to be stored before Initialise, after which the port is
        // expected to be open.
        StoreSettings();
        Window().Initialise();
        ASSERT_TRUE(link.Port.IsPortOpen());
        auto* button = Window().findChild<QToolButton*>(QStringLiteral("trafficMonitor"));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QStringLiteral("通讯监视"));
        button->click();
        monitor = Window().TrafficMonitor();
        ASSERT_NE(monitor, nullptr);
        EXPECT_TRUE(monitor->isVisible());
        EXPECT_FALSE(monitor->isModal());
    }
    // Takes the model from the view, not from Model(), so a filter chosen in the dialog changes
    // the rows and the count the tests see.
    const QAbstractItemModel& Shown() const { return *monitor->View()->model(); }
    // Waits for a row that `match` accepts.
    int WaitForRow(const std::function<bool(const Row&)>& match, int from = 0, int ms = 4000) {
        int found = -1;
        // Each check searches again from the same start row, as new rows arrive while the event
        // loop runs. On a timeout the last search has left -1, which callers test with ASSERT_GE.
        PumpUntil([&] { return (found = FindRow(Shown(), match, from)) >= 0; }, ms);
        return found;
    }

    // Fetched from the main window in SetUp and never deleted here.
    CTrafficMonitorDlg* monitor = nullptr;
    // Read once in SetUp, so a derived fixture has to set it in its constructor; later changes
    // have no effect.
    bool m_programPages = true;
};

// Pages that send nothing of their own: the test's exchanges are alone on the line.
class TrafficMonitorQuiet : public TrafficMonitor {
protected:
    TrafficMonitorQuiet() { m_programPages = false; }
};

TEST_F(TrafficMonitorQuiet, ExchangeReadsAreShownAndSilenceIsNamed) {
    QueryBoardType(link);
    // One exchange makes two rows: the request at 0 and its reply at 1. The exact count holds only
    // because the quiet pages send nothing.
    ASSERT_EQ(Shown().rowCount(), 2);
    EXPECT_EQ(RowOf(Shown(), 0).frame, QStringLiteral("<STX>FFABA50<ETX>"));
    const Row reply = RowOf(Shown(), 1);
    EXPECT_EQ(reply.direction, QStringLiteral("接收"));
    EXPECT_EQ(reply.command, QStringLiteral("AB 程序版本查询"));
    EXPECT_TRUE(reply.frame.contains(QStringLiteral("N32-MB V3.02"))) << reply.frame.toStdString();
    EXPECT_EQ(reply.checksum, QStringLiteral("正确"));
    EXPECT_FALSE(reply.replyTime.isEmpty());

    // The dropped reply still gets a row: the second query adds its request at 2 and the no-answer
    // row at 3. That row names the command that was asked but has no checksum verdict and no reply
    // time.
    sim.InjectFault({sim::FaultKind::kDrop});
    QueryBoardType(link);
    ASSERT_EQ(Shown().rowCount(), 4);
    const Row silence = RowOf(Shown(), 3);
    EXPECT_EQ(silence.command, QStringLiteral("AB 程序版本查询"));
    EXPECT_EQ(silence.frame, QStringLiteral("(无应答)"));
    EXPECT_EQ(silence.checksum, QString());
    EXPECT_EQ(silence.replyTime, QString());
}

TEST_F(TrafficMonitorQuiet, SaysWhetherTheFastLineIsInForce) {
    const auto* mode = monitor->findChild<QLabel*>(QStringLiteral("lineMode"));
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->text(), QStringLiteral("快速通讯：关"));
    link.FastLine = true;
    // A second monitor built on the same link after the flag is set, so its label is made with the
    // fast line on.
    CTrafficMonitorDlg fast(link, ui);
    EXPECT_EQ(fast.findChild<QLabel*>(QStringLiteral("lineMode"))->text(),
              QStringLiteral("快速通讯：开"));
    link.FastLine = false;
    // A local line has no round trip to show (tests/app/remote_window_test.cpp
    // shows a network line's).
    const auto* roundTrip = monitor->findChild<QLabel*>(QStringLiteral("roundTrip"));
    ASSERT_NE(roundTrip, nullptr);
    EXPECT_TRUE(roundTrip->isHidden());
}

TEST_F(TrafficMonitor, PollAndItsReplyAppearDecoded) {
    const int request = WaitForRow([](const Row& r) {
        return r.direction == QStringLiteral("发送") && r.command == QStringLiteral("A3 呼梯查询");
    });
    ASSERT_GE(request, 0);
    const Row sent = RowOf(Shown(), request);
    EXPECT_EQ(sent.checksum, QStringLiteral("正确"));
    EXPECT_TRUE(sent.frame.startsWith(QStringLiteral("<STX>FFA3A"))) << sent.frame.toStdString();
    EXPECT_TRUE(sent.frame.endsWith(QStringLiteral("<ETX>")));
    EXPECT_TRUE(sent.replyTime.isEmpty());

    // The search starts below the request, so a reply to an earlier poll of the same command
    // cannot be taken for this one.
    const int reply = WaitForRow(
        [](const Row& r) {
            return r.direction == QStringLiteral("接收") &&
                   r.command == QStringLiteral("A3 呼梯查询");
        },
        request + 1);
    ASSERT_GT(reply, request);
    const Row got = RowOf(Shown(), reply);
    EXPECT_EQ(got.checksum, QStringLiteral("正确"));
    EXPECT_TRUE(got.frame.startsWith(QStringLiteral("<STX>FFA3"))) << got.frame.toStdString();
    // toInt gives 0 for text that is no number, which would pass the range check below; the flag
    // tells an empty cell from a real 0.
    bool number = false;
    const int since = got.replyTime.toInt(&number);
    EXPECT_TRUE(number) << got.replyTime.toStdString();
    EXPECT_GE(since, 0);
    EXPECT_LT(since, 2000);
    EXPECT_GE(WaitForRow([](const Row& r) { return r.command == QStringLiteral("A0 状态查询"); }),
              0);
}

TEST_F(TrafficMonitor, CorruptedReplyShowsAsBad) {
    ASSERT_GE(WaitForRow([](const Row& r) { return r.direction == QStringLiteral("接收"); }), 0);
    // Counted before the fault is injected, so rows that were there already are not searched. With
    // 6 rows shown, the search begins at index 6, the first new one.
    const int from = Shown().rowCount();
    sim.InjectFault({sim::FaultKind::kBadChecksum});
    const int bad = WaitForRow(
        [](const Row& r) {
            return r.direction == QStringLiteral("接收") && r.checksum == QStringLiteral("错误");
        },
        from);
    ASSERT_GE(bad, 0);
    // Only the spoiled one: the next replies are good again.
    EXPECT_GE(WaitForRow(
                  [](const Row& r) {
                      return r.direction == QStringLiteral("接收") &&
                             r.checksum == QStringLiteral("正确");
                  },
                  bad + 1),
              0);
}

TEST_F(TrafficMonitor, TheTenThousandAndFirstFrameDropsTheFirst) {
    monitor->SetPaused(true);  // only the frames of this test
    monitor->Clear();
    monitor->SetPaused(false);
    // With the port closed the status page's polls cannot mix in; the frames are handed straight
    // to the traffic observer instead.
    link.Port.ClosePort();
    // The literal is split because a hex escape takes in every hex digit that follows: written in
    // one piece, the F, F, A, 0 and so on would become part of \x02.
    const std::string frame =
        "\x02"
        "FFA0A51\x03";
    for (int i = 0; i < 10000; ++i)
        link.Traffic.Observe(TrafficDirection::Written, frame.data(), frame.size());
    ASSERT_EQ(Shown().rowCount(), 10000);
    const QString firstTime = Shown().index(0, TrafficModel::Time).data().toString();
    const QString secondTime = Shown().index(1, TrafficModel::Time).data().toString();
    const std::string last =
        "\x02"
        "FFA3A54\x03";
    // Frame 10,001 pushes out row 0 and moves the others up by one: the new A3 lands at 9999 and
    // the last A0 goes from 9999 to 9998.
    link.Traffic.Observe(TrafficDirection::Written, last.data(), last.size());
    EXPECT_EQ(Shown().rowCount(), 10000);
    EXPECT_EQ(monitor->Model()->Store().Records().size(), 10000u);
    EXPECT_EQ(RowOf(Shown(), 9999).command, QStringLiteral("A3 呼梯查询"));
    EXPECT_EQ(RowOf(Shown(), 9998).command, QStringLiteral("A0 状态查询"));
    // The row that was second is now the first (times never go back).
    EXPECT_EQ(Shown().index(0, TrafficModel::Time).data().toString(), secondTime);
    // Less or equal, as frames fed in a tight loop can carry the same time.
    EXPECT_LE(firstTime.toLongLong(), secondTime.toLongLong());
}

TEST_F(TrafficMonitor, SaveWritesTheRowsShownAsATextLog) {
    // An A8 row must be there before the pause, or the A8 filter further down would have nothing
    // to show.
    ASSERT_GE(WaitForRow([](const Row& r) { return r.command == QStringLiteral("A8 速度查询"); }),
              0);
    // Pausing keeps the rows still, so the count, the saved file and the comparison below all
    // speak of the same rows.
    monitor->SetPaused(true);
    EXPECT_FALSE(link.Traffic.Listening()) << "paused, nothing listens";
    const int rows = Shown().rowCount();
    const QString path = config.Folder() + QStringLiteral("/traffic.txt");
    ui.QueueSaveFile(path);
    ASSERT_TRUE(monitor->Save());
    const QStringList lines = ReadLines(path);
    ASSERT_EQ(lines.size(), rows + 1);
    EXPECT_EQ(lines[0], QStringLiteral("时间(ms)\t方向\t命令\t校验\t应答(ms)\t帧"));
    for (int row = 0; row < rows; ++row) {
        // This split keeps empty parts, so a row without a reply time still has six fields: its
        // two neighbouring tabs enclose an empty one.
        const QStringList fields = lines[row + 1].split(QLatin1Char('\t'));
        ASSERT_EQ(fields.size(), 6) << lines[row + 1].toStdString();
        const Row shown = RowOf(Shown(), row);
        EXPECT_EQ(fields[1], shown.direction);
        EXPECT_EQ(fields[2], shown.command);
        EXPECT_EQ(fields[3], shown.checksum);
        EXPECT_EQ(fields[5], shown.frame);
    }

    // A filter narrows the view and the log alike.
    auto* cls = monitor->findChild<QComboBox*>(QStringLiteral("class"));
    auto* command = monitor->findChild<QComboBox*>(QStringLiteral("command"));
    ASSERT_NE(cls, nullptr);
    ASSERT_NE(command, nullptr);
    cls->setCurrentIndex(cls->findData(QStringLiteral("A")));
    // findData gives -1 for an entry that is not in the list, hence the check before the index is
    // used.
    const int at = command->findData(QStringLiteral("A8"));
    ASSERT_GE(at, 0);
    EXPECT_EQ(command->itemText(at), QStringLiteral("A8 速度查询"));
    command->setCurrentIndex(at);
    ASSERT_GT(Shown().rowCount(), 0);
    // Strictly fewer, so the filter must really have hidden rows of other commands.
    EXPECT_LT(Shown().rowCount(), rows);
    for (int row = 0; row < Shown().rowCount(); ++row)
        EXPECT_EQ(RowOf(Shown(), row).command, QStringLiteral("A8 速度查询"));
    // Saved to the same path again: the line count matches the filtered rows only if the earlier,
    // longer log is replaced and not appended to.
    ui.QueueSaveFile(path);
    ASSERT_TRUE(monitor->Save());
    EXPECT_EQ(ReadLines(path).size(), Shown().rowCount() + 1);

    // A file that cannot be written says so.
    ui.QueueSaveFile(config.Folder() + QStringLiteral("/no/such/folder/traffic.txt"));
    EXPECT_FALSE(monitor->Save());
    ASSERT_FALSE(ui.Messages().isEmpty());
    EXPECT_TRUE(ui.Messages().back().startsWith(QStringLiteral("无法写入文件")));
}

TEST_F(TrafficMonitor, ClosedItListensToNothing) {
    EXPECT_TRUE(link.Traffic.Listening());
    monitor->close();
    EXPECT_FALSE(link.Traffic.Listening());
    const int rows = Shown().rowCount();
    // The event loop runs on with the program's pages in place, so an unchanged row count shows
    // that the closed monitor takes in nothing. The dialog outlives close(), as its rows are still
    // read here.
    PumpFor(300);
    EXPECT_EQ(Shown().rowCount(), rows);
    Window().OpenTrafficMonitor();
    EXPECT_TRUE(link.Traffic.Listening());
    EXPECT_TRUE(PumpUntil([&] { return Shown().rowCount() > rows; }, 2000));
}

sim::Options LockedSim() {
    sim::Options options = DefaultSimOptions();
    options.locked = true;
    options.password = 1234;  // travels as D204
    return options;
}

class TrafficMonitorLogin : public TrafficMonitor {
protected:
    // The simulator is built from its options in the base constructor, so the lock and the
    // password have to be passed here and not set in SetUp.
    TrafficMonitorLogin() : TrafficMonitor(LockedSim()) {}
};

TEST_F(TrafficMonitorLogin, PasswordIsInNeitherTheViewNorTheLog) {
    // Queued before QueryAccess, because the password dialog opens inside that call and is
    // answered there. A failed ASSERT in the lambda leaves only the lambda, not the test.
    ui.QueueDialog([](QDialog& dialog) {
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("password"));
        ASSERT_NE(edit, nullptr);
        edit->setText(QStringLiteral("1234"));
        Click(dialog, "ok");
    });
    ASSERT_EQ(QueryAccess(link), 3);
    // No waiting is needed: the login exchange is over when QueryAccess returns, so its rows are
    // already in the model.
    const int login = FindRow(Shown(), [](const Row& r) {
        return r.direction == QStringLiteral("发送") && r.command == QStringLiteral("C1 密码登录");
    });
    ASSERT_GE(login, 0);
    // Four stars cover the password digits and the last two the checksum, which stands where
    // FFA0A51 has its 51. The verdict in the next check is still that of the frame as sent.
    EXPECT_EQ(RowOf(Shown(), login).frame, QStringLiteral("<STX>FFC1****A**<ETX>"));
    EXPECT_EQ(RowOf(Shown(), login).checksum, QStringLiteral("正确"));
    const int accepted = FindRow(
        Shown(),
        [](const Row& r) {
            return r.direction == QStringLiteral("接收") &&
                   r.command == QStringLiteral("C1 密码登录");
        },
        login + 1);
    EXPECT_GT(accepted, login);

    monitor->SetPaused(true);
    const QString path = config.Folder() + QStringLiteral("/login.txt");
    ui.QueueSaveFile(path);
    ASSERT_TRUE(monitor->Save());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray log = file.readAll();
    // Shows that the login row did reach the file, so the missing password below is not owed to a
    // missing row.
    EXPECT_TRUE(log.contains("FFC1****A**")) << log.constData();
    // 1234 is 04D2 in hex and goes out low byte first, as D204. The whole file is searched, not
    // just the frame column.
    EXPECT_FALSE(log.contains("D204"));
    // Every column is searched, since a decoded or descriptive cell could give the digits away as
    // well as the frame.
    for (int row = 0; row < Shown().rowCount(); ++row)
        for (int column = 0; column < TrafficModel::ColumnCount; ++column)
            EXPECT_FALSE(
                Shown().index(row, column).data().toString().contains(QStringLiteral("D204")));
}

}  // namespace
}  // namespace zevido::test
