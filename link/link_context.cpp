#include "link/link_context.h"

#include "link/port_names.h"

namespace zevido {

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
    return Port.OpenPort([this](unsigned char byte, int) { Frames.OnRxChar(byte); },
                         DeviceForPort(settings.port), settings.port, baud, settings.parity,
                         settings.dataBits, settings.stopBits);
}

}  // namespace zevido
