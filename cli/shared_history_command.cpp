/*
 * Prints a team's shared history as tab-separated lines in time order. RunSharedHistory picks the
 * server address, sends what waits in the local history file, then asks the server for two lists,
 * parameter records and recorder entries, which PrintInTimeOrder merges. Records go to standard
 * output and the count of sent ones to standard error, so another program can read the output. A
 * missing or bad address ends with the usage exit code, a failed connection or query with the
 * server one.
 */
#include "cli/shared_history_command.h"

#include <QDateTime>
#include <QCoreApplication>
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
// An empty text becomes "-", so that a column is never blank and lines of one kind split into the
// same number of fields. The std::string overload below follows the same rule.
std::string Field(const QString& text) {
    return text.isEmpty() ? std::string("-") : text.toStdString();
}

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(zevido::cli::SharedHistory)
};

// zevido-cli's own words: what to do from a shell, not from the window's
// dialogs.
QString ProblemText(SharedProblem problem, const SharedServerAddress& address,
                    const QString& detail) {
    const QString server = address.Shown();
    // Other is the one problem without a text of its own: it leaves the switch for the last line,
    // the only place where `detail` is shown.
    switch (problem) {
        case SharedProblem::None:
            return {};
        case SharedProblem::NoDriver:
            return Texts::tr("缺少 Qt SQL 的 PostgreSQL 驱动（Debian：libqt6sql6-psql）");
        case SharedProblem::Unreachable:
            return Texts::tr("连接不到共享历史服务器 %1（没有网络，或服务器没有开机）").arg(server);
        case SharedProblem::Refused:
            return Texts::tr(
                       "共享历史服务器 %1 拒绝连接（那里没有运行的数据库，或不允许这台电脑"
                       "连接）")
                .arg(server);
        case SharedProblem::Password:
            // Server and user go into one arg call, which replaces both markers in a single pass,
            // so a percent sign in the server text is not read as a marker.
            return Texts::tr(
                       "共享历史服务器 %1 不接受 %2 的密码（密码错误或没有密码）：请写入 "
                       "~/.pgpass，或在设置对话框中输入")
                .arg(server, address.user);
        case SharedProblem::NoDatabase:
            return Texts::tr("共享历史服务器 %1 上没有数据库 %2").arg(server, address.database);
        case SharedProblem::Full:
            return Texts::tr("共享历史服务器 %1 已满").arg(server);
        case SharedProblem::ReadOnly:
            return Texts::tr("共享历史服务器 %1 只能读取，不能写入（%2 没有写入权限）")
                .arg(server, address.user);
        case SharedProblem::NewerSchema:
            return Texts::tr("共享历史服务器 %1 由更新的 ZEVIDO 建立：请更新本程序").arg(server);
        case SharedProblem::Other:
            break;
    }
    return Texts::tr("共享历史服务器 %1 出错：%2").arg(server, detail);
}

void Print(const SharedRecord& r) {
    // The columns that snapshots and writes share: time, elevator ID, program, engineer, laptop,
    // page. A change here moves the columns of both kinds.
    const auto common = [](const QDateTime& at, const SnapshotOrigin& o, const Author& a) {
        return at.toString(Qt::ISODate).toStdString() + "\t" + Field(o.elevatorId) + "\t" +
               Field(o.programName) + "\t" + Field(a.engineer) + "\t" + Field(a.laptop) + "\t" +
               Field(o.page);
    };
    // A record with neither part prints nothing.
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
    // Qt's ISODate text carries no offset for a plain local time, so the time is converted to one
    // with a fixed offset. Eight hours east of UTC, the text then ends in "+08:00".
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
    // The time is passed apart from the summary because a trace is listed at its fault, while its
    // other shared columns come from the recording it belongs to.
    const auto common = [](int64_t at, const RecordingSummary& r) {
        return WallTime(at) + "\t" + Field(r.info.elevatorId) + "\t" + Field(r.info.programName) +
               "\t" + Field(r.engineer) + "\t" + Field(r.laptop);
    };
    std::string line;
    if (e.recording) {
        const RecordingSummary& r = *e.recording;
        // The end column is start plus length: a start at 1000 ms with a length of 2500 ms ends at
        // 3500 ms, and the seconds column reads "2.5". An absent I/O count prints "-", which is
        // not the same as a count of 0.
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
    // A merge, so both lists must already be oldest first. Parameter times 100 and 300 with
    // recorder times 100 and 200 print as parameter 100, recorder 100, recorder 200, parameter
    // 300: on a tie the parameter record goes first.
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
            Texts::tr("没有共享历史的地址：请用 --history-server "
                      "postgresql://USER@HOST:PORT/DB 给出，或在窗口的设置对话框"
                      "中设置"));
        return kExitUsage;
    }
    QString why;
    const std::optional<SharedServerAddress> address = ParseSharedServerAddress(text, &why);
    if (!address) {
        CliSession::Error(Texts::tr("--history-server %1：%2").arg(text, why));
        return kExitUsage;
    }
    // Finding no password is not an error at this point; if the server wants one, the connection
    // below fails and ProblemText reports it.
    const QString password = ReadServerPassword(address->Text()).value_or(QString());

    // What this laptop recorded and the server has not taken goes first, so
    // that the list is the whole team's.
    const QString local = ParamHistory::DefaultPath();
    if (QFileInfo::exists(local)) {
        SharedHistoryExchange exchange({local, *address, password, {stored.engineer, {}}});
        // Only the sent count is used. When nothing could be sent, the command still goes on to
        // the list, whose own connection reports what is wrong.
        const SharedHistoryExchange::Round round = exchange.Run();
        if (round.sent > 0)
            std::fprintf(stderr, "%s\n",
                         Texts::tr("已发送 %1 条等待的记录").arg(round.sent).toUtf8().constData());
    }

    const std::optional<QString> controller =
        args.controller.empty() ? std::nullopt
                                : std::optional<QString>(QString::fromStdString(args.controller));
    SharedServer server;
    std::optional<std::vector<SharedRecord>> list;
    std::optional<std::vector<SharedRecorderEntry>> recorder;
    // Each step runs only after the one before it succeeded, so `recorder` is set only when `list`
    // is too. The single check below therefore covers the connection and both queries, and both
    // dereferences after it are valid.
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
