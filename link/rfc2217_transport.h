#pragma once
// The line on a serial device server that speaks Telnet with the COM port
// option of RFC 2217 (`rfc2217://HOST:PORT`; ser2net's `telnet(rfc2217)`):
// the program sets the far end's baud, data bits, parity and stop bits, so
// the door machine's baud is set as on a local port.
//
// The greeting offers the options (telnet_codec.h) and sends a timing mark;
// the server's answer to it, after its answers to the options, is the first
// round trip and shows the server takes the COM port option. While the line
// is open a timing mark goes out every kPingMs: each answer smooths the round
// trip, and a server that leaves one unanswered for kSilentMs (and two round
// trips) at two looks in a row is taken for gone, as a dropped connection is.

#include <QTimer>

#include "core/wire/telnet_codec.h"
#include "link/network_transport.h"

namespace zevido {

class Rfc2217Transport : public NetworkTransport {
    Q_OBJECT
public:
    static constexpr int kPingMs = 2000;
    static constexpr int kSilentMs = 6000;

    explicit Rfc2217Transport(QObject* parent = nullptr);

    bool SetLine(const LineFraming& line, QString* why) override;
    void Close() override;

protected:
    bool Greet(QString* why) override;
    void Decode(const QByteArray& bytes, QByteArray* data) override;
    QByteArray Encode(const char* data, qint64 count) override;

private:
    void SendPing();
    void OnPingTick();

    telnet::Decoder m_decoder;
    telnet::Negotiator m_negotiator;
    // The server's answers to the line settings since they were sent, by
    // command; the baud as answered.
    bool m_answered[telnet::kSetControl + 1] = {};
    uint32_t m_answeredBaud = 0;
    unsigned char m_answeredValue[telnet::kSetControl + 1] = {};
    QElapsedTimer m_pingSent;
    bool m_pingLate = false;  // the last look found the ping past kSilentMs
    QTimer m_pingTimer;
};

}  // namespace zevido
