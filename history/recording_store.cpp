/*
 * Writes recordings of a controller's samples, faults and gaps to SQLite, and reads them back.
 * Began inserts a recording row; samples and marks then gather in memory until Flush or Ended has
 * Commit write them in one transaction, and a busy file leaves them waiting. The same transaction
 * puts finished traces and recordings into a queue, which PendingShares reads and MarkShared
 * empties. Retention deletes old batches that no trace overlaps. Errors other than a busy file
 * mostly go through FailWith, which closes the store, after which calls return empty or false.
 */
#include "history/recording_store.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSysInfo>
#include <QUuid>
#include <QVariant>
#include <algorithm>
#include <atomic>

#include "history/sql_uuid.h"
#include "history/sqlite_trouble.h"

namespace zevido {

namespace {
// The statements that take the recorder's tables from one version of
// recorder_schema to the next; entry k brings version k to k + 1. New
// versions append, never edit.
const char* const kMigrations[] = {
    "CREATE TABLE recorder_recordings ("
    " id INTEGER PRIMARY KEY,"
    " started_ms INTEGER NOT NULL,"
    " flushed_ms INTEGER NOT NULL,"
    " length_ms INTEGER NOT NULL DEFAULT 0,"
    " ended INTEGER NOT NULL DEFAULT 0,"
    " source TEXT NOT NULL,"
    " port TEXT NOT NULL,"
    " board_type INTEGER NOT NULL,"
    " program_name TEXT NOT NULL,"
    " elevator_id TEXT NOT NULL,"
    " status_samples INTEGER NOT NULL DEFAULT 0);"
    "CREATE TABLE recorder_batches ("
    " id INTEGER PRIMARY KEY,"
    " recording_id INTEGER NOT NULL REFERENCES recorder_recordings(id) ON DELETE CASCADE,"
    " first_ms INTEGER NOT NULL,"
    " last_ms INTEGER NOT NULL,"
    " end_wall_ms INTEGER NOT NULL,"
    " bytes INTEGER NOT NULL,"
    " data BLOB NOT NULL);"
    "CREATE INDEX recorder_batches_by_time ON recorder_batches (recording_id, first_ms);"
    "CREATE INDEX recorder_batches_by_age ON recorder_batches (end_wall_ms);"
    "CREATE TABLE recorder_faults ("
    " id INTEGER PRIMARY KEY,"
    " recording_id INTEGER NOT NULL REFERENCES recorder_recordings(id) ON DELETE CASCADE,"
    " at_ms INTEGER NOT NULL,"
    " code TEXT NOT NULL,"
    " text TEXT NOT NULL);"
    "CREATE TABLE recorder_gaps ("
    " recording_id INTEGER NOT NULL REFERENCES recorder_recordings(id) ON DELETE CASCADE,"
    " from_ms INTEGER NOT NULL,"
    " to_ms INTEGER NOT NULL,"
    " cause TEXT NOT NULL);"
    "CREATE TABLE recorder_traces ("
    " id INTEGER PRIMARY KEY,"
    " recording_id INTEGER NOT NULL REFERENCES recorder_recordings(id) ON DELETE CASCADE,"
    " fault_ms INTEGER NOT NULL,"
    " from_ms INTEGER NOT NULL,"
    " to_ms INTEGER NOT NULL,"
    " code TEXT NOT NULL,"
    " text TEXT NOT NULL,"
    " fault_wall_ms INTEGER NOT NULL);"
    "CREATE INDEX recorder_traces_by_recording ON recorder_traces (recording_id);",
    // The shared history: ids that are the same everywhere (made here for
    // what the file holds already), who recorded, the I/O samples counted
    // (unknown for older recordings), what went into the queue, recordings
    // kept only until the server has their summary, and the queue.
    "ALTER TABLE recorder_recordings ADD COLUMN uid TEXT;"
    "ALTER TABLE recorder_recordings ADD COLUMN engineer TEXT NOT NULL DEFAULT '';"
    "ALTER TABLE recorder_recordings ADD COLUMN laptop TEXT NOT NULL DEFAULT '';"
    "ALTER TABLE recorder_recordings ADD COLUMN io_samples INTEGER;"
    "ALTER TABLE recorder_recordings ADD COLUMN queued INTEGER NOT NULL DEFAULT 0;"
    "ALTER TABLE recorder_recordings ADD COLUMN retired INTEGER NOT NULL DEFAULT 0;"
    "ALTER TABLE recorder_traces ADD COLUMN uid TEXT;"
    "ALTER TABLE recorder_traces ADD COLUMN queued INTEGER NOT NULL DEFAULT 0;"
    "UPDATE recorder_recordings SET uid = " ZEVIDO_SQL_UUID ";"
    "UPDATE recorder_traces SET uid = " ZEVIDO_SQL_UUID ";"
    "CREATE UNIQUE INDEX recorder_recordings_by_uid ON recorder_recordings (uid);"
    "CREATE UNIQUE INDEX recorder_traces_by_uid ON recorder_traces (uid);"
    "CREATE TABLE recorder_share_queue ("
    " seq INTEGER PRIMARY KEY AUTOINCREMENT,"
    " kind TEXT NOT NULL,"
    " uid TEXT NOT NULL UNIQUE);",
};
// Migrate indexes kMigrations up to kSchemaVersion, so a version raised without its entry would
// read past the array. With the two entries here the version must be 2.
static_assert(sizeof kMigrations / sizeof kMigrations[0] == RecordingStore::kSchemaVersion,
              "one migration per schema version");

// As the parameter history's connection: a file locked by another program
// fails after this wait instead of hanging the window.
const char kConnectOptions[] = "QSQLITE_BUSY_TIMEOUT=250";
// Batches removed per statement by the retention, oldest first.
constexpr int kRetentionPage = 2000;
// At most so many pages a run: the rest waits for the next minute.
constexpr int kRetentionPagesPerRun = 50;

// Position decides which text belongs to which trouble, so the order must follow the fields of
// SqliteTroubleTexts. QT_TRANSLATE_NOOP only marks the texts for the translation tools; the first
// entry is the context they are looked up under.
const SqliteTroubleTexts kTroubles = {
    "zevido::RecordingStore",
    QT_TRANSLATE_NOOP("zevido::RecordingStore", "记录数据 %1 是只读的"),
    QT_TRANSLATE_NOOP("zevido::RecordingStore", "记录数据 %1 正被另一个程序使用"),
    QT_TRANSLATE_NOOP("zevido::RecordingStore", "磁盘已满，记录数据 %1 无法写入"),
    QT_TRANSLATE_NOOP("zevido::RecordingStore", "记录数据 %1 已损坏"),
    QT_TRANSLATE_NOOP("zevido::RecordingStore", "记录数据 %1 无法写入"),
};

// Separates a passing lock from a lasting failure: Commit, FinishRecording and MarkShared keep the
// store open on it and leave the work for a later call.
bool IsBusy(const QSqlError& error) {
    return TroubleOf(error) == SqliteTrouble::InUse;
}

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// The columns take no NULL: a text never given is stored empty.
QString Stored(const QString& text) {
    // Qt binds a null QString as SQL NULL, which the NOT NULL columns engineer and laptop would
    // refuse. An empty but non-null string passes.
    return text.isNull() ? QStringLiteral("") : text;
}

// A random UUID of 36 characters with hyphens. The unique indexes on uid rely on it being
// different for each recording and trace.
QString NewUid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// A NULL column comes out as an empty string.
std::string S(const QVariant& value) {
    return value.toString().toStdString();
}

// Milliseconds since 1970 in UTC. Sample, fault, gap and length times count from the start of
// their recording instead, so a wall time is startWallMs plus such a time; the two must not be
// compared directly.
int64_t WallNow() {
    return QDateTime::currentMSecsSinceEpoch();
}

// The time of a fault as its trace's name gives it: local, to the second.
std::string LocalTime(int64_t wallMs) {
    return QDateTime::fromMSecsSinceEpoch(wallMs)
        .toLocalTime()
        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
        .toStdString();
}

// RecordingOf reads these columns by position, so a column added or moved here must be matched
// there. The text ends in a space so that callers can append their WHERE clause, using the alias
// r.
const char kRecordingColumns[] =
    "SELECT r.id, r.started_ms, r.flushed_ms, r.length_ms, r.ended, r.source, r.port,"
    " r.board_type, r.program_name, r.elevator_id, r.status_samples,"
    " (SELECT COUNT(*) FROM recorder_faults f WHERE f.recording_id = r.id),"
    " r.io_samples, r.uid, r.engineer, r.laptop"
    " FROM recorder_recordings r ";

// Expects q to stand on a row of kRecordingColumns. The caller passes the time, so that all rows
// of one list are judged against the same moment.
RecordingSummary RecordingOf(const QSqlQuery& q, int64_t nowWallMs) {
    RecordingSummary r;
    r.id = q.value(0).toLongLong();
    r.info.startWallMs = q.value(1).toLongLong();
    const int64_t flushed = q.value(2).toLongLong();
    r.lengthMs = q.value(3).toLongLong();
    r.ended = q.value(4).toInt() != 0;
    r.info.source = S(q.value(5));
    r.info.port = S(q.value(6));
    r.info.boardType = q.value(7).toInt();
    r.info.programName = S(q.value(8));
    r.info.elevatorId = S(q.value(9));
    r.statusSamples = q.value(10).toLongLong();
    r.faults = q.value(11).toInt();
    // io_samples is NULL for recordings made before the column existed. ioSamples is then left
    // unset, which keeps "not counted" apart from a count of 0.
    if (!q.value(12).isNull()) r.ioSamples = q.value(12).toLongLong();
    r.uid = S(q.value(13));
    r.engineer = S(q.value(14));
    r.laptop = S(q.value(15));
    // flushed_ms is a sign of life that each commit renews. A recording not marked as ended whose
    // last renewal is more than kAbandonedAfterMs ago counts as one whose program has stopped.
    r.abandoned = !r.ended && nowWallMs - flushed > RecordingStore::kAbandonedAfterMs;
    return r;
}

// TraceOf reads these columns by position. The joined recording supplies its length, ended flag
// and last flush, because whether a trace is complete depends on how far its recording got.
const char kTraceColumns[] =
    "SELECT t.id, t.recording_id, t.fault_ms, t.from_ms, t.to_ms, t.code, t.text, t.fault_wall_ms,"
    " r.length_ms, r.ended, r.flushed_ms, t.uid FROM recorder_traces t"
    " JOIN recorder_recordings r ON r.id = t.recording_id ";

// Works out the state of a trace at reading time from its recording, so the stored row keeps the
// span as first planned and needs no update when the recording ends.
TraceSummary TraceOf(const QSqlQuery& q, int64_t nowWallMs) {
    TraceSummary t;
    t.id = q.value(0).toLongLong();
    t.recordingId = q.value(1).toLongLong();
    t.fault.timeMs = q.value(2).toLongLong();
    t.span = {t.fault.timeMs, q.value(3).toLongLong(), q.value(4).toLongLong()};
    t.fault.code = S(q.value(5));
    t.fault.text = S(q.value(6));
    t.faultWallMs = q.value(7).toLongLong();
    const int64_t length = q.value(8).toLongLong();
    const bool over = q.value(9).toInt() != 0 ||
                      nowWallMs - q.value(10).toLongLong() > RecordingStore::kAbandonedAfterMs;
    // A recording that is over holds the trace only as far as it reaches.
    if (over) t.span = TraceWithin(t.span, length);
    // While the recording runs, the span stays whole, since samples up to its end may still come.
    // For a trace planned to 70000 ms in a recording that stopped at 60000 ms, waiting would be
    // pointless, so being over is enough to make it complete.
    t.complete = over || TraceComplete(t.span, length);
    t.name = TraceName(t.fault.code, t.fault.text, LocalTime(t.faultWallMs));
    t.uid = S(q.value(11));
    return t;
}
}  // namespace

// Qt keeps connections in one table by name, and adding a name twice replaces the first
// connection. The counter gives each store its own name, the first being zevido-recordings-1; it
// is atomic so that stores built in different threads still get different numbers.
RecordingStore::RecordingStore() {
    static std::atomic<int> instances{0};
    m_connection = QStringLiteral("zevido-recordings-%1").arg(++instances);
    m_author.laptop = QSysInfo::machineHostName();
}

RecordingStore::~RecordingStore() {
    Close();
}

// Returns false so that callers can report and leave in one statement. The message outlives Close,
// which does not touch m_error; the next Open clears it.
bool RecordingStore::Fail(const QString& what, const QString& why) {
    // The cause after the words, with the language's own colon.
    m_error = why.isEmpty()
                  ? what
                  : QCoreApplication::translate("zevido::RecordingStore", "%1：%2").arg(what, why);
    Close();
    return false;
}

// The file name is taken from m_db first, because Fail closes the store and drops the handle that
// knows it.
bool RecordingStore::FailWith(const QSqlError& error) {
    const QString file = m_db.databaseName();
    return Fail(TroubleText(kTroubles, TroubleOf(error), file),
                error.text());
}

// Can be called again on an open store: the old connection is closed and the old error forgotten
// first. On success the schema is current and whatever earlier runs left finished or abandoned is
// in the queue.
bool RecordingStore::Open(const QString& path) {
    Close();
    m_error.clear();
    const QFileInfo file(path);
    // Checked before SQLite is involved, so that a write-protected file is named as such. A file
    // that does not exist yet passes and is created by opening it.
    if (file.exists() && !file.isWritable())
        return Fail(
            TroubleText(kTroubles, SqliteTrouble::ReadOnly, path),
            {});
    if (!QDir().mkpath(file.absolutePath()))
        return Fail(
            QCoreApplication::translate("zevido::RecordingStore", "无法建立记录数据文件夹 %1")
                .arg(file.absolutePath()),
            {});
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    if (!m_db.isValid())
        return Fail(QCoreApplication::translate("zevido::RecordingStore", "没有 SQLite 数据库驱动"),
                    {});
    m_db.setDatabaseName(path);
    // Qt applies connect options while opening, so they have to be set before open().
    m_db.setConnectOptions(QString::fromLatin1(kConnectOptions));
    // SQLite reads little of a file when opening it, so a damaged or locked one may get past this
    // point and fail in Migrate instead.
    if (!m_db.open()) return FailWith(m_db.lastError());
    // Has to be set before QueueLeftOver, which does nothing on a store that is not open. If
    // Migrate fails, its Fail call sets it back to false.
    m_open = true;
    if (!Migrate()) return false;
    QueueLeftOver();
    return true;
}

// All steps up to COMMIT are one transaction, and SQLite rolls back table changes too, so a failed
// upgrade leaves the file at its old version. Two programs opening the file together cannot both
// migrate it, since the second waits for the write lock and then reads the new version.
bool RecordingStore::Migrate() {
    QSqlQuery q(m_db);
    // An immediate transaction takes the write lock at once: a file that is
    // locked, read-only or no database fails here.
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) return FailWith(q.lastError());
    // The error is taken from the failed statement before ROLLBACK runs on a query of its own, so
    // the user is told the original cause. The rollback must come before FailWith, which closes
    // the connection.
    auto rollback = [&](const QSqlError& error) {
        QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
        return FailWith(error);
    };
    if (!q.exec(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS recorder_schema (version INTEGER NOT NULL)")))
        return rollback(q.lastError());
    if (!q.exec(QStringLiteral("SELECT MAX(version) FROM recorder_schema")) || !q.next())
        return rollback(q.lastError());
    // MAX over an empty table gives one row holding NULL, which toInt turns into 0. A new file
    // therefore runs both migrations, a file of version 1 runs only kMigrations[1], and a file of
    // version 2 runs none.
    const int version = q.value(0).toInt();
    // A newer schema may hold columns and rules this code does not know, so the file is left as it
    // was and the store stays closed.
    if (version > kSchemaVersion) {
        QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
        return Fail(
            QCoreApplication::translate("zevido::RecordingStore", "记录数据 %1 来自更新的程序版本")
                .arg(m_db.databaseName()),
            {});
    }
    // QSqlQuery with SQLite runs one statement per call, hence the split. It cuts at each
    // semicolon, so a migration must not contain one inside a text literal or a trigger body.
    for (int v = version; v < kSchemaVersion; ++v) {
        for (const QString& statement :
             QString::fromLatin1(kMigrations[v]).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (!q.exec(statement)) return rollback(q.lastError());
        }
    }
    // The recordings already in the file were made by the programs of this
    // computer; who sat at it then is not known.
    if (version == 1) {
        // Only a file that was at version 1 needs this: a new file has no recordings yet, and at
        // version 2 Began and Commit store the laptop themselves.
        q.prepare(QStringLiteral("UPDATE recorder_recordings SET laptop = ?"));
        q.addBindValue(Stored(m_author.laptop));
        if (!q.exec()) return rollback(q.lastError());
    }
    // The old row is replaced, so the table holds a single version. Being in the same transaction
    // as the migrations, the number cannot get ahead of the tables.
    if (!q.exec(QStringLiteral("DELETE FROM recorder_schema")) ||
        !q.exec(QStringLiteral("INSERT INTO recorder_schema (version) VALUES (%1)")
                    .arg(kSchemaVersion)) ||
        !q.exec(QStringLiteral("COMMIT")))
        return rollback(q.lastError());
    q.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    return true;
}

// removeDatabase wants no handle left that uses the connection, so m_db is replaced by an empty
// one first. On a store already closed this has no effect.
void RecordingStore::Close() {
    if (m_db.isValid()) {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connection);
    }
    m_open = false;
}

// Starts from a clean slate: anything still buffered from an earlier recording is dropped.
// m_recording is set only once the row is in the file, and until then Status, Io, Fault and Gap
// ignore what they are given.
void RecordingStore::Began(const RecordingInfo& info) {
    m_recording.reset();
    m_pending = {};
    m_pendingFaults.clear();
    m_pendingTraces.clear();
    m_pendingGaps.clear();
    m_samples = 0;
    m_ioSamples = 0;
    m_info = info;
    if (!m_open) return;
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral(
        "INSERT INTO recorder_recordings (started_ms, flushed_ms, source, port, board_type,"
        " program_name, elevator_id, uid, engineer, laptop, io_samples)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"));
    q.addBindValue(QVariant::fromValue<qlonglong>(info.startWallMs));
    q.addBindValue(QVariant::fromValue<qlonglong>(WallNow()));
    q.addBindValue(Q(info.source));
    q.addBindValue(Q(info.port));
    q.addBindValue(info.boardType);
    q.addBindValue(Q(info.programName));
    q.addBindValue(Q(info.elevatorId));
    q.addBindValue(NewUid());
    q.addBindValue(Stored(m_author.engineer));
    q.addBindValue(Stored(m_author.laptop));
    if (!q.exec()) {
        FailWith(q.lastError());
        return;
    }
    // Set before the clean-up and the queueing below, both of which use it to tell the running
    // recording, still without a batch, from old ones.
    m_recording = q.lastInsertId().toLongLong();
    if (!m_retentionDone) {
        // Before anything new: what the limits no longer hold goes first.
        m_retentionDone = true;
        ApplyRetention(WallNow());
    }
    // A recording that stopped flushing since this store opened is a killed
    // program's by now.
    QueueLeftOver();
}

