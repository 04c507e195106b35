#pragma once
// A throw-away PostgreSQL server for a test: initdb into a temporary folder,
// the server on a free port of 127.0.0.1 (and a socket in that folder),
// removed again when the object goes. PostgreSQL refuses to run as root: a
// test run as root runs the server as `nobody` (runuser), with the folder
// handed to it; an ordinary user runs it directly.
//
// The cluster has a superuser `postgres` (trusted on the socket only) and a
// user `engineer` with the password kPassword, who owns the database `team`;
// connections over TCP ask for the password (SCRAM).

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace zevido::test {

class PgCluster {
public:
    static constexpr const char* kPassword = "s3cret-pw";

    PgCluster();
    ~PgCluster();
    PgCluster(const PgCluster&) = delete;
    PgCluster& operator=(const PgCluster&) = delete;

    // The folder of Debian's postgresql binaries; empty when there are none
    // (the test then skips, saying so).
    static QString BinDir();

    // Makes the cluster (the first time) and starts the server. False with
    // `why` set when it does not come up.
    bool Start(QString* why);
    // Stops the server at once (open connections are cut).
    bool Stop();
    int Port() const { return m_port; }
    // postgresql://engineer@127.0.0.1:PORT/team
    QString Url(const QString& database = QStringLiteral("team")) const;
    // Runs SQL as the superuser in `database`; the output of psql -At, or
    // nothing with `why` set.
    bool Sql(const QString& sql, QString* out = nullptr,
             const QString& database = QStringLiteral("team"));

private:
    bool Run(const QString& program, const QStringList& args, QString* out, bool asServerUser);

    QTemporaryDir m_folder;
    QString m_data;
    int m_port = 0;
    bool m_made = false;
    bool m_running = false;
};

}  // namespace zevido::test
