#include <QCoreApplication>

#include "link/open_error_text.h"
#include "link/port_access_check.h"
#include "link/port_access_text.h"

namespace zevido {

// "COMn" is no file: only the error code tells a missing port from one that
// is there. Windows refuses a port that another program holds as access
// denied, which QSerialPort reports as a permission error.
QString OpenErrorText(const QString& device, QSerialPort::SerialPortError error) {
    switch (error) {
        case QSerialPort::DeviceNotFoundError:
            return QCoreApplication::translate("CComPort", "串口设备 %1 不存在").arg(device);
        case QSerialPort::PermissionError:
            return PortAccessText(GatherPortAccessFacts(device));
        default:
            return QCoreApplication::translate("CComPort", "串口 %1 无法打开").arg(device);
    }
}

}  // namespace zevido
