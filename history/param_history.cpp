/*
 * Keeps parameter snapshots and confirmed writes in one SQLite file, together with a queue of own
 * records still to be shared and a mark per controller of how far shared ones were received.
 * Open() brings the file to the current schema and has to succeed first; until then the methods
 * that read give empty results and those that write report failure. Own records enter with their
 * queue entry in one transaction, received ones enter without it. An SQL error that goes through
 * FailWith() sets m_error and closes the file, so calls after it find nothing open.
 */
#include "history/param_history.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUuid>
#include <QVariant>
#include <atomic>

#include "history/sql_uuid.h"
#include "history/sqlite_trouble.h"

namespace zevido {

namespace {
// The statements that take a file from one schema version to the next;
// entry k brings version k to k + 1. New versions append, never edit.
const char* const kMigrations[] = {
    "CREATE TABLE snapshots ("
    " id INTEGER PRIMARY KEY,"
    " taken_at TEXT NOT NULL,"
    " page TEXT NOT NULL,"
    " board_type INTEGER NOT NULL,"
    " param_set TEXT NOT NULL,"
    " program_name TEXT NOT NULL,"
    " elevator_id TEXT NOT NULL);"
    "CREATE TABLE snapshot_values ("
    " snapshot_id INTEGER NOT NULL REFERENCES snapshots(id) ON DELETE CASCADE,"
    " number INTEGER NOT NULL,"
    " value INTEGER NOT NULL,"
    " PRIMARY KEY (snapshot_id, number));"
    "CREATE TABLE writes ("
    " id INTEGER PRIMARY KEY,"
    " written_at TEXT NOT NULL,"
    " page TEXT NOT NULL,"
    " board_type INTEGER NOT NULL,"
    " param_set TEXT NOT NULL,"
    " program_name TEXT NOT NULL,"
    " elevator_id TEXT NOT NULL,"
    " number INTEGER NOT NULL,"
    " old_value INTEGER NOT NULL,"
    " new_value INTEGER NOT NULL);"
    "CREATE INDEX snapshots_by_controller ON snapshots (page, program_name, elevator_id);",
    "ALTER TABLE writes ADD COLUMN source TEXT NOT NULL DEFAULT 'edit';"
    "CREATE INDEX writes_by_page ON writes (page, number);",
    // The shared history: ids that are the same everywhere (version 4 UUIDs,
    // made here for the records that are already in the file), who made each
    // record, records received from other laptops, the queue of what the
    // server has not taken yet (every record so far, oldest first) and how far
    // each controller's records were received.
    "ALTER TABLE snapshots ADD COLUMN uid TEXT;"
    "ALTER TABLE snapshots ADD COLUMN engineer TEXT NOT NULL DEFAULT '';"
    "ALTER TABLE snapshots ADD COLUMN laptop TEXT NOT NULL DEFAULT '';"
    "ALTER TABLE snapshots ADD COLUMN received INTEGER NOT NULL DEFAULT 0;"
    "ALTER TABLE writes ADD COLUMN uid TEXT;"
    "ALTER TABLE writes ADD COLUMN engineer TEXT NOT NULL DEFAULT '';"
    "ALTER TABLE writes ADD COLUMN laptop TEXT NOT NULL DEFAULT '';"
    "ALTER TABLE writes ADD COLUMN received INTEGER NOT NULL DEFAULT 0;"
    "UPDATE snapshots SET uid = " ZEVIDO_SQL_UUID ";"
    "UPDATE writes SET uid = " ZEVIDO_SQL_UUID ";"
    "CREATE UNIQUE INDEX snapshots_by_uid ON snapshots (uid);"
    "CREATE UNIQUE INDEX writes_by_uid ON writes (uid);"
    "CREATE INDEX writes_by_controller ON writes (program_name, elevator_id);"
    "CREATE TABLE share_queue ("
    " seq INTEGER PRIMARY KEY AUTOINCREMENT,"
    " kind TEXT NOT NULL,"
    " uid TEXT NOT NULL UNIQUE);"
    "INSERT INTO share_queue (kind, uid) SELECT kind, uid FROM ("
    " SELECT 'snapshot' AS kind, uid, taken_at AS at, id FROM snapshots"
    " UNION ALL SELECT 'write', uid, written_at, id FROM writes) ORDER BY at, id;"
    "CREATE TABLE shared_received ("
    " program_name TEXT NOT NULL,"
    " elevator_id TEXT NOT NULL,"
    " snapshot_seq INTEGER NOT NULL DEFAULT 0,"
    " write_seq INTEGER NOT NULL DEFAULT 0,"
    " PRIMARY KEY (program_name, elevator_id));",
};
// A migration appended without raising kSchemaVersion, or the other way round, does not compile;
// Migrate() indexes the table up to that number.
static_assert(sizeof kMigrations / sizeof kMigrations[0] == ParamHistory::kSchemaVersion,
              "one migration per schema version");

// A locked file fails after this wait instead of hanging the window.
const char kConnectOptions[] = "QSQLITE_BUSY_TIMEOUT=250";

const SqliteTroubleTexts kTroubles = {
    "zevido::ParamHistory",
    QT_TRANSLATE_NOOP("zevido::ParamHistory", "参数历史 %1 是只读的"),
    QT_TRANSLATE_NOOP("zevido::ParamHistory", "参数历史 %1 正被另一个程序使用"),
    QT_TRANSLATE_NOOP("zevido::ParamHistory", "磁盘已满，参数历史 %1 无法写入"),
    QT_TRANSLATE_NOOP("zevido::ParamHistory", "参数历史 %1 已损坏"),
    QT_TRANSLATE_NOOP("zevido::ParamHistory", "参数历史 %1 无法写入"),
};

// SourceOf() searches this list, so a new WriteSource has to be added here as well as in
// SourceName(); one left out would be read back as Edit.
const WriteSource kSources[] = {WriteSource::Edit, WriteSource::Import, WriteSource::Compare,
                                WriteSource::Cli};

// Times are stored in UTC in one fixed format, so that ORDER BY on the text is also the order in
// time, whatever the laptop's time zone. 10:00 at UTC+8 is stored as 02:00:00.000Z.
QString Text(const QDateTime& time) {
    return time.toUTC().toString(Qt::ISODateWithMs);
}

QDateTime TimeOf(const QVariant& text) {
    return QDateTime::fromString(text.toString(), Qt::ISODateWithMs).toLocalTime();
}

// A text the controller did not give (a null QString) is stored empty: the
// columns take no NULL, and a NULL would match no controller later.
QString Stored(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

bool Run(QSqlQuery& query, const QString& sql) {
    return query.exec(sql);
}

QString NewUid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Reads by position: the indexes follow the column order of kSummaryColumns, and the two have to
// change together.
SnapshotSummary SummaryOf(const QSqlQuery& q) {
    SnapshotSummary s;
    s.id = q.value(0).toLongLong();
    s.takenAt = TimeOf(q.value(1));
    s.origin.page = q.value(2).toString();
    s.origin.boardType = q.value(3).toInt();
    s.origin.paramSet = q.value(4).toString();
    s.origin.programName = q.value(5).toString();
    s.origin.elevatorId = q.value(6).toString();
    s.valueCount = q.value(7).toInt();
    s.uid = q.value(8).toString();
    s.author = {q.value(9).toString(), q.value(10).toString()};
    s.received = q.value(11).toInt() != 0;
    return s;
}

// The values are counted in a subquery, so a snapshot without values still gives a row, with a
// count of 0. Callers append their WHERE clause and use the alias s.
const char kSummaryColumns[] =
    "SELECT s.id, s.taken_at, s.page, s.board_type, s.param_set, s.program_name, s.elevator_id,"
    " (SELECT COUNT(*) FROM snapshot_values v WHERE v.snapshot_id = s.id),"
    " s.uid, s.engineer, s.laptop, s.received FROM snapshots s ";
}  // namespace

// A name this program does not know is read as Edit, so that the row can still be shown.
WriteSource SourceOf(const QString& name) {
    for (WriteSource source : kSources)
        if (SourceName(source) == name) return source;
    return WriteSource::Edit;
}

// These names are stored in the source column, so changing one would make existing rows read back
// as Edit. "edit" is also the column default that the second migration gives to older rows.
QString SourceName(WriteSource source) {
    switch (source) {
        case WriteSource::Import:
            return QStringLiteral("import");
        case WriteSource::Compare:
            return QStringLiteral("compare");
        case WriteSource::Cli:
            return QStringLiteral("cli");
        case WriteSource::Edit:
            break;
    }
    return QStringLiteral("edit");
}

// Qt keeps database connections in one list by name, so each object needs a name of its own: the
// first gets zevido-history-1, the second zevido-history-2. Sharing a name would let one object
// replace the other's connection.
ParamHistory::ParamHistory() {
    static std::atomic<int> instances{0};
    m_connection = QStringLiteral("zevido-history-%1").arg(++instances);
    m_author.laptop = QSysInfo::machineHostName();
}

QString ParamHistory::Path() const {
    return m_db.isValid() ? m_db.databaseName() : QString();
}

ParamHistory::~ParamHistory() {
    Close();
}

QString ParamHistory::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/history.sqlite");
}

// Every failure reported here also closes the file; m_error survives because Close() leaves it
// alone. Both texts go into one arg() call, so a "%2" inside the first, from a file name for
// example, is not taken for a place marker.
bool ParamHistory::Fail(const QString& what, const QString& why) {
    // The cause after the words, with the language's own colon.
    m_error = why.isEmpty()
                  ? what
                  : QCoreApplication::translate("zevido::ParamHistory", "%1：%2").arg(what, why);
    Close();
    return false;
}

bool ParamHistory::FailWith(const QSqlError& error) {
    // Taken before Fail(), whose Close() resets m_db and the name with it.
    const QString file = m_db.databaseName();
    return Fail(TroubleText(kTroubles, TroubleOf(error), file),
                error.text());
}

// Can be called again on an open object: the previous file is closed and its error forgotten
// first. On any failure the object is left closed, with the cause in m_error.
bool ParamHistory::Open(const QString& path) {
    Close();
    m_error.clear();
    const QFileInfo file(path);
    // SQLite opens such a file for reading without a word and fails at the
    // first write; said at once, the cause is plain.
    if (file.exists() && !file.isWritable())
        return Fail(TroubleText(kTroubles, SqliteTrouble::ReadOnly, path),
                    {});
    // SQLite creates a missing file but not a missing folder.
    if (!QDir().mkpath(file.absolutePath()))
        return Fail(QCoreApplication::translate("zevido::ParamHistory", "无法建立参数历史文件夹 %1")
                        .arg(file.absolutePath()),
                    {});
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    if (!m_db.isValid())
        return Fail(QCoreApplication::translate("zevido::ParamHistory", "没有 SQLite 数据库驱动"),
                    {});
    m_db.setDatabaseName(path);
    // Connect options count only when set before open().
    m_db.setConnectOptions(QString::fromLatin1(kConnectOptions));
    if (!m_db.open()) return FailWith(m_db.lastError());
    // Set before Migrate(), because its failures go through Fail(), whose Close() clears the flag
    // again.
    m_open = true;
    if (!Migrate()) return false;
    return true;
}

// Runs the entries from the file's version up to kSchemaVersion, all in one transaction. A new
// file has user_version 0 and gets all three; a file at version 1 gets entries 1 and 2; a current
// one gets none.
bool ParamHistory::Migrate() {
    QSqlQuery q(m_db);
    const QString file = m_db.databaseName();
    // An immediate transaction takes the write lock at once: a file that is
    // locked by another program, read-only or not a database at all fails
    // here, before anything else is tried.
    if (!Run(q, QStringLiteral("BEGIN IMMEDIATE"))) return FailWith(q.lastError());
    // The error is passed in before ROLLBACK runs, and a separate query does the rollback, so the
    // message tells the first cause.
    auto rollback = [&](const QSqlError& error) {
        QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
        return FailWith(error);
    };
    if (!Run(q, QStringLiteral("PRAGMA user_version")) || !q.next())
        return rollback(q.lastError());
    const int version = q.value(0).toInt();
    // A file from a newer program is refused and left unchanged, since this code does not know
    // what its tables hold.
    if (version > kSchemaVersion) {
        QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
        return Fail(
            QCoreApplication::translate("zevido::ParamHistory", "参数历史 %1 来自更新的程序版本")
                .arg(file),
            {});
    }
    for (int v = version; v < kSchemaVersion; ++v) {
        // The SQLite driver runs one statement per exec(), so an entry is cut at its semicolons.
        // No statement in kMigrations may therefore contain a semicolon of its own, not even
        // inside a quoted text.
        for (const QString& statement :
             QString::fromLatin1(kMigrations[v]).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (!Run(q, statement)) return rollback(q.lastError());
        }
    }
    if (!Run(q, QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion)) ||
        !Run(q, QStringLiteral("COMMIT")))
        return rollback(q.lastError());
    // SQLite ignores this switch inside a transaction, so it has to follow COMMIT. It is not
    // stored in the file but holds for the connection, and ON DELETE CASCADE works only with it.
    Run(q, QStringLiteral("PRAGMA foreign_keys = ON"));
    return true;
}

