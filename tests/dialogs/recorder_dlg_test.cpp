// The recorder window on the recorder and a history file, against the
// simulator: following live, pausing, the cursor, a past fault trace, its
// export and deletion, the lamps and the settings.

#include "dialogs/recorder_dlg.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include "core/monitor/floor_name.h"
#include "dialogs/recorder_plot.h"
#include "dialogs/recorder_settings_dlg.h"
#include "i18n/shown_text.h"
#include "i18n/translation.h"
#include "link/recorder_settings_store.h"
#include "sim/simulator.h"
#include "tests/link/test_env.h"
#include "tests/ui/support/scripted_ui.h"

namespace zevido::test {
namespace {

// Runs a CRecorderDlg on a Recorder that polls a simulated controller through Link, with a
// RecordingStore in a temporary folder as its sink. The fixture brings the chain up from the
// simulator to the window and takes it down the other way round. Samples arrive only while time
// passes, so the tests wait with PumpUntil on a count or a condition, then read the window's data,
// plot, chooser or readout. Dialogs and questions are answered by ScriptedUi, whose replies have
// to be queued before the action that asks for them.
class RecorderWindow : public ::testing::Test {
protected:
    void SetUp() override {
        sim::Options options;
        options.board = sim::Board::kType1;
        options.floors = 6;
        options.speedFactor = 4.0;
        simulator = std::make_unique<sim::Simulator>(options);
        // The device path is taken from the running simulator and set as device 1, the port number
        // OpenPort is given below.
        ASSERT_TRUE(simulator->Start()) << simulator->Error();
        config.SetDevice(1, QString::fromStdString(simulator->DevicePath()));
        link.SpecialCode = 'A';
        ASSERT_TRUE(link.OpenPort({1, 'N', 8, 1, 9600, 38400, 'A'}, 9600));
        ASSERT_TRUE(store.Open(folder.filePath(QStringLiteral("history.sqlite"))));
        // The store has to be open and attached before Start, so that the history holds the
        // recording from its beginning.
        recorder.AddSink(&store);
        TraceSettings trace;
        trace.beforeS = 5;
        trace.afterS = 5;
        // Five seconds on each side of a fault make a trace of about ten seconds; the export test
        // counts its rows on that.
        recorder.SetTraceSettings(trace);
        ASSERT_TRUE(recorder.Start());
        window = std::make_unique<CRecorderDlg>(recorder, store, ui);
    }
    void TearDown() override {
        // The window goes first because it was built on the recorder, the store and the ui. The
        // recorder then stops while its port is still open, and the simulator, the far end of the
        // line, goes last.
        window.reset();
        recorder.Stop();
        link.Port.ClosePort();
        simulator->Stop();
    }
    int SpeedPoints() const { return window->Plot()->PointCount(0); }
    // A fault, and its trace complete and flushed: its id.
    int64_t Trace() {
        simulator->RegisterCall(sim::CallKind::kCar, 5);
        // More than ten samples first, so that the trace has something to show from before the
        // fault. The checks here are EXPECT because gtest's ASSERT returns without a value, which
        // a function returning an id cannot do.
        EXPECT_TRUE(PumpUntil([&] { return recorder.StatusCount() > 10; }, 10000));
        simulator->RaiseFaultEvent(32);
        EXPECT_TRUE(PumpUntil(
            [&] {
                // The end of the trace alone is not enough: two flush periods more give the
                // recorder time to hand its last samples to the store.
                return !recorder.Faults().empty() &&
                       recorder.NowMs() > recorder.Faults()[0].trace.toMs + 2 * Recorder::kFlushMs;
            },
            20000));
        const std::vector<TraceSummary> traces = store.ListTraces();
        EXPECT_EQ(traces.size(), 1u);
        // Zero stands for no trace, so callers check for an id above 0 before they use it.
        return traces.empty() ? 0 : traces[0].id;
    }

