/*
 * Turns a stream of status samples, I/O states and fault marks into CSV text, which it returns and
 * does not write anywhere. I/O states and faults are only remembered when they arrive; a line
 * comes out when a status sample is given, so whatever belongs in that line must be fed first. The
 * I/O state stays in force for later lines, while the pending faults are used up by the line that
 * prints them. Header and fields walk the same lamp list, which keeps the columns aligned.
 */
#include "core/recorder/recording_csv.h"

#include <cstdio>

#include "core/monitor/floor_name.h"
#include "core/params/param_report.h"

namespace zevido {

namespace {
const char kHeading[] = "time_s,floor,direction,speed_mps,running,fault,door,lock,safety,mode";
// The car board has 24 inputs: TX24-TX31 are no lamps.
constexpr int kCarBoardInputs = 24;

// The list order is the column order. Terminal bits follow the main board's in the same number
// space: TX0 is input bit 32, TX23 is bit 55, and TY0 is output bit 16.
std::vector<IoLamp> MakeLamps() {
    std::vector<IoLamp> lamps;
    for (int b = 0; b < 32; ++b) lamps.push_back({true, b, "X" + std::to_string(b)});
    for (int b = 0; b < kCarBoardInputs; ++b)
        lamps.push_back({true, 32 + b, "TX" + std::to_string(b)});
    for (int b = 0; b < 16; ++b) lamps.push_back({false, b, "Y" + std::to_string(b)});
    for (int b = 0; b < 16; ++b) lamps.push_back({false, 16 + b, "TY" + std::to_string(b)});
    return lamps;
}

const char* DirectionWord(uint8_t arrowCode) {
    switch (DirectionOfArrow(arrowCode)) {
        case CarDirection::Up:
            return "up";
        case CarDirection::Down:
            return "down";
        case CarDirection::None:
            break;
    }
    return "";
}

// Movement wins over the lock: a door that is closing reads "closing" even when its lock is
// already closed.
const char* DoorWord(const StatusSample& s) {
    if (s.door == DoorMotion::Opening) return "opening";
    if (s.door == DoorMotion::Closing) return "closing";
    return s.doorLockClosed ? "closed" : "open";
}

std::string Joined(const std::vector<std::string>& codes) {
    std::string text;
    for (const std::string& code : codes) text += (text.empty() ? "" : " ") + code;
    return text;
}
}  // namespace

const std::vector<IoLamp>& IoLamps() {
    static const std::vector<IoLamp> lamps = MakeLamps();
    return lamps;
}

std::optional<bool> LampValue(const IoLamp& lamp, const IoState& io) {
    const int bits = lamp.input ? io.inputBits : io.outputBits;
    // The state's bit count says how far the reply reached: with 32 input bits X31 has a value,
    // but TX0 (bit 32) has none.
    if (lamp.bit >= bits) return std::nullopt;
    return lamp.input ? io.Input(lamp.bit) : io.Output(lamp.bit);
}

RecordingCsv::RecordingCsv(bool ioColumns, int64_t originMs)
    : m_ioColumns(ioColumns), m_originMs(originMs) {}

std::string RecordingCsv::Header() const {
    std::string line = kHeading;
    if (m_ioColumns)
        for (const IoLamp& lamp : IoLamps()) line += "," + lamp.name;
    return line + "\n";
}

void RecordingCsv::Io(const IoSample& sample) {
    m_io = sample.io;
}

void RecordingCsv::Fault(const FaultMark& fault) {
    m_pendingFaults.push_back(fault.code);
}

std::string RecordingCsv::Time(int64_t timeMs) const {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(timeMs - m_originMs) / 1000.0);
    return text;
}

std::string RecordingCsv::IoFields() const {
    std::string fields;
    for (const IoLamp& lamp : IoLamps()) {
        // The comma comes before any test, so an unknown lamp still takes up its column.
        fields += ',';
        if (!m_io) continue;
        if (const std::optional<bool> on = LampValue(lamp, *m_io)) fields += *on ? '1' : '0';
    }
    return fields;
}

std::string RecordingCsv::Line(const StatusSample& s) {
    std::string speed;
    if (s.speedMmS) {
        char text[32];
        std::snprintf(text, sizeof text, "%.3f", *s.speedMmS / 1000.0);
        speed = text;
    }
    std::string line = Time(s.timeMs) + "," + CsvField(FloorName(s.floorCode)) + "," +
                       DirectionWord(s.arrowCode) + "," + speed + "," + (s.running ? "1" : "0") +
                       "," + Joined(m_pendingFaults) + "," + DoorWord(s) + "," +
                       (s.doorLockClosed ? "1" : "0") + "," + (s.safetyCircuit ? "1" : "0") + "," +
                       StatusModeKeyword(s.mode);
    // Cleared here so that a fault shows in one line only.
    m_pendingFaults.clear();
    if (m_ioColumns) line += IoFields();
    return line + "\n";
}

std::string RecordingCsv::PendingFaultLine(int64_t timeMs) {
    if (m_pendingFaults.empty()) return {};
    // Five commas leave floor, direction, speed and running empty before the fault column; the
    // four after it stand for door, lock, safety and mode. A new column in the heading needs a
    // change here and in Line.
    std::string line = Time(timeMs) + ",,,,," + Joined(m_pendingFaults) + ",,,,";
    m_pendingFaults.clear();
    if (m_ioColumns) line += std::string(IoLamps().size(), ',');
    return line + "\n";
}

}  // namespace zevido