// May be called on a closed object. m_db has to let go of the connection before removeDatabase(),
// because Qt warns about a connection that is still referenced and leaves its queries unusable.
void ParamHistory::Close() {
    if (m_db.isValid()) {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connection);
    }
    m_open = false;
}

// The snapshot row, its queue entry and its values go in together or not at all. progress gets the
// number of values written so far, and returning false cancels: everything is rolled back and the
// result is nullopt.
std::optional<qint64> ParamHistory::AddSnapshot(const SnapshotOrigin& origin,
                                                const QDateTime& takenAt,
                                                const std::vector<ParamEntry>& values,
                                                const std::function<bool(int)>& progress) {
    if (!m_open || !m_db.transaction()) return std::nullopt;
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral(
        "INSERT INTO snapshots (taken_at, page, board_type, param_set, program_name, elevator_id,"
        " uid, engineer, laptop) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    const QString uid = NewUid();
    q.addBindValue(Text(takenAt));
    q.addBindValue(Stored(origin.page));
    q.addBindValue(origin.boardType);
    q.addBindValue(Stored(origin.paramSet));
    q.addBindValue(Stored(origin.programName));
    q.addBindValue(Stored(origin.elevatorId));
    q.addBindValue(uid);
    q.addBindValue(Stored(m_author.engineer));
    q.addBindValue(Stored(m_author.laptop));
    bool ok = q.exec();
    // Read before Enqueue(): SQLite keeps one last row id per connection, and the insert into
    // share_queue would replace it with the queue's number.
    const qint64 id = q.lastInsertId().toLongLong();
    ok = ok && Enqueue("snapshot", uid);
    QSqlQuery v(m_db);
    // If a number occurs twice in values, the later value replaces the earlier one instead of
    // breaking the primary key; progress still counts both.
    v.prepare(QStringLiteral(
        "INSERT OR REPLACE INTO snapshot_values (snapshot_id, number, value) VALUES (?, ?, ?)"));
    int written = 0;
    for (const ParamEntry& entry : values) {
        if (!ok) break;
        v.addBindValue(id);
        v.addBindValue(entry.number);
        v.addBindValue(entry.value);
        ok = v.exec() && (!progress || progress(++written));
    }
    if (!ok || !m_db.commit()) {
        // The error is picked before rollback() can change it, from the latest statement back to
        // the connection. After a cancel no statement has failed, so there is normally nothing to
        // report and the history stays open.
        const QSqlError error = v.lastError().isValid()   ? v.lastError()
                                : q.lastError().isValid() ? q.lastError()
                                                          : m_db.lastError();
        m_db.rollback();
        if (error.isValid()) FailWith(error);
        return std::nullopt;
    }
    return id;
}

// Opens no transaction: it relies on the one its caller has begun, so that a record and its queue
// entry cannot be stored apart. The uid is UNIQUE in the queue, so a record waits there once.
bool ParamHistory::Enqueue(const char* kind, const QString& uid) {
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("INSERT INTO share_queue (kind, uid) VALUES (?, ?)"));
    q.addBindValue(QString::fromLatin1(kind));
    q.addBindValue(uid);
    return q.exec();
}

