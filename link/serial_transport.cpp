#include "link/serial_transport.h"

#include "link/open_error_text.h"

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

SerialTransport::SerialTransport(QObject* parent) : LineTransport(parent) {
    connect(&m_port, &QSerialPort::readyRead, this, &LineTransport::ReadyRead);
    connect(&m_port, &QSerialPort::aboutToClose, this, &LineTransport::AboutToClose);
    connect(&m_port, &QSerialPort::errorOccurred, this, &SerialTransport::OnError);
}

bool SerialTransport::Open(const QString& address) {
    Close();
    m_port.setPortName(address);
    if (!m_port.open(QIODevice::ReadWrite)) {
        m_openError = OpenErrorText(address, m_port.error());
        return false;
    }
    m_openError.clear();
    return true;
}

bool SerialTransport::SetLine(const LineFraming& line, QString* why) {
    // The first refused step is told and the rest skipped; the port stays
    // open, as it does on Windows, where a refused line setting leaves the
    // handle.
    const bool set =
        m_port.setBaudRate(line.baud) && m_port.setParity(ParityOf(line.parity)) &&
        m_port.setDataBits(line.dataBits == 7 ? QSerialPort::Data7 : QSerialPort::Data8) &&
        m_port.setStopBits(line.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop) &&
        m_port.setFlowControl(QSerialPort::NoFlowControl);
    if (!set && why) *why = m_port.errorString();
    // RTS is held on where the device has the line; a pseudo-terminal has
    // none and refuses, which is no fault of the user's.
    m_port.setRequestToSend(true);
    m_port.clearError();
    m_port.clear();
    return set;
}

void SerialTransport::Close() {
    if (m_port.isOpen()) m_port.close();
}

void SerialTransport::Discard(bool pendingOutput) {
    m_port.clear(pendingOutput ? QSerialPort::AllDirections : QSerialPort::Input);
}

void SerialTransport::OnError(QSerialPort::SerialPortError error) {
    // The device went away (USB unplugged: a resource error; a hung-up line:
    // read errors, raised again on every pass of the event loop). Closing
    // stops the repetition; one signal lets the program say so once.
    const bool lost = error == QSerialPort::ResourceError || error == QSerialPort::ReadError;
    if (!lost || !m_port.isOpen()) return;
    m_port.close();
    emit Lost(QString());
}

}  // namespace zevido
