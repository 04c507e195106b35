/*
 * Stores the parameter and recorder history on a PostgreSQL server and reads it back. Connect
 * opens the connection and brings the schema up to this program's version through Migrate; sending
 * and listing give up at once until that has succeeded. Batches go out inside InTransaction, and
 * an insert whose uid the server already has is passed over, so a batch can be sent again after a
 * lost answer. Reads select fixed column lists that the row readers take by position. A failed
 * statement is sorted into a SharedProblem and drops the connection, so the caller has to connect
 * again before the next exchange.
 */
#include "history/shared_server.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTcpSocket>
#include <QUrl>
#include <QVariant>
#include <algorithm>
#include <atomic>

#include "core/recorder/recording_csv.h"

namespace zevido {

namespace {
// The context here must stay the same as the one in the QT_TRANSLATE_NOOP marks below: the marks
// only make the texts known to the translation tools, and the lookup at run time finds them by
// this context.
QString Tr(const char* text) {
    return QCoreApplication::translate("zevido::SharedHistory", text);
}

// Entry k brings the server's schema from version k to k + 1; new versions
// append, never edit. Version 1 writes `compatible_from` 1: a later version
// that only adds keeps it, so that this program goes on writing there.
const char* const kMigrations[] = {
    "CREATE TABLE zevido_schema (version integer NOT NULL, compatible_from integer NOT NULL);"
    "INSERT INTO zevido_schema VALUES (0, 1);"
    "CREATE TABLE zevido_snapshots ("
    " seq bigserial PRIMARY KEY,"
    " uid uuid NOT NULL UNIQUE,"
    " taken_at timestamptz NOT NULL,"
    " page text NOT NULL,"
    " board_type integer NOT NULL,"
    " param_set text NOT NULL,"
    " program_name text NOT NULL,"
    " elevator_id text NOT NULL,"
    " engineer text NOT NULL,"
    " laptop text NOT NULL,"
    " arrived_at timestamptz NOT NULL DEFAULT now());"
    "CREATE TABLE zevido_snapshot_values ("
    " snapshot_uid uuid NOT NULL REFERENCES zevido_snapshots (uid),"
    " number integer NOT NULL,"
    " value integer NOT NULL,"
    " PRIMARY KEY (snapshot_uid, number));"
    "CREATE TABLE zevido_writes ("
    " seq bigserial PRIMARY KEY,"
    " uid uuid NOT NULL UNIQUE,"
    " written_at timestamptz NOT NULL,"
    " page text NOT NULL,"
    " board_type integer NOT NULL,"
    " param_set text NOT NULL,"
    " program_name text NOT NULL,"
    " elevator_id text NOT NULL,"
    " number integer NOT NULL,"
    " old_value integer NOT NULL,"
    " new_value integer NOT NULL,"
    " source text NOT NULL,"
    " engineer text NOT NULL,"
    " laptop text NOT NULL,"
    " arrived_at timestamptz NOT NULL DEFAULT now());"
    "CREATE INDEX zevido_snapshots_by_controller"
    " ON zevido_snapshots (elevator_id, program_name, seq);"
    "CREATE INDEX zevido_writes_by_controller ON zevido_writes (elevator_id, program_name, seq)",
    // The recorder's records; only adds, so `compatible_from` stays 1.
    // Times in ms are since the recording began (its started_at); mode, door
    // and load are the words of zevido-cli record's CSV.
    "CREATE TABLE zevido_recordings ("
    " seq bigserial PRIMARY KEY,"
    " uid uuid NOT NULL UNIQUE,"
    " started_at timestamptz NOT NULL,"
    " length_ms bigint NOT NULL,"
    " ended boolean NOT NULL,"  // false: its program stopped without ending it
    " source text NOT NULL,"
    " port text NOT NULL,"
    " board_type integer NOT NULL,"
    " program_name text NOT NULL,"
    " elevator_id text NOT NULL,"
    " status_samples bigint NOT NULL,"
    " io_samples bigint,"  // null: recorded before they were counted
    " faults integer NOT NULL,"
    " engineer text NOT NULL,"
    " laptop text NOT NULL,"
    " arrived_at timestamptz NOT NULL DEFAULT now());"
    "CREATE TABLE zevido_recording_faults ("
    " recording_uid uuid NOT NULL REFERENCES zevido_recordings (uid),"
    " n integer NOT NULL,"
    " at_ms bigint NOT NULL,"
    " code text NOT NULL,"
    " text text NOT NULL,"
    " PRIMARY KEY (recording_uid, n));"
    // A trace may come before its recording is over: it names the recording
    // and carries its identity itself.
    "CREATE TABLE zevido_traces ("
    " seq bigserial PRIMARY KEY,"
    " uid uuid NOT NULL UNIQUE,"
    " recording_uid uuid NOT NULL,"
    " recording_started_at timestamptz NOT NULL,"
    " fault_at timestamptz NOT NULL,"
    " fault_ms bigint NOT NULL,"
    " from_ms bigint NOT NULL,"
    " to_ms bigint NOT NULL,"
    " code text NOT NULL,"
    " text text NOT NULL,"
    " source text NOT NULL,"
    " port text NOT NULL,"
    " board_type integer NOT NULL,"
    " program_name text NOT NULL,"
    " elevator_id text NOT NULL,"
    " engineer text NOT NULL,"
    " laptop text NOT NULL,"
    " arrived_at timestamptz NOT NULL DEFAULT now());"
    "CREATE TABLE zevido_trace_status ("
    " trace_uid uuid NOT NULL REFERENCES zevido_traces (uid),"
    " n integer NOT NULL,"
    " at_ms bigint NOT NULL,"
    " floor_code smallint NOT NULL,"
    " arrow_code smallint NOT NULL,"
    " mode text NOT NULL,"
    " door text NOT NULL,"
    " load text NOT NULL,"
    " door_lock_closed boolean NOT NULL,"
    " running boolean NOT NULL,"
    " safety_circuit boolean NOT NULL,"
    " group_control boolean NOT NULL,"
    " message_code smallint,"
    " speed_mm_s integer,"
    " PRIMARY KEY (trace_uid, n));"
    "CREATE TABLE zevido_trace_io ("
    " trace_uid uuid NOT NULL REFERENCES zevido_traces (uid),"
    " n integer NOT NULL,"
    " at_ms bigint NOT NULL,"
    " inputs bigint NOT NULL,"  // bit i: X0-X31, then TX0-TX31
    " input_bits smallint NOT NULL,"
    " outputs bigint NOT NULL,"  // bit j: Y0-Y15, then TY0-TY15
    " output_bits smallint NOT NULL,"
    " PRIMARY KEY (trace_uid, n));"
    "CREATE TABLE zevido_trace_faults ("
    " trace_uid uuid NOT NULL REFERENCES zevido_traces (uid),"
    " n integer NOT NULL,"
    " at_ms bigint NOT NULL,"
    " code text NOT NULL,"
    " text text NOT NULL,"
    " PRIMARY KEY (trace_uid, n));"
    "CREATE TABLE zevido_trace_gaps ("
    " trace_uid uuid NOT NULL REFERENCES zevido_traces (uid),"
    " n integer NOT NULL,"
    " from_ms bigint NOT NULL,"
    " to_ms bigint NOT NULL,"
    " cause text NOT NULL,"
    " PRIMARY KEY (trace_uid, n));"
    "CREATE INDEX zevido_recordings_by_controller"
    " ON zevido_recordings (elevator_id, program_name, seq);"
    "CREATE INDEX zevido_traces_by_controller ON zevido_traces (elevator_id, program_name, seq)",
};
// Migrate indexes the array with every version from the server's up to kSchemaVersion - 1. With
// two entries the constant has to be 2; a larger one would read past the end, a smaller one would
// leave the last entry unused.
static_assert(sizeof kMigrations / sizeof kMigrations[0] == SharedServer::kSchemaVersion,
              "one migration per server schema version");

// Any number will do, as long as every version of the program takes the
// same lock around its schema work: two laptops starting at once do not both
// create the tables.
const char kSchemaLock[] = "SELECT pg_advisory_xact_lock(7318530)";

// A record that arrived this lately may have a neighbour with a smaller
// sequence number whose transaction has not committed yet: the reader does
// not move its mark past it. An upload's transaction lasts seconds at most.
const char kRecentInterval[] = "5 minutes";

// Tells the user that records are kept on this computer, go up once the server is back, and are
// neither lost nor doubled. SharedProblemText puts it after the text of every cause except None.
const char kSuffix[] = QT_TRANSLATE_NOOP("zevido::SharedHistory",
                                         "记录先保存在本机，服务器恢复后自动上传，不会丢失也不会重复。");

QString Suffix() {
    return Tr(kSuffix);
}

// UTC with its mark in the text, so the timestamptz cast gives the same moment whatever time zone
// the server's session uses. The milliseconds are kept because the reading queries return times as
// epoch milliseconds.
QString Time(const QDateTime& t) {
    return t.toUTC().toString(Qt::ISODateWithMs);
}

// The queries hand times over as whole milliseconds since 1970, so no date text has to be parsed;
// only the shown form becomes local time here.
QDateTime FromMs(const QVariant& ms) {
    return QDateTime::fromMSecsSinceEpoch(ms.toLongLong()).toLocalTime();
}

// Called twice on the same vector, once for the numbers and once for the values, so both lists
// have the same order. Entries 3=100 and 7=25 give {3,7} and {100,25}; no entries give {}, which
// unnest turns into no rows.
QString IntArray(const std::vector<ParamEntry>& values, bool numbers) {
    QStringList list;
    for (const ParamEntry& e : values) list << QString::number(numbers ? e.number : e.value);
    return QLatin1Char('{') + list.join(QLatin1Char(',')) + QLatin1Char('}');
}

// The recorder keeps wall times as epoch milliseconds, while the parameter history has QDateTime;
// both reach the server in the form Time writes.
QString WallTime(int64_t ms) {
    return Time(QDateTime::fromMSecsSinceEpoch(ms));
}

int64_t MsOf(const QVariant& epochMs) {
    return epochMs.toLongLong();
}

// A PostgreSQL array literal of values that need no quoting (numbers,
// booleans, ASCII words), NULL where a value is missing.
template <typename T, typename Of>
QString ArrayOf(const std::vector<T>& items, Of of) {
    // One element per item, also for a missing value, so arrays built from the same vector have
    // equal length and position i means the same sample in each. Nothing is quoted: a comma, brace
    // or quote in a word would break the literal.
    QStringList list;
    for (const T& item : items) list << of(item);
    return QLatin1Char('{') + list.join(QLatin1Char(',')) + QLatin1Char('}');
}

// PostgreSQL reads t and f as boolean input, also inside an array literal.
QString Bool(bool value) {
    return value ? QStringLiteral("t") : QStringLiteral("f");
}

// An unquoted NULL in an array literal is a null element, so a missing value stays distinct from a
// zero: an optional holding 0 gives "0", an empty one gives "NULL".
template <typename T>
QString Number(const std::optional<T>& value) {
    return value ? QString::number(*value) : QStringLiteral("NULL");
}

// These words are stored in the door column as text, so changing one would leave old and new rows
// with different words for the same state. A value outside the enumerators also ends as "none".
const char* DoorWord(DoorMotion door) {
    switch (door) {
        case DoorMotion::Opening:
            return "opening";
        case DoorMotion::Closing:
            return "closing";
        case DoorMotion::None:
            break;
    }
    return "none";
}

// Works as DoorWord does, for the load column: whatever is neither Full nor Overload is stored as
// "normal".
const char* LoadWord(LoadState load) {
    switch (load) {
        case LoadState::Full:
            return "full";
        case LoadState::Overload:
            return "overload";
        case LoadState::Normal:
            break;
    }
    return "normal";
}

// std::string is read as UTF-8, which keeps Chinese fault texts and names whole; S is the way back
// for values read from the server.
QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// A null column becomes an empty string here, so a field where null has a meaning of its own must
// be tested with isNull before.
std::string S(const QVariant& value) {
    return value.toString().toStdString();
}

// True when at least one word occurs, in any letter case. The words are read as UTF-8 because some
// of them are Chinese.
bool Contains(const QString& text, std::initializer_list<const char*> words) {
    for (const char* word : words)
        if (text.contains(QString::fromUtf8(word), Qt::CaseInsensitive)) return true;
    return false;
}
}  // namespace

// Writes the form that ParseSharedServerAddress reads: the slash put before the database name here
// is the one taken off there. The address has no password field, so none can get into the text.
QString SharedServerAddress::Text() const {
    QUrl url;
    url.setScheme(QStringLiteral("postgresql"));
    url.setUserName(user);
    url.setHost(host);
    url.setPort(port);
    url.setPath(QLatin1Char('/') + database);
    return url.toString();
}

// The short form for messages, without scheme and user; the texts that need the user name add it
// themselves.
QString SharedServerAddress::Shown() const {
    return QStringLiteral("%1:%2/%3").arg(host).arg(port).arg(database);
}

// Returns the address, or nothing with the reason in `why` when the caller passed one. On success
// `why` is left as it was, so the result and not the text tells whether parsing worked.
std::optional<SharedServerAddress> ParseSharedServerAddress(const QString& text, QString* why) {
    const auto fail = [why](const QString& reason) -> std::optional<SharedServerAddress> {
        if (why) *why = reason;
        return std::nullopt;
    };
    // Blanks around a pasted address are dropped first. Strict mode then rejects a malformed
    // address, where Qt's tolerant mode would try to repair it.
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("postgresql") &&
                           url.scheme() != QLatin1String("postgres")))
        return fail(Tr(QT_TRANSLATE_NOOP("zevido::SharedHistory",
                                          "地址应为 postgresql://用户@服务器:端口/数据库")));
    // A password in the address is refused rather than dropped, so the user learns that it belongs
    // in ~/.pgpass or the password field and does not believe it was taken.
    if (!url.password().isEmpty())
        return fail(Tr(QT_TRANSLATE_NOOP(
            "zevido::SharedHistory", "地址中不能写密码：密码写入 ~/.pgpass，或在密码栏输入")));
    SharedServerAddress address;
    address.user = url.userName();
    address.host = url.host();
    address.port = url.port(5432);
    // The path begins with the slash that separates it from the host: "/zevido" becomes "zevido".
    // An address without a path leaves this empty and is refused below.
    address.database = url.path().mid(1);
    if (address.host.isEmpty())
        return fail(Tr(QT_TRANSLATE_NOOP("zevido::SharedHistory", "地址中缺少服务器名")));
    // A second level is no database name: "/a/b" leaves "a/b" here and is refused with the same
    // reason as an empty name.
    if (address.database.isEmpty() || address.database.contains(QLatin1Char('/')))
        return fail(Tr(QT_TRANSLATE_NOOP("zevido::SharedHistory", "地址中缺少数据库名")));
    if (url.hasQuery() || url.hasFragment())
        return fail(Tr(QT_TRANSLATE_NOOP("zevido::SharedHistory", "地址中不能有 ? 或 # 之后的部分")));
    return address;
}

