#include "link/reconnector.h"

#include "link/link_context.h"
#include "link/port_identity.h"
#include "link/transport.h"

namespace zevido {

Reconnector::Reconnector(Link& link, QObject* parent) : QObject(parent), m_link(link) {
    m_timer.setInterval(kPollMs);
    // A coarse timer: the system may bundle its wake-ups with others.
    m_timer.setTimerType(Qt::CoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Reconnector::Look);
}

void Reconnector::Start() {
    if (!m_link.LastOpened()) return;
    m_timer.start();
}

void Reconnector::Stop() {
    m_timer.stop();
    m_probe.Stop();
}

void Reconnector::Look() {
    // Nor inside an operation: its exchanges wait with the event loop
    // running, and the page that starts again on Reconnected would start
    // inside them.
    if (!m_link.Frames.GateOpen() || m_link.Port.CommBusy.load() != 0) return;
    if (!m_link.Port.IsPortOpen()) {
        const Link::OpenedLine line = *m_link.LastOpened();
        QString device;
        if (IsNetworkAddress(line.device)) {
            if (!m_probe.Answered(line.device)) return;
            device = line.device;
        } else {
            device = LocatePort(line.Identity());
            if (device.isEmpty()) return;
        }
        const int baud = LineBaud(line.settings, m_link.DoorMode == 1);
        // Just plugged in, the device may not yet let us open it (its
        // permissions are set a moment later), and a server that took the
        // probe may be held by another user by now: the next look tries
        // again.
        if (!m_link.OpenDevice(line.settings, baud, device)) return;
    }
    Stop();
    emit Reconnected();
}

}  // namespace zevido
