#include <gtest/gtest.h>

#include <QTemporaryFile>

#include "link/open_error_text.h"

namespace zevido {
namespace {

TEST(OpenErrorTextPosix, MissingBusyAndOtherFailuresReadApart) {
    QTemporaryFile present;  // read- and writable by whoever runs the test
    ASSERT_TRUE(present.open());
    const QString device = present.fileName();
    const QString missing = QStringLiteral("/dev/zevido-no-such-tty");

    EXPECT_EQ(OpenErrorText(missing, QSerialPort::PermissionError),
              QStringLiteral("串口设备 %1 不存在").arg(missing));
    EXPECT_EQ(OpenErrorText(device, QSerialPort::DeviceNotFoundError),
              QStringLiteral("串口设备 %1 不存在").arg(device));
    // Refused although this user may read and write it: held by a program
    // (which the text may go on to name).
    EXPECT_TRUE(OpenErrorText(device, QSerialPort::PermissionError)
                    .startsWith(QStringLiteral("串口 %1 已被其他程序占用").arg(device)));
    EXPECT_EQ(OpenErrorText(device, QSerialPort::OpenError),
              QStringLiteral("串口 %1 无法打开").arg(device));
}

}  // namespace
}  // namespace zevido
