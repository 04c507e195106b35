// The recorder in the main window: its button beside the traffic monitor's
// opens the recorder window on the recording that runs since the line opened.

#include <QDateTime>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolButton>
#include <algorithm>

#include "app/recording_session.h"
#include "dialogs/recorder_dlg.h"
#include "tests/app/shell_fixture.h"

namespace zevido::test {
namespace {

using RecorderInTheShell = ShellOnSim;

TEST_F(RecorderInTheShell, TheButtonBesideTheMonitorOpensTheLiveRecording) {
    StoreSettings();
    QTemporaryDir folder;
    RecordingSession session(link);
    Window().AddCornerButton(session.MakeButton(&Window(), ui));
    Window().show();
    Window().Initialise();
    session.Start(folder.filePath(QStringLiteral("history.sqlite")));
    ASSERT_TRUE(PumpUntil([&] { return session.GetRecorder().StatusCount() >= 5; }, 10000))
        << "it records once the line is open";

    auto* recorderButton = Window().findChild<QToolButton*>(QStringLiteral("recorder"));
    auto* monitorButton = Window().findChild<QToolButton*>(QStringLiteral("trafficMonitor"));
    ASSERT_TRUE(recorderButton && monitorButton);
    EXPECT_EQ(recorderButton->text(), QStringLiteral("记录"));
    EXPECT_LT(recorderButton->mapTo(&Window(), QPoint()).x(),
              monitorButton->mapTo(&Window(), QPoint()).x());
    EXPECT_EQ(recorderButton->parentWidget(), monitorButton->parentWidget()) << "side by side";

    recorderButton->click();
    ASSERT_TRUE(session.Window());
    EXPECT_TRUE(session.Window()->isVisible());
    EXPECT_EQ(session.Window()->Shown(), CRecorderDlg::Source::Live);
    ASSERT_TRUE(PumpUntil([&] { return session.Window()->Data().status.size() >= 5; }, 5000));

    session.Stop();
    EXPECT_FALSE(session.GetRecorder().Recording());
    EXPECT_FALSE(session.Window()) << "its window goes with it";
    const std::vector<RecordingSummary> list = [&] {
        RecordingStore store;
        EXPECT_TRUE(store.Open(folder.filePath(QStringLiteral("history.sqlite"))));
        return store.ListRecordings();
    }();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(list[0].ended);
    EXPECT_EQ(list[0].info.source, "window");
}

// The status page and the I/O page poll as they always did while the
// recorder shares their line: none of their polls goes unanswered (they
// would show the notice of a silent line), and the recorder still gets its
// samples, taking theirs and asking in their quiet time.
TEST_F(RecorderInTheShell, ThePollingPagesKeepTheirRhythm) {
    pages = nullptr;  // the program's own
    StoreSettings();
    QTemporaryDir folder;
    RecordingSession session(link);
    Window().show();
    Window().Initialise();
    session.Start(folder.filePath(QStringLiteral("history.sqlite")));
    const Recorder& recorder = session.GetRecorder();
    for (const int page : {0, 3}) {
        SCOPED_TRACE(page);
        Tabs().SelectTab(page);
        auto* notice = Tabs().Page(page)->findChild<QLabel*>(QStringLiteral("linkNotice"));
        ASSERT_NE(notice, nullptr);
        const uint64_t samples = recorder.StatusCount();
        const size_t io = recorder.RecentIo().Size();
        const uint64_t asked = sim.RequestCount();
        bool noticeSeen = false;
        ASSERT_TRUE(PumpUntil(
            [&] {
                noticeSeen = noticeSeen || notice->isVisible();
                return recorder.StatusCount() >= samples + 40;
            },
            20000));
        EXPECT_FALSE(noticeSeen) << "a poll of the page went unanswered";
        EXPECT_FALSE(notice->isVisible());
        EXPECT_GE(recorder.RecentIo().Size(), io + 10) << "the I/O as well";
        // The page's own requests went on: the calls on the status page, the
        // I/O on the I/O page (about one in three of all requests there).
        const std::vector<sim::Request> requests = sim.Requests();
        const char pageCommand = page == 0 ? '3' : '4';
        const auto own =
            std::count_if(requests.begin(), requests.end(), [&](const sim::Request& r) {
                return r.index >= asked && r.cls == 'A' && r.cmd == pageCommand;
            });
        EXPECT_GE(own, 40 / 5) << "the page's polls kept coming beside 40 samples";
    }
    EXPECT_TRUE(recorder.Gaps().empty());
    session.Stop();
}

TEST(RecorderTraceImages, TheTracesOfTheControllerForTheRecord) {
    TestConfig config;  // the recorder's settings are read there
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("history.sqlite"));
    {
        RecordingStore store;
        ASSERT_TRUE(store.Open(path));
        for (const char* id : {"E-1", "E-2"}) {
            RecordingInfo info;
            info.startWallMs = QDateTime::currentMSecsSinceEpoch();
            info.programName = "N32-MB V3.02";
            info.elevatorId = id;
            store.Began(info);
            for (int64_t t = 0; t < 20000; t += 200) {
                StatusSample s;
                s.timeMs = t;
                s.running = t < 10000;
                store.Status(s);
            }
            store.Fault({10000, "32", "运行中安全回路断"}, {10000, 5000, 15000});
            store.Ended(20000);
        }
    }
    Link link;
    RecordingSession session(link);
    session.Start(path);
    const std::vector<ReportTrace> images =
        session.TraceImages(QStringLiteral("N32-MB V3.02"), QStringLiteral("E-2"));
    ASSERT_EQ(images.size(), 1u) << "only that controller's";
    EXPECT_TRUE(images[0].name.startsWith(QStringLiteral("32 运行中安全回路断 ")));
    EXPECT_FALSE(images[0].image.isNull());
    EXPECT_GT(images[0].image.width(), images[0].image.height());
    EXPECT_TRUE(session.TraceImages(QStringLiteral("N32-MB V3.02"), QStringLiteral("E-3")).empty());
    session.Stop();
}

}  // namespace
}  // namespace zevido::test
