/*
 * Checks the advice given when a serial device does not open. A table pairs each set of facts with
 * fragments the text must hold and others it must lack, and one loop builds the text with
 * PortAccessHelp() and searches it. Only fragments are compared, so the wording around them may
 * change freely.
 */
#include "core/wire/port_access_help.h"

#include <gtest/gtest.h>

#include <string>

namespace zevido {
namespace {

using Reason = PortAccessFacts::Reason;

TEST(PortAccessHelp, SaysWhatKeepsTheDeviceAndWhatToDo) {
    // With no group known the advice falls back to dialout, and with no user to $USER; a known
    // group other than dialout must keep that name out. The ModemManager command is expected when
    // the last fact is true or a holder bears that name, and must be absent in the other busy
    // cases.
    struct Case {
        const char* what;
        PortAccessFacts facts;
        std::vector<std::string> contains;
        std::vector<std::string> lacks;
    } cases[] = {
        {"permission, the device's group",
         {Reason::Permission, "/dev/ttyUSB0", "anna", "uucp", {}, false},
         {"没有权限打开 /dev/ttyUSB0", "uucp", "sudo usermod -aG uucp anna", "重新登录"},
         {"dialout", "占用"}},
        {"permission, no group known",
         {Reason::Permission, "/dev/ttyUSB0", "anna", "", {}, false},
         {"sudo usermod -aG dialout anna"},
         {}},
        {"permission, user unknown",
         {Reason::Permission, "/dev/ttyS0", "", "dialout", {}, false},
         {"sudo usermod -aG dialout $USER"},
         {}},
        {"busy, holders known",
         {Reason::Busy, "/dev/ttyUSB0", "anna", "", {{4242, "minicom"}, {77, ""}}, false},
         {"/dev/ttyUSB0 已被其他程序占用", "进程 4242 minicom", "进程 77"},
         {"ModemManager", "usermod"}},
        {"busy, nobody visible",
         {Reason::Busy, "/dev/ttyUSB0", "anna", "", {}, false},
         {"已被其他程序占用"},
         {"进程", "ModemManager"}},
        {"busy, a modem-like device",
         {Reason::Busy, "/dev/ttyACM0", "anna", "", {}, true},
         {"ModemManager", "sudo systemctl stop ModemManager"},
         {}},
        {"busy, held by ModemManager",
         {Reason::Busy, "/dev/ttyUSB3", "anna", "", {{512, "ModemManager"}}, false},
         {"进程 512 ModemManager", "sudo systemctl stop ModemManager"},
         {}},
        {"other", {Reason::Other, "/dev/ttyS3", "", "", {}, false}, {"/dev/ttyS3 无法打开"}, {}},
    };
    for (const Case& c : cases) {
        const std::string text = PortAccessHelp(c.facts);
        for (const std::string& part : c.contains)
            EXPECT_NE(text.find(part), std::string::npos) << c.what << ": " << text;
        for (const std::string& part : c.lacks)
            EXPECT_EQ(text.find(part), std::string::npos) << c.what << ": " << text;
    }
}

}  // namespace
}  // namespace zevido
