#pragma once
// What the two network transports share: the TCP connection to a serial
// device server, the texts for a server that cannot be reached or goes away,
// the received bytes and the round trip. The protocol on the connection is
// the subclass's: Telnet with RFC 2217 (rfc2217_transport.h) or none
// (tcp_transport.h).
//
// Waiting for the server (the connection, the greeting) runs the event loop
// with user input held back, as every wait of an exchange does, within
// kConnectMs. A connection that breaks while the line is open closes the
// line and is told once, through Lost.

#include <QByteArray>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <functional>

#include "core/wire/line_address.h"
#include "link/transport.h"

namespace zevido {

class NetworkTransport : public LineTransport {
    Q_OBJECT
public:
    // A server that has not answered the connection by then counts as
    // unreachable.
    static constexpr int kConnectMs = 5000;
    // The pause before a second try at a server that said it is in use.
    static constexpr int kInUseRetryMs = 250;

    ~NetworkTransport() override;

    bool Open(const QString& address) override;
    void Close() override;
    bool IsOpen() const override { return m_open; }
    QString OpenError() const override { return m_openError; }
    QString ErrorString() const override;

    qint64 BytesAvailable() override;
    qint64 Read(char* data, qint64 max) override;
    QByteArray ReadAll() override;
    void TakeInArrived() override { TakeIn(); }
    qint64 Write(const char* data, qint64 count) override;
    bool WaitForBytesWritten(int ms) override;
    qint64 BytesToWrite() const override { return m_socket.bytesToWrite(); }
    // Only what has come to this end: the server's buffers are its own (a
    // purge there could take a fault event the controller just sent).
    void Discard(bool pendingOutput) override;

    int RoundTripMs() const override;
    bool KeepsConnection() const override { return true; }

protected:
    explicit NetworkTransport(QObject* parent);

    // The protocol's start once the connection stands; false with the text
    // for OpenError (the connection is then closed).
    virtual bool Greet(QString* why) = 0;
    // Bytes from the server: the line's data appended to `data`.
    virtual void Decode(const QByteArray& bytes, QByteArray* data) = 0;
    // The line's data as it goes to the server.
    virtual QByteArray Encode(const char* data, qint64 count) = 0;
    // The round trip the connection itself took, for protocols that have no
    // better measure; 0 when none.
    qint64 ConnectMs() const { return m_connectMs; }

    // Runs the event loop without user input until `done`, the connection
    // ends or `ms` pass; true when done.
    bool WaitFor(const std::function<bool()>& done, int ms);
    // Sends protocol bytes as they are.
    void Send(const QByteArray& bytes);
    // A round trip measured: the first sets the estimate, later ones smooth it.
    void AddRoundTrip(qint64 ms);
    bool Connected() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    // The server as texts name it, "10.0.0.5:3001".
    QString Server() const;
    // Why the server ended the connection, from what it said last.
    QString ClosedText() const;
    // Closes an open line whose server stopped answering, as if it had
    // dropped the connection.
    void LoseLine(const QString& why);

private:
    void OnSocketReadyRead();
    void OnSocketError(QAbstractSocket::SocketError error);
    void OnDisconnected();
    // Takes the socket's bytes in; true when unread data is waiting.
    bool TakeIn();
    // One connection and the protocol's greeting.
    bool Connect();
    bool Refuse(const QString& why);
    QString ConnectError() const;

    QTcpSocket m_socket;
    NetworkAddress m_address;
    QByteArray m_in;       // the line's data received
    qsizetype m_read = 0;  // how much of it was read
    QByteArray m_recent;   // the last bytes of data, for the server's last words
    bool m_open = false;
    double m_roundTrip = -1;
    qint64 m_connectMs = 0;
    QElapsedTimer m_lookedUp;
    QString m_openError;
    QString m_lostWhy;
};

}  // namespace zevido