// Words for the user, chosen by the cause alone; `detail` is used only for Other, where no
// prepared sentence fits. None gives an empty text, without the suffix.
QString SharedProblemText(SharedProblem problem, const SharedServerAddress& address,
                          const QString& detail) {
    const QString server = address.Shown();
    QString text;
    switch (problem) {
        case SharedProblem::None:
            return {};
        case SharedProblem::NoDriver:
            // The only cause that returns from inside the switch with a text: the driver is
            // missing on this computer, so the sentence names no server and needs no argument
            // filled in.
            return Tr(QT_TRANSLATE_NOOP("zevido::SharedHistory",
                                        "缺少 PostgreSQL 数据库驱动（Debian 软件包 "
                                        "libqt6sql6-psql），共享历史无法使用。")) +
                   Suffix();
        case SharedProblem::Unreachable:
            text = Tr(QT_TRANSLATE_NOOP("zevido::SharedHistory",
                                        "连接不到共享历史服务器 %1（没有网络，或服务器没有开机）。"))
                       .arg(server);
            break;
        case SharedProblem::Refused:
            text = Tr(QT_TRANSLATE_NOOP("zevido::SharedHistory",
                                        "共享历史服务器 %1 拒绝连接（服务器上的数据库没有运行，"
                                        "或不允许这台电脑连接）。"))
                       .arg(server);
            break;
        case SharedProblem::Password:
            text = Tr(QT_TRANSLATE_NOOP("zevido::SharedHistory",
                                        "共享历史服务器 %1 不接受用户 %2 的密码（密码错误或没有密码）"
                                        "：请在“共享历史…”设置中输入密码，或写入 ~/.pgpass。"))
                       .arg(server, address.user);
            break;
        case SharedProblem::NoDatabase:
            text = Tr(QT_TRANSLATE_NOOP("zevido::SharedHistory",
                                        "共享历史服务器 %1 上没有数据库 %2。"))
                       .arg(server, address.database);
            break;
        case SharedProblem::Full:
            text = Tr(QT_TRANSLATE_NOOP("zevido::SharedHistory",
                                        "共享历史服务器 %1 的磁盘已满，无法再写入。"))
                       .arg(server);
            break;
        case SharedProblem::ReadOnly:
            text = Tr(QT_TRANSLATE_NOOP("zevido::SharedHistory",
                                        "共享历史服务器 %1 只能读取，不能写入（只读服务器，"
                                        "或用户 %2 没有写入权限）。"))
                       .arg(server, address.user);
            break;
        case SharedProblem::NewerSchema:
            text = Tr(QT_TRANSLATE_NOOP("zevido::SharedHistory",
                                        "共享历史服务器 %1 由更新的程序版本建立，本程序不能写入："
                                        "请更新本程序。"))
                       .arg(server);
            break;
        case SharedProblem::Other:
            // Both arguments go into one arg call, which replaces them in a single pass. With two
            // calls in a row, a "%1" or "%2" inside the server's own words could be taken for a
            // place to fill.
            text = Tr(QT_TRANSLATE_NOOP("zevido::SharedHistory", "共享历史服务器 %1 出错：%2。"))
                       .arg(server, detail);
            break;
    }
    return text + Suffix();
}

