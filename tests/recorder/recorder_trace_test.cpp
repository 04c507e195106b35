// The simulator recorded through a fault: the trace in the history file
// with its pre-trigger, as the engineer reads it the next morning.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>

#include "core/params/fault_text_id.h"
#include "core/params/text_table.h"
#include "history/recording_store.h"
#include "link/recorder.h"
#include "sim/simulator.h"
#include "tests/link/test_env.h"

namespace zevido::test {
namespace {

TEST(RecorderTrace, TheSimulatorsTripIsFoundWithWhatLedToIt) {
    sim::Options options;
    options.board = sim::Board::kType1;
    options.floors = 8;
    options.speedFactor = 2.0;
    options.trafficSeconds = 3;
    // The first trip after 12 s of model time (6 s here), once the car runs.
    options.tripSeconds = 12;
    sim::Simulator simulator(options);
    ASSERT_TRUE(simulator.Start()) << simulator.Error();
    TestConfig config;
    config.SetDevice(1, QString::fromStdString(simulator.DevicePath()));
    Link link;
    link.SpecialCode = 'A';
    ASSERT_TRUE(link.OpenPort({1, 'N', 8, 1, 9600, 38400, 'A'}, 9600));

    QTemporaryDir folder;
    RecordingStore store;
    ASSERT_TRUE(store.Open(folder.filePath(QStringLiteral("history.sqlite"))));
    TraceSettings trace;
    trace.beforeS = 5;
    trace.afterS = 6;
    Recorder recorder(link);
    recorder.SetTraceSettings(trace);
    recorder.AddSink(&store);
    ASSERT_TRUE(recorder.Start());
    // Until the trace is complete and flushed.
    ASSERT_TRUE(PumpUntil(
        [&] {
            return !recorder.Faults().empty() &&
                   recorder.NowMs() > recorder.Faults()[0].trace.toMs + 2 * Recorder::kFlushMs;
        },
        40000));
    recorder.Stop();
    link.Port.ClosePort();
    simulator.Stop();

    const std::vector<TraceSummary> traces = store.ListTraces();
    ASSERT_FALSE(traces.empty());
    const TraceSummary& t = traces.back();  // the first, oldest
    EXPECT_EQ(t.fault.code, "32");
    EXPECT_EQ(t.fault.text, TextById(*FaultTextId(32, 1, true)));
    EXPECT_EQ(t.span.fromMs, t.fault.timeMs - 5000);
    EXPECT_EQ(t.span.toMs, t.fault.timeMs + 6000);
    EXPECT_TRUE(t.complete);
    EXPECT_EQ(t.name.rfind("32 " + t.fault.text + " ", 0), 0u) << t.name;

    const RecordingSpan span = store.LoadSpan(t.recordingId, t.span.fromMs, t.span.toMs);
    ASSERT_FALSE(span.samples.status.empty());
    EXPECT_LE(span.samples.status.front().timeMs, t.span.fromMs + 500)
        << "the pre-trigger reaches back the 5 s";
    EXPECT_GE(span.samples.status.back().timeMs, t.span.toMs - 500);
    ASSERT_EQ(span.faults.size(), 1u);
    std::vector<StatusSample> before, after;
    for (const StatusSample& s : span.samples.status)
        (s.timeMs < t.fault.timeMs ? before : after).push_back(s);
    ASSERT_FALSE(before.empty());
    ASSERT_FALSE(after.empty());
    EXPECT_GE(before.size(), 20u) << "five samples a second before the fault";
    // The controller tells the event just after its state flips (the last
    // sample before it may show the open circuit already), and a sample's
    // speed is the speed reply before it.
    const auto running = std::find_if(before.rbegin(), before.rend(), [](const StatusSample& s) {
        return s.safetyCircuit && s.running && s.speedMmS && std::abs(*s.speedMmS) >= 500;
    });
    ASSERT_NE(running, before.rend()) << "the car ran at speed into it";
    EXPECT_GE(running->timeMs, t.fault.timeMs - 1500);
    // After it: the circuit open, the car stopped where it was, then the
    // circuit closed again 4 s after the trip.
    const auto open = std::find_if(after.begin(), after.end(),
                                   [](const StatusSample& s) { return !s.safetyCircuit; });
    ASSERT_NE(open, after.end());
    const auto stopped = std::find_if(open, after.end(), [](const StatusSample& s) {
        return s.speedMmS == 0 && !s.safetyCircuit;
    });
    ASSERT_NE(stopped, after.end()) << "an emergency stop";
    const auto closed =
        std::find_if(stopped, after.end(), [](const StatusSample& s) { return s.safetyCircuit; });
    ASSERT_NE(closed, after.end());
    EXPECT_NEAR(static_cast<double>(closed->timeMs - t.fault.timeMs), 2000.0, 700.0)
        << "the simulator closes it 4 s of model time later (2 s here)";
}

}  // namespace
}  // namespace zevido::test
