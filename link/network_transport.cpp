#include "link/network_transport.h"

#include <QEventLoop>
#include <QTimer>
#include <cmath>
#include <cstring>

namespace zevido {

namespace {
// Of the last bytes received, as many as the longest "in use" message of a
// device server takes.
constexpr qsizetype kRecentBytes = 64;
// Smoothing of the round trip: each new measure weighs one eighth.
constexpr double kRoundTripWeight = 0.125;
}  // namespace

NetworkTransport::NetworkTransport(QObject* parent) : LineTransport(parent) {
    connect(&m_socket, &QTcpSocket::readyRead, this, &NetworkTransport::OnSocketReadyRead);
    connect(&m_socket, &QTcpSocket::errorOccurred, this, &NetworkTransport::OnSocketError);
    connect(&m_socket, &QTcpSocket::disconnected, this, &NetworkTransport::OnDisconnected);
    connect(&m_socket, &QTcpSocket::hostFound, this, [this] { m_lookedUp.start(); });
}

NetworkTransport::~NetworkTransport() {
    // The protocol's part is gone by now: nothing of the socket reaches it.
    m_socket.disconnect(this);
    m_open = false;
    m_socket.abort();
}

QString NetworkTransport::Server() const {
    return QString::fromStdString(ServerText(m_address));
}

bool NetworkTransport::Refuse(const QString& why) {
    m_openError = why;
    m_socket.abort();
    return false;
}

QString NetworkTransport::ConnectError() const {
    switch (m_socket.error()) {
        case QAbstractSocket::HostNotFoundError:
            return tr("找不到服务器 %1：主机名无法解析，请检查名称和网络")
                .arg(QString::fromStdString(m_address.host));
        case QAbstractSocket::ConnectionRefusedError:
            return tr("服务器 %1 拒绝连接：串口服务器程序没有运行，或端口号不对").arg(Server());
        case QAbstractSocket::RemoteHostClosedError:
            return ClosedText();
        default:
            return tr("无法连接服务器 %1：网络不通，或服务器没有开机").arg(Server());
    }
}

QString NetworkTransport::ClosedText() const {
    if (m_recent.contains("in use"))
        return tr("服务器 %1 正被另一个用户使用，请稍后再试").arg(Server());
    return tr("服务器 %1 关闭了连接").arg(Server());
}

bool NetworkTransport::Open(const QString& address) {
    Close();
    m_openError.clear();
    m_lostWhy.clear();
    m_roundTrip = -1;
    const std::optional<NetworkAddress> parsed = ParseNetworkAddress(address.toStdString());
    if (!parsed)
        return Refuse(
            tr("网络地址 %1 无效：应为 rfc2217://主机:端口 或 tcp://主机:端口").arg(address));
    m_address = *parsed;
    // A device server frees its device a moment after a connection ends (a
    // few ms for ser2net); one that was just left, by this program or on
    // another of its ports, says "in use" meanwhile. Once more after a pause.
    if (Connect()) return true;
    if (!m_recent.contains("in use")) return false;
    QEventLoop pause;
    QTimer::singleShot(kInUseRetryMs, &pause, &QEventLoop::quit);
    pause.exec(QEventLoop::ExcludeUserInputEvents);
    return Connect();
}

bool NetworkTransport::Connect() {
    m_in.clear();
    m_read = 0;
    m_recent.clear();
    m_connectMs = 0;
    m_lookedUp.invalidate();
    m_socket.connectToHost(QString::fromStdString(m_address.host),
                           static_cast<quint16>(m_address.port));
    if (!WaitFor([this] { return Connected(); }, kConnectMs)) {
        // Still trying by then: nothing answers at that address.
        const bool timedOut = m_socket.state() != QAbstractSocket::UnconnectedState;
        return Refuse(timedOut ? tr("无法连接服务器 %1：网络不通，或服务器没有开机").arg(Server())
                               : ConnectError());
    }
    // From the name's lookup on: the connection's own round trip.
    m_connectMs = m_lookedUp.isValid() ? m_lookedUp.elapsed() : 0;
    // A frame goes out at once, not held back to be joined with the next.
    m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    QString why;
    if (!Greet(&why)) return Refuse(why);
    m_open = true;
    return true;
}

void NetworkTransport::Close() {
    if (m_open) {
        m_open = false;
        emit AboutToClose();
    }
    if (m_socket.state() == QAbstractSocket::UnconnectedState) return;
    // A clean end lets the server free its device for the next connection.
    m_socket.disconnectFromHost();
    m_socket.abort();
}

QString NetworkTransport::ErrorString() const {
    return m_lostWhy.isEmpty() ? m_socket.errorString() : m_lostWhy;
}

bool NetworkTransport::WaitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (m_socket.state() == QAbstractSocket::UnconnectedState) return false;
        const qint64 left = ms - clock.elapsed();
        if (left <= 0) return false;
        QEventLoop loop;
        QTimer deadline;
        deadline.setSingleShot(true);
        connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
        connect(&m_socket, &QTcpSocket::connected, &loop, &QEventLoop::quit);
        connect(&m_socket, &QTcpSocket::stateChanged, &loop, &QEventLoop::quit);
        connect(&m_socket, &QTcpSocket::readyRead, &loop, &QEventLoop::quit);
        // Inside a readyRead up the stack the socket signals nothing: a
        // look every few milliseconds finds the bytes all the same.
        deadline.start(static_cast<int>(qMin<qint64>(left, 20)));
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        TakeIn();
    }
    return true;
}