// The moment on the laptop that made the record, not its arrival on the server; List sorts by it.
// A record with neither part gives an invalid QDateTime.
QDateTime SharedRecord::At() const {
    return snapshot ? snapshot->summary.takenAt : write ? write->writtenAt : QDateTime();
}

// Qt keeps database connections in one table for the whole program, by name, and adding a name a
// second time replaces the first. The counter gives each instance its own ("zevido-shared-1", then
// "zevido-shared-2"); it is atomic because instances may be made on different threads.
SharedServer::SharedServer() {
    static std::atomic<int> instances{0};
    m_connection = QStringLiteral("zevido-shared-%1").arg(++instances);
}

SharedServer::~SharedServer() {
    Disconnect();
}

// The member has to let go of the connection before removeDatabase, which otherwise finds it still
// in use. Without a connection only the flag is cleared, so calling this twice does no harm. The
// problem and its detail stay readable afterwards.
void SharedServer::Disconnect() {
    if (m_db.isValid()) {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connection);
    }
    m_connected = false;
}

// Always returns false, so a caller can record the cause and leave in one statement. The detail is
// stored before the connection goes, and it stays until the next Connect clears it or another
// failure replaces it.
bool SharedServer::Fail(SharedProblem problem, const QString& detail) {
    m_problem = problem;
    m_detail = detail;
    Disconnect();
    return false;
}

