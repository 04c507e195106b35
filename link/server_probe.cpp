/*
 * Tries a TCP connection in the background and reports its success at a later call of Answered,
 * which the caller therefore repeats while the event loop runs.
 */
#include "link/server_probe.h"

#include "core/wire/line_address.h"

namespace zevido {

ServerProbe::ServerProbe(QObject* parent) : QObject(parent) {
    connect(&m_socket, &QTcpSocket::connected, this, [this] {
        m_answered = true;
        // Closed at once, so that the server is free for the line itself.
        m_socket.abort();
    });
}

bool ServerProbe::Answered(const QString& address) {
    // A success is handed out once and for its own address; the next call starts a new attempt.
    if (m_answered && address == m_address) {
        m_answered = false;
        return true;
    }
    // An attempt younger than kGiveUpMs keeps running; an older or failed one is replaced below.
    if (m_socket.state() != QAbstractSocket::UnconnectedState && address == m_address &&
        m_started.elapsed() < kGiveUpMs)
        return false;
    m_socket.abort();
    m_answered = false;
    m_address = address;
    const std::optional<NetworkAddress> parsed = ParseNetworkAddress(address.toStdString());
    if (!parsed) return false;
    m_started.start();
    m_socket.connectToHost(QString::fromStdString(parsed->host),
                           static_cast<quint16>(parsed->port));
    return false;
}

void ServerProbe::Stop() {
    m_socket.abort();
    m_answered = false;
}

}  // namespace zevido
