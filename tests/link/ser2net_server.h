#pragma once
// Debian's ser2net, started by a test with a configuration of its own on
// 127.0.0.1, in front of a device (the simulator's pseudo-terminal): one
// port speaks Telnet with RFC 2217, one raw TCP. Tests that need it skip
// with a clear message where it is not installed (ZEVIDO_SKIP_WITHOUT_SER2NET).

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace zevido::test {

class Ser2net {
public:
    // The program (/usr/sbin/ser2net, or ser2net on the PATH); empty when
    // none is installed.
    static QString Program();

    // Two free ports of 127.0.0.1 are chosen now and kept across restarts.
    explicit Ser2net(const QString& device);
    ~Ser2net();
    Ser2net(const Ser2net&) = delete;
    Ser2net& operator=(const Ser2net&) = delete;

    // Starts it and waits until both ports take connections; false with
    // `why` when it does not come up.
    bool Start(QString* why = nullptr);
    // Ends it (the connections it holds close, as when its box reboots).
    void Stop();
    // Freezes and thaws it: the connections stay, nothing is answered, as
    // when the network between drops without a word.
    void Freeze();
    void Thaw();
    bool Running() const { return m_process.state() == QProcess::Running; }

    quint16 Rfc2217Port() const { return m_rfc2217Port; }
    quint16 TcpPort() const { return m_tcpPort; }
    QString Rfc2217Address() const;
    QString TcpAddress() const;

private:
    QString m_device;
    QTemporaryDir m_folder;
    QProcess m_process;
    quint16 m_rfc2217Port = 0;
    quint16 m_tcpPort = 0;
};

}  // namespace zevido::test

// The first statement of a test that needs ser2net.
#define ZEVIDO_SKIP_WITHOUT_SER2NET()                                                          \
    if (::zevido::test::Ser2net::Program().isEmpty())                                          \
    GTEST_SKIP() << "ser2net is not installed: the tests against a real serial device server " \
                    "are skipped (apt-get install ser2net; ./zevido.sh test installs it)"