// Sorts by PostgreSQL's five-character SQLSTATE, which is the same in every language the server
// may speak; the message text serves only as the detail.
bool SharedServer::FailWith(const QSqlError& error) {
    const QString state = error.nativeErrorCode();
    const QString detail = error.databaseText().trimmed();
    if (state == QLatin1String("53100") || state.startsWith(QLatin1String("53")))
        return Fail(SharedProblem::Full, detail);
    // 25006 is a write in a read-only transaction and 42501 a missing privilege. Both come to the
    // same for the user, who may not write there, and the text for ReadOnly names both reasons.
    if (state == QLatin1String("25006") || state == QLatin1String("42501"))
        return Fail(SharedProblem::ReadOnly, detail);
    // A connection that went away (the server was stopped, the line cut)
    // fails its statement without a state of its own, or with class 08 or 57P.
    if (state.isEmpty() || state.startsWith(QLatin1String("08")) ||
        state.startsWith(QLatin1String("57P")))
        return Fail(SharedProblem::Unreachable, detail);
    // Some errors carry no text from the database; then Qt's whole error text is taken, so that
    // the sentence for Other does not end empty.
    return Fail(SharedProblem::Other, detail.isEmpty() ? error.text() : detail);
}

// True means the connection is open and its schema one this program can work with. The time limit
// holds for the probe and again for libpq's own attempt, so a call can take about twice
// `timeoutSeconds`, plus any wait for the schema lock.
bool SharedServer::Connect(const SharedServerAddress& address, const QString& password,
                           int timeoutSeconds) {
    // An older connection under the same name must be gone before addDatabase uses the name again.
    // The old cause is cleared too, so it cannot be mistaken for the result of this attempt.
    Disconnect();
    m_problem = SharedProblem::None;
    m_detail.clear();
    // Asked before any network work: without the driver no server could be used, and the user
    // should not read about a network fault instead.
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        return Fail(SharedProblem::NoDriver, {});
    // libpq words its failures in the user's language, with the system's
    // texts for network errors inside: a plain connection first tells an
    // unreachable host from a refused port in any language. A socket folder
    // as the host has no such step.
    if (!address.host.startsWith(QLatin1Char('/'))) {
        QTcpSocket probe;
        probe.connectToHost(address.host, static_cast<quint16>(address.port));
        if (!probe.waitForConnected(timeoutSeconds * 1000)) {
            // Only an active refusal shows that the host is there with nothing listening on the
            // port. A name that cannot be resolved, no route or a timeout all count as
            // Unreachable.
            const bool refused = probe.error() == QAbstractSocket::ConnectionRefusedError;
            return Fail(refused ? SharedProblem::Refused : SharedProblem::Unreachable,
                        probe.errorString());
        }
        // The probe only had to show that the port answers. It is closed at once, without waiting,
        // and the database driver opens a connection of its own.
        probe.abort();
    }
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connection);
    m_db.setHostName(address.host);
    m_db.setPort(address.port);
    m_db.setDatabaseName(address.database);
    m_db.setUserName(address.user);
    // An empty password is left unset, so that libpq looks for one itself, in ~/.pgpass for
    // example.
    if (!password.isEmpty()) m_db.setPassword(password);
    m_db.setConnectOptions(QStringLiteral("sslmode=prefer;connect_timeout=%1;application_name=zevido")
                               .arg(timeoutSeconds));
    if (!m_db.open()) {
        // A failed login is known here only by its text, in English or Chinese. "password
        // authentication failed" is found by the first test and becomes Password; "database ...
        // does not exist" passes it and is found by the second.
        const QString detail = m_db.lastError().databaseText().trimmed();
        // The server's words (its own language) or libpq's (the user's).
        if (Contains(detail, {"password", "口令", "密码", "28P01", "authentication", "认证"}))
            return Fail(SharedProblem::Password, detail);
        if (Contains(detail, {"does not exist", "不存在", "3D000"}))
            return Fail(SharedProblem::NoDatabase, detail);
        if (Contains(detail, {"timeout", "超时"})) return Fail(SharedProblem::Unreachable, detail);
        // The probe has reached the port by now, so what is left is mostly a server that answers
        // but does not let this computer in, which is what the text for Refused says.
        return Fail(SharedProblem::Refused, detail);
    }
    // Set before Migrate, whose failures pass through Fail and so clear the flag again; Connect
    // cannot return false with it still set.
    m_connected = true;
    return Migrate();
}

