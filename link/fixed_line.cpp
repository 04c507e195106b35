/*
 * Decides whether an open line's fixed baud needs explaining to the user, and words the
 * explanation.
 */
#include "link/fixed_line.h"

#include <QCoreApplication>

#include "link/link_context.h"
#include "link/port_label.h"

namespace zevido {

QString FixedLineBaudNotice(const Link& link, const LinkSettings& settings) {
    const CComPort& port = link.Port;
    // With an elevator baud of 9600, a fixed line at 9600 gives no text, one at 19200 does.
    if (!port.IsPortOpen() || port.SetsLine() || port.Baud() == settings.elevatorBaud) return {};
    return QCoreApplication::translate("zevido::FixedLine",
                                       "%1 的线路由服务器设定，程序不能改变波特率：需要 %2 "
                                       "波特时请在服务器上设置，或改用 rfc2217://")
        .arg(PortLabel(port.PortNumber(), port.DeviceName()))
        .arg(port.Baud());
}

}  // namespace zevido