// Samples are only buffered here; they reach the file with the next Commit.
void RecordingStore::Status(const StatusSample& sample) {
    if (m_recording) m_pending.status.push_back(sample);
}

void RecordingStore::Io(const IoSample& sample) {
    if (m_recording) m_pending.io.push_back(sample);
}

// One fault gives two rows: the mark in the recording's fault list, and a trace whose span keeps
// the batches it overlaps from being removed by ApplyRetention. Deleting the trace later leaves
// the mark.
void RecordingStore::Fault(const FaultMark& fault, const TraceSpan& trace) {
    if (!m_recording) return;
    m_pendingFaults.push_back(fault);
    m_pendingTraces.push_back({fault, trace});
}

void RecordingStore::Gap(const GapMark& gap) {
    if (m_recording) m_pendingGaps.push_back(gap);
}

// Writes everything buffered and brings the recording's row up to nowMs, or changes nothing. True
// means the data is in the file and the buffers are empty; on false after a busy file they are
// kept and go with the next call.
bool RecordingStore::Commit(int64_t nowMs) {
    if (!m_open || !m_recording) return false;
    const int64_t id = *m_recording;
    if (!m_db.transaction()) {
        if (!IsBusy(m_db.lastError())) FailWith(m_db.lastError());
        return false;
    }
    QSqlQuery q(m_db);
    bool ok = true;
    // After a first failure the remaining statements are skipped, so q still holds the error of
    // the one that failed when it is read below.
    auto run = [&](const QString& sql, const QVariantList& values) {
        if (!ok) return;
        q.prepare(sql);
        for (const QVariant& v : values) q.addBindValue(v);
        ok = q.exec();
    };
    auto n = [](int64_t v) { return QVariant::fromValue<qlonglong>(v); };
    // With no samples there is no batch, yet the row is still updated further down. That renews
    // flushed_ms, so a recording in which nothing arrives is not taken for abandoned.
    if (!m_pending.status.empty() || !m_pending.io.empty()) {
        // Status and I/O samples share one batch, so its range must cover both. Status at 1000 and
        // 1200 ms with I/O at 950 ms gives first 950 and last 1200, and end_wall_ms is the start
        // of the recording plus 1200.
        int64_t first = INT64_MAX, last = INT64_MIN;
        for (const StatusSample& s : m_pending.status) {
            first = std::min(first, s.timeMs);
            last = std::max(last, s.timeMs);
        }
        for (const IoSample& s : m_pending.io) {
            first = std::min(first, s.timeMs);
            last = std::max(last, s.timeMs);
        }
        // The batch is encoded relative to first, which is stored as first_ms; LoadSpan needs that
        // same value to decode it.
        const std::string bytes = EncodeBatch(m_pending, first);
        run(QStringLiteral(
                "INSERT INTO recorder_batches (recording_id, first_ms, last_ms, end_wall_ms,"
                " bytes, data) VALUES (?, ?, ?, ?, ?, ?)"),
            {n(id), n(first), n(last), n(m_info.startWallMs + last),
             n(static_cast<int64_t>(bytes.size())),
             QByteArray(bytes.data(), static_cast<int>(bytes.size()))});
    }
    for (const FaultMark& f : m_pendingFaults)
        run(QStringLiteral("INSERT INTO recorder_faults (recording_id, at_ms, code, text) VALUES "
                           "(?, ?, ?, ?)"),
            {n(id), n(f.timeMs), Q(f.code), Q(f.text)});
    for (const PendingTrace& t : m_pendingTraces)
        run(QStringLiteral(
                "INSERT INTO recorder_traces (recording_id, fault_ms, from_ms, to_ms, code, text,"
                " fault_wall_ms, uid) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {n(id), n(t.span.faultMs), n(t.span.fromMs), n(t.span.toMs), Q(t.fault.code),
             Q(t.fault.text), n(m_info.startWallMs + t.fault.timeMs), NewUid()});
    for (const GapMark& g : m_pendingGaps)
        run(QStringLiteral("INSERT INTO recorder_gaps (recording_id, from_ms, to_ms, cause) VALUES "
                           "(?, ?, ?, ?)"),
            {n(id), n(g.fromMs), n(g.toMs), QString::fromLatin1(GapCauseName(g.cause))});
    // The new totals stay local until the commit succeeds, so a retry does not count samples
    // twice. With 100 stored and 20 waiting, a failed attempt leaves 100; if 5 more arrive, the
    // next one writes 125.
    const int64_t samples = m_samples + static_cast<int64_t>(m_pending.status.size());
    const int64_t ioSamples = m_ioSamples + static_cast<int64_t>(m_pending.io.size());
    run(QStringLiteral(
            "UPDATE recorder_recordings SET flushed_ms = ?, length_ms = ?, status_samples = ?,"
            " io_samples = ?, engineer = ?, laptop = ? WHERE id = ?"),
        {n(WallNow()), n(nowMs), n(samples), n(ioSamples), Stored(m_author.engineer),
         Stored(m_author.laptop), n(id)});
    // The traces this flush completed wait for the shared history from the
    // moment their last samples are in the file.
    std::optional<int> queued;
    // Has to follow the update of length_ms, which decides what is complete. A trace reaching to
    // 70000 ms stays out at a length of 69500 and is queued by the flush that brings it to 70500.
    if (ok) ok = (queued = QueueCompleted(WallNow(), false)).has_value();
    if (!ok || !m_db.commit()) {
        const QSqlError error = q.lastError().isValid() ? q.lastError() : m_db.lastError();
        m_db.rollback();
        // Busy: another program writes just now; all of it goes next time.
        if (!IsBusy(error)) FailWith(error);
        return false;
    }
    m_samples = samples;
    m_ioSamples = ioSamples;
    m_pending = {};
    m_pendingFaults.clear();
    m_pendingTraces.clear();
    m_pendingGaps.clear();
    // Called after the commit, so a listener that asks for PendingShares at once finds the new
    // entries.
    if (*queued > 0 && m_queued) m_queued();
    return true;
}