// The author stored is this object's m_author; w.author is not used. A failure closes the history
// through FailWith().
bool ParamHistory::AddWrite(const ConfirmedWrite& w) {
    if (!m_open || !m_db.transaction()) return false;
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral(
        "INSERT INTO writes (written_at, page, board_type, param_set, program_name, elevator_id,"
        " number, old_value, new_value, source, uid, engineer, laptop)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // A uid the caller has already given is kept, so the record has the same id outside this file
    // as in it.
    const QString uid = w.uid.isEmpty() ? NewUid() : w.uid;
    q.addBindValue(Text(w.writtenAt));
    q.addBindValue(w.origin.page);
    q.addBindValue(w.origin.boardType);
    q.addBindValue(w.origin.paramSet);
    q.addBindValue(Stored(w.origin.programName));
    q.addBindValue(Stored(w.origin.elevatorId));
    q.addBindValue(w.number);
    q.addBindValue(w.oldValue);
    q.addBindValue(w.newValue);
    q.addBindValue(SourceName(w.source));
    q.addBindValue(uid);
    q.addBindValue(Stored(m_author.engineer));
    q.addBindValue(Stored(m_author.laptop));
    // The write and its place in the queue go in together or not at all.
    if (q.exec() && Enqueue("write", uid) && m_db.commit()) return true;
    const QSqlError error = q.lastError().isValid() ? q.lastError() : m_db.lastError();
    m_db.rollback();
    return FailWith(error);
}

// Gives summaries only, newest first, with received snapshots among them; the values are read by
// LoadSnapshot(). The row id decides between equal times. A failed query looks the same as a page
// without snapshots.
std::vector<SnapshotSummary> ParamHistory::ListSnapshots(const QString& page) const {
    std::vector<SnapshotSummary> list;
    if (!m_open) return list;
    QSqlQuery q(m_db);
    q.prepare(QString::fromLatin1(kSummaryColumns) +
              QStringLiteral("WHERE s.page = ? ORDER BY s.taken_at DESC, s.id DESC"));
    q.addBindValue(page);
    if (!q.exec()) return list;
    while (q.next()) list.push_back(SummaryOf(q));
    return list;
}

// Two queries, the summary and then the values in the order of their numbers. An unknown id gives
// nullopt, while a snapshot without values gives an empty list.
std::optional<Snapshot> ParamHistory::LoadSnapshot(qint64 id) const {
    if (!m_open) return std::nullopt;
    QSqlQuery q(m_db);
    q.prepare(QString::fromLatin1(kSummaryColumns) + QStringLiteral("WHERE s.id = ?"));
    q.addBindValue(id);
    if (!q.exec() || !q.next()) return std::nullopt;
    Snapshot snapshot;
    snapshot.summary = SummaryOf(q);
    QSqlQuery v(m_db);
    v.prepare(QStringLiteral(
        "SELECT number, value FROM snapshot_values WHERE snapshot_id = ? ORDER BY number"));
    v.addBindValue(id);
    if (!v.exec()) return std::nullopt;
    while (v.next())
        snapshot.values.push_back({v.value(0).toInt(), static_cast<uint16_t>(v.value(1).toUInt())});
    return snapshot;
}

// Only snapshots taken on this laptop count (received = 0). Board type and parameter set are not
// compared, and an empty elevator ID matches only rows stored with an empty one.
std::optional<Snapshot> ParamHistory::LatestSnapshotOf(const SnapshotOrigin& origin) const {
    if (!m_open) return std::nullopt;
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral(
        "SELECT id FROM snapshots WHERE page = ? AND program_name = ? AND elevator_id = ?"
        " AND received = 0 ORDER BY taken_at DESC, id DESC LIMIT 1"));
    q.addBindValue(Stored(origin.page));
    q.addBindValue(Stored(origin.programName));
    q.addBindValue(Stored(origin.elevatorId));
    if (!q.exec() || !q.next()) return std::nullopt;
    return LoadSnapshot(q.value(0).toLongLong());
}

