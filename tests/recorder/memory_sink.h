/*
 * Appends what each callback delivers to public vectors, in order of arrival, so that a test can
 * read the recording while it runs or after it ended.
 */
#pragma once
// A recording kept in memory, as the recorder hands it to its sinks.

#include <vector>

#include "core/recorder/recording_sink.h"

namespace zevido::test {

struct SinkFault {
    FaultMark fault;
    TraceSpan trace;
};

class MemorySink : public RecordingSink {
public:
    void Began(const RecordingInfo& i) override { info = i; }
    void Status(const StatusSample& s) override { status.push_back(s); }
    void Io(const IoSample& s) override { io.push_back(s); }
    // Fault and trace are stored as a pair, so one index gives both.
    void Fault(const FaultMark& f, const TraceSpan& t) override { faults.push_back({f, t}); }
    void Gap(const GapMark& g) override { gaps.push_back(g); }
    // Only the number of calls is kept, not the time.
    void Flush(int64_t) override { ++flushes; }
    void Ended(int64_t endMs) override {
        ended = true;
        end = endMs;
    }

    RecordingInfo info;
    std::vector<StatusSample> status;
    std::vector<IoSample> io;
    std::vector<SinkFault> faults;
    std::vector<GapMark> gaps;
    int flushes = 0;
    bool ended = false;
    // Means something only once ended is true; 0 is also its starting value.
    int64_t end = 0;
};

}  // namespace zevido::test
