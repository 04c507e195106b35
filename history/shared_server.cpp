#include "history/shared_server.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTcpSocket>
#include <QUrl>
#include <QVariant>
#include <atomic>

namespace zevido {

namespace {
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
};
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

const char kSuffix[] = QT_TRANSLATE_NOOP("zevido::SharedHistory",
                                         "记录先保存在本机，服务器恢复后自动上传，不会丢失也不会重复。");

QString Suffix() {
    return Tr(kSuffix);
}

QString Time(const QDateTime& t) {
    return t.toUTC().toString(Qt::ISODateWithMs);
}

QDateTime FromMs(const QVariant& ms) {
    return QDateTime::fromMSecsSinceEpoch(ms.toLongLong()).toLocalTime();
}

QString IntArray(const std::vector<ParamEntry>& values, bool numbers) {
    QStringList list;
    for (const ParamEntry& e : values) list << QString::number(numbers ? e.number : e.value);
    return QLatin1Char('{') + list.join(QLatin1Char(',')) + QLatin1Char('}');
}

bool Contains(const QString& text, std::initializer_list<const char*> words) {
    for (const char* word : words)
        if (text.contains(QString::fromUtf8(word), Qt::CaseInsensitive)) return true;
    return false;
}
}  // namespace

QString SharedServerAddress::Text() const {
    QUrl url;
    url.setScheme(QStringLiteral("postgresql"));
    url.setUserName(user);
    url.setHost(host);
    url.setPort(port);
    url.setPath(QLatin1Char('/') + database);
    return url.toString();
}

QString SharedServerAddress::Shown() const {
    return QStringLiteral("%1:%2/%3").arg(host).arg(port).arg(database);
}

std::optional<SharedServerAddress> ParseSharedServerAddress(const QString& text, QString* why) {
    const auto fail = [why](const QString& reason) -> std::optional<SharedServerAddress> {
        if (why) *why = reason;
        return std::nullopt;
    };
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("postgresql") &&
                           url.scheme() != QLatin1String("postgres")))
        return fail(Tr(QT_TRANSLATE_NOOP("zevido::SharedHistory",
                                          "地址应为 postgresql://用户@服务器:端口/数据库")));
    if (!url.password().isEmpty())
        return fail(Tr(QT_TRANSLATE_NOOP(
            "zevido::SharedHistory", "地址中不能写密码：密码写入 ~/.pgpass，或在密码栏输入")));
    SharedServerAddress address;
    address.user = url.userName();
    address.host = url.host();
    address.port = url.port(5432);
    address.database = url.path().mid(1);
    if (address.host.isEmpty())
        return fail(Tr(QT_TRANSLATE_NOOP("zevido::SharedHistory", "地址中缺少服务器名")));
    if (address.database.isEmpty() || address.database.contains(QLatin1Char('/')))
        return fail(Tr(QT_TRANSLATE_NOOP("zevido::SharedHistory", "地址中缺少数据库名")));
    if (url.hasQuery() || url.hasFragment())
        return fail(Tr(QT_TRANSLATE_NOOP("zevido::SharedHistory", "地址中不能有 ? 或 # 之后的部分")));
    return address;
}

QString SharedProblemText(SharedProblem problem, const SharedServerAddress& address,
                          const QString& detail) {
    const QString server = address.Shown();
    QString text;
    switch (problem) {
        case SharedProblem::None:
            return {};
        case SharedProblem::NoDriver:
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
            text = Tr(QT_TRANSLATE_NOOP("zevido::SharedHistory", "共享历史服务器 %1 出错：%2。"))
                       .arg(server, detail);
            break;
    }
    return text + Suffix();
}

QDateTime SharedRecord::At() const {
    return snapshot ? snapshot->summary.takenAt : write ? write->writtenAt : QDateTime();
}

SharedServer::SharedServer() {
    static std::atomic<int> instances{0};
    m_connection = QStringLiteral("zevido-shared-%1").arg(++instances);
}

SharedServer::~SharedServer() {
    Disconnect();
}

void SharedServer::Disconnect() {
    if (m_db.isValid()) {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connection);
    }
    m_connected = false;
}

