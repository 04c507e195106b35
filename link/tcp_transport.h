#pragma once
// The line on a raw TCP server (`tcp://HOST:PORT`; ser2net's `tcp`
// accepter): the bytes go as they are, and the line's baud and framing are
// set at the far end. SetLine changes nothing there; the program says so
// where a page needs another baud than the server's.
//
// The round trip is the connection's. A server that refuses the line because
// another user holds it says so and closes at once: the open waits a moment
// for that before it counts as done.

#include "link/network_transport.h"

namespace zevido {

class TcpTransport : public NetworkTransport {
    Q_OBJECT
public:
    explicit TcpTransport(QObject* parent = nullptr) : NetworkTransport(parent) {}

    bool SetLine(const LineFraming&, QString*) override { return true; }
    bool SetsLine() const override { return false; }

protected:
    bool Greet(QString* why) override;
    void Decode(const QByteArray& bytes, QByteArray* data) override { data->append(bytes); }
    QByteArray Encode(const char* data, qint64 count) override { return QByteArray(data, count); }
};

}  // namespace zevido
