// The recorder on the link against the simulator over a pseudo-terminal:
// what it samples, what it leaves to the pages, how a job, a closed gate and
// a lost line show in the recording, and the fault events.

#include <gtest/gtest.h>

#include <QTimer>
#include <algorithm>
#include <memory>

#include "core/monitor/floor_name.h"
#include "core/params/fault_text_id.h"
#include "core/params/text_table.h"
#include "link/exchange.h"
#include "link/param_client.h"
#include "link/recorder.h"
#include "sim/simulator.h"
#include "tests/link/test_env.h"
#include "tests/recorder/memory_sink.h"

namespace zevido::test {
namespace {

// Each test starts with a running simulator, an open link and a recorder that has its sink but is
// not started, so that settings can be made before Start. The reply handler plays the part of a
// page: a reply of the recorder's own that reached pageReplies would be an error.
class RecorderOnSim : public ::testing::Test {
protected:
    void SetUp() override {
        sim::Options options;
        options.board = sim::Board::kType1;
        options.floors = 6;
        // The car runs four times as fast: a floor in under a second.
        options.speedFactor = 4.0;
        simulator = std::make_unique<sim::Simulator>(options);
        ASSERT_TRUE(simulator->Start()) << simulator->Error();
        // The device path is read after the simulator has started and is handed to the
        // configuration before the port is opened.
        config.SetDevice(1, QString::fromStdString(simulator->DevicePath()));
        link.SpecialCode = 'A';
        ASSERT_TRUE(link.OpenPort(settings, 9600)) << link.Port.LastOpenError().toStdString();
        link.Frames.SetReplyHandler(
            [this](const VerifiedReply& r) { pageReplies.emplace_back(r.Text()); });
        recorder.AddSink(&sink);
    }
    // Stops the recorder while the link and the sink still exist; sink is declared after recorder
    // and is therefore destroyed before it. A test may have called Stop already, and a failed
    // SetUp gets here without any Start, so Stop has to cope with both.
    void TearDown() override {
        recorder.Stop();
        link.Port.ClosePort();
        simulator->Stop();
    }
    // Runs until `count` more status samples came; true when they did.
    bool SamplesFor(size_t count, int ms = 10000) {
        // Counted from the samples already there, so a second call waits for new ones.
        const size_t target = sink.status.size() + count;
        return PumpUntil([&] { return sink.status.size() >= target; }, ms);
    }
    // Counts at the simulator's end, whoever asked, page or recorder. Tests therefore compare two
    // counts taken at different times.
    size_t RequestsOf(char cmd) const {
        // Kept in a local so that begin and end belong to the same vector.
        const std::vector<sim::Request> requests = simulator->Requests();
        return static_cast<size_t>(
            std::count_if(requests.begin(), requests.end(),
                          [cmd](const sim::Request& r) { return r.cls == 'A' && r.cmd == cmd; }));
    }