bool SharedServer::Fail(SharedProblem problem, const QString& detail) {
    m_problem = problem;
    m_detail = detail;
    Disconnect();
    return false;
}

bool SharedServer::FailWith(const QSqlError& error) {
    const QString state = error.nativeErrorCode();
    const QString detail = error.databaseText().trimmed();
    if (state == QLatin1String("53100") || state.startsWith(QLatin1String("53")))
        return Fail(SharedProblem::Full, detail);
    if (state == QLatin1String("25006") || state == QLatin1String("42501"))
        return Fail(SharedProblem::ReadOnly, detail);
    // A connection that went away (the server was stopped, the line cut)
    // fails its statement without a state of its own, or with class 08 or 57P.
    if (state.isEmpty() || state.startsWith(QLatin1String("08")) ||
        state.startsWith(QLatin1String("57P")))
        return Fail(SharedProblem::Unreachable, detail);
    return Fail(SharedProblem::Other, detail.isEmpty() ? error.text() : detail);
}

bool SharedServer::Connect(const SharedServerAddress& address, const QString& password,
                           int timeoutSeconds) {
    Disconnect();
    m_problem = SharedProblem::None;
    m_detail.clear();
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
            const bool refused = probe.error() == QAbstractSocket::ConnectionRefusedError;
            return Fail(refused ? SharedProblem::Refused : SharedProblem::Unreachable,
                        probe.errorString());
        }
        probe.abort();
    }
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connection);
    m_db.setHostName(address.host);
    m_db.setPort(address.port);
    m_db.setDatabaseName(address.database);
    m_db.setUserName(address.user);
    if (!password.isEmpty()) m_db.setPassword(password);
    m_db.setConnectOptions(QStringLiteral("sslmode=prefer;connect_timeout=%1;application_name=zevido")
                               .arg(timeoutSeconds));
    if (!m_db.open()) {
        const QString detail = m_db.lastError().databaseText().trimmed();
        // The server's words (its own language) or libpq's (the user's).
        if (Contains(detail, {"password", "口令", "密码", "28P01", "authentication", "认证"}))
            return Fail(SharedProblem::Password, detail);
        if (Contains(detail, {"does not exist", "不存在", "3D000"}))
            return Fail(SharedProblem::NoDatabase, detail);
        if (Contains(detail, {"timeout", "超时"})) return Fail(SharedProblem::Unreachable, detail);
        return Fail(SharedProblem::Refused, detail);
    }
    m_connected = true;
    return Migrate();
}