// All missing versions are added in one transaction. PostgreSQL also rolls back the creation of
// tables, so a failure halfway leaves the server at its old version, never between two.
bool SharedServer::Migrate() {
    QSqlQuery q(m_db);
    // The error reaches this as a copy already taken from the query, so the ROLLBACK cannot
    // overwrite it. FailWith comes last because it closes the connection that the ROLLBACK needs.
    const auto rollback = [&](const QSqlError& error) {
        QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
        return FailWith(error);
    };
    // The lock comes before the version is read. A second laptop waits here until the first has
    // committed, then reads the new version and finds nothing left to do. The server frees the
    // lock when the transaction ends, also when the connection is lost.
    if (!q.exec(QStringLiteral("BEGIN")) || !q.exec(QString::fromLatin1(kSchemaLock)))
        return rollback(q.lastError());
    // to_regclass gives null for a table that does not exist. Selecting from the missing table
    // would be an error instead, and an error makes PostgreSQL refuse every further statement of
    // the transaction.
    if (!q.exec(QStringLiteral("SELECT to_regclass('zevido_schema') IS NOT NULL")) || !q.next())
        return rollback(q.lastError());
    // These stand for a server without the schema table: version 0 makes the loop below run every
    // entry from the first.
    int version = 0;
    int compatibleFrom = 1;
    if (q.value(0).toBool()) {
        if (!q.exec(QStringLiteral("SELECT version, compatible_from FROM zevido_schema")) ||
            !q.next())
            return rollback(q.lastError());
        version = q.value(0).toInt();
        compatibleFrom = q.value(1).toInt();
    }
    m_serverSchema = version;
    // Nothing to add, so the transaction is only ended, which also frees the lock. A newer server
    // may still be used: version 3 with compatible_from 1 is accepted by this version 2, while
    // version 3 with compatible_from 3 is refused, with "3 > 2" as the detail.
    if (version >= kSchemaVersion) {
        QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
        if (compatibleFrom > kSchemaVersion)
            return Fail(SharedProblem::NewerSchema,
                        QStringLiteral("%1 > %2").arg(version).arg(kSchemaVersion));
        return true;
    }
    // A server at version 1 runs only entry 1. Each entry is cut at its semicolons and sent one
    // statement at a time, so no migration may hold a semicolon inside a literal or a function
    // body.
    for (int v = version; v < kSchemaVersion; ++v)
        for (const QString& statement :
             QString::fromLatin1(kMigrations[v]).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            if (!q.exec(statement)) return rollback(q.lastError());
    // Entry 0 inserts the row with version 0 and this raises it, in the same transaction as the
    // tables. The version therefore never claims tables that are not there.
    if (!q.exec(QStringLiteral("UPDATE zevido_schema SET version = %1").arg(kSchemaVersion)) ||
        !q.exec(QStringLiteral("COMMIT")))
        return rollback(q.lastError());
    m_serverSchema = kSchemaVersion;
    return true;
}

// Works inside the transaction that Send opened. A record with neither a snapshot nor a write
// counts as sent, so it does not hold up the batch.
bool SharedServer::SendOne(const PendingShare& record) {
    QSqlQuery q(m_db);
    if (record.snapshot) {
        const SnapshotSummary& s = record.snapshot->summary;
        q.prepare(QStringLiteral(
            "INSERT INTO zevido_snapshots (uid, taken_at, page, board_type, param_set,"
            " program_name, elevator_id, engineer, laptop)"
            " VALUES (?::uuid, ?::timestamptz, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (uid) DO NOTHING"));
        // Values are bound by position, so this list must keep the order of the columns named in
        // the insert. The uid and the time are bound as text and cast by the server.
        for (const QVariant& v :
             {QVariant(s.uid), QVariant(Time(s.takenAt)), QVariant(s.origin.page),
              QVariant(s.origin.boardType), QVariant(s.origin.paramSet),
              QVariant(s.origin.programName), QVariant(s.origin.elevatorId),
              QVariant(s.author.engineer), QVariant(s.author.laptop)})
            q.addBindValue(v);
        if (!q.exec()) return FailWith(q.lastError());
        // Taken before: its values came with it.
        if (q.numRowsAffected() == 0) return true;
        // All values go in one statement: unnest pairs the two arrays by position, so {3,7} and
        // {100,25} become the rows (3, 100) and (7, 25). The snapshot's row has to be there first,
        // because the values refer to its uid.
        QSqlQuery values(m_db);
        values.prepare(QStringLiteral(
            "INSERT INTO zevido_snapshot_values (snapshot_uid, number, value)"
            " SELECT ?::uuid, n, v FROM unnest(?::integer[], ?::integer[]) AS t (n, v)"));
        values.addBindValue(s.uid);
        values.addBindValue(IntArray(record.snapshot->values, true));
        values.addBindValue(IntArray(record.snapshot->values, false));
        // FailWith returns false, so the whole expression is true exactly when the statement
        // worked.
        return values.exec() || FailWith(values.lastError());
    }
    if (record.write) {
        const ConfirmedWrite& w = *record.write;
        q.prepare(QStringLiteral(
            "INSERT INTO zevido_writes (uid, written_at, page, board_type, param_set,"
            " program_name, elevator_id, number, old_value, new_value, source, engineer, laptop)"
            " VALUES (?::uuid, ?::timestamptz, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
            " ON CONFLICT (uid) DO NOTHING"));
        for (const QVariant& v :
             {QVariant(w.uid), QVariant(Time(w.writtenAt)), QVariant(w.origin.page),
              QVariant(w.origin.boardType), QVariant(w.origin.paramSet),
              QVariant(w.origin.programName), QVariant(w.origin.elevatorId), QVariant(w.number),
              QVariant(w.oldValue), QVariant(w.newValue), QVariant(SourceName(w.source)),
              QVariant(w.author.engineer), QVariant(w.author.laptop)})
            q.addBindValue(v);
        // A write has no rows in other tables. Whether it was inserted now or passed over as known
        // makes no difference, and the number of affected rows is not asked for.
        return q.exec() || FailWith(q.lastError());
    }
    return true;
}

// Runs the body between begin and commit; true means the server has confirmed the commit. Without
// a connection it returns false and records no new cause, so the one from the last failure stays.
bool SharedServer::InTransaction(const std::function<bool()>& body) {
    if (!m_connected) return false;
    if (!m_db.transaction()) return FailWith(m_db.lastError());
    if (!body()) {
        // A failed statement has dropped a connection that went.
        if (m_db.isValid()) m_db.rollback();
        return false;
    }
    // If the answer to the commit is lost, this reports a failure although the server may have
    // kept the batch. The caller then sends it again, and the inserts pass over the uids already
    // there.
    if (m_db.commit()) return true;
    // Read before the rollback, which could put an error of its own in its place.
    const QSqlError error = m_db.lastError();
    m_db.rollback();
    return FailWith(error);
}

// The batch stands or falls as a whole: if the third of 50 records fails, the first two are rolled
// back too and all 50 have to be sent again.
bool SharedServer::Send(const std::vector<PendingShare>& records) {
    return InTransaction([&] {
        for (const PendingShare& record : records)
            if (!SendOne(record)) return false;
        return true;
    });
}

// Recordings and traces share one transaction and go out in the order given, which may put a trace
// before its recording; the trace table refers to no recording row, so the server accepts that.
bool SharedServer::SendRecordings(const std::vector<PendingRecordingShare>& records) {
    return InTransaction([&] {
        for (const PendingRecordingShare& record : records) {
            if (record.recording && !SendRecording(*record.recording)) return false;
            if (record.trace && !SendTrace(*record.trace)) return false;
        }
        return true;
    });
}

// Writes the recording's row and then its fault events. Since both belong to one transaction, a
// uid already on the server means that its events are there as well.
bool SharedServer::SendRecording(const RecordingShare& share) {
    const RecordingSummary& r = share.recording;
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral(
        "INSERT INTO zevido_recordings (uid, started_at, length_ms, ended, source, port,"
        " board_type, program_name, elevator_id, status_samples, io_samples, faults, engineer,"
        " laptop) VALUES (?::uuid, ?::timestamptz, ?, ?, ?, ?, ?, ?, ?, ?, ?::bigint, ?, ?, ?)"
        " ON CONFLICT (uid) DO NOTHING"));
    // A missing count of I/O samples is bound as a null without a type, which is why its
    // placeholder is cast to bigint. The faults column gets the number of events sent along, so it
    // agrees with the rows inserted below.
    for (const QVariant& v :
         {QVariant(Q(r.uid)), QVariant(WallTime(r.info.startWallMs)),
          QVariant::fromValue<qlonglong>(r.lengthMs), QVariant(r.ended), QVariant(Q(r.info.source)),
          QVariant(Q(r.info.port)), QVariant(r.info.boardType), QVariant(Q(r.info.programName)),
          QVariant(Q(r.info.elevatorId)), QVariant::fromValue<qlonglong>(r.statusSamples),
          r.ioSamples ? QVariant::fromValue<qlonglong>(*r.ioSamples) : QVariant(),
          QVariant(static_cast<int>(share.faults.size())), QVariant(Q(r.engineer)),
          QVariant(Q(r.laptop))})
        q.addBindValue(v);
    if (!q.exec()) return FailWith(q.lastError());
    // Taken before: its fault events came with it.
    if (q.numRowsAffected() == 0) return true;
    // Preparing again drops the earlier statement and its result, so the number of affected rows
    // had to be read before this.
    q.prepare(
        QStringLiteral("INSERT INTO zevido_recording_faults (recording_uid, n, at_ms, code, text)"
                       " VALUES (?::uuid, ?, ?, ?, ?)"));
    // The key is the uid with this running number, from 1 in the order of the list. Two events in
    // the same millisecond with the same code thus remain two rows.
    int n = 0;
    for (const FaultMark& f : share.faults) {
        for (const QVariant& v :
             {QVariant(Q(r.uid)), QVariant(++n), QVariant::fromValue<qlonglong>(f.timeMs),
              QVariant(Q(f.code)), QVariant(Q(f.text))})
            q.addBindValue(v);
        // Running the statement sets the bind position back to the first placeholder, so the next
        // event can add its five values to the same prepared statement.
        if (!q.exec()) return FailWith(q.lastError());
    }
    return true;
}

