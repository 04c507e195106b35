#include "link/link_context.h"

#include <QTimer>
#include <chrono>

#include "link/port_names.h"

namespace zevido {

int64_t LinkClockMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

Link::Link() {
    Port.SetTrafficTap(&Traffic);
    Port.SetErrorReporter([this](const QString& text) {
        if (m_ui) {
            GateScope gate(Frames);
            m_ui->ShowCommError(text);
        }
    });
}

void Link::SetUi(LinkUi* ui) {
    m_ui = ui;
}

bool Link::OpenPort(const LinkSettings& settings, int baud) {
    return OpenDevice(settings, baud, DeviceForPort(settings.port));
}

bool Link::OpenDevice(const LinkSettings& settings, int baud, const QString& device) {
    if (!Port.OpenPort([this](unsigned char byte, int) { Frames.OnRxChar(byte); }, device,
                       settings.port, baud, settings.parity, settings.dataBits, settings.stopBits))
        return false;
    // Another device is another controller: what the last one reported is
    // no value of this one. The same device again (another baud, a
    // reconnect) keeps the tables.
    if (m_lastOpened && m_lastOpened->device != device) Params = ParamTables();
    // Known while it is present, to find it again should it go away.
    m_lastOpened =
        OpenedLine{settings, baud, device, std::async(std::launch::async, IdentifyPort, device)};
    return true;
}

void WhenLinkIdle(Link& link, QObject* context, std::function<void()> action) {
    constexpr int kLookAgainMs = 20;
    if (link.Port.CommBusy.load() == 0 && link.Frames.GateOpen()) {
        action();
        return;
    }
    QTimer::singleShot(kLookAgainMs, context, [&link, context, action = std::move(action)]() mutable {
        WhenLinkIdle(link, context, std::move(action));
    });
}

}  // namespace zevido
