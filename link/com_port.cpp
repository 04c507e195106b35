#include "link/com_port.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "core/wire/fast_line.h"
#include "link/link_pause.h"
#include "link/port_label.h"

namespace zevido {

CComPort::CComPort(QObject* parent) : QObject(parent) {}

CComPort::~CComPort() {
    ClosePort();
}

bool CComPort::OpenPort(ByteSink owner, const QString& device, int portNumber, int baud,
                        char parity, int dataBits, int stopBits) {
    const bool sameServer = IsPortOpen() && m_line->KeepsConnection() && device == m_device;
    if (!sameServer) ClosePort();
    m_owner = std::move(owner);
    m_portNumber = portNumber;
    m_device = device;
    m_baud = baud;
    m_lostReason.clear();
    m_ahead.clear();

    if (!sameServer) {
        const bool network = IsNetworkAddress(device);
        // A local device keeps its one transport; a network line gets a new
        // one each time, of the kind its address names. The old one may be
        // on the stack (a delivery that opened a box): it goes once control
        // is back in the event loop.
        if (!m_line || network != m_network || network) {
            if (m_line) m_line.release()->deleteLater();
            m_line = MakeTransport(device);
            m_network = network;
            connect(m_line.get(), &LineTransport::ReadyRead, this, &CComPort::OnReadyRead);
            connect(m_line.get(), &LineTransport::Lost, this, &CComPort::OnLost);
        }
        if (device.isEmpty() || !m_line->Open(device)) {
            m_lastOpenError = device.isEmpty() ? tr("没有这个串口") : m_line->OpenError();
            return false;
        }
    }
    m_lastOpenError.clear();

    QString refused;
    if (!m_line->SetLine(LineFraming{baud, parity, dataBits, stopBits}, &refused))
        ReportCommError(QStringLiteral("SetCommState()"), refused);
    return true;
}

void CComPort::ClosePort() {
    m_ahead.clear();
    if (m_line) m_line->Close();
}

bool CComPort::IsPortOpen() const {
    return m_line && m_line->IsOpen();
}

bool CComPort::WriteFrame(const char* text, size_t count) {
    m_ahead.clear();
    if (!IsPortOpen()) return false;
    // Unread input is discarded, and so is a write still pending from before.
    // A frame already handed to the driver is left to go out whole: purging
    // it too would cut the previous frame (an acknowledgement, say) short.
    m_line->Discard(m_line->BytesToWrite() > 0);
    if (!m_line->IsOpen()) return false;  // the purge found the device gone
    qint64 written = m_line->Write(text, static_cast<qint64>(count));
    bool ok = written == static_cast<qint64>(count) && m_line->WaitForBytesWritten(1000);
    // Shown once the driver has it, so that looking never delays the frame.
    if (m_tap && written > 0) m_tap->Observe(TrafficDirection::Written, text, count);
    if (!ok && m_line->IsOpen() && m_writeErrorLatch) {
        m_writeErrorLatch = false;
        ReportCommError(tr("串口错误,请检查！"));
    }
    return ok;
}

bool CComPort::WriteAhead(const char* text, size_t count) {
    if (!WriteFrame(text, count)) return false;
    m_ahead = QByteArray(text, static_cast<qsizetype>(count));
    m_aheadWritten.start();
    return true;
}

std::optional<qint64> CComPort::TakeAhead(const char* text, size_t count) {
    const bool same = !m_ahead.isEmpty() && IsPortOpen() &&
                      m_ahead == QByteArray::fromRawData(text, static_cast<qsizetype>(count));
    const qint64 ago = m_aheadWritten.elapsed();
    m_ahead.clear();
    if (!same) return std::nullopt;
    return ago;
}

void CComPort::DropAhead() {
    if (m_ahead.isEmpty()) return;
    m_ahead.clear();
    // From the event loop, as a delivery always comes: the reply may well be
    // in already, and no readyRead would follow for it.
    QMetaObject::invokeMethod(this, &CComPort::OnReadyRead, Qt::QueuedConnection);
}

namespace {
constexpr size_t kMaxStored = 1023;
}  // namespace

size_t CComPort::StoreAvailable(char* buffer, size_t limit, size_t stored, bool* complete) {
    while (stored < limit && m_line->BytesAvailable() > 0) {
        char c;
        if (m_line->Read(&c, 1) != 1) break;
        buffer[stored++] = c;
        if (c == '\x03') {
            *complete = true;
            return stored;
        }
    }
    if (stored >= limit) *complete = true;
    return stored;
}

void CComPort::WaitForBytes(int ms) {
    // It runs the event loop without user input (see link_pause.h), so the
    // window paints; this port's own readyRead hands nothing on meanwhile.
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    const QMetaObject::Connection arrived =
        connect(m_line.get(), &LineTransport::ReadyRead, &loop, &QEventLoop::quit);
    const QMetaObject::Connection closing =
        connect(m_line.get(), &LineTransport::AboutToClose, &loop, &QEventLoop::quit);
    // A slice at most: inside a readyRead handler up the stack (a box over a
    // delivery), QSerialPort does not emit readyRead again, and the bytes
    // then only show in BytesAvailable.
    deadline.start(qMin(ms, kSliceMs));
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    disconnect(arrived);
    disconnect(closing);
}

size_t CComPort::ContinueReply(char* buffer, size_t limit, size_t stored, bool complete,
                               qint64 budget) {
    // The budget of the slices is kept, but the wait ends as soon as the
    // reply is complete instead of sleeping through each slice.
    QElapsedTimer clock;
    clock.start();
    while (!complete && IsPortOpen()) {
        stored = StoreAvailable(buffer, limit, stored, &complete);
        const qint64 left = budget - clock.elapsed();
        if (complete || left <= 0) break;
        WaitForBytes(static_cast<int>(left));
    }
    return stored;
}

size_t CComPort::ReadReply(char* buffer, size_t count) {
    return ReadReplyEarly(buffer, count, 0);
}

size_t CComPort::ReadFollowingReply(char* buffer, size_t count, int budgetMs) {
    const size_t limit = count < kMaxStored ? count : kMaxStored;
    buffer[0] = '\0';
    if (limit == 0 || !IsPortOpen()) return 0;
    m_inReadReply = true;
    const size_t stored = ContinueReply(buffer, limit, 0, false, budgetMs);
    m_inReadReply = false;
    buffer[stored] = '\0';
    if (m_tap) m_tap->Observe(TrafficDirection::Read, buffer, stored);
    return stored;
}

size_t CComPort::ReadReplyEarly(char* buffer, size_t count, int settleMs) {
    const size_t limit = count < kMaxStored ? count : kMaxStored;
    buffer[0] = '\0';
    if (limit == 0 || !IsPortOpen()) return 0;
    m_inReadReply = true;
    size_t stored = 0;
    bool complete = false;
    // The settle time, ended by a whole frame the moment its ETX is in. A
    // frame that is not whole by then is read on as without the fast line,
    // from what came so far.
    QElapsedTimer settle;
    settle.start();
    while (IsPortOpen() && settle.elapsed() < settleMs) {
        if (!complete) stored = StoreAvailable(buffer, limit, stored, &complete);
        if (complete && HoldsWholeFrame(buffer, stored)) break;
        // A cut reply, or one whose checksum fails, waits out the settle
        // time as it would without the fast line.
        if (complete) {
            WaitWithoutInput(static_cast<int>(settleMs - settle.elapsed()));
            break;
        }
        WaitForBytes(static_cast<int>(settleMs - settle.elapsed()));
    }
    stored = ContinueReply(buffer, limit, stored, complete, kReplySlices * kSliceMs);
    m_inReadReply = false;
    buffer[stored] = '\0';
    if (m_tap) m_tap->Observe(TrafficDirection::Read, buffer, stored);
    return stored;
}

QByteArray CComPort::TakePending() {
    if (!IsPortOpen()) return {};
    m_inReadReply = true;  // no delivery from the wait below
    m_line->TakeInArrived();
    m_inReadReply = false;
    return m_line->ReadAll();
}

void CComPort::ReportCommError(const QString& step) {
    ReportCommError(step, m_line ? m_line->ErrorString() : QString());
}

void CComPort::ReportCommError(const QString& step, const QString& error) {
    QString text = QStringLiteral("WARNING:  %1 Failed with the following error: \n%2\nPort: %3\n")
                       .arg(step, error)
                       .arg(m_portNumber);
    if (m_reporter) m_reporter(text);
}

void CComPort::OnReadyRead() {
    if (CommBusy.load() != 0 || m_inReadReply || !m_ahead.isEmpty()) return;
    // Bytes go one by one; the owner may run a modal box in between, during
    // which this handler can be entered again: each pass takes the next byte
    // waiting, so the order is kept. The port may close inside a delivery.
    while (IsPortOpen() && CommBusy.load() == 0 && !m_inReadReply && m_line->BytesAvailable() > 0) {
        char c;
        if (m_line->Read(&c, 1) != 1) break;
        if (m_owner) m_owner(static_cast<unsigned char>(c), m_portNumber);
    }
}

void CComPort::OnLost(const QString& why) {
    m_ahead.clear();
    m_lostReason = why;
    const QString port = PortLabel(m_portNumber, m_device);
    if (why.isEmpty()) {
        emit DeviceLost(tr("串口 %1 已断开，请检查连接后在串口设置中重新打开").arg(port));
    } else {
        emit DeviceLost(tr("网络端口 %1 已断开：%2").arg(port, why));
    }
}

int CComPort::RoundTripMs() const {
    return m_line ? m_line->RoundTripMs() : 0;
}

bool CComPort::SetsLine() const {
    return !m_line || m_line->SetsLine();
}

}  // namespace zevido