// Retention follows only a commit that went through; when the file is busy or the store closed, it
// is left for a later flush.
void RecordingStore::Flush(int64_t nowMs) {
    if (!Commit(nowMs)) return;
    if (nowMs - m_lastRetentionMs >= kRetentionEveryMs) {
        m_lastRetentionMs = nowMs;
        ApplyRetention(WallNow());
    }
}

// Needs m_recording to be set, and Commit to have stored the last samples before it. Setting ended
// and queueing happen in one transaction, so the recording cannot be marked as ended without
// having been queued.
bool RecordingStore::FinishRecording(int64_t endMs) {
    // A busy file leaves the recording unended: it then counts as stopped at
    // its last flush, and is queued as such by the next program to open it.
    if (!m_db.transaction()) return IsBusy(m_db.lastError()) || FailWith(m_db.lastError());
    QSqlQuery q(m_db);
    q.prepare(
        QStringLiteral("UPDATE recorder_recordings SET ended = 1, length_ms = ? WHERE id = ?"));
    q.addBindValue(QVariant::fromValue<qlonglong>(endMs));
    q.addBindValue(QVariant::fromValue<qlonglong>(*m_recording));
    std::optional<int> queued;
    // QueueCompleted's result is tested for having a value, not for being above zero: 0 means
    // nothing new was queued and still leads to the commit.
    if (q.exec() && (queued = QueueCompleted(WallNow(), false)) && m_db.commit()) {
        if (*queued > 0 && m_queued) m_queued();
        return true;
    }
    const QSqlError error = q.lastError().isValid() ? q.lastError() : m_db.lastError();
    m_db.rollback();
    return IsBusy(error) || FailWith(error);
}

