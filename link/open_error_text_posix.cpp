/*
 * Chooses the text for a failed open: missing device, refused access, or one general line for
 * every other error.
 */
#include <QCoreApplication>
#include <QFileInfo>

#include "link/open_error_text.h"
#include "link/port_access_check.h"
#include "link/port_access_text.h"

namespace zevido {

QString OpenErrorText(const QString& device, QSerialPort::SerialPortError error) {
    // The file test overrides the code: a device whose node is gone is told as missing even when
    // the error was PermissionError.
    if (error == QSerialPort::DeviceNotFoundError || !QFileInfo::exists(device))
        return QCoreApplication::translate("CComPort", "串口设备 %1 不存在").arg(device);
    if (error == QSerialPort::PermissionError) return PortAccessText(GatherPortAccessFacts(device));
    return QCoreApplication::translate("CComPort", "串口 %1 无法打开").arg(device);
}

}  // namespace zevido
