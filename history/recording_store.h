#pragma once
// The recordings in the history file: each recording with the controller's
// identity, its start and its end; its samples in batches of about a second
// (core/recorder/batch_codec.h), committed as the recorder flushes, so that a
// crash or a pulled cable loses no more than the last second; the fault
// events, the gaps, and a fault trace around every fault event.
//
// Its tables live beside the parameter history's in the same SQLite file,
// with a schema version of their own (table recorder_schema), forward
// migrations only, and a connection of its own. Each write is one short
// transaction, so the parameter history (and a second program recording on
// another line) goes on using the file meanwhile; a write that finds the
// file busy keeps its data and tries again at the next flush.
//
// Old recordings go by age and by size (RetentionLimits), oldest first,
// except what a fault trace covers: a trace stays until the user deletes it.
//
// Every recording and every fault trace carries a unique id, and the
// recording the engineer's and the laptop's names. Once a trace is complete
// (the recording reached its end) and once a recording is over, it waits in
// a queue of the file, in that order, until the team's shared history
// (shared_history_sync.h) has taken it: a recording's summary and fault
// events, a trace with the samples, faults and gaps of its span. Retention
// never removes what waits: a trace's samples stay anyway, and a recording
// whose samples have all gone keeps its row (out of the lists) until its
// summary is sent.

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/recorder/batch_codec.h"
#include "core/recorder/recording_sink.h"
#include "core/recorder/retention.h"
#include "history/param_history.h"

namespace zevido {

struct RecordingSummary {
    int64_t id = 0;
    RecordingInfo info;
    int64_t lengthMs = 0;  // to the last flush
    int64_t statusSamples = 0;
    // None for a recording made before the file counted them.
    std::optional<int64_t> ioSamples;
    int faults = 0;
    // Ended cleanly (Ended()); otherwise it runs, or its program stopped
    // without ending it (a crash): then it ended at its last flush.
    bool ended = false;
    // No flush for a while and not ended: the program recording it is gone.
    bool abandoned = false;
    std::string uid;       // the same here and in the shared history
    std::string engineer;  // empty when none was entered in the settings
    std::string laptop;
};

struct TraceSummary {
    int64_t id = 0;
    int64_t recordingId = 0;
    FaultMark fault;
    TraceSpan span;
    int64_t faultWallMs = 0;  // ms since 1970 (UTC)
    std::string name;         // TraceName: code, text, local time
    // The recording has reached the span's end (or ended before it).
    bool complete = false;
    std::string uid;  // the same here and in the shared history
};

// What a span of a recording holds.
struct RecordingSpan {
    SampleBatch samples;
    std::vector<FaultMark> faults;
    std::vector<GapMark> gaps;
};

// What the shared history gets of a recording that is over.
struct RecordingShare {
    RecordingSummary recording;
    std::vector<FaultMark> faults;  // every fault event, in time order
};

// What the shared history gets of a complete fault trace: the trace, the
// recording it is a span of (its id, start, identity, engineer and laptop),
// and the samples, fault events and gaps of the span.
struct TraceShare {
    TraceSummary trace;
    RecordingSummary recording;
    RecordingSpan span;
};

// A recording or a trace that waits for the shared history, oldest first.
// Neither is set when its record went (a trace deleted): the sender passes
// over it.
struct PendingRecordingShare {
    int64_t seq = 0;
    std::optional<RecordingShare> recording;  // or
    std::optional<TraceShare> trace;
};

class RecordingStore : public RecordingSink {
public:
    static constexpr int kSchemaVersion = 2;
    // A recording not ended whose last flush is older than this counts as
    // abandoned.
    static constexpr int64_t kAbandonedAfterMs = 10000;
    // Retention runs at the start and then once a minute.
    static constexpr int64_t kRetentionEveryMs = 60000;

    RecordingStore();
    ~RecordingStore() override;
    RecordingStore(const RecordingStore&) = delete;
    RecordingStore& operator=(const RecordingStore&) = delete;