// The last samples must be in the file before the recording is marked as ended, because ended
// makes its traces complete and queues them. If the commit does not go through, the row stays
// unended and later counts as abandoned.
void RecordingStore::Ended(int64_t endMs) {
    if (m_open && m_recording && Commit(endMs)) FinishRecording(endMs);
    m_recording.reset();
}

void RecordingStore::SetAuthor(const Author& author) {
    // The row of the recording in progress takes it at the next flush.
    m_author = author;
}

// Queues traces and recordings that will not grow any more and returns how many were added, or
// nothing when a statement failed. The caller must hold a transaction and roll it back on failure.
// Without leftOvers only the running recording is looked at; with it, the whole file, including
// recordings that have gone stale.
std::optional<int> RecordingStore::QueueCompleted(int64_t nowWallMs, bool leftOvers) {
    const QVariant stale = QVariant::fromValue<qlonglong>(nowWallMs - kAbandonedAfterMs);
    // Stays NULL when nothing is being recorded. The statements compare with IS and IS NOT, for
    // which NULL is an ordinary value: no id IS NULL, and each id IS NOT NULL. With = and <> the
    // conditions would come out as NULL and match no row.
    const QVariant own = m_recording ? QVariant::fromValue<qlonglong>(*m_recording) : QVariant();
    QSqlQuery q(m_db);
    int queued = 0;
    // Traces first: a recording is over only after its last trace is.
    const struct {
        const char* insert;
        const char* mark;
    } steps[] = {
        {"INSERT OR IGNORE INTO recorder_share_queue (kind, uid)"
         " SELECT 'trace', t.uid FROM recorder_traces t"
         " JOIN recorder_recordings r ON r.id = t.recording_id"
         " WHERE t.queued = 0 AND (? OR r.id IS ?) AND (r.ended = 1 OR r.length_ms >= t.to_ms"
         "  OR (r.flushed_ms < ? AND r.id IS NOT ?))"
         " ORDER BY t.fault_wall_ms, t.id",
         "UPDATE recorder_traces SET queued = 1 WHERE queued = 0"
         " AND uid IN (SELECT uid FROM recorder_share_queue WHERE kind = 'trace')"},
        {"INSERT OR IGNORE INTO recorder_share_queue (kind, uid)"
         " SELECT 'recording', uid FROM recorder_recordings"
         " WHERE queued = 0 AND (? OR id IS ?) AND (ended = 1 OR (flushed_ms < ? AND id IS NOT ?))"
         " ORDER BY started_ms + length_ms, id",
         "UPDATE recorder_recordings SET queued = 1 WHERE queued = 0"
         " AND uid IN (SELECT uid FROM recorder_share_queue WHERE kind = 'recording')"},
    };
    for (const auto& step : steps) {
        q.prepare(QString::fromLatin1(step.insert));
        // Both inserts take the same four values in this order: whole file or not, own recording,
        // stale limit, own recording. The last one keeps the running recording from being called
        // stale after a long pause between flushes.
        q.addBindValue(leftOvers ? 1 : 0);
        q.addBindValue(own);
        q.addBindValue(stale);
        q.addBindValue(own);
        if (!q.exec()) return std::nullopt;
        // Counts rows really inserted; a uid already in the queue is passed over by OR IGNORE and
        // adds nothing.
        queued += q.numRowsAffected();
        // The queued mark outlasts the queue entry, which MarkShared deletes. Without it, the next
        // call would queue the same record again.
        if (!q.exec(QString::fromLatin1(step.mark))) return std::nullopt;
    }
    return queued;
}