namespace {
// WritesFrom() reads these columns by position, so a change of the order has to be made in both.
const char kWriteColumns[] =
    "SELECT written_at, page, board_type, param_set, program_name, elevator_id, number,"
    " old_value, new_value, source, uid, engineer, laptop, received FROM writes ";

// Expects a query built on kWriteColumns, prepared and with its values bound. When it cannot run,
// the list is empty, as when nothing was found.
std::vector<ConfirmedWrite> WritesFrom(QSqlQuery& q) {
    std::vector<ConfirmedWrite> list;
    if (!q.exec()) return list;
    while (q.next()) {
        ConfirmedWrite w;
        w.writtenAt = TimeOf(q.value(0));
        w.origin = {q.value(1).toString(), q.value(2).toInt(), q.value(3).toString(),
                    q.value(4).toString(), q.value(5).toString()};
        w.number = q.value(6).toInt();
        w.oldValue = static_cast<uint16_t>(q.value(7).toUInt());
        w.newValue = static_cast<uint16_t>(q.value(8).toUInt());
        w.source = SourceOf(q.value(9).toString());
        w.uid = q.value(10).toString();
        w.author = {q.value(11).toString(), q.value(12).toString()};
        w.received = q.value(13).toInt() != 0;
        list.push_back(w);
    }
    return list;
}
}  // namespace