void NetworkTransport::Send(const QByteArray& bytes) {
    if (!Connected()) return;
    m_socket.write(bytes);
    m_socket.flush();
}

void NetworkTransport::AddRoundTrip(qint64 ms) {
    if (ms < 0) return;
    m_roundTrip =
        m_roundTrip < 0 ? double(ms) : m_roundTrip + kRoundTripWeight * (double(ms) - m_roundTrip);
}

int NetworkTransport::RoundTripMs() const {
    return m_roundTrip < 0 ? 0 : static_cast<int>(std::lround(m_roundTrip));
}

bool NetworkTransport::TakeIn() {
    if (m_socket.bytesAvailable() > 0) {
        const QByteArray bytes = m_socket.readAll();
        const qsizetype before = m_in.size();
        Decode(bytes, &m_in);
        if (m_in.size() > before) {
            m_recent += m_in.mid(before);
            if (m_recent.size() > kRecentBytes) m_recent = m_recent.right(kRecentBytes);
        }
    }
    return m_in.size() > m_read;
}

qint64 NetworkTransport::BytesAvailable() {
    TakeIn();
    return m_in.size() - m_read;
}

qint64 NetworkTransport::Read(char* data, qint64 max) {
    TakeIn();
    const qint64 n = qMin<qint64>(max, m_in.size() - m_read);
    if (n <= 0) return 0;
    std::memcpy(data, m_in.constData() + m_read, static_cast<size_t>(n));
    m_read += n;
    if (m_read == m_in.size()) {
        m_in.clear();
        m_read = 0;
    }
    return n;
}

QByteArray NetworkTransport::ReadAll() {
    TakeIn();
    const QByteArray rest = m_in.mid(m_read);
    m_in.clear();
    m_read = 0;
    return rest;
}

qint64 NetworkTransport::Write(const char* data, qint64 count) {
    if (!m_open) return -1;
    const QByteArray bytes = Encode(data, count);
    if (m_socket.write(bytes) != bytes.size()) return -1;
    m_socket.flush();
    return count;
}

bool NetworkTransport::WaitForBytesWritten(int ms) {
    if (!m_open) return false;
    return m_socket.bytesToWrite() == 0 || m_socket.waitForBytesWritten(ms);
}

void NetworkTransport::Discard(bool) {
    TakeIn();
    m_in.clear();
    m_read = 0;
}

void NetworkTransport::OnSocketReadyRead() {
    if (TakeIn()) emit ReadyRead();
}

void NetworkTransport::LoseLine(const QString& why) {
    if (!m_open) return;
    m_open = false;
    m_lostWhy = why;
    emit AboutToClose();
    m_socket.abort();
    emit Lost(why);
}

void NetworkTransport::OnSocketError(QAbstractSocket::SocketError error) {
    // A wait for bytes that timed out is no fault of the connection.
    if (error == QAbstractSocket::SocketTimeoutError) return;
    if (!m_open) return;
    TakeIn();  // the server's last words, when it said any
    if (error == QAbstractSocket::RemoteHostClosedError) {
        LoseLine(ClosedText());
    } else {
        LoseLine(tr("与服务器 %1 的网络连接中断（%2）").arg(Server(), m_socket.errorString()));
    }
}

void NetworkTransport::OnDisconnected() {
    if (!m_open) return;
    TakeIn();
    LoseLine(ClosedText());
}

}  // namespace zevido
