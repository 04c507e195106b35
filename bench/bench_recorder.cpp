// bench_recorder: the recorder's storage and its plot. A day of samples at
// the recorder's full rate (a status sample every 180 ms, the I/O every
// 450 ms, a fault every two hours) goes into a history file through the
// history's own sink, a second a transaction; then one hour of it is loaded
// and drawn by the recorder window's plot; then the plot follows live: the
// recorder on the simulator, the plot adding its samples with an hour in view
// as often as the recorder window draws such a span. Last, a day and a quarter under limits of one
// day and 10 MB: what stays.
//
// Prints each against its goal, and as its last line
//   recorder: M MB per hour, D ms to draw an hour, C CPU s per wall second while following

#include <time.h>

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "bench/store_device.h"
#include "core/recorder/recording_view.h"
#include "dialogs/recorder_dlg.h"
#include "dialogs/recorder_plot.h"
#include "history/recording_store.h"
#include "link/recorder.h"
#include "sim/simulator.h"

using namespace zevido;

namespace {

constexpr int64_t kHourMs = 3600LL * 1000;
constexpr int64_t kStatusMs = 180;
constexpr int64_t kIoMs = 450;
constexpr int64_t kFaultEveryMs = 2 * kHourMs;
constexpr double kDrawGoalMs = 16.0;
constexpr double kFollowGoal = 0.05;
constexpr int kFollowSeconds = 20;
constexpr int kRedraws = 20;
constexpr double kMb = 1024.0 * 1024.0;

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// A car going from floor to floor all day: a trip of 10 s, doors 7 s.
StatusSample CarAt(int64_t t) {
    constexpr int64_t kCycle = 17000;
    const int64_t trip = t / kCycle;
    const int64_t in = t % kCycle;
    const int from = static_cast<int>(1 + (trip * 7) % 12);
    const int to = static_cast<int>(1 + ((trip + 1) * 7) % 12);
    StatusSample s;
    s.timeMs = t;
    s.running = true;
    s.safetyCircuit = true;
    if (in < 10000) {
        const double v = std::min({1.0, in / 1667.0, (10000 - in) / 1667.0});
        s.speedMmS = static_cast<int16_t>((to > from ? 1 : -1) * std::lround(v * 1000));
        s.floorCode = static_cast<uint8_t>(from + (to - from) * in / 10000);
        s.arrowCode = to > from ? 5 : 6;
        s.doorLockClosed = true;
    } else {
        s.speedMmS = 0;
        s.floorCode = static_cast<uint8_t>(to);
        s.door = in < 12000   ? DoorMotion::Opening
                 : in > 15000 ? DoorMotion::Closing
                              : DoorMotion::None;
        s.doorLockClosed = false;
    }
    return s;
}

IoSample IoAt(int64_t t) {
    IoSample s;
    s.timeMs = t;
    s.io.inputs = 0x0000F0F0F0F0ull ^ static_cast<uint64_t>((t / 17000) & 0xFF);
    s.io.outputs = static_cast<uint32_t>(0x00FF00FFu ^ ((t / 1000) & 0x3));
    s.io.inputBits = 56;
    s.io.outputBits = 32;
    return s;
}

// `hours` of recording into `store`, begun `startWallMs`; seconds it took.
double RecordHours(RecordingStore& store, int64_t startWallMs, double hours) {
    RecordingInfo info;
    info.startWallMs = startWallMs;
    info.source = "bench";
    info.port = "COM1";
    info.boardType = 1;
    info.programName = "N32-MB V3.02";
    info.elevatorId = "BENCH";
    QElapsedTimer timer;
    timer.start();
    store.Began(info);
    const int64_t end = static_cast<int64_t>(hours * kHourMs);
    int64_t nextStatus = 0, nextIo = 0, nextFault = kHourMs / 2;
    for (int64_t second = 0; second < end; second += 1000) {
        for (; nextStatus < second + 1000; nextStatus += kStatusMs) store.Status(CarAt(nextStatus));
        for (; nextIo < second + 1000; nextIo += kIoMs) store.Io(IoAt(nextIo));
        if (nextFault < second + 1000) {
            const FaultMark fault{nextFault, "32", "运行中安全回路断"};
            store.Fault(fault, CutTrace(nextFault, TraceSettings{}));
            nextFault += kFaultEveryMs;
        }
        store.Flush(second + 999);
    }
    store.Ended(end);
    return static_cast<double>(timer.elapsed()) / 1000.0;
}

RecordingData Loaded(const RecordingSpan& span) {
    return {span.samples.status, span.samples.io, span.faults, span.gaps};
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    if (!folder.isValid()) return 1;
    const int64_t now = QDateTime::currentMSecsSinceEpoch();

    // A day at the full rate.
    const QString dayFile = folder.filePath(QStringLiteral("day.sqlite"));
    RecordingStore day;
    if (!day.Open(dayFile)) {
        std::fprintf(stderr, "bench_recorder: %s\n", qPrintable(day.Error()));
        return 1;
    }
    const double insertS = RecordHours(day, now - 24 * kHourMs, 24.0);
    const double mbPerHour = static_cast<double>(QFileInfo(dayFile).size()) / kMb / 24.0;
    const RecordingSummary recorded = day.ListRecordings().at(0);
    std::printf(
        "a day into the history: %.1f s, %.2f ms a one-second transaction (goal: well under "
        "1000)\n",
        insertS, insertS * 1000.0 / 86400.0);
    std::printf(
        "  %lld status samples (%.1f a second), %zu traces, file %.1f MB: %.2f MB per hour\n",
        static_cast<long long>(recorded.statusSamples),
        static_cast<double>(recorded.statusSamples) / 86400.0, day.ListTraces().size(),
        static_cast<double>(QFileInfo(dayFile).size()) / kMb, mbPerHour);

    // One hour of it, loaded and drawn.
    QElapsedTimer timer;
    timer.start();
    const RecordingData hour = Loaded(day.LoadSpan(recorded.id, 12 * kHourMs, 13 * kHourMs));
    const double loadMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    CRecorderPlot plot;
    plot.resize(1200, 700);
    plot.show();
    const std::vector<int> lamps = {4, 5, 10, 11,
                                    24};  // ten traces: speed, floor, five lanes, lamps
    plot.Show(hour, recorded.info.startWallMs, lamps);
    plot.ShowSpan(12 * kHourMs, 13 * kHourMs);
    plot.RedrawNow();
    timer.restart();
    for (int r = 0; r < kRedraws; ++r) {
        plot.ShowSpan(12 * kHourMs + r * 1000, 13 * kHourMs + r * 1000);
        plot.RedrawNow();
    }
    const double drawMs = static_cast<double>(timer.nsecsElapsed()) / 1e6 / kRedraws;
    std::printf(
        "an hour: loaded in %.1f ms (%zu samples); drawn in %.2f ms, %d traces (goal: at most %.0f "
        "ms, ratio %.2f)\n",
        loadMs, hour.status.size(), drawMs, plot.GraphCount(), kDrawGoalMs, drawMs / kDrawGoalMs);

    // Following live: the recorder on the simulator, the plot adding what
    // it records five times a second with the hour before it in view. The
    // simulator serves on its own thread; what counts is this thread's CPU.
    sim::Options options;
    options.board = sim::Board::kType1;
    options.floors = 12;
    options.trafficSeconds = 5;
    sim::Simulator simulator(options);
    if (!simulator.Start()) return 1;
    // A private settings store: the recorder's settings are read there.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    if (!StoreBenchDevice(simulator.DevicePath())) return 1;
    Link link;
    link.SpecialCode = 'A';
    if (!link.OpenPort({1, 'N', 8, 1, 9600, 38400, 'A'}, 9600)) return 1;
    Recorder recorder(link);
    if (!recorder.Start()) return 1;
    RecordingData shown;
    for (int64_t t = -kHourMs; t < 0; t += kStatusMs) shown.status.push_back(CarAt(t + kHourMs));
    for (StatusSample& s : shown.status) s.timeMs -= kHourMs;
    plot.Show(shown, recorder.Info().startWallMs, lamps);
    // As often as the recorder window draws an hour in view.
    QTimer follower;
    follower.setInterval(CRecorderDlg::RefreshMsFor(kHourMs));
    QObject::connect(&follower, &QTimer::timeout, [&] {
        const int64_t last = shown.status.back().timeMs;
        for (const StatusSample& s : recorder.RecentStatus().Span(last + 1, INT64_MAX))
            shown.status.push_back(s);
        plot.Extend(shown);
        plot.ShowSpan(recorder.NowMs() - kHourMs, recorder.NowMs());
        plot.Redraw();
    });
    follower.start();
    const double cpuBefore = ThreadCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QTimer::singleShot(kFollowSeconds * 1000, &app, &QApplication::quit);
    app.exec();
    const double follow =
        (ThreadCpuSeconds() - cpuBefore) / (static_cast<double>(wall.elapsed()) / 1000.0);
    follower.stop();
    const double rate = static_cast<double>(recorder.StatusCount()) / (recorder.NowMs() / 1000.0);
    recorder.Stop();
    link.Port.ClosePort();
    simulator.Stop();
    std::printf(
        "following live for %d s (recorder on the simulator, %.1f samples a second, an hour in "
        "view): "
        "%.4f CPU s per wall second (goal: at most %.2f, ratio %.2f)\n",
        kFollowSeconds, rate, follow, kFollowGoal, follow / kFollowGoal);

    // A day and a quarter under limits of a day and 10 MB.
    const QString limitedFile = folder.filePath(QStringLiteral("limited.sqlite"));
    RecordingStore limited;
    if (!limited.Open(limitedFile)) return 1;
    limited.SetLimits(RetentionLimits{1, 10});
    RecordHours(limited, now - 30 * kHourMs, 30.0);
    limited.ApplyRetention(QDateTime::currentMSecsSinceEpoch());
    const RecordingSummary kept = limited.ListRecordings().at(0);
    const RecordingSpan all = limited.LoadSpan(kept.id, 0, 30 * kHourMs);
    const std::vector<TraceSummary> traces = limited.ListTraces();
    // Those recorded within the day: the samples before a fault that lies
    // earlier were past the age limit as they came (the recording is dated
    // back), and only the trace kept what it covered.
    size_t tracesWhole = 0, tracesOfTheDay = 0;
    for (const TraceSummary& t : traces) {
        if (t.faultWallMs - 60000 < now - 24 * kHourMs) continue;
        ++tracesOfTheDay;
        const RecordingSpan span = limited.LoadSpan(kept.id, t.span.fromMs, t.span.toMs);
        if (!span.samples.status.empty() &&
            span.samples.status.front().timeMs <= t.span.fromMs + kStatusMs &&
            span.samples.status.back().timeMs >= t.span.toMs - kStatusMs)
            ++tracesWhole;
    }
    // The newest stretch without traces in it: what the limits let stay.
    int64_t oldestUntraced = 30 * kHourMs;
    for (const StatusSample& s : all.samples.status) {
        const bool inTrace = std::any_of(traces.begin(), traces.end(), [&](const TraceSummary& t) {
            return s.timeMs >= t.span.fromMs && s.timeMs <= t.span.toMs;
        });
        if (!inTrace) {
            oldestUntraced = s.timeMs;
            break;
        }
    }
    const double keptHours = static_cast<double>(30 * kHourMs - oldestUntraced) / kHourMs;
    const double keptMb = static_cast<double>(limited.StoredBytes()) / kMb;
    const bool hold = keptMb <= 10.0 && keptHours <= 24.0;
    std::printf(
        "limits of 1 day and 10 MB over 30 h: %.1f MB of samples kept, the newest %.1f h, %zu "
        "traces kept, %zu of the %zu of the day whole: %s\n",
        keptMb, keptHours, traces.size(), tracesWhole, tracesOfTheDay,
        hold && tracesWhole == tracesOfTheDay ? "the limits hold" : "THE LIMITS DO NOT HOLD");

    std::printf(
        "recorder: %.2f MB per hour, %.2f ms to draw an hour, %.4f CPU s per wall second while "
        "following\n",
        mbPerHour, drawMs, follow);
    return 0;
}
