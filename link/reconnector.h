#pragma once
// Waits for a lost device to come back and opens it again.
//
// After the port reported the device gone, a timer looks every kPollMs for
// the same device (LocatePort: the same path, or the same USB adapter under
// its by-id name or its vendor, product and serial number) and opens it with
// the settings the line last ran with, at the door machine baud while
// `DoorMode` is 1. Nothing is written: the caller resumes its work once
// Reconnected is emitted. A look costs a file test (a USB adapter: a port
// list), so waiting takes no measurable time. No look is made while a box or
// dialog holds the frame path's gate closed (the settings dialog probes the
// ports then); a line that someone else opened in the meantime ends the wait.

#include <QObject>
#include <QTimer>

#include "link/server_probe.h"

namespace zevido {

class Link;

class Reconnector : public QObject {
    Q_OBJECT
public:
    static constexpr int kPollMs = 500;

    explicit Reconnector(Link& link, QObject* parent = nullptr);

    // Starts waiting (the device went away); nothing without a line that was
    // ever open.
    void Start();
    void Stop();
    bool Waiting() const { return m_timer.isActive(); }

signals:
    // The line is open again.
    void Reconnected();

private:
    void Look();

    Link& m_link;
    QTimer m_timer;
    ServerProbe m_probe;
};

}  // namespace zevido