// Not limited to one controller: it returns the writes of this parameter from every controller
// with that page, own and received.
std::vector<ConfirmedWrite> ParamHistory::WritesOf(const QString& page, int number) const {
    if (!m_open) return {};
    QSqlQuery q(m_db);
    q.prepare(QString::fromLatin1(kWriteColumns) +
              QStringLiteral("WHERE page = ? AND number = ? ORDER BY written_at DESC, id DESC"));
    q.addBindValue(page);
    q.addBindValue(number);
    return WritesFrom(q);
}

// An empty page list means no filter, not no result. Otherwise there is one place marker per page,
// so three pages give "IN (?,?,?)" and the names are bound, not pasted into the SQL.
std::vector<ConfirmedWrite> ParamHistory::Writes(const QStringList& pages) const {
    if (!m_open) return {};
    QSqlQuery q(m_db);
    QStringList marks;
    for (int i = 0; i < pages.size(); ++i) marks << QStringLiteral("?");
    const QString where =
        pages.isEmpty() ? QString() : QStringLiteral("WHERE page IN (%1) ").arg(marks.join(','));
    q.prepare(QString::fromLatin1(kWriteColumns) + where +
              QStringLiteral("ORDER BY written_at DESC, id DESC"));
    for (const QString& page : pages) q.addBindValue(page);
    return WritesFrom(q);
}