// Picks up what ended or went stale without being queued, including finished recordings from
// before the queue existed. A failure here leaves the store open, as the records keep queued = 0
// and are found again by the next Began or Open.
void RecordingStore::QueueLeftOver() {
    // Busy: another program writes just now; the next look queues it.
    if (!m_open || !m_db.transaction()) return;
    const std::optional<int> queued = QueueCompleted(WallNow(), true);
    if (!queued || !m_db.commit()) {
        m_db.rollback();
        return;
    }
    if (*queued > 0 && m_queued) m_queued();
}

// Newest first, leaving out retired recordings, which have no samples or traces left and merely
// wait to be deleted.
std::vector<RecordingSummary> RecordingStore::ListRecordings() const {
    std::vector<RecordingSummary> list;
    if (!m_open) return list;
    QSqlQuery q(m_db);
    if (!q.exec(QString::fromLatin1(kRecordingColumns) +
                QStringLiteral("WHERE r.retired = 0 ORDER BY r.started_ms DESC, r.id DESC")))
        return list;
    const int64_t now = WallNow();
    while (q.next()) list.push_back(RecordingOf(q, now));
    return list;
}

// Unlike ListRecordings this also finds a retired recording, for as long as its row exists.
std::optional<RecordingSummary> RecordingStore::Recording(int64_t id) const {
    if (!m_open) return std::nullopt;
    QSqlQuery q(m_db);
    q.prepare(QString::fromLatin1(kRecordingColumns) + QStringLiteral("WHERE r.id = ?"));
    q.addBindValue(QVariant::fromValue<qlonglong>(id));
    if (!q.exec() || !q.next()) return std::nullopt;
    return RecordingOf(q, WallNow());
}

