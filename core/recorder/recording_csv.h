#pragma once
// A recording as CSV, one line per status sample, written as it comes
// (zevido-cli record) or for a span of a stored one (the recorder window):
//
//   time_s,floor,direction,speed_mps,running,fault,door,lock,safety,mode
//
// then, with I/O columns, one per lamp of the I/O page: X0-X31, TX0-TX23,
// Y0-Y15, TY0-TY15 (1 on, 0 off, empty until a reply carried the bit).
// time_s is seconds since the origin given, floor the name the floor's
// display code shows, direction "up", "down" or empty, speed_mps empty when
// no speed reply came near the sample, running and lock and safety 1 or 0,
// fault the code of each fault event since the line before (separated by
// spaces), door "opening", "closing", "closed" or "open" (the lock when the
// door does not move), mode "automatic", "inspection", "fire",
// "independent", "lockout" or "attendant". UTF-8 without a byte order
// mark, "\n" line ends: the first column's name is what a script reads.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/recorder/recorder_sample.h"

namespace zevido {

// The I/O page's lamps in the CSV's order: input or output, and the bit.
struct IoLamp {
    bool input = true;
    int bit = 0;       // 0..63 inputs, 0..31 outputs
    std::string name;  // "X0", "TX23", "Y15", "TY0"
};
const std::vector<IoLamp>& IoLamps();
// The lamp's value in an I/O state; none when the reply did not carry it.
std::optional<bool> LampValue(const IoLamp& lamp, const IoState& io);

class RecordingCsv {
public:
    RecordingCsv(bool ioColumns, int64_t originMs);

    // The first line, with its line end.
    std::string Header() const;
    // The newest I/O state, for the lines that follow.
    void Io(const IoSample& sample);
    // A fault event: its code goes into the next line.
    void Fault(const FaultMark& fault);
    // The line of a status sample, with its line end.
    std::string Line(const StatusSample& sample);
    // A line with only the time and the codes of fault events that no
    // sample followed (the recording ended first); empty when there are none.
    std::string PendingFaultLine(int64_t timeMs);

private:
    std::string Time(int64_t timeMs) const;
    std::string IoFields() const;

    bool m_ioColumns;
    int64_t m_originMs;
    std::optional<IoState> m_io;
    std::vector<std::string> m_pendingFaults;
};

}  // namespace zevido
