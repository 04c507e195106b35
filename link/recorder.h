#pragma once
// The recorder: while the line is open and no other job runs, it samples the
// controller's status at least five times a second and its I/O twice a
// second, through the link's trusted path (asynchronous requests whose
// verified replies the frame path hands it), and hands every sample, fault
// event and gap to its sinks (the history file, a CSV file).
//
// It shares the line with the pages (core/recorder/line_share.h): the
// status and I/O replies they ask for are taken as samples, and it asks
// only for what they do not bring, in the quiet time after their replies.
// Its own replies go to it alone. A job (`CommBusy`), a closed line or the
// door machine's baud pause it; the gap is marked with its cause. It goes on
// while a box holds the frame path's gate closed (a fault box open until the
// morning): it shows nothing and runs no exchange but its start.

#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/recorder/fault_event_filter.h"
#include "core/recorder/gap_tracker.h"
#include "core/recorder/line_share.h"
#include "core/recorder/recording_sink.h"
#include "core/recorder/sample_maker.h"
#include "core/recorder/sample_ring.h"
#include "link/frame_path.h"
#include "link/link_context.h"

namespace zevido {

struct RecordedFault {
    FaultMark fault;
    TraceSpan trace;
};

class Recorder : public QObject, public FrameObserver {
    Q_OBJECT
public:
    // The newest hour or so in memory, for a live view.
    static constexpr size_t kRecentStatus = 24000;
    static constexpr size_t kRecentIo = 10000;
    static constexpr int kTickMs = 20;
    static constexpr int kFlushMs = 1000;

    explicit Recorder(Link& link, QObject* parent = nullptr);
    ~Recorder() override;

    // Before Start: the trace around each fault, whether I/O is asked for
    // (zevido-cli asks only with --io; I/O replies that come are taken
    // either way), who records ("window", "cli").
    void SetTraceSettings(const TraceSettings& settings) { m_traceSettings = settings; }
    void SetAskIo(bool ask);
    void SetSource(const std::string& source) { m_source = source; }
    // Sinks are not owned; each stays until removed or the recorder goes.
    void AddSink(RecordingSink* sink);
    void RemoveSink(RecordingSink* sink);

    // Reads who the controller is (board type, program name, elevator ID;
    // on board type 0 the record form, which the fault texts depend on), a
    // short job of its own, then begins. Once the line is open; false when
    // it is not, or a recording runs.
    bool Start();
    // Ends the recording: the sinks get the last gap and the end.
    void Stop();
    bool Recording() const { return m_recording; }

    // Milliseconds since the recording began.
    int64_t NowMs() const;
    const RecordingInfo& Info() const { return m_info; }
    const SampleRing<StatusSample>& RecentStatus() const { return m_status; }
    const SampleRing<IoSample>& RecentIo() const { return m_io; }
    const std::vector<RecordedFault>& Faults() const { return m_faults; }
    const std::vector<GapMark>& Gaps() const { return m_gaps; }
    uint64_t StatusCount() const { return m_statusCount; }

    // FrameObserver.
    bool OnFrame(const VerifiedReply& frame) override;

signals:
    // A sample, fault or gap went to the sinks (for a live view).
    void Recorded();

private:
    void ReadIdentity();
    void Tick();
    void NotePosts();
    std::optional<GapCause> Paused() const;
    void TakeFaultEvent(const std::string& code, int64_t t);
    void TakeReply(const VerifiedReply& reply, int64_t t);
    void AddGap(const std::optional<GapMark>& gap);

    Link& m_link;
    std::vector<RecordingSink*> m_sinks;
    TraceSettings m_traceSettings;
    std::string m_source = "window";
    PollRates m_rates;
    LineShare m_share;
    SampleMaker m_maker;
    GapTracker m_gapTracker{0};
    FaultEventFilter m_faultFilter;
    SampleRing<StatusSample> m_status{kRecentStatus};
    SampleRing<IoSample> m_io{kRecentIo};
    std::vector<RecordedFault> m_faults;
    std::vector<GapMark> m_gaps;
    RecordingInfo m_info;
    bool m_longRecords = true;
    bool m_recording = false;
    int64_t m_startMs = 0;      // LinkClockMs at the start
    int64_t m_lastFlushMs = 0;  // since the start
    uint64_t m_seenPosts = 0;   // LastPosted.count last looked at
    uint64_t m_myPost = 0;      // LastPosted.count of the recorder's last write
    uint64_t m_statusCount = 0;
    QTimer m_tick;
};

}  // namespace zevido