// Newest fault first, across all recordings. A trace still being filled is listed too, with
// complete false.
std::vector<TraceSummary> RecordingStore::ListTraces() const {
    std::vector<TraceSummary> list;
    if (!m_open) return list;
    QSqlQuery q(m_db);
    if (!q.exec(QString::fromLatin1(kTraceColumns) +
                QStringLiteral("ORDER BY t.fault_wall_ms DESC, t.id DESC")))
        return list;
    const int64_t now = WallNow();
    while (q.next()) list.push_back(TraceOf(q, now));
    return list;
}

std::optional<TraceSummary> RecordingStore::Trace(int64_t id) const {
    if (!m_open) return std::nullopt;
    QSqlQuery q(m_db);
    q.prepare(QString::fromLatin1(kTraceColumns) + QStringLiteral("WHERE t.id = ?"));
    q.addBindValue(QVariant::fromValue<qlonglong>(id));
    if (!q.exec() || !q.next()) return std::nullopt;
    return TraceOf(q, WallNow());
}

namespace {
// Both bounds are included, and faults of the same millisecond come in the order they were stored.
// A failing query gives an empty list.
std::vector<FaultMark> FaultsOf(const QSqlDatabase& db, int64_t recordingId, int64_t fromMs,
                                int64_t toMs) {
    std::vector<FaultMark> faults;
    QSqlQuery q(db);
    q.prepare(
        QStringLiteral("SELECT at_ms, code, text FROM recorder_faults WHERE recording_id = ?"
                       " AND at_ms >= ? AND at_ms <= ? ORDER BY at_ms, id"));
    q.addBindValue(QVariant::fromValue<qlonglong>(recordingId));
    q.addBindValue(QVariant::fromValue<qlonglong>(fromMs));
    q.addBindValue(QVariant::fromValue<qlonglong>(toMs));
    if (q.exec())
        while (q.next()) faults.push_back({q.value(0).toLongLong(), S(q.value(1)), S(q.value(2))});
    return faults;
}
}  // namespace

