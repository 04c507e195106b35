// The texts for a port that does not open on Windows. The file under test is
// plain Qt, so it is built and run on every system.
#include <gtest/gtest.h>

#include "link/open_error_text.h"

namespace zevido {
namespace {

struct WinCase {
    const char* device;
    QSerialPort::SerialPortError error;
    const char* text;
};

TEST(OpenErrorTextWindows, TextFollowsTheErrorCodeNotTheFileSystem) {
    // "COMn" never exists as a file: a port that is there but busy must not
    // read as missing, COM10 and above included.
    const WinCase cases[] = {
        {"COM10", QSerialPort::PermissionError, "串口 COM10 已被其他程序占用"},
        {"COM3", QSerialPort::PermissionError, "串口 COM3 已被其他程序占用"},
        {"COM10", QSerialPort::DeviceNotFoundError, "串口设备 COM10 不存在"},
        {"COM4", QSerialPort::OpenError, "串口 COM4 无法打开"},
        {"COM4", QSerialPort::UnknownError, "串口 COM4 无法打开"},
    };
    for (const WinCase& c : cases)
        EXPECT_EQ(OpenErrorText(QString::fromLatin1(c.device), c.error), QString::fromUtf8(c.text))
            << c.device << " error " << c.error;
}

}  // namespace
}  // namespace zevido
