#pragma once
// Where a recording goes as it is made: the history file, a CSV file, a
// view. The recorder calls each sink in the order below; every call is
// optional to implement.

#include <cstdint>
#include <string>

#include "core/recorder/recorder_sample.h"
#include "core/recorder/trace_window.h"

namespace zevido {

// Who was recorded, and where from. Texts are UTF-8 and empty when the
// controller did not say.
struct RecordingInfo {
    int64_t startWallMs = 0;  // ms since 1970 (UTC) when the recording began
    std::string source;       // "window" or "cli"
    std::string port;         // as messages name it: "COM1 (/dev/ttyUSB0)"
    int boardType = 0;
    std::string programName;
    std::string elevatorId;
};

class RecordingSink {
public:
    virtual ~RecordingSink() = default;

    virtual void Began(const RecordingInfo& info) { (void)info; }
    virtual void Status(const StatusSample& sample) { (void)sample; }
    virtual void Io(const IoSample& sample) { (void)sample; }
    // A new fault, and the trace kept around it.
    virtual void Fault(const FaultMark& fault, const TraceSpan& trace) {
        (void)fault;
        (void)trace;
    }
    virtual void Gap(const GapMark& gap) { (void)gap; }
    // About once a second: what came since is to be kept (a crash then
    // loses no more than the last second).
    virtual void Flush(int64_t nowMs) { (void)nowMs; }
    virtual void Ended(int64_t endMs) { (void)endMs; }
};

}  // namespace zevido