// Writes the trace's own row first, since the tables of samples, faults and gaps refer to its uid,
// and then those four tables. The recording's identity is copied into the row, so a trace can be
// listed without its recording.
bool SharedServer::SendTrace(const TraceShare& share) {
    const TraceSummary& t = share.trace;
    const RecordingSummary& r = share.recording;
    const QString uid = Q(t.uid);
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral(
        "INSERT INTO zevido_traces (uid, recording_uid, recording_started_at, fault_at, fault_ms,"
        " from_ms, to_ms, code, text, source, port, board_type, program_name, elevator_id,"
        " engineer, laptop) VALUES (?::uuid, ?::uuid, ?::timestamptz, ?::timestamptz, ?, ?, ?, ?,"
        " ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (uid) DO NOTHING"));
    // Two kinds of time side by side: faultWallMs is a moment and fills fault_at, while the three
    // values of the span are milliseconds since the recording began.
    for (const QVariant& v :
         {QVariant(uid), QVariant(Q(r.uid)), QVariant(WallTime(r.info.startWallMs)),
          QVariant(WallTime(t.faultWallMs)), QVariant::fromValue<qlonglong>(t.span.faultMs),
          QVariant::fromValue<qlonglong>(t.span.fromMs),
          QVariant::fromValue<qlonglong>(t.span.toMs), QVariant(Q(t.fault.code)),
          QVariant(Q(t.fault.text)), QVariant(Q(r.info.source)), QVariant(Q(r.info.port)),
          QVariant(r.info.boardType), QVariant(Q(r.info.programName)),
          QVariant(Q(r.info.elevatorId)), QVariant(Q(r.engineer)), QVariant(Q(r.laptop))})
        q.addBindValue(v);
    if (!q.exec()) return FailWith(q.lastError());
    // Taken before: its samples came with it.
    if (q.numRowsAffected() == 0) return true;

    // One statement carries all status samples as twelve arrays, one per column, and unnest turns
    // position i of each into row i. WITH ORDINALITY supplies n from 1, so the order of the
    // samples is kept. An empty list makes twelve {} and no rows.
    const std::vector<StatusSample>& status = share.span.samples.status;
    q.prepare(QStringLiteral(
        "INSERT INTO zevido_trace_status (trace_uid, n, at_ms, floor_code, arrow_code, mode, door,"
        " load, door_lock_closed, running, safety_circuit, group_control, message_code,"
        " speed_mm_s) SELECT ?::uuid, n, t, f, a, m, d, l, k, r, s, g, c, v FROM unnest("
        "?::bigint[], ?::smallint[], ?::smallint[], ?::text[], ?::text[], ?::text[], ?::boolean[],"
        " ?::boolean[], ?::boolean[], ?::boolean[], ?::smallint[], ?::integer[])"
        " WITH ORDINALITY AS x (t, f, a, m, d, l, k, r, s, g, c, v, n)"));
    using Sample = StatusSample;
    q.addBindValue(uid);
    q.addBindValue(ArrayOf(status, [](const Sample& s) { return QString::number(s.timeMs); }));
    q.addBindValue(ArrayOf(status, [](const Sample& s) { return QString::number(s.floorCode); }));
    q.addBindValue(ArrayOf(status, [](const Sample& s) { return QString::number(s.arrowCode); }));
    q.addBindValue(
        ArrayOf(status, [](const Sample& s) { return QLatin1String(StatusModeKeyword(s.mode)); }));
    q.addBindValue(
        ArrayOf(status, [](const Sample& s) { return QLatin1String(DoorWord(s.door)); }));
    q.addBindValue(
        ArrayOf(status, [](const Sample& s) { return QLatin1String(LoadWord(s.load)); }));
    // The four boolean arrays must stay in the order lock, running, safety circuit, group control.
    // They have the same type, so the server would accept a mix-up without an error.
    q.addBindValue(ArrayOf(status, [](const Sample& s) { return Bool(s.doorLockClosed); }));
    q.addBindValue(ArrayOf(status, [](const Sample& s) { return Bool(s.running); }));
    q.addBindValue(ArrayOf(status, [](const Sample& s) { return Bool(s.safetyCircuit); }));
    q.addBindValue(ArrayOf(status, [](const Sample& s) { return Bool(s.groupControl); }));
    // A sample without a message code or speed gives a null element, which keeps its place in the
    // array; leaving it out would move all later values to the wrong samples.
    q.addBindValue(ArrayOf(status, [](const Sample& s) { return Number(s.messageCode); }));
    q.addBindValue(ArrayOf(status, [](const Sample& s) { return Number(s.speedMmS); }));
    if (!q.exec()) return FailWith(q.lastError());

    // The same method as for the status samples, with five arrays. Reading the inputs back needs a
    // cast from signed to unsigned: bit 63 alone is stored as -9223372036854775808.
    const std::vector<IoSample>& io = share.span.samples.io;
    q.prepare(QStringLiteral(
        "INSERT INTO zevido_trace_io (trace_uid, n, at_ms, inputs, input_bits, outputs,"
        " output_bits) SELECT ?::uuid, n, t, i, ib, o, ob FROM unnest(?::bigint[], ?::bigint[],"
        " ?::smallint[], ?::bigint[], ?::smallint[]) WITH ORDINALITY AS x (t, i, ib, o, ob, n)"));
    q.addBindValue(uid);
    q.addBindValue(ArrayOf(io, [](const IoSample& s) { return QString::number(s.timeMs); }));
    // All 64 input bits in a signed column: bit 63 makes it negative.
    q.addBindValue(ArrayOf(
        io, [](const IoSample& s) { return QString::number(static_cast<qint64>(s.io.inputs)); }));
    q.addBindValue(ArrayOf(io, [](const IoSample& s) { return QString::number(s.io.inputBits); }));
    // No signed cast as for the inputs: the schema lays out 32 output bits, and those stay
    // positive in a bigint.
    q.addBindValue(ArrayOf(io, [](const IoSample& s) { return QString::number(s.io.outputs); }));
    q.addBindValue(ArrayOf(io, [](const IoSample& s) { return QString::number(s.io.outputBits); }));
    if (!q.exec()) return FailWith(q.lastError());

    // Fault events go row by row with bound values. Their text is free and may contain commas or
    // quotes, which ArrayOf would not escape.
    q.prepare(
        QStringLiteral("INSERT INTO zevido_trace_faults (trace_uid, n, at_ms, code, text)"
                       " VALUES (?::uuid, ?, ?, ?, ?)"));
    int n = 0;
    for (const FaultMark& f : share.span.faults) {
        for (const QVariant& v :
             {QVariant(uid), QVariant(++n), QVariant::fromValue<qlonglong>(f.timeMs),
              QVariant(Q(f.code)), QVariant(Q(f.text))})
            q.addBindValue(v);
        if (!q.exec()) return FailWith(q.lastError());
    }
    q.prepare(
        QStringLiteral("INSERT INTO zevido_trace_gaps (trace_uid, n, from_ms, to_ms, cause)"
                       " VALUES (?::uuid, ?, ?, ?, ?)"));
    // Gaps have a table of their own, so their numbers begin at 1 again.
    n = 0;
    for (const GapMark& g : share.span.gaps) {
        for (const QVariant& v :
             {QVariant(uid), QVariant(++n), QVariant::fromValue<qlonglong>(g.fromMs),
              QVariant::fromValue<qlonglong>(g.toMs),
              QVariant(QLatin1String(GapCauseName(g.cause)))})
            q.addBindValue(v);
        if (!q.exec()) return FailWith(q.lastError());
    }
    return true;
}