// Oldest first, unlike WritesOf() and Writes(): a caller that wants the newest on top has to sort,
// as LocalRecordsOf() does.
std::vector<ConfirmedWrite> ParamHistory::WritesTo(const ControllerKey& controller) const {
    if (!m_open) return {};
    QSqlQuery q(m_db);
    q.prepare(QString::fromLatin1(kWriteColumns) +
              QStringLiteral("WHERE program_name = ? AND elevator_id = ?"
                             " ORDER BY written_at, id"));
    q.addBindValue(Stored(controller.programName));
    q.addBindValue(Stored(controller.elevatorId));
    return WritesFrom(q);
}

// Finds the controller's snapshots from every page, received ones included; ListSnapshots()
// instead takes one page and every controller.
std::vector<SnapshotSummary> ParamHistory::SnapshotsOf(const ControllerKey& controller) const {
    std::vector<SnapshotSummary> list;
    if (!m_open) return list;
    QSqlQuery q(m_db);
    q.prepare(QString::fromLatin1(kSummaryColumns) +
              QStringLiteral("WHERE s.program_name = ? AND s.elevator_id = ?"
                             " ORDER BY s.taken_at DESC, s.id DESC"));
    q.addBindValue(Stored(controller.programName));
    q.addBindValue(Stored(controller.elevatorId));
    if (!q.exec()) return list;
    while (q.next()) list.push_back(SummaryOf(q));
    return list;
}

