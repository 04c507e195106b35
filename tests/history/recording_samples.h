#pragma once
// What the history tests record: status samples in which every field moves
// (modes, door, load, a message code and a speed that come and go), I/O
// samples that use all 64 input bits, a recording's identity, and seconds
// of recording fed to a sink as the recorder feeds it.

#include <QDateTime>
#include <cstdint>
#include <string>

#include "core/recorder/recording_sink.h"

namespace zevido::test {

inline StatusSample Sample(int64_t t) {
    const int64_t step = t / 200;
    StatusSample s;
    s.timeMs = t;
    s.floorCode = static_cast<uint8_t>(1 + (t / 3000) % 6);
    s.arrowCode = static_cast<uint8_t>(step % 8);
    s.mode = static_cast<StatusMode>((t / 1000) % 6);
    s.door = static_cast<DoorMotion>((t / 400) % 3);
    s.load = static_cast<LoadState>((t / 600) % 3);
    s.running = (t / 1000) % 5 != 0;
    s.doorLockClosed = (t / 800) % 2 == 0;
    s.safetyCircuit = (t / 1400) % 4 != 0;
    s.groupControl = (t / 2000) % 2 == 1;
    if (step % 3 == 0) s.messageCode = static_cast<uint8_t>(step % 64);  // the codes there are
    if (step % 4 != 0) s.speedMmS = static_cast<int16_t>(t % 3000 - 1500);
    return s;
}

inline IoSample IoAt(int64_t t) {
    IoSample s;
    s.timeMs = t;
    s.io.inputs = (static_cast<uint64_t>(t) << 8) | (t % 1000 == 0 ? uint64_t{1} << 63 : 0);
    s.io.outputs = static_cast<uint32_t>(t * 7);
    s.io.inputBits = 64;
    s.io.outputBits = 32;
    return s;
}

inline RecordingInfo Info(int64_t startWallMs = QDateTime::currentMSecsSinceEpoch(),
                          const std::string& elevatorId = "E-42") {
    RecordingInfo info;
    info.startWallMs = startWallMs;
    info.source = "cli";
    info.port = "COM1 (/dev/pts/9)";
    info.boardType = 1;
    info.programName = "N32-MB V3.02";
    info.elevatorId = elevatorId;
    return info;
}

// Samples of fromMs..toMs at 5 a second and I/O twice a second, flushed
// once a second of recording time.
inline void Record(RecordingSink& sink, int64_t fromMs, int64_t toMs) {
    for (int64_t t = fromMs; t < toMs; t += 200) {
        sink.Status(Sample(t));
        if (t % 500 == 0) sink.Io(IoAt(t));
        if ((t + 200) % 1000 == 0) sink.Flush(t);
    }
}

}  // namespace zevido::test
