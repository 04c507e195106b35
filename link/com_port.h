#pragma once
// The one serial line to the controller, on the transport its device needs
// (link/transport.h).
//
// Received bytes go to the owner one by one, in order, while `CommBusy` is 0
// (the port's readyRead handler is the receive path, so all
// of this runs on the GUI thread). While `CommBusy` is 1, while `ReadReply`
// runs, or while a frame written ahead waits to be taken, nothing is taken:
// the bytes wait for `ReadReply`.

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/wire/traffic_tap.h"
#include "link/transport.h"

namespace zevido {

class CComPort : public QObject {
    Q_OBJECT
public:
    // WM_RX_CHAR: one received byte (0..255) and the port number.
    using ByteSink = std::function<void(unsigned char byte, int port)>;
    // Shows an error box ("Application Error") to the user; tests record it.
    using ErrorReporter = std::function<void(const QString& text)>;

    explicit CComPort(QObject* parent = nullptr);
    ~CComPort() override;

    void SetErrorReporter(ErrorReporter reporter) { m_reporter = std::move(reporter); }
    // Where written frames and the replies ReadReply stored are shown.
    void SetTrafficTap(const TrafficTap* tap) { m_tap = tap; }

    // Opens `device` (the caller resolved COMn, see port_names.h; a network
    // address `rfc2217://HOST:PORT` or `tcp://HOST:PORT` is a device too)
    // with the line settings; `portNumber` names it in messages and
    // deliveries. An open port is closed first, except that a network line
    // to the same address is only set anew. False when the device cannot be
    // opened: nothing is shown, and LastOpenError() says why.
    bool OpenPort(ByteSink owner, const QString& device, int portNumber, int baud, char parity,
                  int dataBits, int stopBits);
    void ClosePort();
    bool IsPortOpen() const;
    // Discards unread input and any write still pending, then writes the
    // frame and waits until the driver has taken it (1 s at most). True
    // only when all `count` characters were written. The first failed write
    // of the run reports "串口错误,请检查！"; later ones are silent.
    bool WriteFrame(const char* text, size_t count);
    // Writes a frame before anyone is ready to read its reply (the start's
    // first request, while the window is still being built): its reply is
    // kept for the exchange that asks the same frame (TakeAhead). Any other
    // write, a reopen, a close or DropAhead lets it go.
    bool WriteAhead(const char* text, size_t count);
    // When the frame `text` was written ahead and nothing since: how many ms
    // ago, its reply left waiting for ReadReply. Lets the frame go either way.
    std::optional<qint64> TakeAhead(const char* text, size_t count);
    // No exchange asks the frame written ahead: its reply, and whatever
    // waits behind it, go to the owner as any other input would.
    void DropAhead();
    // Waits up to 20 slices of 80 ms for a reply, returning as soon as it is
    // complete: an ETX among the characters stored, or `count` stored. Never
    // stores more than `count` nor more than 1023; NUL-terminates `buffer`
    // (at least count + 1 characters, or 1024) and returns the count stored.
    size_t ReadReply(char* buffer, size_t count);
    // The same within `budgetMs` instead of the slices' budget: for a reply
    // that follows right behind another frame.
    size_t ReadFollowingReply(char* buffer, size_t count, int budgetMs);
    // The fast line's read: waits up to `settleMs` first, but a whole,
    // checksum-good frame ends the wait and the read as soon as it is in;
    // otherwise ReadReply goes on from what came. `settleMs` 0 is ReadReply.
    size_t ReadReplyEarly(char* buffer, size_t count, int settleMs);
    // Takes every byte that has arrived and not been handed on, without
    // handing it on: for the owner to keep across a write's purge.
    QByteArray TakePending();
    // Formats and shows the error box of a failed step.
    void ReportCommError(const QString& step);

    // What the last OpenPort was asked for, opened or not: for the texts
    // that name the line in force.
    int PortNumber() const { return m_portNumber; }
    QString DeviceName() const { return m_device; }
    int Baud() const { return m_baud; }

    // A clear text for the last failed OpenPort (permission, busy, missing;
    // a server refused, unreachable, not found or held by another user).
    QString LastOpenError() const { return m_lastOpenError; }
    // Why a network line was lost, in words a user understands; empty for a
    // local device and while the line stands.
    QString LostReason() const { return m_lostReason; }
    // The round trip of a network line in ms (0 on a local one): the waits
    // for a reply grow by it.
    int RoundTripMs() const;
    // False on a line whose settings are fixed at the far end (tcp://): the
    // baud asked for is then only what the server is believed to run at.
    bool SetsLine() const;

    // `CommBusy`: 1 while a waiting exchange owns the incoming bytes.
    std::atomic<int> CommBusy{0};

    // Reply polling budget.
    static constexpr int kReplySlices = 20;
    static constexpr int kSliceMs = 80;

signals:
    // The device went away while open (USB unplugged, a network connection
    // dropped); the port is closed. Emitted once per loss with a text for the
    // user.
    void DeviceLost(const QString& text);

private:
    void OnReadyRead();
    // Stores waiting bytes after `stored`, up to the first ETX or `limit`
    // (either sets `complete`); the new count stored.
    size_t StoreAvailable(char* buffer, size_t limit, size_t stored, bool* complete);
    // Reads on within `budgetMs` from here on.
    size_t ContinueReply(char* buffer, size_t limit, size_t stored, bool complete, qint64 budgetMs);
    // Runs the event loop until bytes arrive or `ms` (one slice at most) pass.
    void WaitForBytes(int ms);
    void OnLost(const QString& why);
    void ReportCommError(const QString& step, const QString& error);

    std::unique_ptr<LineTransport> m_line;
    ByteSink m_owner;
    ErrorReporter m_reporter;
    const TrafficTap* m_tap = nullptr;
    int m_portNumber = 0;
    QString m_device;
    int m_baud = 0;
    bool m_writeErrorLatch = true;  // armed until the first failed write
    bool m_inReadReply = false;
    QByteArray m_ahead;  // the frame written ahead, until taken or let go
    QElapsedTimer m_aheadWritten;
    QString m_lastOpenError;
    QString m_lostReason;
    bool m_network = false;  // m_line is a network transport
};

}  // namespace zevido