namespace {
// RecordOf reads these columns by index, so a new one may only go at the end. Columns 0 to 10
// match those of kWriteColumns; here 11 is the count of values and 12 the values themselves or
// NULL, as %2 is filled. The trailing space lets a WHERE or ORDER BY follow directly.
const char kSnapshotColumns[] =
    "SELECT seq, uid::text, (extract(epoch FROM taken_at) * 1000)::bigint, page, board_type,"
    " param_set, program_name, elevator_id, engineer, laptop,"
    " arrived_at > now() - interval '%1',"
    " (SELECT count(*) FROM zevido_snapshot_values v WHERE v.snapshot_uid = s.uid),"
    " %2 FROM zevido_snapshots s ";
// Packs a snapshot's values into one text, so that each snapshot remains one row: 3=100 and 7=25
// become "3:100,7:25". The alias s is the one from kSnapshotColumns, so this works only inside
// that query.
const char kValuesAggregate[] =
    "(SELECT string_agg(number || ':' || value, ',' ORDER BY number)"
    " FROM zevido_snapshot_values v WHERE v.snapshot_uid = s.uid)";
const char kWriteColumns[] =
    "SELECT seq, uid::text, (extract(epoch FROM written_at) * 1000)::bigint, page, board_type,"
    " param_set, program_name, elevator_id, engineer, laptop,"
    " arrived_at > now() - interval '%1', number, old_value, new_value, source"
    " FROM zevido_writes ";

// Expects the query to stand on a row. `snapshot` must match the column list that was selected,
// since from column 11 on the same index means something else.
SharedRecord RecordOf(const QSqlQuery& q, bool snapshot) {
    SharedRecord r;
    r.seq = q.value(0).toLongLong();
    const SnapshotOrigin origin{q.value(3).toString(), q.value(4).toInt(), q.value(5).toString(),
                                q.value(6).toString(), q.value(7).toString()};
    const Author author{q.value(8).toString(), q.value(9).toString()};
    // Decided by the server's clock against its own arrival time, so a wrong clock on a laptop has
    // no influence. It tells the reader not to move its mark past this record yet.
    r.recent = q.value(10).toBool();
    if (snapshot) {
        Snapshot s;
        s.summary.uid = q.value(1).toString();
        s.summary.takenAt = FromMs(q.value(2));
        s.summary.origin = origin;
        s.summary.author = author;
        // Set for whatever comes from the server, including records that this laptop sent itself;
        // whoever needs to tell them apart has the author and the uid.
        s.summary.received = true;
        s.summary.valueCount = q.value(11).toInt();
        // "3:100,7:25" gives two entries, each cut at its colon. When List put NULL in this column
        // the text is empty and no entry is made, while valueCount still holds the number on the
        // server.
        for (const QString& pair :
             q.value(12).toString().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const int colon = pair.indexOf(QLatin1Char(':'));
            s.values.push_back(
                {pair.left(colon).toInt(), static_cast<uint16_t>(pair.mid(colon + 1).toUInt())});
        }
        r.snapshot = std::move(s);
    } else {
        ConfirmedWrite w(FromMs(q.value(2)), origin, q.value(11).toInt(),
                         static_cast<uint16_t>(q.value(12).toUInt()),
                         static_cast<uint16_t>(q.value(13).toUInt()),
                         SourceOf(q.value(14).toString()));
        w.uid = q.value(1).toString();
        w.author = author;
        w.received = true;
        r.write = std::move(w);
    }
    return r;
}
}  // namespace

// One page of a controller's records, in the order of seq, so the last one's seq can serve as
// `afterSeq` for the next page. Snapshots and writes are numbered separately, which means each
// kind needs a mark of its own. Nothing returned means a failure; an empty list means that there
// is nothing newer.
std::optional<std::vector<SharedRecord>> SharedServer::Since(const ControllerKey& controller,
                                                             bool snapshots, qint64 afterSeq,
                                                             int limit) {
    if (!m_connected) return std::nullopt;
    const QString columns =
        snapshots ? QString::fromLatin1(kSnapshotColumns)
                        .arg(QString::fromLatin1(kRecentInterval), QString::fromLatin1(kValuesAggregate))
                  : QString::fromLatin1(kWriteColumns).arg(QString::fromLatin1(kRecentInterval));
    QSqlQuery q(m_db);
    // The rows are read once from first to last, so the driver need not keep them for going back.
    q.setForwardOnly(true);
    q.prepare(columns + QStringLiteral("WHERE elevator_id = ? AND program_name = ? AND seq > ?"
                                       " ORDER BY seq LIMIT ?"));
    q.addBindValue(controller.elevatorId);
    q.addBindValue(controller.programName);
    q.addBindValue(afterSeq);
    q.addBindValue(limit);
    if (!q.exec()) {
        FailWith(q.lastError());
        return std::nullopt;
    }
    std::vector<SharedRecord> list;
    while (q.next()) list.push_back(RecordOf(q, snapshots));
    return list;
}