bool SharedServer::Migrate() {
    QSqlQuery q(m_db);
    const auto rollback = [&](const QSqlError& error) {
        QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
        return FailWith(error);
    };
    if (!q.exec(QStringLiteral("BEGIN")) || !q.exec(QString::fromLatin1(kSchemaLock)))
        return rollback(q.lastError());
    if (!q.exec(QStringLiteral("SELECT to_regclass('zevido_schema') IS NOT NULL")) || !q.next())
        return rollback(q.lastError());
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
    if (version >= kSchemaVersion) {
        QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
        if (compatibleFrom > kSchemaVersion)
            return Fail(SharedProblem::NewerSchema,
                        QStringLiteral("%1 > %2").arg(version).arg(kSchemaVersion));
        return true;
    }
    for (int v = version; v < kSchemaVersion; ++v)
        for (const QString& statement :
             QString::fromLatin1(kMigrations[v]).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            if (!q.exec(statement)) return rollback(q.lastError());
    if (!q.exec(QStringLiteral("UPDATE zevido_schema SET version = %1").arg(kSchemaVersion)) ||
        !q.exec(QStringLiteral("COMMIT")))
        return rollback(q.lastError());
    m_serverSchema = kSchemaVersion;
    return true;
}

bool SharedServer::SendOne(const PendingShare& record) {
    QSqlQuery q(m_db);
    if (record.snapshot) {
        const SnapshotSummary& s = record.snapshot->summary;
        q.prepare(QStringLiteral(
            "INSERT INTO zevido_snapshots (uid, taken_at, page, board_type, param_set,"
            " program_name, elevator_id, engineer, laptop)"
            " VALUES (?::uuid, ?::timestamptz, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (uid) DO NOTHING"));
        for (const QVariant& v :
             {QVariant(s.uid), QVariant(Time(s.takenAt)), QVariant(s.origin.page),
              QVariant(s.origin.boardType), QVariant(s.origin.paramSet),
              QVariant(s.origin.programName), QVariant(s.origin.elevatorId),
              QVariant(s.author.engineer), QVariant(s.author.laptop)})
            q.addBindValue(v);
        if (!q.exec()) return FailWith(q.lastError());
        // Taken before: its values came with it.
        if (q.numRowsAffected() == 0) return true;
        QSqlQuery values(m_db);
        values.prepare(QStringLiteral(
            "INSERT INTO zevido_snapshot_values (snapshot_uid, number, value)"
            " SELECT ?::uuid, n, v FROM unnest(?::integer[], ?::integer[]) AS t (n, v)"));
        values.addBindValue(s.uid);
        values.addBindValue(IntArray(record.snapshot->values, true));
        values.addBindValue(IntArray(record.snapshot->values, false));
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
        return q.exec() || FailWith(q.lastError());
    }
    return true;
}

bool SharedServer::Send(const std::vector<PendingShare>& records) {
    if (!m_connected) return false;
    if (!m_db.transaction()) return FailWith(m_db.lastError());
    for (const PendingShare& record : records) {
        if (!SendOne(record)) {
            if (m_db.isValid()) m_db.rollback();
            return false;
        }
    }
    if (m_db.commit()) return true;
    const QSqlError error = m_db.lastError();
    m_db.rollback();
    return FailWith(error);
}

namespace {
const char kSnapshotColumns[] =
    "SELECT seq, uid::text, (extract(epoch FROM taken_at) * 1000)::bigint, page, board_type,"
    " param_set, program_name, elevator_id, engineer, laptop,"
    " arrived_at > now() - interval '%1',"
    " (SELECT count(*) FROM zevido_snapshot_values v WHERE v.snapshot_uid = s.uid),"
    " %2 FROM zevido_snapshots s ";
const char kValuesAggregate[] =
    "(SELECT string_agg(number || ':' || value, ',' ORDER BY number)"
    " FROM zevido_snapshot_values v WHERE v.snapshot_uid = s.uid)";
const char kWriteColumns[] =
    "SELECT seq, uid::text, (extract(epoch FROM written_at) * 1000)::bigint, page, board_type,"
    " param_set, program_name, elevator_id, engineer, laptop,"
    " arrived_at > now() - interval '%1', number, old_value, new_value, source"
    " FROM zevido_writes ";

SharedRecord RecordOf(const QSqlQuery& q, bool snapshot) {
    SharedRecord r;
    r.seq = q.value(0).toLongLong();
    const SnapshotOrigin origin{q.value(3).toString(), q.value(4).toInt(), q.value(5).toString(),
                                q.value(6).toString(), q.value(7).toString()};
    const Author author{q.value(8).toString(), q.value(9).toString()};
    r.recent = q.value(10).toBool();
    if (snapshot) {
        Snapshot s;
        s.summary.uid = q.value(1).toString();
        s.summary.takenAt = FromMs(q.value(2));
        s.summary.origin = origin;
        s.summary.author = author;
        s.summary.received = true;
        s.summary.valueCount = q.value(11).toInt();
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

std::optional<std::vector<SharedRecord>> SharedServer::Since(const ControllerKey& controller,
                                                             bool snapshots, qint64 afterSeq,
                                                             int limit) {
    if (!m_connected) return std::nullopt;
    const QString columns =
        snapshots ? QString::fromLatin1(kSnapshotColumns)
                        .arg(QString::fromLatin1(kRecentInterval), QString::fromLatin1(kValuesAggregate))
                  : QString::fromLatin1(kWriteColumns).arg(QString::fromLatin1(kRecentInterval));
    QSqlQuery q(m_db);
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
    std::stable_sort(all.begin(), all.end(), [](const SharedRecord& a, const SharedRecord& b) {
        return a.At() < b.At();
    });
    return all;
}

}  // namespace zevido
