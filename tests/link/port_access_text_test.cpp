// The words for a serial device that does not open: what keeps it and what to
// do, in Chinese and, with the translation installed, in English alone.

#include "link/port_access_text.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <string>
#include <vector>

#include "i18n/translation.h"

namespace zevido {
namespace {

using Reason = PortAccessFacts::Reason;

// Each fragment is searched for by itself, so their order and the words between them are not
// tested.
struct Case {
    const char* what;
    PortAccessFacts facts;
    std::vector<std::string> contains;
    std::vector<std::string> lacks;
};

// The language argument only labels a failure; the text itself follows whatever translation is
// installed at the call. EXPECT lets the remaining fragments be checked after a miss.
void Check(const Case& c, const char* language) {
    const QString text = PortAccessText(c.facts);
    for (const std::string& part : c.contains)
        EXPECT_TRUE(text.contains(QString::fromStdString(part)))
            << language << ", " << c.what << ": " << text.toStdString();
    for (const std::string& part : c.lacks)
        EXPECT_FALSE(text.contains(QString::fromStdString(part)))
            << language << ", " << c.what << ": " << text.toStdString();
}

// Chinese is what comes out with no translation installed, so this test needs none left in force
// by another.
TEST(PortAccessText, SaysWhatKeepsTheDeviceAndWhatToDo) {
    // A holder without a name, such as 77, must still be listed by its number. Being busy does not
    // by itself bring the ModemManager advice: it takes a holder of that name or the final true.
    const Case cases[] = {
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
    for (const Case& c : cases) Check(c, "Chinese");
}

// The same facts in English: the commands and names as they were, not a
// Chinese character left.
TEST(PortAccessText, InEnglishOnly) {
    InterfaceTranslation english;
    // Stops here on failure: without the translation the cases below would meet Chinese text, and
    // the real cause would be lost among the misses.
    ASSERT_TRUE(english.Install(Language::English));
    // The fragments are device paths, commands, process numbers and program names, which stay the
    // same in both languages.
    const Case cases[] = {
        {"permission",
         {Reason::Permission, "/dev/ttyUSB0", "anna", "uucp", {}, false},
         {"/dev/ttyUSB0", "sudo usermod -aG uucp anna"},
         {"dialout"}},
        {"busy, holders known",
         {Reason::Busy, "/dev/ttyUSB0", "anna", "", {{4242, "minicom"}, {77, ""}}, false},
         {"/dev/ttyUSB0", "4242 minicom", "77"},
         {"ModemManager"}},
        {"busy, a modem-like device",
         {Reason::Busy, "/dev/ttyACM0", "anna", "", {}, true},
         {"sudo systemctl stop ModemManager"},
         {}},
        {"other", {Reason::Other, "/dev/ttyS3", "", "", {}, false}, {"/dev/ttyS3"}, {}},
    };
    // Full-width punctuation is not of the Han script, so \p{Han} alone would miss it; these marks
    // are listed beside it.
    static const QRegularExpression chinese(QStringLiteral("[\\p{Han}，；（）：]"));
    for (const Case& c : cases) {
        Check(c, "English");
        const QString text = PortAccessText(c.facts);
        // The fragments alone would pass a half-translated text, as a path or command reads the
        // same inside a Chinese sentence.
        EXPECT_FALSE(text.contains(chinese)) << c.what << ": " << text.toStdString();
    }
}

}  // namespace
}  // namespace zevido