// Batches are chosen by overlap and then trimmed sample by sample. For 5000 to 8000 ms, a batch
// covering 4000 to 6000 is loaded and its samples before 5000 are dropped, while one starting at
// 8001 is not read. Stretches whose batches retention has removed come back without samples.
RecordingSpan RecordingStore::LoadSpan(int64_t recordingId, int64_t fromMs, int64_t toMs) const {
    RecordingSpan span;
    if (!m_open) return span;
    const QVariant id = QVariant::fromValue<qlonglong>(recordingId);
    const QVariant from = QVariant::fromValue<qlonglong>(fromMs);
    const QVariant to = QVariant::fromValue<qlonglong>(toMs);
    QSqlQuery q(m_db);
    q.prepare(
        QStringLiteral("SELECT first_ms, data FROM recorder_batches WHERE recording_id = ?"
                       " AND last_ms >= ? AND first_ms <= ? ORDER BY first_ms, id"));
    q.addBindValue(id);
    q.addBindValue(from);
    q.addBindValue(to);
    if (q.exec()) {
        while (q.next()) {
            const QByteArray data = q.value(1).toByteArray();
            const DecodedBatch batch =
                DecodeBatch(std::string(data.constData(), static_cast<size_t>(data.size())),
                            q.value(0).toLongLong());
            for (const StatusSample& s : batch.batch.status)
                if (s.timeMs >= fromMs && s.timeMs <= toMs) span.samples.status.push_back(s);
            for (const IoSample& s : batch.batch.io)
                if (s.timeMs >= fromMs && s.timeMs <= toMs) span.samples.io.push_back(s);
        }
    }
    span.faults = FaultsOf(m_db, recordingId, fromMs, toMs);
    q.prepare(
        QStringLiteral("SELECT from_ms, to_ms, cause FROM recorder_gaps WHERE recording_id = ?"
                       " AND to_ms >= ? AND from_ms <= ? ORDER BY from_ms"));
    q.addBindValue(id);
    q.addBindValue(from);
    q.addBindValue(to);
    if (q.exec()) {
        while (q.next()) {
            // A cause name this program does not know is read as Silent, so the gap itself is
            // still shown.
            const GapCause cause = GapCauseOf(S(q.value(2))).value_or(GapCause::Silent);
            // Gaps are chosen by overlap but not trimmed, so their ends may lie outside the span
            // asked for.
            span.gaps.push_back({q.value(0).toLongLong(), q.value(1).toLongLong(), cause});
        }
    }
    return span;
}

// The queue entry goes first, because its uid is looked up through the trace row. An unknown id
// deletes no row, which counts as failure and is rolled back. The batches stay, but without this
// trace retention may now remove them.
bool RecordingStore::DeleteTrace(int64_t id) {
    if (!m_open || !m_db.transaction()) return false;
    const QVariant trace = QVariant::fromValue<qlonglong>(id);
    QSqlQuery q(m_db);
    q.prepare(
        QStringLiteral("DELETE FROM recorder_share_queue WHERE kind = 'trace'"
                       " AND uid = (SELECT uid FROM recorder_traces WHERE id = ?)"));
    q.addBindValue(trace);
    bool ok = q.exec();
    q.prepare(QStringLiteral("DELETE FROM recorder_traces WHERE id = ?"));
    q.addBindValue(trace);
    ok = ok && q.exec() && q.numRowsAffected() == 1;
    if (ok && m_db.commit()) return true;
    m_db.rollback();
    return false;
}

// The sum of the encoded batch sizes, not the size of the file; 0 when there are no batches or the
// query fails.
int64_t RecordingStore::StoredBytes() const {
    if (!m_open) return 0;
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("SELECT COALESCE(SUM(bytes), 0) FROM recorder_batches")) ||
        !q.next())
        return 0;
    return q.value(0).toLongLong();
}

