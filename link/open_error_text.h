#pragma once
// The text a user can act on when a serial device does not open, from the
// error QSerialPort gave; one implementation per platform
// (open_error_text_posix.cpp, open_error_text_windows.cpp), since each system
// names its devices and refuses them in its own way.

#include <QSerialPort>
#include <QString>

namespace zevido {

// `device` is the name the port was opened with, never empty. The texts are
// translated in the port's context, "CComPort".
QString OpenErrorText(const QString& device, QSerialPort::SerialPortError error);

}  // namespace zevido