// Without an elevator ID it lists everything on the server. Snapshots come with the number of
// their values but not the values, which keeps a long list small; Since is the call that brings
// them.
std::optional<std::vector<SharedRecord>> SharedServer::List(
    const std::optional<QString>& elevatorId) {
    if (!m_connected) return std::nullopt;
    std::vector<SharedRecord> all;
    for (const bool snapshots : {true, false}) {
        const QString columns =
            snapshots ? QString::fromLatin1(kSnapshotColumns)
                            .arg(QString::fromLatin1(kRecentInterval), QStringLiteral("NULL"))
                      : QString::fromLatin1(kWriteColumns).arg(QString::fromLatin1(kRecentInterval));
        QSqlQuery q(m_db);
        q.setForwardOnly(true);
        q.prepare(columns + (elevatorId ? QStringLiteral("WHERE elevator_id = ? ") : QString()) +
                  QStringLiteral("ORDER BY seq"));
        if (elevatorId) q.addBindValue(*elevatorId);
        if (!q.exec()) {
            FailWith(q.lastError());
            return std::nullopt;
        }
        while (q.next()) all.push_back(RecordOf(q, snapshots));
    }
    // Merges the two kinds into one list by the time of the record. The sort is stable, so at
    // equal times a snapshot stays before a write, and records of one kind stay in the order of
    // seq.
    std::stable_sort(all.begin(), all.end(), [](const SharedRecord& a, const SharedRecord& b) {
        return a.At() < b.At();
    });
    return all;
}

// The time ListRecorder sorts by: the start of a recording, but the moment of the fault for a
// trace. A trace therefore stands after the start of its recording, not beside it. An entry with
// neither gives 0.
int64_t SharedRecorderEntry::AtWallMs() const {
    return recording ? recording->info.startWallMs : trace ? trace->trace.faultWallMs : 0;
}

namespace {
// EntryOf reads these by index too. The seven identity columns from source to laptop must stay
// together and in this order, because IdentityOf takes them as one block: from index 5 here and
// from 10 in kTraceColumns.
const char kRecordingColumns[] =
    "SELECT seq, uid::text, (extract(epoch FROM started_at) * 1000)::bigint, length_ms, ended,"
    " source, port, board_type, program_name, elevator_id, engineer, laptop, status_samples,"
    " io_samples, faults FROM zevido_recordings ";
// The samples themselves are not fetched; two subqueries only count them, at indexes 17 and 18.
// The recording's start comes from the trace's own row, so its recording need not have arrived.
const char kTraceColumns[] =
    "SELECT seq, uid::text, recording_uid::text,"
    " (extract(epoch FROM recording_started_at) * 1000)::bigint,"
    " (extract(epoch FROM fault_at) * 1000)::bigint, fault_ms, from_ms, to_ms, code, text, source,"
    " port, board_type, program_name, elevator_id, engineer, laptop,"
    " (SELECT count(*) FROM zevido_trace_status s WHERE s.trace_uid = t.uid),"
    " (SELECT count(*) FROM zevido_trace_io i WHERE i.trace_uid = t.uid) FROM zevido_traces t ";

// Source, port, board type, program name, elevator ID, engineer and laptop
// from column `first` on.
void IdentityOf(const QSqlQuery& q, int first, RecordingSummary& r) {
    r.info.source = S(q.value(first));
    r.info.port = S(q.value(first + 1));
    r.info.boardType = q.value(first + 2).toInt();
    r.info.programName = S(q.value(first + 3));
    r.info.elevatorId = S(q.value(first + 4));
    r.engineer = S(q.value(first + 5));
    r.laptop = S(q.value(first + 6));
}

// Turns the current row into a recording or a trace. `trace` must match the column list selected,
// as the two share only the first two columns.
SharedRecorderEntry EntryOf(const QSqlQuery& q, bool trace) {
    SharedRecorderEntry e;
    e.seq = q.value(0).toLongLong();
    if (!trace) {
        RecordingSummary r;
        r.uid = S(q.value(1));
        r.info.startWallMs = MsOf(q.value(2));
        r.lengthMs = q.value(3).toLongLong();
        r.ended = q.value(4).toBool();
        // The server has no column for this: a recording stored there without a proper end is one
        // whose program stopped.
        r.abandoned = !r.ended;
        IdentityOf(q, 5, r);
        r.statusSamples = q.value(12).toLongLong();
        // A null count stays unset, which keeps "not counted" apart from a recording with 0 I/O
        // samples.
        if (!q.value(13).isNull()) r.ioSamples = q.value(13).toLongLong();
        r.faults = q.value(14).toInt();
        e.recording = std::move(r);
        return e;
    }
    SharedTrace t;
    t.trace.uid = S(q.value(1));
    t.recording.uid = S(q.value(2));
    t.recording.info.startWallMs = MsOf(q.value(3));
    t.trace.faultWallMs = MsOf(q.value(4));
    t.trace.span = {q.value(5).toLongLong(), q.value(6).toLongLong(), q.value(7).toLongLong()};
    // The row holds the fault's offset once, so the span's value is used for the fault as well;
    // both count from the start of the recording.
    t.trace.fault = {t.trace.span.faultMs, S(q.value(8)), S(q.value(9))};
    // SendTrace writes the row and its samples in one transaction, so a row that can be read here
    // has all its samples on the server.
    t.trace.complete = true;
    IdentityOf(q, 10, t.recording);
    t.statusSamples = q.value(17).toLongLong();
    t.ioSamples = q.value(18).toLongLong();
    e.trace = std::move(t);
    return e;
}
}  // namespace

// The recorder's counterpart to List, with the same rules: no elevator ID lists everything, and
// nothing returned means a failure, which is different from an empty list.
std::optional<std::vector<SharedRecorderEntry>> SharedServer::ListRecorder(
    const std::optional<QString>& elevatorId) {
    if (!m_connected) return std::nullopt;
    std::vector<SharedRecorderEntry> all;
    for (const bool traces : {false, true}) {
        QSqlQuery q(m_db);
        q.setForwardOnly(true);
        q.prepare(QString::fromLatin1(traces ? kTraceColumns : kRecordingColumns) +
                  (elevatorId ? QStringLiteral("WHERE elevator_id = ? ") : QString()) +
                  QStringLiteral("ORDER BY seq"));
        if (elevatorId) q.addBindValue(*elevatorId);
        if (!q.exec()) {
            FailWith(q.lastError());
            return std::nullopt;
        }
        while (q.next()) all.push_back(EntryOf(q, traces));
    }
    // Recordings were read first and the sort is stable, so at equal times a recording stays
    // before a trace.
    std::stable_sort(all.begin(), all.end(),
                     [](const SharedRecorderEntry& a, const SharedRecorderEntry& b) {
                         return a.AtWallMs() < b.AtWallMs();
                     });
    return all;
}

}  // namespace zevido
