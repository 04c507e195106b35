/*
 * Forwards line operations to one QSerialPort. Open and SetLine are separate steps: Open keeps or
 * clears the error text, and SetLine needs the port that Open opened. When the device is lost,
 * OnError closes the port first and then emits Lost, so IsOpen is already false when listeners
 * hear of it.
 */
#pragma once
// The line on a local serial device (a USB adapter, a built-in port, a
// pseudo-terminal), on QSerialPort.

#include <QSerialPort>

#include "link/transport.h"

namespace zevido {

class SerialTransport : public LineTransport {
    Q_OBJECT
public:
    explicit SerialTransport(QObject* parent = nullptr);

    bool Open(const QString& address) override;
    bool SetLine(const LineFraming& line, QString* why) override;
    void Close() override;
    bool IsOpen() const override { return m_port.isOpen(); }
    QString OpenError() const override { return m_openError; }
    QString ErrorString() const override { return m_port.errorString(); }

    qint64 BytesAvailable() override { return m_port.bytesAvailable(); }
    qint64 Read(char* data, qint64 max) override { return m_port.read(data, max); }
    QByteArray ReadAll() override { return m_port.readAll(); }
    // A wait of 0 ms takes in bytes that have already arrived without blocking for more.
    void TakeInArrived() override { m_port.waitForReadyRead(0); }
    qint64 Write(const char* data, qint64 count) override { return m_port.write(data, count); }
    bool WaitForBytesWritten(int ms) override { return m_port.waitForBytesWritten(ms); }
    qint64 BytesToWrite() const override { return m_port.bytesToWrite(); }
    void Discard(bool pendingOutput) override;

private:
    void OnError(QSerialPort::SerialPortError error);

    QSerialPort m_port;
    QString m_openError;
};

}  // namespace zevido
