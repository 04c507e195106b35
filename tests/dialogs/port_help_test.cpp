// The settings dialog says, in place, why a port whose device is there does
// not open: held by another program (and which one), or no permission (the
// group and the command that joins it). Permission is tested as an ordinary
// user: run as root, the test runs itself again as one, in a new process.

#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QComboBox>
#include <QLabel>
#include <cstdio>

#include "dialogs/com_set_dlg.h"
#include "link/port_names.h"
#include "link/serial_group_check.h"
#include "tests/app/shell_fixture.h"
#include "tests/link/pty_peer.h"

namespace zevido::test {
namespace {

QString LabelText(QDialog& dialog, const char* name) {
    const QLabel* label = dialog.findChild<QLabel*>(QString::fromLatin1(name));
    return label && !label->isHidden() ? label->text() : QString();
}

using SettingsDialogPortHelp = ShellOnSim;

TEST_F(SettingsDialogPortHelp, BusyPortsNameTheProcessThatHoldsThem) {
    PtyPeer stored, other;
    const QString storedDevice = QString::fromStdString(stored.SlavePath());
    const QString otherDevice = QString::fromStdString(other.SlavePath());
    config.SetDevice(1, storedDevice);
    config.SetDevice(2, otherDevice);
    config.SetDevice(3, SimDevice());
    config.WriteSettings(QStringLiteral("1N81"), QStringLiteral("9600"), QStringLiteral("38400"),
                         QStringLiteral("A"));
    // Another port object of this process holds both, as a terminal program would.
    CComPort holdsStored, holdsOther;
    ASSERT_TRUE(holdsStored.OpenPort(nullptr, storedDevice, 1, 9600, 'N', 8, 1));
    ASSERT_TRUE(holdsOther.OpenPort(nullptr, otherDevice, 2, 9600, 'N', 8, 1));

    CComSetDlg dialog(link, ui);
    // COM3, then the system's own ports that open, which the stored devices
    // keep from their numbers, under numbers that have no device.
    const QList<int> listed = dialog.ListedPorts();
    ASSERT_FALSE(listed.isEmpty());
    EXPECT_EQ(listed.front(), 3);
    EXPECT_LE(listed.size() - 1, SystemPortDevices().size());
    for (int n : listed.mid(1)) EXPECT_GT(n, 3);
    const QString holder = QStringLiteral("进程 %1").arg(getpid());
    const QString problem = LabelText(dialog, "portProblem");
    EXPECT_TRUE(problem.startsWith(QStringLiteral("COM1 (%1): ").arg(storedDevice)))
        << problem.toStdString();
    EXPECT_TRUE(problem.contains(QStringLiteral("已被其他程序占用"))) << problem.toStdString();
    EXPECT_TRUE(problem.contains(holder)) << problem.toStdString();
    // The other refused port is told below, the stored one not twice, the
    // ports without a device not at all.
    const QString unavailable = LabelText(dialog, "unavailablePorts");
    EXPECT_TRUE(unavailable.contains(QStringLiteral("COM2 (%1): ").arg(otherDevice)))
        << unavailable.toStdString();
    EXPECT_TRUE(unavailable.contains(holder));
    EXPECT_FALSE(unavailable.contains(QStringLiteral("COM1 ")));
    for (int n = 4; n <= 14; ++n)
        EXPECT_FALSE(unavailable.contains(QStringLiteral("COM%1 ").arg(n))) << n;

    // Beside the entry that opens: where its link leads.
    QComboBox* list = dialog.findChild<QComboBox*>(QStringLiteral("port"));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->itemText(0).startsWith(QStringLiteral("COM3 (%1)").arg(SimDevice())))
        << list->itemText(0).toStdString();
}

// The group the permission text must name: the one that owns the system's
// serial ports, "dialout" where none can be found (a pseudo-terminal with
// mode 000 gives no group anything).
QString ExpectedGroup() {
    const std::string group = GatherSerialGroupFacts().deviceGroupName;
    return group.empty() ? QStringLiteral("dialout") : QString::fromStdString(group);
}

// The check itself, as an ordinary user: a pseudo-terminal of its own with
// mode 000 as COM1. An empty text when the dialog says the right thing.
std::string PermissionCheck(Link& link, UiServices& ui) {
    TestConfig config;
    PtyPeer peer;
    if (::chmod(peer.SlavePath().c_str(), 0) != 0) return "chmod failed";
    config.SetDevice(1, QString::fromStdString(peer.SlavePath()));
    config.WriteSettings(QStringLiteral("1N81"), QStringLiteral("9600"), QStringLiteral("38400"),
                         QStringLiteral("A"));
    CComSetDlg dialog(link, ui);
    const QString problem = LabelText(dialog, "portProblem");
    if (dialog.ListedPorts().contains(1)) return "COM1 was listed";
    if (!problem.contains(QStringLiteral("没有权限打开")) ||
        !problem.contains(QStringLiteral("sudo usermod -aG %1 ").arg(ExpectedGroup())))
        return "the line says: " + problem.toStdString();
    return {};
}

// Root opens any device, so as root the test runs itself again as "nobody":
// this program started afresh (fork, then exec at once), not a forked copy
// that goes on. A forked copy of a process whose other threads may hold a
// lock (the simulator's, the sanitizers' allocator, a thread pool's) can wait
// for it forever; a new program holds none.
TEST(SettingsDialogPortPermission, PortWithoutPermissionNamesTheGroupAndTheCommand) {
    if (geteuid() != 0) {
        Link link;
        ScriptedUi ui{&link.Frames};
        const std::string failure = PermissionCheck(link, ui);
        EXPECT_TRUE(failure.empty()) << failure;
        return;
    }
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(length, 0);
    self[length] = '\0';
    const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
    std::string filter =
        std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name();
    char* const arguments[] = {self, filter.data(), nullptr};
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) _exit(77);
        execv(self, arguments);
        _exit(78);
    }
    // A child that hangs all the same is ended and reported, not waited for
    // until the suite's time-out.
    int status = 0;
    pid_t ended = 0;
    for (int waited = 0; waited < 60000 && ended == 0; waited += 20) {
        ended = waitpid(child, &status, WNOHANG);
        if (ended == 0) usleep(20000);
    }
    if (ended == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        FAIL() << "the check as an ordinary user did not end within 60 s";
    }
    ASSERT_EQ(ended, child);
    ASSERT_TRUE(WIFEXITED(status)) << "the check as an ordinary user ended abnormally";
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "cannot switch to an ordinary user here";
    if (WEXITSTATUS(status) == 78)
        GTEST_SKIP() << "an ordinary user cannot start " << self << " here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "as an ordinary user (see the output above)";
}

}  // namespace
}  // namespace zevido::test
