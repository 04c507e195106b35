#pragma once
// The parameter history: every complete read of a parameter list (a
// snapshot) and every write the read-back confirmed, in one SQLite file in
// the user's data folder.
//
// Each snapshot and each write is stored in one transaction, so a crash or a
// full disk never leaves half a snapshot. A database that cannot be opened,
// read or written (damaged, locked by another program, read-only) leaves the
// history closed: Error() says why once, naming the cause (read-only, in use
// by another program, disk full, damaged, from a newer program), and every
// call after that does nothing, so the program goes on without history.
//
// Every snapshot and write carries a unique id, the engineer's name and the
// laptop's name, and waits in a queue of the file until the team's shared
// history (shared_history_sync.h) has taken it. Records that came from the
// shared history are kept beside this laptop's own, marked as received, and
// never go back into the queue. Records are only ever added.

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QStringList>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <tuple>
#include <vector>

namespace zevido {

// Where a write came from.
enum class WriteSource {
    Edit,     // a click on a row of a page
    Import,   // a parameter file, through the compare view
    Compare,  // the compare view's 写入选中 against a snapshot or file
    Cli,      // zevido-cli
};
// "edit", "import", "compare" or "cli", as the file stores it.
QString SourceName(WriteSource source);

// One parameter and its value as the controller reported it.
struct ParamEntry {
    int number = 0;
    uint16_t value = 0;
};

// Where a snapshot was read and which controller it came from. Program name
// and elevator ID are empty when the controller did not say.
struct SnapshotOrigin {
    QString page;  // "elevator", "common" or "door"
    int boardType = 0;
    QString paramSet;  // the catalogue's set letter, "A" .. "D", or "door"
    QString programName;
    QString elevatorId;
};

// Who made a record: the engineer's name (empty until it is entered in the
// settings) and the laptop's name.
struct Author {
    QString engineer;
    QString laptop;
};

struct SnapshotSummary {
    qint64 id = 0;  // this file's
    QDateTime takenAt;
    SnapshotOrigin origin;
    int valueCount = 0;
    QString uid;  // the same on every laptop and on the server
    Author author;
    bool received = false;  // came from another laptop through the server
};

struct Snapshot {
    SnapshotSummary summary;
    std::vector<ParamEntry> values;  // by parameter number
};

struct ConfirmedWrite {
    ConfirmedWrite() = default;
    ConfirmedWrite(QDateTime at, SnapshotOrigin where, int param, uint16_t before, uint16_t after,
                   WriteSource from = WriteSource::Edit)
        : writtenAt(std::move(at)),
          origin(std::move(where)),
          number(param),
          oldValue(before),
          newValue(after),
          source(from) {}

    QDateTime writtenAt;
    SnapshotOrigin origin;
    int number = 0;
    uint16_t oldValue = 0;
    uint16_t newValue = 0;
    WriteSource source = WriteSource::Edit;
    QString uid;  // set by the history when empty
    Author author;
    bool received = false;
};
// What a source name of the file or the server stands for ("edit" when unknown).
WriteSource SourceOf(const QString& name);

// A record that waits for the shared history, in the order it was made.
struct PendingShare {
    qint64 seq = 0;
    std::optional<Snapshot> snapshot;  // or
    std::optional<ConfirmedWrite> write;
};

// The controller a record is of, as the shared history tells them apart.
struct ControllerKey {
    QString programName;
    QString elevatorId;
    bool operator<(const ControllerKey& o) const {
        return std::tie(programName, elevatorId) < std::tie(o.programName, o.elevatorId);
    }
};

class ParamHistory {
public:
    // The schema this program writes; older files are migrated forward.
    static constexpr int kSchemaVersion = 3;

    ParamHistory();
    ~ParamHistory();
    ParamHistory(const ParamHistory&) = delete;
    ParamHistory& operator=(const ParamHistory&) = delete;

    // The file in the user's data folder (QStandardPaths::AppDataLocation).
    static QString DefaultPath();

    // Opens the file (creating it and its folder when missing) and brings
    // its schema to kSchemaVersion. False, with Error() set, when the file
    // is damaged, locked, read-only or of a newer schema.
    bool Open(const QString& path);
    void Close();
    bool IsOpen() const { return m_open; }
    QString Error() const { return m_error; }
    QString Path() const;

    // Who the records added from now on are made by. By default: no
    // engineer, and the system's host name as the laptop.
    void SetAuthor(const Author& author) { m_author = author; }
    const Author& CurrentAuthor() const { return m_author; }

    // Stores a snapshot in one transaction. `progress`, when given, is called
    // after each value is written (for the caller's progress; returning false
    // abandons the snapshot, leaving nothing of it). The new snapshot's id.
    std::optional<qint64> AddSnapshot(const SnapshotOrigin& origin, const QDateTime& takenAt,
                                      const std::vector<ParamEntry>& values,
                                      const std::function<bool(int written)>& progress = nullptr);
    bool AddWrite(const ConfirmedWrite& write);

    // Snapshots of a page, this laptop's and those received, newest first.
    std::vector<SnapshotSummary> ListSnapshots(const QString& page) const;
    std::optional<Snapshot> LoadSnapshot(qint64 id) const;
    // The newest snapshot this laptop made of the same page from the same
    // controller (same program name and elevator ID).
    std::optional<Snapshot> LatestSnapshotOf(const SnapshotOrigin& origin) const;
    // Confirmed writes of a parameter on a page, newest first.
    std::vector<ConfirmedWrite> WritesOf(const QString& page, int number) const;
    // Every confirmed write of the pages named (all pages when empty),
    // newest first.
    std::vector<ConfirmedWrite> Writes(const QStringList& pages = {}) const;
    // Every write to a controller, this laptop's and those received, oldest
    // first: the controller's maintenance record.
    std::vector<ConfirmedWrite> WritesTo(const ControllerKey& controller) const;
    // Every snapshot of a controller on any page, this laptop's and those
    // received, newest first.
    std::vector<SnapshotSummary> SnapshotsOf(const ControllerKey& controller) const;

    // The shared history's side (history/param_history_share.cpp).
    // The oldest records that wait for the server, at most `limit`.
    std::vector<PendingShare> Pending(int limit) const;
    int PendingCount() const;
    // The server has taken the records up to `seq`: they leave the queue.
    bool MarkShared(qint64 seq);
    // Keeps records of other laptops; one already here (by uid) is left as
    // it is.
    enum class Kept { Added, AlreadyHere, Failed };
    Kept AddReceived(const Snapshot& snapshot);
    Kept AddReceived(const ConfirmedWrite& write);
    // The controllers whose records this laptop keeps a copy of from the
    // server: every one it has records of itself, by a known identity.
    std::vector<ControllerKey> ControllersToShare() const;
    // How far the server's records of a controller have been received (the
    // server's sequence numbers of snapshots and of writes).
    std::pair<qint64, qint64> ReceivedUpTo(const ControllerKey& controller) const;
    bool SetReceivedUpTo(const ControllerKey& controller, qint64 snapshotSeq, qint64 writeSeq);

private:
    bool Fail(const QString& what, const QString& why);
    // Closes the history with the cause of a failed statement.
    bool FailWith(const QSqlError& error);
    bool Migrate();

    bool Enqueue(const char* kind, const QString& uid);

    QString m_connection;
    QSqlDatabase m_db;
    Author m_author;
    bool m_open = false;
    QString m_error;
};

}  // namespace zevido
