#include "cli/history_command.h"

#include <QDateTime>
#include <QFileInfo>
#include <cstdio>
#include <map>
#include <memory>

#include "cli/cli_history.h"
#include "cli/cli_session.h"
#include "cli/exit_codes.h"
#include "history/param_history.h"
#include "history/recording_store.h"
#include "i18n/shown_text.h"

namespace zevido::cli {

namespace {

void Out(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
}

// Local time with its offset, as a script reads it: 2026-12-24T03:12:45+01:00.
std::string Time(int64_t wallMs) {
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(wallMs).toLocalTime();
    return local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate).toStdString();
}

std::string Seconds(int64_t ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(ms) / 1000.0);
    return text;
}

std::unique_ptr<RecordingStore> OpenRecordings(const QString& path) {
    auto store = std::make_unique<RecordingStore>();
    if (store->Open(path)) return store;
    CliSession::Error(store->Error());
    return nullptr;
}

// The parameter history's snapshots and writes, the elevator's or the door
// machine's.
int ListParams(const QString& path, const CliArgs& args) {
    return ListParamHistory(path, args.door);
}

// recording, id, start, seconds, ended|running|stopped, samples, fault
// events, source, board type, program, elevator ID, port.
int ListRecordings(const QString& path, const CliArgs& args) {
    // Recordings are the controller's, none of the door machine's.
    if (args.door) return kExitOk;
    const std::unique_ptr<RecordingStore> store = OpenRecordings(path);
    if (!store) return kExitBadFile;
    for (const RecordingSummary& r : store->ListRecordings()) {
        const char* state = r.ended ? "ended" : r.abandoned ? "stopped" : "running";
        Out("recording\t" + std::to_string(r.id) + "\t" + Time(r.info.startWallMs) + "\t" +
            Seconds(r.lengthMs) + "\t" + state + "\t" + std::to_string(r.statusSamples) + "\t" +
            std::to_string(r.faults) + "\t" + r.info.source + "\t" +
            std::to_string(r.info.boardType) + "\t" + r.info.programName + "\t" +
            r.info.elevatorId + "\t" + r.info.port);
    }
    return kExitOk;
}

// trace, id, time of the fault, code, text, recording, from and to (seconds
// into the recording), complete|recording.
int ListTraces(const QString& path, const CliArgs& args) {
    if (args.door) return kExitOk;
    const std::unique_ptr<RecordingStore> store = OpenRecordings(path);
    if (!store) return kExitBadFile;
    // The text in the run's language, by the board type of its recording.
    std::map<int64_t, int> boardTypes;
    for (const RecordingSummary& r : store->ListRecordings()) boardTypes[r.id] = r.info.boardType;
    for (const TraceSummary& t : store->ListTraces()) {
        const QString text = ShownFaultText(t.fault.code, boardTypes[t.recordingId], t.fault.text);
        Out("trace\t" + std::to_string(t.id) + "\t" + Time(t.faultWallMs) + "\t" + t.fault.code +
            "\t" + text.toStdString() + "\t" + std::to_string(t.recordingId) + "\t" +
            Seconds(t.span.fromMs) + "\t" + Seconds(t.span.toMs) + "\t" +
            (t.complete ? "complete" : "recording"));
    }
    return kExitOk;
}

struct HistoryKind {
    const char* name;
    int (*list)(const QString& path, const CliArgs& args);
};
const HistoryKind kKinds[] = {
    {"snapshot and write", ListParams},
    {"recording", ListRecordings},
    {"trace", ListTraces},
};

}  // namespace

int RunHistory(const CliArgs& args) {
    const QString path = args.record.historyFile.empty()
                             ? ParamHistory::DefaultPath()
                             : QString::fromStdString(args.record.historyFile);
    // Nothing kept yet: nothing to list, and no file made for it.
    if (!QFileInfo::exists(path)) return kExitOk;
    for (const HistoryKind& kind : kKinds) {
        if (const int code = kind.list(path, args)) return code;
    }
    std::fflush(stdout);
    return kExitOk;
}

}  // namespace zevido::cli