// Reads the oldest queue entries, at most limit of them, with their full records. Nothing is
// removed here: an entry comes back on the next call until MarkShared() has passed its seq.
std::vector<PendingShare> ParamHistory::Pending(int limit) const {
    std::vector<PendingShare> list;
    if (!m_open) return list;
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT seq, kind, uid FROM share_queue ORDER BY seq LIMIT ?"));
    q.addBindValue(limit);
    if (!q.exec()) return list;
    while (q.next()) {
        PendingShare share;
        share.seq = q.value(0).toLongLong();
        const QString uid = q.value(2).toString();
        if (q.value(1).toString() == QLatin1String("snapshot")) {
            QSqlQuery id(m_db);
            id.prepare(QStringLiteral("SELECT id FROM snapshots WHERE uid = ?"));
            id.addBindValue(uid);
            if (id.exec() && id.next()) share.snapshot = LoadSnapshot(id.value(0).toLongLong());
        } else {
            QSqlQuery w(m_db);
            w.prepare(QString::fromLatin1(kWriteColumns) + QStringLiteral("WHERE uid = ?"));
            w.addBindValue(uid);
            std::vector<ConfirmedWrite> found = WritesFrom(w);
            if (!found.empty()) share.write = found.front();
        }
        // A queue entry whose record is gone cannot be sent; it must not hold
        // up the rest, so it travels as an empty entry the sender passes over.
        list.push_back(std::move(share));
    }
    return list;
}

// Counts queue entries, including those whose record is gone, so it agrees with what Pending()
// would list without a limit.
int ParamHistory::PendingCount() const {
    if (!m_open) return 0;
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM share_queue")) || !q.next()) return 0;
    return q.value(0).toInt();
}

// Removes this entry and all before it, so it may be called only once every earlier one is dealt
// with. With 4, 5 and 7 waiting, MarkShared(5) leaves 7. AUTOINCREMENT does not reuse numbers, so
// later entries stay above a seq already marked.
bool ParamHistory::MarkShared(qint64 seq) {
    if (!m_open) return false;
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("DELETE FROM share_queue WHERE seq <= ?"));
    q.addBindValue(seq);
    return q.exec() || FailWith(q.lastError());
}

// Stores a snapshot from another laptop with its own uid and author and with received set. It is
// not put in the queue, so it is not sent back to the server.
ParamHistory::Kept ParamHistory::AddReceived(const Snapshot& snapshot) {
    if (!m_open || !m_db.transaction()) return Kept::Failed;
    const SnapshotSummary& s = snapshot.summary;
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral(
        "INSERT OR IGNORE INTO snapshots (taken_at, page, board_type, param_set, program_name,"
        " elevator_id, uid, engineer, laptop, received) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 1)"));
    // The order has to match the column list above; received is the fixed 1 in the SQL and has no
    // value here.
    for (const QVariant& value :
         {QVariant(Text(s.takenAt)), QVariant(Stored(s.origin.page)), QVariant(s.origin.boardType),
          QVariant(Stored(s.origin.paramSet)), QVariant(Stored(s.origin.programName)),
          QVariant(Stored(s.origin.elevatorId)), QVariant(s.uid),
          QVariant(Stored(s.author.engineer)), QVariant(Stored(s.author.laptop))})
        q.addBindValue(value);
    bool ok = q.exec();
    QSqlError error = q.lastError();
    // Already here (this laptop's own, or received before): nothing to add.
    const bool added = ok && q.numRowsAffected() == 1;
    // Values are written only for a new row. After an ignored insert lastInsertId() would still
    // name some earlier row, and its values would be overwritten.
    if (added) {
        const qint64 id = q.lastInsertId().toLongLong();
        QSqlQuery v(m_db);
        v.prepare(QStringLiteral(
            "INSERT OR REPLACE INTO snapshot_values (snapshot_id, number, value) VALUES (?, ?, ?)"));
        for (const ParamEntry& entry : snapshot.values) {
            v.addBindValue(id);
            v.addBindValue(entry.number);
            v.addBindValue(entry.value);
            if (!(ok = v.exec())) {
                error = v.lastError();
                break;
            }
        }
    }
    // The commit also ends the transaction when the snapshot was already here and nothing changed.
    if (ok && m_db.commit()) return added ? Kept::Added : Kept::AlreadyHere;
    if (!error.isValid()) error = m_db.lastError();
    m_db.rollback();
    FailWith(error);
    return Kept::Failed;
}

