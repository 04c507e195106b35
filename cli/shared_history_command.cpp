#include "cli/shared_history_command.h"

#include <QDateTime>
#include <QFileInfo>
#include <cstdio>
#include <string>

#include "cli/cli_session.h"
#include "cli/exit_codes.h"
#include "history/param_history.h"
#include "history/server_password.h"
#include "history/shared_history_sync.h"
#include "history/shared_server.h"
#include "link/settings_store.h"

namespace zevido::cli {

namespace {
std::string Field(const QString& text) {
    return text.isEmpty() ? std::string("-") : text.toStdString();
}

// zevido-cli speaks English; the window's texts are Chinese first.
std::string ProblemText(SharedProblem problem, const SharedServerAddress& address,
                        const QString& detail) {
    const std::string server = address.Shown().toStdString();
    const std::string user = address.user.toStdString();
    switch (problem) {
        case SharedProblem::None:
            return {};
        case SharedProblem::NoDriver:
            return "the PostgreSQL driver of Qt SQL is missing (Debian: libqt6sql6-psql)";
        case SharedProblem::Unreachable:
            return "cannot reach the shared history server " + server +
                   " (no network, or the server is off)";
        case SharedProblem::Refused:
            return "the shared history server " + server +
                   " refused the connection (no database running there, or this computer "
                   "is not let in)";
        case SharedProblem::Password:
            return "the shared history server " + server + " does not take the password of " +
                   user + " (wrong or none): put it in ~/.pgpass or in the settings dialog";
        case SharedProblem::NoDatabase:
            return "the shared history server " + server + " has no database " +
                   address.database.toStdString();
        case SharedProblem::Full:
            return "the shared history server " + server + " is full";
        case SharedProblem::ReadOnly:
            return "the shared history server " + server + " can be read but not written (" +
                   user + " may not write there)";
        case SharedProblem::NewerSchema:
            return "the shared history server " + server +
                   " was set up by a newer ZEVIDO: update this one";
        case SharedProblem::Other:
            break;
    }
    return "the shared history server " + server + " failed: " + detail.toStdString();
}

void Print(const SharedRecord& r) {
    const auto common = [](const QDateTime& at, const SnapshotOrigin& o, const Author& a) {
        return at.toString(Qt::ISODate).toStdString() + "\t" + Field(o.elevatorId) + "\t" +
               Field(o.programName) + "\t" + Field(a.engineer) + "\t" + Field(a.laptop) + "\t" +
               Field(o.page);
    };
    if (r.snapshot) {
        const SnapshotSummary& s = r.snapshot->summary;
        std::printf("snapshot\t%s\t%d\n", common(s.takenAt, s.origin, s.author).c_str(),
                    s.valueCount);
    } else if (r.write) {
        const ConfirmedWrite& w = *r.write;
        std::printf("write\t%s\tF%d\t%u\t%u\t%s\n", common(w.writtenAt, w.origin, w.author).c_str(),
                    w.number, static_cast<unsigned>(w.oldValue), static_cast<unsigned>(w.newValue),
                    SourceName(w.source).toStdString().c_str());
    }
}

std::string Field(const std::string& text) {
    return text.empty() ? std::string("-") : text;
}

// Local time with its offset, as `history` gives the recordings' times.
std::string WallTime(int64_t ms) {
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(ms).toLocalTime();
    return local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate).toStdString();
}

std::string Seconds(int64_t ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(ms) / 1000.0);
    return text;
}

