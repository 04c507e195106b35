// The notice of a page whose controller does not answer names the cause: no
// port chosen, a COM number without a device, a device that is not there, a
// port another program holds, or a silent controller with the port, baud
// and special code in force.

#include "ui/link_notice.h"

#include <gtest/gtest.h>

#include "link/link_context.h"
#include "tests/link/pty_peer.h"

namespace zevido::test {
namespace {

LinkSettings Com(int port) {
    LinkSettings settings;
    settings.port = port;
    return settings;
}

struct NoticeCase {
    const char* name;
    // Puts the line in the state the notice is to describe; returns the
    // device it used.
    std::function<QString(Link&, PtyPeer&, CComPort& other)> prepare;
    const char* headline;  // %1: the device
    const char* detail;    // a part of the second line; %1: the device
};

class LinkNoticeTexts : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(LinkNoticeTexts, NameTheCause) {
    const NoticeCase& c = GetParam();
    Link link;
    PtyPeer peer;
    CComPort other;
    const QString device = c.prepare(link, peer, other);
    const LinkNoticeText text = NoticeTextFor(link);
    EXPECT_EQ(text.headline, QString::fromUtf8(c.headline).arg(device)) << c.name;
    EXPECT_TRUE(text.detail.contains(QString::fromUtf8(c.detail).arg(device)))
        << c.name << ": " << text.detail.toStdString();
}

const NoticeCase kNotices[] = {
    {"NoPortChosen", [](Link&, PtyPeer&, CComPort&) { return QString(); }, "未选择串口",
     "串口及专用码设置"},
    {"NoDeviceForTheNumber",
     [](Link& link, PtyPeer&, CComPort&) {
         link.OpenDevice(Com(3), 9600, QString());
         return QString();
     },
     "COM3 没有串口设备", "选择其他串口"},
    {"DeviceGone",
     [](Link& link, PtyPeer&, CComPort&) {
         const QString device = QStringLiteral("/nonexistent/ttyUSB9");
         link.OpenDevice(Com(1), 9600, device);
         return device;
     },
     "串口设备不存在：COM1 (%1)", "USB"},
    {"DeviceWentAway",
     [](Link& link, PtyPeer& peer, CComPort&) {
         const QString device = QString::fromStdString(peer.SlavePath());
         link.OpenDevice(Com(1), 9600, device);
         link.Port.ClosePort();  // as the port does when the device goes
         return device;
     },
     "串口设备已断开：COM1 (%1)", "USB"},
    {"HeldByAnotherProgram",
     [](Link& link, PtyPeer& peer, CComPort& other) {
         const QString device = QString::fromStdString(peer.SlavePath());
         other.OpenPort(nullptr, device, 1, 9600, 'N', 8, 1);
         link.OpenDevice(Com(1), 9600, device);
         return device;
     },
     "COM1 (%1) 未打开", "已被其他程序占用"},
    {"SilentController",
     [](Link& link, PtyPeer& peer, CComPort&) {
         const QString device = QString::fromStdString(peer.SlavePath());
         link.SpecialCode = 'm';
         link.OpenDevice(Com(1), 19200, device);
         return device;
     },
     "控制器无应答", "COM1 (%1)，19200 波特，专用码 m"},
};
INSTANTIATE_TEST_SUITE_P(States, LinkNoticeTexts, ::testing::ValuesIn(kNotices),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zevido::test