// Removes batches page by page as PlanRetention decides, then clears away recordings left with
// nothing. Batches overlapping a trace are not offered for removal, although their bytes count in
// the total.
bool RecordingStore::ApplyRetention(int64_t nowWallMs) {
    if (!m_open) return false;
    QSqlQuery q(m_db);
    // At 2000 batches a page and 50 pages, one run looks at no more than 100000 batches. Each page
    // has its own transaction, so what earlier pages removed stays removed if a later one fails.
    for (int page = 0; page < kRetentionPagesPerRun; ++page) {
        // Read anew for each page, since the page before has lowered it.
        const int64_t total = StoredBytes();
        q.prepare(QStringLiteral(
            "SELECT b.id, b.end_wall_ms, b.bytes FROM recorder_batches b WHERE NOT EXISTS"
            " (SELECT 1 FROM recorder_traces t WHERE t.recording_id = b.recording_id"
            "  AND b.last_ms >= t.from_ms AND b.first_ms <= t.to_ms)"
            " ORDER BY b.end_wall_ms, b.id LIMIT ?"));
        q.addBindValue(kRetentionPage);
        if (!q.exec()) return false;
        std::vector<StoredBatch> oldest;
        while (q.next())
            oldest.push_back(
                {q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toLongLong()});
        const RetentionStep step = PlanRetention(m_limits, nowWallMs, total, oldest);
        if (!step.remove.empty()) {
            if (!m_db.transaction()) return false;
            QSqlQuery d(m_db);
            d.prepare(QStringLiteral("DELETE FROM recorder_batches WHERE id = ?"));
            bool ok = true;
            for (int64_t id : step.remove) {
                d.addBindValue(QVariant::fromValue<qlonglong>(id));
                ok = d.exec() && ok;
            }
            if (!ok || !m_db.commit()) {
                m_db.rollback();
                return false;
            }
        }
        // A page that was not full held the last removable batches, so another query would bring
        // nothing new even if the plan asks for more.
        if (!step.more || static_cast<int>(oldest.size()) < kRetentionPage) break;
    }
    // Recordings that are over and have nothing left go too: out of the
    // lists at once, out of the file once the shared history has their
    // summary (a row and its fault events: nothing the size limit would
    // notice).
    q.prepare(
        QStringLiteral("UPDATE recorder_recordings SET retired = 1 WHERE retired = 0"
                       " AND (ended = 1 OR flushed_ms < ?) AND id IS NOT ?"
                       " AND NOT EXISTS (SELECT 1 FROM recorder_batches b WHERE b.recording_id = "
                       "recorder_recordings.id)"
                       " AND NOT EXISTS (SELECT 1 FROM recorder_traces t WHERE t.recording_id = "
                       "recorder_recordings.id)"));
    q.addBindValue(QVariant::fromValue<qlonglong>(nowWallMs - kAbandonedAfterMs));
    // The running recording may have no batch yet and would look empty, so it is left out by its
    // id.
    q.addBindValue(m_recording ? QVariant::fromValue<qlonglong>(*m_recording) : QVariant());
    if (!q.exec()) return false;
    // Absence from the queue alone would also fit a recording not queued yet, so queued = 1 is
    // needed to tell that its entry has come and gone. The cascade deletes its faults and gaps
    // with it.
    return q.exec(
        QStringLiteral("DELETE FROM recorder_recordings WHERE retired = 1 AND queued = 1"
                       " AND NOT EXISTS (SELECT 1 FROM recorder_share_queue s WHERE s.uid = "
                       "recorder_recordings.uid)"));
}

// Gives the oldest entries first, each with its data loaded as it stands now rather than as it was
// when queued. Nothing leaves the queue here; that is left to MarkShared.
std::vector<PendingRecordingShare> RecordingStore::PendingShares(int limit) const {
    std::vector<PendingRecordingShare> list;
    if (!m_open) return list;
    QSqlQuery q(m_db);
    q.prepare(
        QStringLiteral("SELECT seq, kind, uid FROM recorder_share_queue ORDER BY seq LIMIT ?"));
    q.addBindValue(limit);
    if (!q.exec()) return list;
    const int64_t now = WallNow();
    while (q.next()) {
        PendingRecordingShare share;
        share.seq = q.value(0).toLongLong();
        const bool trace = q.value(1).toString() == QLatin1String("trace");
        // A query of its own, because q is still stepping through the queue.
        QSqlQuery r(m_db);
        r.prepare(QString::fromLatin1(trace ? kTraceColumns : kRecordingColumns) +
                  (trace ? QStringLiteral("WHERE t.uid = ?") : QStringLiteral("WHERE r.uid = ?")));
        r.addBindValue(q.value(2));
        if (r.exec() && r.next()) {
            if (trace) {
                TraceShare t{TraceOf(r, now), {}, {}};
                // A trace is sent together with its recording's summary and its samples; if the
                // recording cannot be read, share.trace stays unset.
                const std::optional<RecordingSummary> recording = Recording(t.trace.recordingId);
                if (recording) {
                    t.recording = *recording;
                    t.span = LoadSpan(t.trace.recordingId, t.trace.span.fromMs, t.trace.span.toMs);
                    share.trace = std::move(t);
                }
            } else {
                RecordingShare recording{RecordingOf(r, now), {}};
                // A recording carries its whole fault list but no samples; those travel with the
                // traces.
                recording.faults = FaultsOf(m_db, recording.recording.id, 0, INT64_MAX);
                share.recording = std::move(recording);
            }
        }
        // An entry whose row could not be read is listed as well, with its seq but neither a trace
        // nor a recording.
        list.push_back(std::move(share));
    }
    return list;
}

int RecordingStore::PendingShareCount() const {
    if (!m_open) return 0;
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM recorder_share_queue")) || !q.next()) return 0;
    return q.value(0).toInt();
}

// Removes everything up to and including seq, so records must be confirmed in queue order: with 4,
// 5 and 7 waiting, MarkShared(5) leaves 7. AUTOINCREMENT does not hand out a number twice, so a
// repeated call cannot remove a newer record. Retired recordings that have left the queue are
// deleted by the next retention.
bool RecordingStore::MarkShared(int64_t seq) {
    if (!m_open) return false;
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("DELETE FROM recorder_share_queue WHERE seq <= ?"));
    q.addBindValue(QVariant::fromValue<qlonglong>(seq));
    // Busy: the records go again next time, and the server passes them over.
    return q.exec() || (!IsBusy(q.lastError()) && FailWith(q.lastError()));
}

}  // namespace zevido
