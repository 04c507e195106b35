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

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QStringList>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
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

struct SnapshotSummary {
    qint64 id = 0;
    QDateTime takenAt;
    SnapshotOrigin origin;
    int valueCount = 0;
};

struct Snapshot {
    SnapshotSummary summary;
    std::vector<ParamEntry> values;  // by parameter number
};

struct ConfirmedWrite {
    QDateTime writtenAt;
    SnapshotOrigin origin;
    int number = 0;
    uint16_t oldValue = 0;
    uint16_t newValue = 0;
    WriteSource source = WriteSource::Edit;
};

class ParamHistory {
public:
    // The schema this program writes; older files are migrated forward.
    static constexpr int kSchemaVersion = 2;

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

    // Stores a snapshot in one transaction. `progress`, when given, is called
    // after each value is written (for the caller's progress; returning false
    // abandons the snapshot, leaving nothing of it). The new snapshot's id.
    std::optional<qint64> AddSnapshot(const SnapshotOrigin& origin, const QDateTime& takenAt,
                                      const std::vector<ParamEntry>& values,
                                      const std::function<bool(int written)>& progress = nullptr);
    bool AddWrite(const ConfirmedWrite& write);

    // Snapshots of a page, newest first.
    std::vector<SnapshotSummary> ListSnapshots(const QString& page) const;
    std::optional<Snapshot> LoadSnapshot(qint64 id) const;
    // The newest snapshot of the same page from the same controller (same
    // program name and elevator ID).
    std::optional<Snapshot> LatestSnapshotOf(const SnapshotOrigin& origin) const;
    // Confirmed writes of a parameter on a page, newest first.
    std::vector<ConfirmedWrite> WritesOf(const QString& page, int number) const;
    // Every confirmed write of the pages named (all pages when empty),
    // newest first.
    std::vector<ConfirmedWrite> Writes(const QStringList& pages = {}) const;

private:
    bool Fail(const QString& what, const QString& why);
    // Closes the history with the cause of a failed statement.
    bool FailWith(const QSqlError& error);
    bool Migrate();

    QString m_connection;
    QSqlDatabase m_db;
    bool m_open = false;
    QString m_error;
};

}  // namespace zevido