    TestConfig config;
    std::unique_ptr<sim::Simulator> simulator;
    LinkSettings settings{1, 'N', 8, 1, 9600, 38400, 'A'};
    Link link;
    Recorder recorder{link};
    MemorySink sink;
    std::vector<std::string> pageReplies;
};

TEST_F(RecorderOnSim, RecordsTheCarAnsweringACallWithItsSpeedAndFloors) {
    ASSERT_TRUE(recorder.Start());
    EXPECT_EQ(sink.info.boardType, 1);
    EXPECT_EQ(sink.info.programName, "N32-MB V3.02");
    EXPECT_FALSE(sink.info.port.empty());
    ASSERT_TRUE(SamplesFor(3));
    simulator->RegisterCall(sim::CallKind::kCar, 4);
    // Reaching floor 4 is not enough, the car must also stand there. A sample without a speed does
    // not end the wait, since an empty optional is not equal to 0.
    ASSERT_TRUE(PumpUntil(
        [&] {
            return !sink.status.empty() &&
                   FloorName(sink.status.back().floorCode) == std::string("4") &&
                   sink.status.back().speedMmS == 0;
        },
        20000));
    recorder.Stop();
    bool wentUp = false, passedTwo = false;
    for (const StatusSample& s : sink.status) {
        // Both conditions must hold in one sample, so the sign of the speed has to agree with the
        // arrow. The speed is tested for presence before it is read.
        if (s.speedMmS && *s.speedMmS > 0 && DirectionOfArrow(s.arrowCode) == CarDirection::Up)
            wentUp = true;
        if (FloorName(s.floorCode) == std::string("2")) passedTwo = true;
    }
    EXPECT_TRUE(wentUp);
    EXPECT_TRUE(passedTwo) << "the floors on the way as the controller reported them";
    EXPECT_FALSE(sink.io.empty()) << "I/O is asked too";
    EXPECT_TRUE(sink.gaps.empty()) << "nothing kept it from asking";
    EXPECT_TRUE(pageReplies.empty()) << "its own replies reach no page";
    EXPECT_TRUE(sink.ended);
    EXPECT_GT(sink.flushes, 0);
    for (size_t i = 1; i < sink.status.size(); ++i)
        EXPECT_LE(sink.status[i].timeMs - sink.status[i - 1].timeMs, GapTracker::kGapMs) << i;
}

TEST_F(RecorderOnSim, AJobPausesItAndTheGapIsMarked) {
    ASSERT_TRUE(recorder.Start());
    ASSERT_TRUE(SamplesFor(3));
    const int64_t jobStart = recorder.NowMs();
    {
        // A parameter read of a few seconds: every read is answered at its
        // first try, the recorder never in its way.
        BusyScope busy(link);
        for (int n = 0; n < 40; ++n) {
            ASSERT_TRUE(ReadParameter(link, static_cast<uint8_t>(n), ExchangeTiming{50, 1})) << n;
        }
    }
    const int64_t jobEnd = recorder.NowMs();
    // A precondition of the test: a job no longer than kGapMs would leave no gap to mark.
    ASSERT_GT(jobEnd - jobStart, GapTracker::kGapMs);
    ASSERT_TRUE(SamplesFor(3));
    ASSERT_EQ(sink.gaps.size(), 1u);
    EXPECT_EQ(sink.gaps[0].cause, GapCause::Busy);
    // The gap runs from the last sample before the job to the first one after it, so it encloses
    // the job instead of matching its times.
    EXPECT_LE(sink.gaps[0].fromMs, jobStart);
    EXPECT_GE(sink.gaps[0].toMs, jobEnd);
}

TEST_F(RecorderOnSim, EveryFaultEventWithItsCodeTextAndTrace) {
    TraceSettings trace;
    trace.beforeS = 20;
    trace.afterS = 10;
    recorder.SetTraceSettings(trace);
    ASSERT_TRUE(recorder.Start());
    ASSERT_TRUE(SamplesFor(2));
    simulator->RaiseFaultEvent(32);
    simulator->RaiseFaultEvent(32);  // sent again: still one fault
    simulator->RaiseFaultEvent(18);
    // Three events were raised and all three are acknowledged, though only two become faults: a
    // repeat is answered but not recorded again.
    ASSERT_TRUE(PumpUntil([&] { return simulator->FaultEventsAcknowledged() == 3; }, 5000));
    ASSERT_TRUE(SamplesFor(2));
    ASSERT_EQ(sink.faults.size(), 2u);
    EXPECT_EQ(sink.faults[0].fault.code, "32");
    EXPECT_EQ(sink.faults[0].fault.text, TextById(*FaultTextId(32, 1, true)));
    // The expected text above comes from the same table, so two empty texts would match there;
    // this rules that out.
    EXPECT_FALSE(sink.faults[0].fault.text.empty());
    EXPECT_EQ(sink.faults[1].fault.code, "18");
    // The span follows from the fault's time and the settings made before Start: 20 s back, but
    // not before 0, and 10 s on.
    EXPECT_EQ(sink.faults[0].trace, CutTrace(sink.faults[0].fault.timeMs, trace));
    EXPECT_TRUE(pageReplies.empty());
}

TEST_F(RecorderOnSim, BesideAPollingPageItTakesThePagesRepliesAndLeavesItsPollsWhole) {
    // The I/O page's rhythm: 'A','4', the next 250 ms after its reply.
    int polls = 0;
    QTimer page;
    page.setSingleShot(true);
    // The timer is single-shot and is armed anew after each post with 400 ms. A reply restarts it
    // with 250 ms, which replaces the longer wait, so 400 ms only runs out when no reply came.
    // Only posts that succeeded are counted.
    QObject::connect(&page, &QTimer::timeout, [&] {
        if (PostRequest(link, Request::Plain('A', '4'))) ++polls;
        page.start(400);  // a lost reply: ask again later
    });
    link.Frames.SetReplyHandler([&](const VerifiedReply& r) {
        pageReplies.emplace_back(r.Text());
        page.start(250);
    });
    page.start(0);
    // The page polls alone until two replies are in, so its rhythm is established when the
    // recorder joins.
    ASSERT_TRUE(PumpUntil([&] { return pageReplies.size() >= 2; }, 3000));
    ASSERT_TRUE(recorder.Start());
    // Snapshots from the moment the recorder starts; the checks below use only what was added
    // since.
    const size_t repliesBefore = pageReplies.size();
    const int pollsBefore = polls;
    const size_t ioAskedBefore = RequestsOf('4');
    ASSERT_TRUE(SamplesFor(20, 20000));
    page.stop();
    // The handler captures locals of this test by reference, and the link outlives them until
    // TearDown, so it has to be removed here.
    link.Frames.SetReplyHandler(nullptr);
    const int pagePolls = polls - pollsBefore;
    const size_t pageAnswers = pageReplies.size() - repliesBefore;
    EXPECT_GE(pagePolls, 8);
    // Every poll of the page answered (the last may be on its way).
    EXPECT_GE(pageAnswers + 1, static_cast<size_t>(pagePolls));
    for (const std::string& r : pageReplies)
        EXPECT_EQ(r.substr(3, 2), "A4") << "no reply of the recorder's";
    // All the I/O requests the simulator saw since the start are accounted for by the page's own
    // polls, so the recorder added none.
    EXPECT_EQ(RequestsOf('4') - ioAskedBefore, static_cast<size_t>(pagePolls))
        << "the I/O the page brings is not asked again";
    EXPECT_GE(sink.io.size(), pageAnswers) << "the page's replies are samples";
    EXPECT_TRUE(sink.gaps.empty());
}

TEST_F(RecorderOnSim, AClosedGateDoesNotStopIt) {
    ASSERT_TRUE(recorder.Start());
    ASSERT_TRUE(SamplesFor(2));
    {
        // A fault box that stands open: the recording goes on.
        GateScope box(link.Frames);
        // The eight samples have to arrive while the gate is held closed, before box goes out of
        // scope.
        ASSERT_TRUE(SamplesFor(8));
    }
    EXPECT_TRUE(sink.gaps.empty());
    EXPECT_TRUE(pageReplies.empty());
}

TEST_F(RecorderOnSim, ALineThatWentAwayIsAGap) {
    ASSERT_TRUE(recorder.Start());
    ASSERT_TRUE(SamplesFor(2));
    // The recorder is not stopped here: the recording has to span the loss and carry on with the
    // reopened port.
    link.Port.ClosePort();
    PumpFor(1500);
    ASSERT_TRUE(link.OpenPort(settings, 9600));
    ASSERT_TRUE(SamplesFor(2));
    ASSERT_EQ(sink.gaps.size(), 1u);
    EXPECT_EQ(sink.gaps[0].cause, GapCause::NoLine);
    // Measured from the last sample before the port closed to the first after it reopened, so it
    // cannot be shorter than the 1500 ms pumped in between.
    EXPECT_GE(sink.gaps[0].toMs - sink.gaps[0].fromMs, 1500);
}

TEST_F(RecorderOnSim, WithoutIoItAsksOnlyStatusAndSpeed) {
    recorder.SetAskIo(false);
    ASSERT_TRUE(recorder.Start());
    const size_t ioBefore = RequestsOf('4');
    ASSERT_TRUE(SamplesFor(10));
    EXPECT_EQ(RequestsOf('4'), ioBefore);
    EXPECT_TRUE(sink.io.empty());
    // The first sample is left out because status is asked before speed, so it may have none.
    // SamplesFor(10) has succeeded, so begin() + 1 is valid.
    EXPECT_TRUE(std::all_of(sink.status.begin() + 1, sink.status.end(), [](const StatusSample& s) {
        return s.speedMmS.has_value();
    })) << "each sample carries the speed asked just before or after it";
}

}  // namespace
}  // namespace zevido::test
