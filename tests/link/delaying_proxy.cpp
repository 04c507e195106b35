/*
 * Accepts each client, opens a matching connection to the target port and passes chunks between
 * the two through single-shot timers. Everything runs in the event loop of one thread, so the
 * members need no lock. Both sockets of a pair become children of the proxy, which is how Cut
 * finds them.
 */
#include "tests/link/delaying_proxy.h"

#include <QPointer>
#include <QTimer>

namespace zevido::test {

DelayingProxy::DelayingProxy(quint16 targetPort, int delayMs)
    : m_target(targetPort), m_delayMs(delayMs) {
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, &DelayingProxy::Accept);
}

void DelayingProxy::Accept() {
    QTcpSocket* client = m_server.nextPendingConnection();
    auto* upstream = new QTcpSocket(this);
    client->setParent(this);
    upstream->connectToHost(QHostAddress::LocalHost, m_target);
    connect(client, &QTcpSocket::readyRead, this, [=] { Forward(client, upstream, true); });
    connect(upstream, &QTcpSocket::readyRead, this, [=] { Forward(upstream, client, false); });
    // An end on either side reaches the other after the same delay.
    for (auto [end, other] : {std::pair{client, upstream}, std::pair{upstream, client}}) {
        // The socket may be deleted before the timer fires, so the lambda holds a QPointer, which
        // then reads as null.
        connect(end, &QTcpSocket::disconnected, this, [this, other = QPointer<QTcpSocket>(other)] {
            QTimer::singleShot(m_delayMs, this, [other] {
                if (other) other->disconnectFromHost();
            });
        });
    }
}

void DelayingProxy::Forward(QTcpSocket* from, QTcpSocket* to, bool fromClient) {
    const QByteArray chunk = from->readAll();
    // Precise timers keep equal delays equal; coarse ones may drift by some percent and let a
    // later chunk overtake.
    QTimer::singleShot(m_delayMs, Qt::PreciseTimer, this,
                       [this, chunk, fromClient, to = QPointer<QTcpSocket>(to)] {
                           if (!to) return;
                           to->write(chunk);
                           to->flush();
                           if (fromClient && m_cutAfter && m_cutAfter(chunk)) {
                               // Cleared before the cut, so it happens once and a reconnecting
                               // client is left alone.
                               m_cutAfter = nullptr;
                               Cut();
                           }
                       });
}

void DelayingProxy::Cut() {
    for (QTcpSocket* socket : findChildren<QTcpSocket*>()) socket->disconnectFromHost();
}

}  // namespace zevido::test