    // Opens the file (creating it and its folder when missing) and brings
    // the recorder's tables to kSchemaVersion. False, with Error() set, when
    // the file is damaged, locked, read-only or of a newer recorder schema.
    bool Open(const QString& path);
    void Close();
    bool IsOpen() const { return m_open; }
    QString Error() const { return m_error; }

    void SetLimits(const RetentionLimits& limits) { m_limits = limits; }

    // Who records from now on, the recording in progress included (the
    // engineer may enter a name while it runs). By default: no engineer,
    // and the system's host name as the laptop.
    void SetAuthor(const Author& author);
    const Author& CurrentAuthor() const { return m_author; }
    // Called after a flush or an end that put something into the queue for
    // the shared history (the window kicks its worker with it).
    void SetQueuedHandler(std::function<void()> handler) { m_queued = std::move(handler); }

    // RecordingSink: a recording row at Began, its data at each Flush.
    void Began(const RecordingInfo& info) override;
    void Status(const StatusSample& sample) override;
    void Io(const IoSample& sample) override;
    void Fault(const FaultMark& fault, const TraceSpan& trace) override;
    void Gap(const GapMark& gap) override;
    void Flush(int64_t nowMs) override;
    void Ended(int64_t endMs) override;

    // The recording being written; none between recordings.
    std::optional<int64_t> CurrentRecording() const { return m_recording; }

    // Newest first.
    std::vector<RecordingSummary> ListRecordings() const;
    std::vector<TraceSummary> ListTraces() const;
    std::optional<RecordingSummary> Recording(int64_t id) const;
    std::optional<TraceSummary> Trace(int64_t id) const;
    // The samples, faults and gaps of fromMs..toMs of a recording.
    RecordingSpan LoadSpan(int64_t recordingId, int64_t fromMs, int64_t toMs) const;
    // A trace that still waits for the shared history leaves the queue with
    // it: the engineer chose not to keep it.
    bool DeleteTrace(int64_t id);

    // Applies the limits at `nowWallMs` (the store does so itself while it
    // records); false when a statement failed.
    bool ApplyRetention(int64_t nowWallMs);
    // The bytes of every stored batch.
    int64_t StoredBytes() const;

    // The shared history's side: the oldest records that wait, at most
    // `limit`; how many wait; the server has taken the records up to `seq`.
    std::vector<PendingRecordingShare> PendingShares(int limit) const;
    int PendingShareCount() const;
    bool MarkShared(int64_t seq);

private:
    struct PendingTrace {
        FaultMark fault;
        TraceSpan span;
    };
    bool Migrate();
    bool Fail(const QString& what, const QString& why);
    bool FailWith(const QSqlError& error);
    // One transaction with what waited; false (and all of it kept) when the
    // file was busy.
    bool Commit(int64_t nowMs);
    bool FinishRecording(int64_t endMs);
    // Puts what became complete into the share queue, within the caller's
    // transaction: the traces whose recording reached their end or is over,
    // then the recordings that are over (ended, or their program is gone;
    // never the one this store records). Only this store's recording's, or
    // with `leftOvers` every recording's. The number of records queued, or
    // none when a statement failed.
    std::optional<int> QueueCompleted(int64_t nowWallMs, bool leftOvers);
    // QueueCompleted of every recording in a transaction of its own, for
    // what other programs left (a killed one's recording). Only when this
    // store opens or begins: a program that merely stalled a while (a long
    // job in another window) is not taken for gone as it goes on.
    void QueueLeftOver();

    QString m_connection;
    QSqlDatabase m_db;
    bool m_open = false;
    QString m_error;
    RetentionLimits m_limits;
    Author m_author;
    std::function<void()> m_queued;

    std::optional<int64_t> m_recording;
    RecordingInfo m_info;
    SampleBatch m_pending;
    std::vector<FaultMark> m_pendingFaults;
    std::vector<PendingTrace> m_pendingTraces;
    std::vector<GapMark> m_pendingGaps;
    int64_t m_samples = 0;  // status samples committed
    int64_t m_ioSamples = 0;
    int64_t m_lastRetentionMs = 0;
    bool m_retentionDone = false;
};

}  // namespace zevido
