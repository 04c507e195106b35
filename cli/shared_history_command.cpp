#include "cli/shared_history_command.h"

#include <QFileInfo>
#include <cstdio>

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

    SharedServer server;
    std::optional<std::vector<SharedRecord>> list;
    if (server.Connect(*address, password))
        list = server.List(args.controller.empty()
                               ? std::nullopt
                               : std::optional<QString>(QString::fromStdString(args.controller)));
    if (!list) {
        CliSession::Error(ProblemText(server.Problem(), *address, server.Detail()));
        return kExitServer;
    }
    for (const SharedRecord& record : *list) Print(record);
    return kExitOk;
}

}  // namespace zevido::cli
