#pragma once
// What the port's line runs on. The controller's protocol (CComPort, the
// exchanges, the frame path) is the same over every transport; what differs
// sits behind this small set of operations, one file per transport: a local
// serial device (serial_transport.cpp), a serial device server speaking
// Telnet with the COM port option of RFC 2217 (rfc2217_transport.cpp) and a
// raw TCP server whose line is set at the far end (tcp_transport.cpp), the
// last two on a shared connection (network_transport.cpp).
//
// All of it runs on the GUI thread. Received bytes are read from the
// transport as from a QIODevice; ReadyRead says more came.

#include <QObject>
#include <QString>
#include <memory>

namespace zevido {

// The line settings the port asks for.
struct LineFraming {
    int baud = 9600;
    char parity = 'N';  // 'N', 'O' or 'E'
    int dataBits = 8;   // 7 or 8
    int stopBits = 1;   // 1 or 2
};

class LineTransport : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~LineTransport() override = default;

    // Opens `address` (a device path, or the address the transport was made
    // for). False when it cannot: OpenError() says why in words a user can
    // act on. Nothing is shown.
    virtual bool Open(const QString& address) = 0;
    // Sets the line; false when a step was refused, `why` then says what the
    // device or server answered. The line stays open either way.
    virtual bool SetLine(const LineFraming& line, QString* why) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    virtual QString OpenError() const = 0;
    // The last error of the device or connection, for the error box.
    virtual QString ErrorString() const = 0;

    // Received bytes not yet read (after taking in what has arrived).
    virtual qint64 BytesAvailable() = 0;
    virtual qint64 Read(char* data, qint64 max) = 0;
    virtual QByteArray ReadAll() = 0;
    // Takes in what the system has received, without waiting.
    virtual void TakeInArrived() = 0;
    // Queues `count` bytes; the count queued, or -1.
    virtual qint64 Write(const char* data, qint64 count) = 0;
    // Waits up to `ms` until the queued bytes are handed to the system.
    virtual bool WaitForBytesWritten(int ms) = 0;
    virtual qint64 BytesToWrite() const = 0;
    // Discards received bytes not yet read and, with `pendingOutput`, bytes
    // still waiting to be written.
    virtual void Discard(bool pendingOutput) = 0;

    // The round trip to the far end in ms, measured when the line opened and
    // smoothed since; 0 on a local line.
    virtual int RoundTripMs() const { return 0; }
    // False where the line is set at the far end and SetLine changes nothing
    // there (a raw TCP server).
    virtual bool SetsLine() const { return true; }
    // An open line to the same address is set anew rather than opened again:
    // a new connection costs round trips, and a server still closing the old
    // one would refuse the new one as held by another user.
    virtual bool KeepsConnection() const { return false; }

signals:
    void ReadyRead();
    // Emitted before the line closes.
    void AboutToClose();
    // The line went away while open (a device unplugged, a connection
    // dropped); the transport has closed it. `why` is empty for a local
    // device, else the cause in words a user understands.
    void Lost(const QString& why);
};

// The transport `address` needs: `rfc2217://HOST:PORT`, `tcp://HOST:PORT`,
// else a local serial device.
std::unique_ptr<LineTransport> MakeTransport(const QString& address);
// True when `address` names a network line rather than a local device.
bool IsNetworkAddress(const QString& address);

}  // namespace zevido
