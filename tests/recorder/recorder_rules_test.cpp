// The recorder's small rules: samples, gaps, repeated fault events, the
// ring of recent samples, trace spans, retention and the stored settings.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/recorder/fault_event_filter.h"
#include "core/recorder/gap_tracker.h"
#include "core/recorder/recorder_settings.h"
#include "core/recorder/retention.h"
#include "core/recorder/sample_maker.h"
#include "core/recorder/sample_ring.h"
#include "core/recorder/trace_window.h"

namespace zevido {
namespace {

// The table repeats after four entries: 1 and 5 are up, 2 and 6 down, the rest none. The unary
// plus in the message prints the code as a number; a uint8_t would be streamed as a character.
TEST(CarDirection, FromTheArrowCode) {
    const CarDirection expected[8] = {CarDirection::None, CarDirection::Up,   CarDirection::Down,
                                      CarDirection::None, CarDirection::None, CarDirection::Up,
                                      CarDirection::Down, CarDirection::None};
    for (uint8_t code = 0; code < 8; ++code)
        EXPECT_EQ(DirectionOfArrow(code), expected[code]) << +code;
}

// The age limit is inclusive: a speed exactly kSpeedFreshMs old is carried, one a millisecond
// older is not. Each case has its own maker, so no speed leaks from one to the next.
TEST(SampleMaker, AStatusSampleCarriesOnlyARecentSpeed) {
    struct Case {
        int64_t speedAt, statusAt;
        bool carried;
    };
    const Case cases[] = {
        {0, 0, true},
        {0, 200, true},
        {0, SampleMaker::kSpeedFreshMs, true},
        {0, SampleMaker::kSpeedFreshMs + 1, false},
        {500, 400, false},  // a speed after the status is not its speed
    };
    ElevatorStatus status;
    status.floorCode = 3;
    status.running = true;
    for (const Case& c : cases) {
        SampleMaker maker;
        maker.Speed(-0.75, c.speedAt);
        const StatusSample sample = maker.Status(status, c.statusAt);
        EXPECT_EQ(sample.timeMs, c.statusAt);
        EXPECT_EQ(sample.floorCode, 3);
        EXPECT_TRUE(sample.running);
        EXPECT_EQ(sample.speedMmS.has_value(), c.carried) << c.speedAt << " " << c.statusAt;
        if (sample.speedMmS) {
            EXPECT_EQ(*sample.speedMmS, -750);
        }
    }
    EXPECT_FALSE(SampleMaker().Status(status, 0).speedMmS) << "no speed came at all";
}

TEST(SampleMaker, TheSpeedKeepsTheWiresWholeMillimetres) {
    const struct {
        double mps;
        int16_t mmS;
    } cases[] = {{1.0, 1000}, {0.0015, 2}, {-32.768, -32768}, {32.767, 32767}, {40.0, 32767}};
    for (const auto& c : cases) {
        SampleMaker maker;
        maker.Speed(c.mps, 0);
        EXPECT_EQ(maker.Status({}, 0).speedMmS, c.mmS) << c.mps;
    }
}

// A gap tracker driven by a script of looks and samples.
struct GapStep {
    // The cause is used by Look only; for Sample and End the runner ignores it.
    enum Kind { Look, Sample, End } kind;
    int64_t atMs;
    GapCause cause = GapCause::Silent;
};
struct GapCase {
    const char* name;
    std::vector<GapStep> steps;
    std::vector<GapMark> gaps;
};

TEST(GapTracker, GapsAndTheirCauses) {
    using S = GapStep;
    // A gap starts at the last sample, or at the tracker's start when none came, and closes with
    // the next sample or the end. Exactly 1000 ms, as from 400 to 1400, is still no gap; 1500 ms
    // is. In the fourth case Busy is seen at one look and Silent at the three that follow, so the
    // whole gap from 0 to 1500 is called Silent.
    const GapCase cases[] = {
        {"samples at the rate leave no gap",
         {{S::Sample, 200}, {S::Sample, 400}, {S::Sample, 1400}, {S::End, 2000}},
         {}},
        {"a first sample late after the start",
         {{S::Look, 1000}, {S::Look, 2000}, {S::Sample, 2500}},
         {{0, 2500, GapCause::Silent}}},
        {"a parameter read",
         {{S::Sample, 100},
          {S::Look, 200, GapCause::Busy},
          {S::Look, 5000, GapCause::Busy},
          {S::Look, 5200},
          {S::Sample, 5300}},
         {{100, 5300, GapCause::Busy}}},
        {"the cause that held longest",
         {{S::Sample, 0},
          {S::Look, 300, GapCause::Busy},
          {S::Look, 600},
          {S::Look, 900},
          {S::Look, 1200},
          {S::Sample, 1500}},
         {{0, 1500, GapCause::Silent}}},
        {"a line that went away until the end",
         {{S::Sample, 0},
          {S::Look, 100, GapCause::NoLine},
          {S::Look, 9000, GapCause::NoLine},
          {S::End, 9000}},
         {{0, 9000, GapCause::NoLine}}},
        {"the door machine's baud, then the controller again",
         {{S::Sample, 0},
          {S::Look, 50, GapCause::DoorLine},
          {S::Look, 4000, GapCause::DoorLine},
          {S::Sample, 4100},
          {S::Sample, 4300}},
         {{0, 4100, GapCause::DoorLine}}},
    };
    for (const GapCase& c : cases) {
        GapTracker tracker(0);
        std::vector<GapMark> gaps;
        for (const GapStep& step : c.steps) {
            std::optional<GapMark> gap;
            // Look only notes the cause; a gap can be returned by Sample or End, when its far edge
            // is known.
            if (step.kind == GapStep::Look) tracker.Look(step.atMs, step.cause);
            if (step.kind == GapStep::Sample) gap = tracker.Sample(step.atMs);
            if (step.kind == GapStep::End) gap = tracker.End(step.atMs);
            if (gap) gaps.push_back(*gap);
        }
        // Fatal on a mismatch, because the loop below indexes the expected gaps by the position of
        // the actual ones.
        ASSERT_EQ(gaps.size(), c.gaps.size()) << c.name;
        for (size_t i = 0; i < gaps.size(); ++i) {
            EXPECT_EQ(gaps[i].fromMs, c.gaps[i].fromMs) << c.name;
            EXPECT_EQ(gaps[i].toMs, c.gaps[i].toMs) << c.name;
            EXPECT_EQ(gaps[i].cause, c.gaps[i].cause) << c.name;
        }
    }
}

TEST(GapCauseNames, RoundTrip) {
    for (GapCause cause : {GapCause::Busy, GapCause::NoLine, GapCause::DoorLine, GapCause::Silent})
        EXPECT_EQ(GapCauseOf(GapCauseName(cause)), cause);
    // An unknown name yields no cause at all, not a default one.
    EXPECT_EQ(GapCauseOf("lunch"), std::nullopt);
}

// One filter sees the events in order, and each sighting restarts the ten seconds. Code 32 at
// 12000 is 12 s after the first but only 9 s after the one at 3000, so it is a repeat. At 22001 it
// is 10001 ms after the last sighting and counts as new.
TEST(FaultEventFilter, RepeatsOfAnUnacknowledgedEventAreOneFault) {
    struct Event {
        const char* code;
        int64_t atMs;
        bool isNew;
    };
    const Event events[] = {
        {"32", 0, true},      {"32", 3000, false},  // repeated while the box stands open
        {"32", 12000, false},                       // within ten seconds of the last sighting
        {"18", 12500, true},                        // another code is another fault
        {"32", 22001, true},                        // long after: a new fault
        {"32", 22001, false},
    };
    FaultEventFilter filter;
    for (const Event& e : events)
        EXPECT_EQ(filter.IsNew(e.code, e.atMs), e.isNew) << e.code << " " << e.atMs;
}

// The ring orders and cuts by timeMs; value shows which elements are left.
struct Timed {
    int64_t timeMs;
    int value;
};

TEST(SampleRing, KeepsTheNewestAndCutsSpans) {
    SampleRing<Timed> ring(4);
    // Six pushes into four places drop the two oldest, leaving the times 200 to 500. The push at
    // 450 is then refused without changing the size.
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(ring.Push({i * 100, i}));
    EXPECT_FALSE(ring.Push({450, 99})) << "older than the newest";
    ASSERT_EQ(ring.Size(), 4u);
    EXPECT_EQ(ring.Oldest().value, 2);
    EXPECT_EQ(ring.Newest().value, 5);
    // Both ends of a span are inclusive: 250 to 400 finds the samples at 300 and 400, and 300 to
    // 300 finds one. A span whose end lies before its start is empty.
    const struct {
        int64_t from, to;
        std::vector<int> values;
    } spans[] = {
        {0, 1000, {2, 3, 4, 5}}, {250, 400, {3, 4}}, {300, 300, {3}},
        {501, 900, {}},          {0, 199, {}},       {400, 300, {}},
    };
    for (const auto& s : spans) {
        std::vector<int> values;
        for (const Timed& t : ring.Span(s.from, s.to)) values.push_back(t.value);
        EXPECT_EQ(values, s.values) << s.from << ".." << s.to;
    }
    ring.Clear();
    EXPECT_TRUE(ring.Empty());
    EXPECT_TRUE(ring.Span(0, 1000).empty());
}

// A span lists the fault, its start and its end. The default settings reach 60 s back and 30 s on,
// so a fault at 100000 gives 40000 to 130000. The start never falls below 0.
TEST(TraceWindow, TheSpanAroundAFault) {
    const struct {
        int64_t faultMs;
        TraceSettings settings;
        TraceSpan span;
    } cases[] = {
        {100000, {}, {100000, 40000, 130000}},
        {20000, {}, {20000, 0, 50000}},  // the recording began 20 s before
        {100000, {10, 5}, {100000, 90000, 105000}},
        {100000, {1, 1000}, {100000, 95000, 700000}},  // clamped to 5 s .. 600 s
    };
    for (const auto& c : cases) EXPECT_EQ(CutTrace(c.faultMs, c.settings), c.span) << c.faultMs;
}

TEST(TraceWindow, ARecordingThatEndsEarlyShortensTheTrace) {
    const TraceSpan span{100000, 40000, 130000};
    // The extra parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(TraceWithin(span, 110000), (TraceSpan{100000, 40000, 110000}));
    EXPECT_EQ(TraceWithin(span, 200000), span);
    // An end before the fault cuts the trace at the fault itself, 100000 and not 90000, so the
    // fault stays inside its span.
    EXPECT_EQ(TraceWithin(span, 90000), (TraceSpan{100000, 40000, 100000}));
    EXPECT_FALSE(TraceComplete(span, 129999));
    EXPECT_TRUE(TraceComplete(span, 130000));
}

TEST(TraceWindow, TheNameGivesCodeTextAndTime) {
    EXPECT_EQ(TraceName("32", "安全回路断开", "2024-05-01 03:12:45"),
              "32 安全回路断开 2024-05-01 03:12:45");
    // An empty text also loses its separating blank, and the code keeps its leading zero because
    // it is a string.
    EXPECT_EQ(TraceName("07", "", "2024-05-01 03:12:45"), "07 2024-05-01 03:12:45");
}

TEST(Retention, OldestFirstByAgeThenBySize) {
    constexpr int64_t kDay = 24LL * 3600 * 1000;
    constexpr int64_t kMb = 1024 * 1024;
    const int64_t now = 100 * kDay;
    const std::vector<StoredBatch> batches = {
        {1, now - 9 * kDay, 1 * kMb}, {2, now - 8 * kDay, 1 * kMb}, {3, now - 6 * kDay, 1 * kMb},
        {4, now - 5 * kDay, 1 * kMb}, {5, now - 1 * kDay, 1 * kMb},
    };
    const struct {
        const char* name;
        RetentionLimits limits;
        // Given apart from the list, since it can be more than the listed batches add up to: 13 MB
        // against five batches of 1 MB.
        int64_t total;
        std::vector<StoredBatch> list;
        std::vector<int64_t> removed;
        bool more;
    } cases[] = {
        {"nothing too old, room left",
         {7, 500},
         5 * kMb,
         {batches.begin() + 2, batches.end()},
         {},
         false},
        {"older than a week", {7, 500}, 5 * kMb, batches, {1, 2}, false},
        {"over the size after the old ones went", {7, 10}, 13 * kMb, batches, {1, 2, 3}, false},
        {"traces keep more than the limit: all of the page goes",
         {7, 10},
         30 * kMb,
         batches,
         {1, 2, 3, 4, 5},
         true},
        {"a shorter age", {2, 500}, 5 * kMb, batches, {1, 2, 3, 4}, false},
        {"an empty page", {7, 10}, 30 * kMb, {}, {}, false},
    };
    // With a limit of 10 MB and a total of 13, the two batches past their age leave 11, so batch 3
    // goes too; 10 is within the limit and removal stops. With a total of 30 all five go and 25
    // remain, so more asks for another page. An empty page reports no more even when over the
    // limit, so a caller looping on it comes to an end.
    for (const auto& c : cases) {
        const RetentionStep step = PlanRetention(c.limits, now, c.total, c.list);
        EXPECT_EQ(step.remove, c.removed) << c.name;
        EXPECT_EQ(step.more, c.more) << c.name;
    }
}

// Values below the range are raised to its lower end: 0 days count as one day and 1 MB as 10 MB.
TEST(Retention, LimitsStayInTheirRange) {
    EXPECT_EQ((RetentionLimits{0, 1}).Bytes(), 10LL * 1024 * 1024);
    EXPECT_EQ((RetentionLimits{0, 1}).AgeMs(), 24LL * 3600 * 1000);
    EXPECT_EQ(RetentionLimits{}.Bytes(), 500LL * 1024 * 1024);
}

// The arguments after the text are the default, the minimum and the maximum. A number out of range
// is clamped, so "0" gives 1 and "99999" gives 365. Text that is not purely a number, even " 3"
// with its leading blank, gives the default 7, and so does one with too many digits for an int.
TEST(StoredSetting, DecimalTextWithinItsRange) {
    const struct {
        std::optional<std::string> text;
        int value;
    } cases[] = {
        {std::nullopt, 7}, {"", 7},  {"14", 14}, {"0", 1},  {"99999", 365},
        {"7d", 7},         {"x", 7}, {" 3", 7},  {"-5", 1}, {"12345678901234", 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StoredSetting(c.text, 7, 1, 365), c.value) << c.text.value_or("(none)");
}

}  // namespace
}  // namespace zevido