    TestConfig config;
    QTemporaryDir folder;
    std::unique_ptr<sim::Simulator> simulator;
    Link link;
    RecordingStore store;
    // Members are destroyed in reverse order, so the recorder goes before the store it feeds and
    // the link it was built on. Keep it declared after both.
    Recorder recorder{link};
    ScriptedUi ui;
    std::unique_ptr<CRecorderDlg> window;
};

TEST_F(RecorderWindow, FollowsTheLiveRecordingAndPauses) {
    window->show();
    ASSERT_TRUE(PumpUntil([&] { return SpeedPoints() >= 10; }, 10000));
    EXPECT_TRUE(window->Notice()->text().contains(QStringLiteral("正在记录")))
        << window->Notice()->text().toStdString();
    // Following: the time axis ends where the recording is.
    PumpFor(2 * CRecorderDlg::kRefreshMs);
    // The axis moves only at a refresh while the recorder's clock runs on, hence the tolerance of
    // three refresh periods.
    EXPECT_NEAR(static_cast<double>(window->Plot()->SpanToMs()),
                static_cast<double>(recorder.NowMs()), 3.0 * CRecorderDlg::kRefreshMs);
    EXPECT_NEAR(static_cast<double>(window->Plot()->SpanToMs() - window->Plot()->SpanFromMs()),
                static_cast<double>(CRecorderDlg::kLiveSpanMs), 1000.0);

    window->SetPaused(true);
    const int paused = SpeedPoints();
    const uint64_t recorded = recorder.StatusCount();
    // Five new samples prove that the recorder is still running; without them an unchanged plot
    // would prove nothing.
    ASSERT_TRUE(PumpUntil([&] { return recorder.StatusCount() >= recorded + 5; }, 5000));
    EXPECT_EQ(SpeedPoints(), paused) << "paused, the plot stands; the recording goes on";
    window->SetPaused(false);
    // Paused at 12 points, for example, this waits for at least 17.
    ASSERT_TRUE(PumpUntil([&] { return SpeedPoints() > paused + 4; }, 5000));

    // A pan by the user ends following.
    window->SetFollowing(true);
    // The plot's signal is emitted directly in place of a mouse drag. Following was switched on
    // just before, so the unchecked button is the signal's doing.
    emit window->Plot()->SpanChangedByUser();
    EXPECT_FALSE(window->findChild<QPushButton*>(QStringLiteral("follow"))->isChecked());
}

TEST_F(RecorderWindow, TheCursorReadsEveryTraceAtOneInstant) {
    window->show();
    ASSERT_TRUE(PumpUntil([&] { return window->Data().status.size() >= 5; }, 10000));
    // A copy, since the window's data goes on growing while events are pumped below.
    const StatusSample sample = window->Data().status[3];
    window->SetLamps({0, 87});  // X0 and TY15
    ASSERT_TRUE(PumpUntil([&] { return !window->Data().io.empty(); }, 5000));
    // One millisecond past the sample: the readout gives the values of the last sample before the
    // cursor, not only of an exact hit.
    window->SetCursor(sample.timeMs + 1);
    const QString readout = window->Readout();
    EXPECT_TRUE(readout.contains(
        QStringLiteral("楼层 %1").arg(QString::fromUtf8(FloorName(sample.floorCode)))))
        << readout.toStdString();
    // A sample may carry no speed. The readout turns mm/s into m/s with two decimals, so 1500
    // reads as 1.50.
    if (sample.speedMmS) {
        EXPECT_TRUE(readout.contains(
            QStringLiteral("速度 %1 m/s").arg(*sample.speedMmS / 1000.0, 0, 'f', 2)))
            << readout.toStdString();
    }
    EXPECT_TRUE(readout.contains(sample.safetyCircuit ? QStringLiteral("安全回路闭合")
                                                      : QStringLiteral("安全回路断开")));
    window->SetCursor(window->Data().io.back().timeMs + 1);
    EXPECT_TRUE(window->Readout().contains(QStringLiteral("X0 ")))
        << window->Readout().toStdString();
    EXPECT_TRUE(window->Readout().contains(QStringLiteral("TY15 ")));
    // Before the first sample there is no earlier value to hold, so the readout has to say so.
    window->SetCursor(window->Data().status.front().timeMs - 50);
    EXPECT_TRUE(window->Readout().contains(QStringLiteral("无数据")));
}

TEST_F(RecorderWindow, LanesForTheLampsPicked) {
    const int plain = window->Plot()->GraphCount();
    EXPECT_EQ(plain, 2 + kStatusLanes);
    // Each lamp adds one graph, and a new list replaces the old one, so the empty list below
    // brings back the plain count.
    window->SetLamps({4, 5, 60});
    EXPECT_EQ(window->Plot()->GraphCount(), plain + 3);
    window->SetLamps({});
    EXPECT_EQ(window->Plot()->GraphCount(), plain);
}

TEST_F(RecorderWindow, APastTraceIsShownExportedAndDeleted) {
    const int64_t id = Trace();
    ASSERT_GT(id, 0);
    // The window was built before the trace existed, so its chooser has to be filled again.
    window->ListRecordings();
    int traceEntry = -1;
    for (int i = 0; i < window->Chooser()->count(); ++i)
        if (window->Chooser()->itemText(i).startsWith(QStringLiteral("故障 32 "))) traceEntry = i;
    ASSERT_GE(traceEntry, 0) << "the trace is listed by code, text and time";
    // Moved to the first entry so that the index check below shows ShowTrace selecting the trace
    // itself.
    window->Chooser()->setCurrentIndex(0);
    ASSERT_TRUE(window->ShowTrace(id));
    EXPECT_EQ(window->Shown(), CRecorderDlg::Source::Trace);
    EXPECT_EQ(window->Chooser()->currentIndex(), traceEntry);
    const TraceSummary trace = *store.Trace(id);
    EXPECT_EQ(window->Plot()->SpanFromMs(), trace.span.fromMs);
    EXPECT_EQ(window->Plot()->SpanToMs(), trace.span.toMs);
    ASSERT_FALSE(window->Data().status.empty());
    EXPECT_GE(window->Data().status.front().timeMs, trace.span.fromMs);
    EXPECT_LE(window->Data().status.back().timeMs, trace.span.toMs);
    ASSERT_EQ(window->Data().faults.size(), 1u);
    EXPECT_TRUE(window->Notice()->text().contains(QStringLiteral("N32-MB V3.02")));

    const QString csv = folder.filePath(QStringLiteral("trace.csv"));
    ASSERT_TRUE(window->ExportCsv(csv));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    EXPECT_TRUE(lines[0].startsWith(
        "time_s,floor,direction,speed_mps,running,fault,door,lock,safety,mode,X0"));
    int faultLines = 0;
    // Counted from 0, column 5 is the fault. The size test skips short pieces, such as the empty
    // one after a final line break.
    for (const QByteArray& line : lines)
        if (line.split(',').size() > 5 && line.split(',')[5] == "32") ++faultLines;
    EXPECT_EQ(faultLines, 1);
    // Ten seconds at five samples a second give about 50 rows; 40 leaves room for slow polling.
    EXPECT_GE(lines.size(), 40) << "about ten seconds at five samples a second";

    const QString png = folder.filePath(QStringLiteral("trace.png"));
    ASSERT_TRUE(window->ExportPng(png));
    EXPECT_FALSE(QImage(png).isNull());

    // DeleteTrace asks for confirmation, so the yes must be waiting before the call.
    ui.QueueConfirm(true);
    ASSERT_TRUE(window->DeleteTrace());
    EXPECT_TRUE(store.ListTraces().empty());
    EXPECT_EQ(window->Shown(), CRecorderDlg::Source::Live);
}

TEST_F(RecorderWindow, ARecordingOfTheHistoryIsShownWhole) {
    ASSERT_TRUE(PumpUntil([&] { return recorder.StatusCount() > 10; }, 10000));
    // Stopped first, so that the stored sample count is final when it is compared with what the
    // window loads.
    recorder.Stop();
    const std::vector<RecordingSummary> list = store.ListRecordings();
    ASSERT_EQ(list.size(), 1u);
    ASSERT_TRUE(window->ShowRecording(list[0].id));
    EXPECT_EQ(window->Data().status.size(), static_cast<size_t>(list[0].statusSamples));
    EXPECT_EQ(window->Plot()->SpanFromMs(), 0);
}

TEST_F(RecorderWindow, TheSettingsAreKeptAndApplied) {
    // Queued before the click, which opens the dialog. The cast holds only as long as the settings
    // button opens a CRecorderSettingsDlg.
    ui.QueueDialog([](QDialog& dialog) {
        auto& settings = static_cast<CRecorderSettingsDlg&>(dialog);
        settings.DaysBox()->setValue(3);
        settings.MegabytesBox()->setValue(200);
        settings.BeforeBox()->setValue(20);
        settings.AfterBox()->setValue(10);
        dialog.accept();
    });
    QMetaObject::invokeMethod(window->findChild<QPushButton*>(QStringLiteral("settings")), "click");
    const RecorderSettings kept = LoadRecorderSettings();
    EXPECT_EQ(kept.limits.days, 3);
    EXPECT_EQ(kept.limits.megabytes, 200);
    EXPECT_EQ(kept.trace.beforeS, 20);
    EXPECT_EQ(kept.trace.afterS, 10);
    simulator->RaiseFaultEvent(18);
    ASSERT_TRUE(PumpUntil([&] { return !recorder.Faults().empty(); }, 5000));
    const TraceSpan& span = recorder.Faults()[0].trace;
    // The 10 seconds typed as the after time, in milliseconds; the 5 from SetUp would give 5000.
    EXPECT_EQ(span.toMs - span.faultMs, 10000) << "the next trace has the new times";
}

// The history keeps the fault's text as the controller's table gives it;
// an English window names a trace in English.
TEST_F(RecorderWindow, AnEnglishWindowNamesATraceInEnglish) {
    const int64_t id = Trace();
    ASSERT_GT(id, 0);
    InterfaceTranslation english;
    ASSERT_TRUE(english.Install(Language::English));
    // Listed again after the translation is installed, so that the entries are named in English.
    window->ListRecordings();
    QString entry;
    // Searched by the code between blanks, since the word before it depends on the language. If
    // nothing matches, entry stays empty and the check for the text fails.
    for (int i = 0; i < window->Chooser()->count(); ++i)
        if (window->Chooser()->itemText(i).contains(QStringLiteral(" 32 ")))
            entry = window->Chooser()->itemText(i);
    const QString text = ShownFaultText("32", 1, store.Trace(id)->fault.text);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_NE(text.toStdString(), store.Trace(id)->fault.text) << "the kept text is Chinese";
    EXPECT_TRUE(entry.contains(text)) << entry.toStdString();
    // Unicode's CJK blocks begin at 0x2E80, so one Chinese character left in the entry fails here.
    for (const QChar c : entry) EXPECT_LT(c.unicode(), 0x2E80) << entry.toStdString();
}

TEST(RecorderRefresh, FiveTimesASecondUpToTwoMinutesInViewThenLessOften) {
    const struct {
        int64_t spanMs;
        int refreshMs;
    } cases[] = {{1000, 200}, {60000, 200}, {120000, 200}, {300000, 500}, {3600000, 1000}, {86400000, 1000}};
    // The rows fit a 600th of the span, held between 200 and 1000 ms: 300000 gives 500, 60000
    // would give 100 and is raised to 200, 3600000 would give 6000 and is cut to 1000.
    for (const auto& c : cases) EXPECT_EQ(CRecorderDlg::RefreshMsFor(c.spanMs), c.refreshMs) << c.spanMs;
}

}  // namespace
}  // namespace zevido::test
