#include "tests/link/ser2net_server.h"

#include <signal.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTcpServer>
#include <QThread>

namespace zevido::test {

namespace {
quint16 FreePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// True once someone listens on 127.0.0.1:port. Told by binding it, not by
// a connection: ser2net opens the device for each connection and frees it a
// moment after, and the other port would find it in use meanwhile.
bool Listening(quint16 port) {
    QTcpServer probe;
    return !probe.listen(QHostAddress::LocalHost, port);
}
}  // namespace

QString Ser2net::Program() {
    const QString system = QStringLiteral("/usr/sbin/ser2net");
    if (QFileInfo(system).isExecutable()) return system;
    return QStandardPaths::findExecutable(QStringLiteral("ser2net"));
}

Ser2net::Ser2net(const QString& device)
    : m_device(device), m_rfc2217Port(FreePort()), m_tcpPort(FreePort()) {
    while (m_tcpPort == m_rfc2217Port) m_tcpPort = FreePort();
}

Ser2net::~Ser2net() {
    Thaw();
    Stop();
}

QString Ser2net::Rfc2217Address() const {
    return QStringLiteral("rfc2217://127.0.0.1:%1").arg(m_rfc2217Port);
}

QString Ser2net::TcpAddress() const {
    return QStringLiteral("tcp://127.0.0.1:%1").arg(m_tcpPort);
}

bool Ser2net::Start(QString* why) {
    auto fail = [why](const QString& text) {
        if (why) *why = text;
        return false;
    };
    const QString program = Program();
    if (program.isEmpty()) return fail(QStringLiteral("ser2net is not installed"));
    // Both ports lead to the one device; ser2net lets one of them hold it at
    // a time. The line starts as the settings of a controller would have it.
    // `nodelay`: a reply goes out at once rather than held back to be joined
    // with the next (as README.md advises for a real server).
    const QString config = m_folder.filePath(QStringLiteral("ser2net.yaml"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(QStringLiteral("cannot write ") + config);
    file.write(QStringLiteral("%YAML 1.1\n---\n"
                              "connection: &rfc2217\n"
                              "  accepter: telnet(rfc2217),tcp(nodelay),127.0.0.1,%1\n"
                              "  connector: serialdev,%3,9600n81,local\n"
                              "connection: &raw\n"
                              "  accepter: tcp(nodelay),127.0.0.1,%2\n"
                              "  connector: serialdev,%3,9600n81,local\n")
                   .arg(m_rfc2217Port)
                   .arg(m_tcpPort)
                   .arg(m_device)
                   .toUtf8());
    file.close();
    m_process.setProgram(program);
    // In the foreground, without the lock files of /var/lock (an ordinary
    // user may not write there).
    m_process.setArguments(
        {QStringLiteral("-n"), QStringLiteral("-u"), QStringLiteral("-c"), config});
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setStandardErrorFile(m_folder.filePath(QStringLiteral("ser2net.log")));
    m_process.start();
    if (!m_process.waitForStarted(5000)) return fail(QStringLiteral("ser2net does not start"));
    QElapsedTimer clock;
    clock.start();
    while (!(Listening(m_rfc2217Port) && Listening(m_tcpPort))) {
        if (m_process.state() != QProcess::Running || clock.elapsed() > 5000) {
            QFile log(m_folder.filePath(QStringLiteral("ser2net.log")));
            log.open(QIODevice::ReadOnly);
            return fail(QStringLiteral("ser2net did not come up: ") +
                        QString::fromUtf8(log.readAll()));
        }
        QThread::msleep(20);
    }
    return true;
}

void Ser2net::Stop() {
    if (m_process.state() == QProcess::NotRunning) return;
    m_process.terminate();
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(1000);
    }
}

void Ser2net::Freeze() {
    if (Running()) ::kill(static_cast<pid_t>(m_process.processId()), SIGSTOP);
}

void Ser2net::Thaw() {
    if (Running()) ::kill(static_cast<pid_t>(m_process.processId()), SIGCONT);
}

}  // namespace zevido::test