// recording: start, elevator ID, program, engineer, laptop, id, end,
// seconds, ended|stopped, status samples, I/O samples, fault events, source,
// board type. trace: time of the fault, the same four, id, code, text,
// recording id, from and to (seconds into the recording), status samples,
// I/O samples.
void Print(const SharedRecorderEntry& e) {
    const auto common = [](int64_t at, const RecordingSummary& r) {
        return WallTime(at) + "\t" + Field(r.info.elevatorId) + "\t" + Field(r.info.programName) +
               "\t" + Field(r.engineer) + "\t" + Field(r.laptop);
    };
    std::string line;
    if (e.recording) {
        const RecordingSummary& r = *e.recording;
        line = "recording\t" + common(r.info.startWallMs, r) + "\t" + r.uid + "\t" +
               WallTime(r.info.startWallMs + r.lengthMs) + "\t" + Seconds(r.lengthMs) + "\t" +
               (r.ended ? "ended" : "stopped") + "\t" + std::to_string(r.statusSamples) + "\t" +
               (r.ioSamples ? std::to_string(*r.ioSamples) : std::string("-")) + "\t" +
               std::to_string(r.faults) + "\t" + Field(r.info.source) + "\t" +
               std::to_string(r.info.boardType);
    } else if (e.trace) {
        const SharedTrace& t = *e.trace;
        line = "trace\t" + common(t.trace.faultWallMs, t.recording) + "\t" + t.trace.uid + "\t" +
               Field(t.trace.fault.code) + "\t" + Field(t.trace.fault.text) + "\t" +
               t.recording.uid + "\t" + Seconds(t.trace.span.fromMs) + "\t" +
               Seconds(t.trace.span.toMs) + "\t" + std::to_string(t.statusSamples) + "\t" +
               std::to_string(t.ioSamples);
    }
    std::printf("%s\n", line.c_str());
}

// The parameter history's records and the recorder's in one list, oldest
// first (a recording at its start, a trace at its fault).
void PrintInTimeOrder(const std::vector<SharedRecord>& params,
                      const std::vector<SharedRecorderEntry>& recorder) {
    auto p = params.begin();
    auto r = recorder.begin();
    while (p != params.end() || r != recorder.end()) {
        if (r == recorder.end() ||
            (p != params.end() && p->At().toMSecsSinceEpoch() <= r->AtWallMs()))
            Print(*p++);
        else
            Print(*r++);
    }
}
}  // namespace

int RunSharedHistory(const CliArgs& args) {
    const SharedHistorySettings stored = LoadSharedHistorySettings();
    const QString text =
        args.historyServer.empty() ? stored.address : QString::fromStdString(args.historyServer);
    if (text.isEmpty()) {
        CliSession::Error(
            "no shared history address: give --history-server postgresql://USER@HOST:PORT/DB "
            "or set it in the window's settings dialog");
        return kExitUsage;
    }
    QString why;
    const std::optional<SharedServerAddress> address = ParseSharedServerAddress(text, &why);
    if (!address) {
        CliSession::Error("--history-server " + text.toStdString() + ": " + why.toStdString());
        return kExitUsage;
    }
    const QString password = ReadServerPassword(address->Text()).value_or(QString());

    // What this laptop recorded and the server has not taken goes first, so
    // that the list is the whole team's.
    const QString local = ParamHistory::DefaultPath();
    if (QFileInfo::exists(local)) {
        SharedHistoryExchange exchange({local, *address, password, {stored.engineer, {}}});
        const SharedHistoryExchange::Round round = exchange.Run();
        if (round.sent > 0) std::fprintf(stderr, "sent %d waiting records\n", round.sent);
    }

    const std::optional<QString> controller =
        args.controller.empty() ? std::nullopt
                                : std::optional<QString>(QString::fromStdString(args.controller));
    SharedServer server;
    std::optional<std::vector<SharedRecord>> list;
    std::optional<std::vector<SharedRecorderEntry>> recorder;
    if (server.Connect(*address, password) && (list = server.List(controller)))
        recorder = server.ListRecorder(controller);
    if (!recorder) {
        CliSession::Error(ProblemText(server.Problem(), *address, server.Detail()));
        return kExitServer;
    }
    PrintInTimeOrder(*list, *recorder);
    return kExitOk;
}

}  // namespace zevido::cli
