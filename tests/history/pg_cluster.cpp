/*
 * Drives a private PostgreSQL server through its command-line tools, run as child processes and
 * judged by their exit codes. The first Start prepares the data folder, starts the server and then
 * creates the role and the database; a Start after a Stop reuses the same data and port. The calls
 * share Run, which changes the user where needed and passes a tool's output back as the reason for
 * a failure.
 */
#include "tests/history/pg_cluster.h"

#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>

namespace zevido::test {

namespace {
bool Root() {
    return ::geteuid() == 0;
}

// A root's temporary folder may lie where `nobody` cannot reach.
QString FolderTemplate() {
    return (Root() ? QStringLiteral("/tmp") : QDir::tempPath()) +
           QStringLiteral("/zevido-pg-XXXXXX");
}

// Listening on port 0 makes the system pick an unused port. The socket closes on return, which
// lets PostgreSQL bind to that number. The result is 0 when listening fails.
int FreePort() {
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0)) return 0;
    return server.serverPort();
}
}  // namespace

PgCluster::PgCluster() : m_folder(FolderTemplate()) {
    m_data = m_folder.filePath(QStringLiteral("data"));
}

// The folder member is destroyed after this body, so the server has stopped using its files before
// they are deleted.
PgCluster::~PgCluster() {
    Stop();
}

QString PgCluster::BinDir() {
    QDir versions(QStringLiteral("/usr/lib/postgresql"));
    QStringList found = versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // Compares version numbers as integers, newest first. As text, "9" would come before "16". A
    // name that is no integer counts as 0 and goes last.
    std::sort(found.begin(), found.end(),
              [](const QString& a, const QString& b) { return a.toInt() > b.toInt(); });
    for (const QString& version : found) {
        const QString bin = versions.filePath(version + QStringLiteral("/bin"));
        // Both tools must be present, so a version folder that holds just the client programs is
        // passed over.
        if (QFile::exists(bin + QStringLiteral("/initdb")) &&
            QFile::exists(bin + QStringLiteral("/pg_ctl")))
            return bin;
    }
    return {};
}

bool PgCluster::Run(const QString& program, const QStringList& args, QString* out,
                    bool asServerUser) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    QString command = program;
    QStringList arguments = args;
    if (asServerUser && Root()) {
        command = QStandardPaths::findExecutable(QStringLiteral("runuser"));
        // The PATH of the test may lack the sbin folders, so they are searched as a second try.
        if (command.isEmpty())
            command = QStandardPaths::findExecutable(QStringLiteral("runuser"),
                                                     {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
        // The "--" keeps runuser from reading the options of the program as its own.
        arguments = QStringList{QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--"),
                                program} +
                    args;
    }
    // `nobody` may have no access to the directory the test was started in, so the child works in
    // the cluster's folder.
    process.setWorkingDirectory(m_folder.path());
    process.start(command, arguments);
    // The 120 s exceed the 60 s given to pg_ctl below, so its own timeout message arrives before
    // this limit cuts it off.
    const bool done = process.waitForStarted(10000) && process.waitForFinished(120000);
    const QString output = QString::fromLocal8Bit(process.readAll());
    if (out) *out = output.trimmed();
    if (!done) {
        process.kill();
        process.waitForFinished(2000);
        if (out) *out = program + QStringLiteral(" did not finish: ") + output;
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool PgCluster::Start(QString* why) {
    if (m_running) return true;
    const QString bin = BinDir();
    if (bin.isEmpty() || !m_folder.isValid()) {
        *why = QStringLiteral("no PostgreSQL binaries or no temporary folder");
        return false;
    }
    if (!m_made) {
        // The temporary folder is open to its owner alone, so ownership has to change before
        // initdb runs as `nobody`.
        if (Root()) {
            const passwd* nobody = ::getpwnam("nobody");
            if (!nobody ||
                ::chown(m_folder.path().toLocal8Bit().constData(), nobody->pw_uid, nobody->pw_gid) !=
                    0) {
                *why = QStringLiteral("cannot hand the folder to nobody");
                return false;
            }
        }
        if (!Run(bin + QStringLiteral("/initdb"),
                 {QStringLiteral("-D"), m_data, QStringLiteral("-U"), QStringLiteral("postgres"),
                  QStringLiteral("-A"), QStringLiteral("trust"),
                  QStringLiteral("--auth-host=scram-sha-256"), QStringLiteral("-E"),
                  QStringLiteral("UTF8"), QStringLiteral("--locale=C"), QStringLiteral("-N")},
                 why, true))
            return false;
    }
    // The port is chosen once and kept, so a Url handed out earlier still holds after a restart.
    m_port = m_port ? m_port : FreePort();
    const QString options =
        QStringLiteral("-p %1 -k %2 -c listen_addresses=127.0.0.1 -c fsync=off")
            .arg(m_port)
            .arg(m_folder.path());
    if (!Run(bin + QStringLiteral("/pg_ctl"),
             {QStringLiteral("-D"), m_data, QStringLiteral("-l"),
              m_folder.filePath(QStringLiteral("server.log")), QStringLiteral("-w"),
              QStringLiteral("-t"), QStringLiteral("60"), QStringLiteral("-o"), options,
              QStringLiteral("start")},
             why, true))
        return false;
    // Set before the SQL below, so the destructor stops the server even if creating the role or
    // database fails.
    m_running = true;
    if (!m_made) {
        m_made = true;
        // Connects to the `postgres` database because `team` does not exist yet. The two
        // statements go separately, since CREATE DATABASE cannot run inside a transaction and psql
        // sends one -c string as one.
        if (!Sql(QStringLiteral("CREATE ROLE engineer LOGIN PASSWORD '%1'").arg(kPassword), why,
                 QStringLiteral("postgres")) ||
            !Sql(QStringLiteral("CREATE DATABASE team OWNER engineer"), why,
                 QStringLiteral("postgres")))
            return false;
    }
    return true;
}

bool PgCluster::Stop() {
    if (!m_running) return true;
    m_running = false;
    QString out;
    return Run(BinDir() + QStringLiteral("/pg_ctl"),
               {QStringLiteral("-D"), m_data, QStringLiteral("-m"), QStringLiteral("fast"),
                QStringLiteral("-w"), QStringLiteral("stop")},
               &out, true);
}

QString PgCluster::Url(const QString& database) const {
    return QStringLiteral("postgresql://engineer@127.0.0.1:%1/%2").arg(m_port).arg(database);
}

// Uses the socket in the folder, where the superuser needs no password, so psql can run as the
// test's own user even under root.
bool PgCluster::Sql(const QString& sql, QString* out, const QString& database) {
    return Run(BinDir() + QStringLiteral("/psql"),
               {QStringLiteral("-h"), m_folder.path(), QStringLiteral("-p"),
                QString::number(m_port), QStringLiteral("-U"), QStringLiteral("postgres"),
                QStringLiteral("-d"), database, QStringLiteral("-v"),
                QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-At"), QStringLiteral("-c"),
                sql},
               out, false);
}

}  // namespace zevido::test
