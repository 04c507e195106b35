#pragma once
// What the recorder window shows of a recording, as plain data: the samples,
// fault events and gaps of a stretch of it, the digital lanes, the values
// of every trace at one instant (the cursor) and the CSV of a span.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/recorder/recorder_sample.h"
#include "core/recorder/recording_csv.h"

namespace zevido {

struct RecordingData {
    std::vector<StatusSample> status;  // in time order
    std::vector<IoSample> io;          // in time order
    std::vector<FaultMark> faults;
    std::vector<GapMark> gaps;

    // The newest status sample at or before `timeMs`, none in a gap or
    // before the first.
    const StatusSample* StatusAt(int64_t timeMs) const;
    // The newest I/O sample at or before `timeMs`, none in a gap or before
    // the first.
    const IoSample* IoAt(int64_t timeMs) const;
    bool InGap(int64_t timeMs) const;
    // The span as zevido-cli record writes it, times from `originMs`.
    std::string Csv(int64_t fromMs, int64_t toMs, int64_t originMs) const;
};

// The status lanes of the plot, in order: the run lamp, its fault, the door
// (open or moving), the door lock (closed), the safety circuit (closed).
enum class StatusLane { Run, Fault, Door, Lock, Safety };
constexpr int kStatusLanes = 5;
bool LaneValue(StatusLane lane, const StatusSample& sample);

}  // namespace zevido
