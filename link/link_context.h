#pragma once
// The link's shared state: the transmit buffer, the special code, the board
// type, the access level, the door mode, the port, the frame path and the
// parameter tables of the controller on the line. The
// program creates one `Link` and every page reaches it; tests make their own.
// Replies are no shared state: each exchange hands back its own
// (link/exchange.h), and the frame path hands each asynchronous one on.

#include <QString>
#include <cstdint>
#include <functional>
#include <future>
#include <optional>

class QObject;

#include "link/com_port.h"
#include "core/wire/frame_buffer.h"
#include "link/frame_path.h"
#include "core/wire/link_settings.h"
#include "core/params/param_table.h"
#include "link/port_identity.h"
#include "core/wire/traffic_tap.h"

namespace zevido {

// What the link asks of the user interface. The program shows real boxes and
// dialogs; tests record and answer.
class LinkUi {
public:
    virtual ~LinkUi() = default;
    // A plain message box with an OK button; returns once it is closed.
    virtual void ShowMessage(const QString& text) = 0;
    // The "Application Error" box of a failed port step.
    virtual void ShowCommError(const QString& text) = 0;
    // The password dialog, run modally; it leaves `AccessLevel` as the login
    // left it (0 when cancelled).
    virtual void RunLogin() = 0;
};

// Milliseconds on a clock that never jumps (steady), for the times the link
// keeps of its asynchronous requests.
int64_t LinkClockMs();

// The last asynchronous request written (PostRequest), for whoever shares the
// line between such requests (the recorder).
struct PostedRequest {
    uint64_t count = 0;  // requests posted so far; 0: none yet
    char cls = 0;
    char cmd = 0;
    int64_t atMs = 0;  // LinkClockMs()
};

class Link {
public:
    Link();
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    // Null until the application (or a test) plugs one in; without one,
    // messages are dropped and a locked controller stays locked.
    void SetUi(LinkUi* ui);
    LinkUi* Ui() const { return m_ui; }

    // Opens the device behind the stored COMn with the stored framing at
    // `baud`, the frame path as owner. False when it cannot be opened.
    bool OpenPort(const LinkSettings& settings, int baud);
    // Opens `device` for COMn of `settings` (a device found again after it
    // went away, or one named on a command line).
    bool OpenDevice(const LinkSettings& settings, int baud, const QString& device);

    // The line as last opened: settings, baud, the device and what it is.
    struct OpenedLine {
        LinkSettings settings;
        int baud = 0;
        QString device;  // the path or address as opened
        // Listing the system's ports takes longer than a request's write, so
        // it runs beside the first exchange; this waits for it when needed.
        PortIdentity Identity() const { return identity.get(); }
        std::shared_future<PortIdentity> identity;
    };
    const std::optional<OpenedLine>& LastOpened() const { return m_lastOpened; }

    char SpecialCode = '\0';
    CFrameBuffer TxFrame{&SpecialCode};
    int BoardType = 0;    // 0..3
    int AccessLevel = 0;  // 0 = no access
    int DoorMode = 0;     // 1 while the line runs at the door machine baud
    // The fast line (a setting, off by default): exchanges end their settle
    // wait once the whole reply is in. See core/wire/fast_line.h.
    bool FastLine = false;
    CComPort Port;
    FramePath Frames{*this};
    // Every frame written, read or assembled, for the traffic monitor.
    TrafficTap Traffic;
    // What the parameter service read and read back from the controller on
    // this line, a table per set; the parameter lists show it. Emptied when
    // the line opens on another device.
    ParamTables Params;
    // Written by PostRequest.
    PostedRequest LastPosted;
    // Until when (LinkClockMs) the reply to an asynchronous request of the
    // recorder may still be on its way; 0 when none is. An exchange waits
    // that long before it writes: a controller on a half-duplex line does
    // not hear a request while it answers one.
    int64_t AsyncReplyDueMs = 0;

private:
    LinkUi* m_ui = nullptr;
    std::optional<OpenedLine> m_lastOpened;
};

// Holds `CommBusy` at 1 for its lifetime and restores the value it found, so
// that an operation and the exchanges inside it can both hold one.
class BusyScope {
public:
    explicit BusyScope(Link& link) : m_port(link.Port), m_previous(m_port.CommBusy.exchange(1)) {}
    ~BusyScope() { m_port.CommBusy = m_previous; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    CComPort& m_port;
    int m_previous;
};

// Runs `action` once the link is idle: no exchange runs (`CommBusy` 0) and no
// box holds the delivery gate closed. At once when it is; otherwise it looks
// again every few milliseconds. For queued calls and timers that would start
// something of their own (a box, a request) in the middle of an exchange,
// whose waits run the event loop. Dropped when `context` goes.
void WhenLinkIdle(Link& link, QObject* context, std::function<void()> action);

}  // namespace zevido