// One statement is a transaction by itself in SQLite, so none is opened here. As with snapshots, a
// uid already in the file is ignored and the write is not queued.
ParamHistory::Kept ParamHistory::AddReceived(const ConfirmedWrite& w) {
    if (!m_open) return Kept::Failed;
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral(
        "INSERT OR IGNORE INTO writes (written_at, page, board_type, param_set, program_name,"
        " elevator_id, number, old_value, new_value, source, uid, engineer, laptop, received)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)"));
    for (const QVariant& value :
         {QVariant(Text(w.writtenAt)), QVariant(Stored(w.origin.page)),
          QVariant(w.origin.boardType), QVariant(Stored(w.origin.paramSet)),
          QVariant(Stored(w.origin.programName)), QVariant(Stored(w.origin.elevatorId)),
          QVariant(w.number), QVariant(w.oldValue), QVariant(w.newValue),
          QVariant(SourceName(w.source)), QVariant(w.uid), QVariant(Stored(w.author.engineer)),
          QVariant(Stored(w.author.laptop))})
        q.addBindValue(value);
    if (q.exec()) return q.numRowsAffected() == 1 ? Kept::Added : Kept::AlreadyHere;
    FailWith(q.lastError());
    return Kept::Failed;
}

// Only controllers with records made on this laptop are listed; one known from received records
// alone is left out. UNION drops duplicates, so a controller with both snapshots and writes
// appears once.
std::vector<ControllerKey> ParamHistory::ControllersToShare() const {
    std::vector<ControllerKey> list;
    if (!m_open) return list;
    // Without an elevator ID a program name names a model, not one elevator:
    // such records are sent, but nothing is received for them.
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral(
            "SELECT program_name, elevator_id FROM snapshots WHERE received = 0 AND elevator_id <> ''"
            " UNION SELECT program_name, elevator_id FROM writes"
            " WHERE received = 0 AND elevator_id <> '' ORDER BY 1, 2")))
        return list;
    while (q.next()) list.push_back({q.value(0).toString(), q.value(1).toString()});
    return list;
}

// Snapshots and writes are numbered separately, hence two marks. {0, 0} stands for nothing
// received yet, and is also the answer when the file is closed or the query fails; records that
// then arrive again are ignored by AddReceived().
std::pair<qint64, qint64> ParamHistory::ReceivedUpTo(const ControllerKey& controller) const {
    if (!m_open) return {0, 0};
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT snapshot_seq, write_seq FROM shared_received"
                             " WHERE program_name = ? AND elevator_id = ?"));
    q.addBindValue(Stored(controller.programName));
    q.addBindValue(Stored(controller.elevatorId));
    if (!q.exec() || !q.next()) return {0, 0};
    return {q.value(0).toLongLong(), q.value(1).toLongLong()};
}

// Replaces the controller's row with both marks, so the caller has to pass the old number for a
// kind that did not advance. Numbers are stored as given, even lower ones. Set them only after the
// records up to them are kept, or a failure in between would leave records skipped.
bool ParamHistory::SetReceivedUpTo(const ControllerKey& controller, qint64 snapshotSeq,
                                   qint64 writeSeq) {
    if (!m_open) return false;
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral(
        "INSERT OR REPLACE INTO shared_received (program_name, elevator_id, snapshot_seq, write_seq)"
        " VALUES (?, ?, ?, ?)"));
    q.addBindValue(Stored(controller.programName));
    q.addBindValue(Stored(controller.elevatorId));
    q.addBindValue(snapshotSeq);
    q.addBindValue(writeSeq);
    return q.exec() || FailWith(q.lastError());
}

}  // namespace zevido
