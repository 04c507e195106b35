#include "link/com_port.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "core/wire/fast_line.h"
#include "link/link_pause.h"
#include "link/open_error_text.h"
#include "link/port_label.h"

namespace zevido {

namespace {
QSerialPort::Parity ParityOf(char parity) {
    switch (parity) {
        case 'O':
            return QSerialPort::OddParity;
        case 'E':
            return QSerialPort::EvenParity;
        default:
            return QSerialPort::NoParity;
    }
}
}  // namespace

CComPort::CComPort(QObject* parent) : QObject(parent) {
    connect(&m_port, &QSerialPort::readyRead, this, &CComPort::OnReadyRead);
    connect(&m_port, &QSerialPort::errorOccurred, this, &CComPort::OnError);
}

CComPort::~CComPort() {
    ClosePort();
}

bool CComPort::OpenPort(ByteSink owner, const QString& device, int portNumber, int baud,
                        char parity, int dataBits, int stopBits) {
    ClosePort();
    m_owner = std::move(owner);
    m_portNumber = portNumber;
    m_device = device;
    m_baud = baud;

    m_port.setPortName(device);
    if (device.isEmpty() || !m_port.open(QIODevice::ReadWrite)) {
        m_lastOpenError =
            device.isEmpty() ? tr("没有这个串口") : OpenErrorText(device, m_port.error());
        return false;
    }
    m_lastOpenError.clear();

    // Each failed step is reported and the rest skipped; the port stays open,
    // as it does on Windows, where a refused line setting leaves the handle.
    if (!m_port.setBaudRate(baud)) {
        ReportCommError(QStringLiteral("SetCommState()"));
    } else if (!m_port.setParity(ParityOf(parity)) ||
               !m_port.setDataBits(dataBits == 7 ? QSerialPort::Data7 : QSerialPort::Data8) ||
               !m_port.setStopBits(stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop) ||
               !m_port.setFlowControl(QSerialPort::NoFlowControl)) {
        ReportCommError(QStringLiteral("SetCommState()"));
    }
    // RTS is held on where the device has the line; a pseudo-terminal has
    // none and refuses, which is no fault of the user's.
    m_port.setRequestToSend(true);
    m_port.clearError();
    m_port.clear();
    return true;
}

void CComPort::ClosePort() {
    if (m_port.isOpen()) m_port.close();
}

bool CComPort::IsPortOpen() const {
    return m_port.isOpen();
}

bool CComPort::WriteFrame(const char* text, size_t count) {
    if (!m_port.isOpen()) return false;
    // Unread input is discarded, and so is a write still pending from before.
    // A frame already handed to the driver is left to go out whole: purging
    // it too would cut the previous frame (an acknowledgement, say) short.
    m_port.clear(m_port.bytesToWrite() > 0 ? QSerialPort::AllDirections : QSerialPort::Input);
    if (!m_port.isOpen()) return false;  // the purge found the device gone
    qint64 written = m_port.write(text, static_cast<qint64>(count));
    bool ok = written == static_cast<qint64>(count) && m_port.waitForBytesWritten(1000);
    // Shown once the driver has it, so that looking never delays the frame.
    if (m_tap && written > 0) m_tap->Observe(TrafficDirection::Written, text, count);
    if (!ok && m_port.isOpen() && m_writeErrorLatch) {
        m_writeErrorLatch = false;
        ReportCommError(tr("串口错误,请检查！"));
    }
    return ok;
}

namespace {
constexpr size_t kMaxStored = 1023;
}  // namespace

size_t CComPort::StoreAvailable(char* buffer, size_t limit, size_t stored, bool* complete) {
    while (stored < limit && m_port.bytesAvailable() > 0) {
        char c;
        if (m_port.read(&c, 1) != 1) break;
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
        connect(&m_port, &QSerialPort::readyRead, &loop, &QEventLoop::quit);
    const QMetaObject::Connection closing =
        connect(&m_port, &QSerialPort::aboutToClose, &loop, &QEventLoop::quit);
    // A slice at most: inside a readyRead handler up the stack (a box over a
    // delivery), QSerialPort does not emit readyRead again, and the bytes
    // then only show in bytesAvailable.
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
    while (!complete && m_port.isOpen()) {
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
    if (limit == 0 || !m_port.isOpen()) return 0;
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
    if (limit == 0 || !m_port.isOpen()) return 0;
    m_inReadReply = true;
    size_t stored = 0;
    bool complete = false;
    // The settle time, ended by a whole frame the moment its ETX is in. A
    // frame that is not whole by then is read on as without the fast line,
    // from what came so far.
    QElapsedTimer settle;
    settle.start();
    while (m_port.isOpen() && settle.elapsed() < settleMs) {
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
    if (!m_port.isOpen()) return {};
    m_inReadReply = true;  // no delivery from the wait below
    m_port.waitForReadyRead(0);
    m_inReadReply = false;
    return m_port.readAll();
}

void CComPort::ReportCommError(const QString& step) {
    QString text = QStringLiteral("WARNING:  %1 Failed with the following error: \n%2\nPort: %3\n")
                       .arg(step, m_port.errorString())
                       .arg(m_portNumber);
    if (m_reporter) m_reporter(text);
}

void CComPort::OnReadyRead() {
    if (CommBusy.load() != 0 || m_inReadReply) return;
    // Bytes go one by one; the owner may run a modal box in between, during
    // which this handler can be entered again: each pass takes the next byte
    // waiting, so the order is kept. The port may close inside a delivery.
    while (m_port.isOpen() && CommBusy.load() == 0 && !m_inReadReply &&
           m_port.bytesAvailable() > 0) {
        char c;
        if (m_port.read(&c, 1) != 1) break;
        if (m_owner) m_owner(static_cast<unsigned char>(c), m_portNumber);
    }
}

void CComPort::OnError(QSerialPort::SerialPortError error) {
    // The device went away (USB unplugged: a resource error; a hung-up line:
    // read errors, raised again on every pass of the event loop). Closing
    // stops the repetition; one signal lets the program say so once.
    bool lost = error == QSerialPort::ResourceError || error == QSerialPort::ReadError;
    if (!lost || !m_port.isOpen()) return;
    m_port.close();
    emit DeviceLost(tr("串口 %1 已断开，请检查连接后在串口设置中重新打开")
                        .arg(PortLabel(m_portNumber, m_device)));
}

}  // namespace zevido
