#include "link/rfc2217_transport.h"

#include <vector>

namespace zevido {

namespace {
QByteArray Bytes(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}
// The server answers the line settings once it has set its device.
constexpr int kLineAnswerMs = 3000;
}  // namespace

Rfc2217Transport::Rfc2217Transport(QObject* parent) : NetworkTransport(parent) {
    m_pingTimer.setInterval(kPingMs);
    connect(&m_pingTimer, &QTimer::timeout, this, &Rfc2217Transport::OnPingTick);
}

bool Rfc2217Transport::Greet(QString* why) {
    m_decoder = telnet::Decoder();
    m_negotiator = telnet::Negotiator();
    m_pingSent.invalidate();
    m_pingLate = false;
    std::string hello = m_negotiator.Start();
    hello += m_negotiator.Ping();
    Send(Bytes(hello));
    QElapsedTimer clock;
    clock.start();
    if (!WaitFor([this] { return m_negotiator.PingsOutstanding() == 0; }, kConnectMs)) {
        // A server that refuses says why before it closes: its words may
        // still wait in the socket.
        TakeInArrived();
        *why = Connected()
                   ? tr("服务器 %1 不回答 Telnet：它也许是原始 TCP 服务器（tcp://）").arg(Server())
                   : ClosedText();
        return false;
    }
    // The greeting's round trip reaches the server itself; the connection's
    // may end at a router or proxy on the way.
    AddRoundTrip(clock.elapsed());
    if (m_negotiator.ComPort() != telnet::Negotiator::ComPortState::Accepted) {
        *why = tr("服务器 %1 不支持 RFC 2217 的串口设置：请在服务器上启用 telnet(rfc2217)，"
                  "或改用 tcp://")
                   .arg(Server());
        return false;
    }
    m_pingTimer.start();
    return true;
}

void Rfc2217Transport::Close() {
    m_pingTimer.stop();
    NetworkTransport::Close();
}

bool Rfc2217Transport::SetLine(const LineFraming& line, QString* why) {
    if (!IsOpen()) return false;
    std::fill(std::begin(m_answered), std::end(m_answered), false);
    std::string commands = telnet::SetBaudRate(static_cast<uint32_t>(line.baud));
    commands += telnet::SetDataSize(line.dataBits);
    commands += telnet::SetParity(line.parity);
    commands += telnet::SetStopSize(line.stopBits);
    // No flow control and RTS on, as a local port is opened.
    commands += telnet::SetControl(telnet::kNoFlowControl);
    commands += telnet::SetControl(telnet::kRtsOn);
    Send(Bytes(commands));
    QElapsedTimer clock;
    clock.start();
    const bool answered = WaitFor(
        [this] {
            return m_answered[telnet::kSetBaudRate] && m_answered[telnet::kSetDataSize] &&
                   m_answered[telnet::kSetParity] && m_answered[telnet::kSetStopSize];
        },
        kLineAnswerMs + 2 * RoundTripMs());
    if (!answered) {
        if (why) *why = IsOpen() ? tr("服务器 %1 没有回答串口设置").arg(Server()) : ClosedText();
        return false;
    }
    AddRoundTrip(clock.elapsed());
    const unsigned char parityCode = line.parity == 'O' ? 2 : line.parity == 'E' ? 3 : 1;
    if (m_answeredBaud != static_cast<uint32_t>(line.baud)) {
        if (why)
            *why = tr("服务器 %1 把波特率设为 %2，而不是 %3")
                       .arg(Server())
                       .arg(m_answeredBaud)
                       .arg(line.baud);
        return false;
    }
    if (m_answeredValue[telnet::kSetDataSize] != line.dataBits ||
        m_answeredValue[telnet::kSetParity] != parityCode ||
        m_answeredValue[telnet::kSetStopSize] != line.stopBits) {
        if (why) *why = tr("服务器 %1 没有接受数据位、校验位或停止位").arg(Server());
        return false;
    }
    return true;
}

void Rfc2217Transport::Decode(const QByteArray& bytes, QByteArray* data) {
    std::string text;
    std::vector<telnet::Event> events;
    m_decoder.Feed(bytes.constData(), static_cast<size_t>(bytes.size()), &text, &events);
    data->append(text.data(), static_cast<qsizetype>(text.size()));
    std::string answers;
    for (const telnet::Event& event : events) {
        if (event.kind == telnet::Event::Kind::Negotiation) {
            const int before = m_negotiator.PingsOutstanding();
            answers += m_negotiator.Answer(event.verb, event.option);
            if (m_negotiator.PingsOutstanding() < before && m_pingSent.isValid()) {
                AddRoundTrip(m_pingSent.elapsed());
                m_pingSent.invalidate();
                m_pingLate = false;
            }
            continue;
        }
        const std::optional<telnet::ComPortAnswer> answer = telnet::ComPortAnswerOf(event);
        if (!answer || answer->command > telnet::kSetControl) continue;
        m_answered[answer->command] = true;
        if (std::optional<uint32_t> baud = telnet::AnswerBaud(*answer)) m_answeredBaud = *baud;
        if (answer->value.size() == 1)
            m_answeredValue[answer->command] = static_cast<unsigned char>(answer->value[0]);
    }
    if (!answers.empty()) Send(Bytes(answers));
}

QByteArray Rfc2217Transport::Encode(const char* data, qint64 count) {
    return Bytes(telnet::EscapeData(data, static_cast<size_t>(count)));
}

void Rfc2217Transport::SendPing() {
    m_pingSent.start();
    Send(Bytes(m_negotiator.Ping()));
}

void Rfc2217Transport::OnPingTick() {
    if (!IsOpen()) {
        m_pingTimer.stop();
        return;
    }
    TakeInArrived();
    if (!m_pingSent.isValid()) {
        SendPing();
        return;
    }
    // A slow network has its round trip more to answer in.
    if (m_pingSent.elapsed() < kSilentMs + 2 * RoundTripMs()) return;
    // Once late may be this program's own doing (a long step that kept the
    // event loop from reading); late at the next look as well, the server
    // or the network is gone.
    if (!m_pingLate) {
        m_pingLate = true;
        return;
    }
    LoseLine(tr("服务器 %1 没有应答：网络中断，或服务器已关机").arg(Server()));
}

}  // namespace zevido
