#pragma once
// A TCP proxy of the test's own on 127.0.0.1 in front of a server port: every
// chunk goes on after `delayMs`, in order, both ways, as over a slow network.
// It runs on the test's thread: the link's waits run the event loop, so it
// forwards while they wait. Cut() drops every connection at once.

#include <QByteArray>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>

namespace zevido::test {

class DelayingProxy : public QObject {
public:
    DelayingProxy(quint16 targetPort, int delayMs);

    quint16 Port() const { return m_server.serverPort(); }
    // Drops the connections once a chunk from the client for which `when`
    // is true has reached the server: the request arrives, its reply does
    // not.
    void CutAfter(std::function<bool(const QByteArray& chunk)> when) {
        m_cutAfter = std::move(when);
    }
    void Cut();

private:
    void Accept();
    void Forward(QTcpSocket* from, QTcpSocket* to, bool fromClient);

    QTcpServer m_server;
    quint16 m_target;
    int m_delayMs;
    std::function<bool(const QByteArray&)> m_cutAfter;
};

}  // namespace zevido::test
