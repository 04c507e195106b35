#pragma once
// The team's shared history on a PostgreSQL server, through Qt SQL's QPSQL
// driver: its address, its own schema (created and migrated by the program,
// a version table, forward migrations only), and the records every laptop
// sends and reads back.
//
// The server only ever gains records: each carries the unique id it was made
// with, and a record sent again (the answer to a send was lost) is passed
// over, so a resend is harmless. Recordings come as their summaries and fault
// events, fault traces with the samples, fault events and gaps of their span,
// in plain rows a colleague reads with any SQL client. A failure is named by
// its cause (unreachable,
// refused, password, full, read-only, a newer schema) so that the caller can
// say it in words a user understands.
//
// One SharedServer is one connection: it is used on the thread that opened it.

#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "history/param_history.h"
#include "history/recording_store.h"

namespace zevido {

// postgresql://user@host:port/database (port 5432 when left out, user the
// login's when left out). The password never goes in the address: libpq reads
// ~/.pgpass itself, or the keyring gives it.
struct SharedServerAddress {
    QString user;
    QString host;
    int port = 5432;
    QString database;

    // The address written back, postgresql://user@host:port/database.
    QString Text() const;
    // host:port/database, as a message names the server.
    QString Shown() const;
};

// Nothing, with `why` set, for text that is no such address.
std::optional<SharedServerAddress> ParseSharedServerAddress(const QString& text,
                                                            QString* why = nullptr);

enum class SharedProblem {
    None,
    NoDriver,     // the program's QPSQL driver is missing
    Unreachable,  // no route, no such host, no answer in time, the line went
    Refused,      // the host answers, but nothing takes the connection there
    Password,     // the server does not take the user's password (or none)
    NoDatabase,   // no such database on the server
    Full,         // the server's disk (or another of its resources) is full
    ReadOnly,     // a read-only server, or a user without the right to write
    NewerSchema,  // set up by a newer program that this one cannot write to
    Other,
};

// What a user is told: the cause in plain words, that the records wait on
// this laptop, and what to do where there is something to do.
QString SharedProblemText(SharedProblem problem, const SharedServerAddress& address,
                          const QString& detail);

// One record of the shared history, as the server keeps it.
struct SharedRecord {
    qint64 seq = 0;  // the server's order of arrival
    std::optional<Snapshot> snapshot;  // or
    std::optional<ConfirmedWrite> write;
    bool recent = false;  // arrived so lately that an earlier one may still be in flight

    QDateTime At() const;
};

// A fault trace as the server lists it: the trace, the recording it is a
// span of (id, start, identity, engineer and laptop), and how many samples
// of its span the server holds.
struct SharedTrace {
    TraceSummary trace;
    RecordingSummary recording;
    int64_t statusSamples = 0;
    int64_t ioSamples = 0;
};

// A recording's summary or a fault trace, as the server lists them.
struct SharedRecorderEntry {
    qint64 seq = 0;
    std::optional<RecordingSummary> recording;  // or
    std::optional<SharedTrace> trace;

    // A recording's start, a trace's fault: ms since 1970 (UTC).
    int64_t AtWallMs() const;
};

class SharedServer {
public:
    // The server schema this program writes. A server at a newer version is
    // still written when it says this version can (its `compatible_from`).
    // Version 2 adds the recordings and fault traces.
    static constexpr int kSchemaVersion = 2;

    SharedServer();
    ~SharedServer();
    SharedServer(const SharedServer&) = delete;
    SharedServer& operator=(const SharedServer&) = delete;

    // Connects (TLS when the server offers it) and brings the schema to this
    // program's version. An empty password leaves it to ~/.pgpass.
    bool Connect(const SharedServerAddress& address, const QString& password,
                 int timeoutSeconds = 5);
    void Disconnect();
    bool IsConnected() const { return m_connected; }

    SharedProblem Problem() const { return m_problem; }
    QString Detail() const { return m_detail; }
    // The schema version the server has (after Connect).
    int ServerSchema() const { return m_serverSchema; }

    // Sends records in one transaction: all of them are taken or none. A
    // record the server has already is passed over. Empty entries (a queue
    // entry whose record is gone) are skipped.
    bool Send(const std::vector<PendingShare>& records);
    // The same for the recorder's records.
    bool SendRecordings(const std::vector<PendingRecordingShare>& records);

    // The records of a controller that arrived after `afterSeq` (snapshots
    // or writes, as `snapshots` says), in order of arrival, at most `limit`.
    std::optional<std::vector<SharedRecord>> Since(const ControllerKey& controller, bool snapshots,
                                                   qint64 afterSeq, int limit);
    // Every record (of one elevator ID when given), oldest first; snapshots
    // without their values.
    std::optional<std::vector<SharedRecord>> List(const std::optional<QString>& elevatorId);
    // Every recording and fault trace (of one elevator ID when given), oldest
    // first; traces without their samples.
    std::optional<std::vector<SharedRecorderEntry>> ListRecorder(
        const std::optional<QString>& elevatorId);

private:
    bool Fail(SharedProblem problem, const QString& detail);
    // Names a failed statement's cause (by its SQLSTATE) and drops the
    // connection when it is gone.
    bool FailWith(const class QSqlError& error);
    bool Migrate();
    bool SendOne(const PendingShare& record);
    bool SendRecording(const RecordingShare& recording);
    bool SendTrace(const TraceShare& trace);
    // Runs `body` in one transaction, committed when it returns true.
    bool InTransaction(const std::function<bool()>& body);

    QString m_connection;
    QSqlDatabase m_db;
    bool m_connected = false;
    SharedProblem m_problem = SharedProblem::None;
    QString m_detail;
    int m_serverSchema = 0;
};

}  // namespace zevido
