// The link settings dialog: the port probe, OK storing and ending the
// program, Cancel re-opening the line, and the refusals.

#include "dialogs/com_set_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QtTest/QTest>

#include <algorithm>

#include "link/port_probe.h"
#include "link/registry_key.h"
#include "link/settings_store.h"
#include "tests/app/shell_fixture.h"

namespace zevido::test {
namespace {

// Drives the link settings dialog in two ways: through the window's RunLinkSettings, with the
// steps for the open dialog queued beforehand, and as a bare CComSetDlg whose OnOk is called
// directly. The shell fixture supplies the simulator's device, the scripted messages and the
// settings store, which the tests fill first and read back by key afterwards. A COM number stands
// for a stored device path, and the dialog finds out which ports open while it is constructed, so
// the devices have to be set before that. The helpers find the combo boxes by object name.
QComboBox* List(QDialog& dialog, const char* name) {
    return dialog.findChild<QComboBox*>(QString::fromLatin1(name));
}

// A failed ASSERT leaves only this helper: the test is marked as failed but goes on with the old
// choice.
void Choose(QDialog& dialog, const char* list, const QString& text) {
    QComboBox* box = List(dialog, list);
    ASSERT_NE(box, nullptr) << list;
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << list << " has no " << text.toStdString();
    box->setCurrentIndex(index);
}

// Searches by the item's data, the COM number, because the visible text carries the device path as
// well.
void ChoosePort(QDialog& dialog, int port) {
    QComboBox* box = List(dialog, "port");
    const int index = box->findData(port);
    ASSERT_GE(index, 0) << "COM" << port << " is not listed";
    box->setCurrentIndex(index);
}

using SettingsDialog = ShellOnSim;

TEST_F(SettingsDialog, OkStoresTheValuesShowsTheRestartMessageAndEndsTheProgram) {
    StoreSettings();
    config.SetDevice(3, SimDevice());
    Window().show();
    Window().Initialise();
    // RunLinkSettings returns only after the dialog has ended, so the steps to take inside it are
    // queued before the call.
    ui.QueueDialog([&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("串口及专用码设置"));
        EXPECT_FALSE(link.Port.IsPortOpen()) << "the line is closed while the dialog is open";
        ChoosePort(dialog, 3);
        Choose(dialog, "elevatorBaud", QStringLiteral("19200"));
        Choose(dialog, "dataBits", QStringLiteral("7"));
        Choose(dialog, "stopBits", QStringLiteral("2"));
        Choose(dialog, "parity", QStringLiteral("奇"));
        List(dialog, "specialCode")->setEditText(QStringLiteral("k"));
        auto* fast = dialog.findChild<QCheckBox*>(QStringLiteral("fastLine"));
        ASSERT_NE(fast, nullptr);
        EXPECT_EQ(fast->text(), QStringLiteral("快速通讯"));
        EXPECT_FALSE(fast->isChecked()) << "off while nothing is stored";
        fast->setChecked(true);
        Click(dialog, "ok");
        EXPECT_TRUE(Finished(dialog));
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    });
    Window().RunLinkSettings();

    // Port 3, odd parity (O), 7 data bits and 2 stop bits, in that order.
    EXPECT_EQ(config.Read(QStringLiteral("comwhole")), QStringLiteral("3O72"));
    EXPECT_EQ(config.Read(QStringLiteral("combaud")), QStringLiteral("19200"));
    // The dialog did not touch the door machine's baud, yet OK leaves it stored beside the others.
    EXPECT_EQ(config.Read(QStringLiteral("comdoorbaud")), QStringLiteral("38400"));
    EXPECT_EQ(config.Read(QStringLiteral("specialcode")), QStringLiteral("k"));
    EXPECT_EQ(config.Read(QStringLiteral("fastline")), QStringLiteral("1"));
    EXPECT_EQ(ui.Messages(), QStringList{QStringLiteral("请重新启动程序，方能生效")});
    EXPECT_EQ(ui.Shown().back().icon, UiServices::Icon::Information);
    EXPECT_TRUE(Window().CloseRequested());
    // The window may close only once events are processed, so the test pumps them for up to a
    // second instead of checking at once.
    EXPECT_TRUE(PumpUntil([&] { return !Window().isVisible(); }, 1000)) << "the program ends";
}

TEST_F(SettingsDialog, CancelReopensTheLineAtTheElevatorBaudWithTheStoredCode) {
    StoreSettings(QStringLiteral("1N81"), QStringLiteral("19200"), QStringLiteral("38400"),
                  QStringLiteral("A"));
    Window().Initialise();
    // This page puts the line at the door machine's 38400. The 19200 expected after Cancel
    // therefore shows a real change of speed and not one left over from the start.
    Tabs().SelectTab(7);
    ASSERT_EQ(LineSpeedSettled(38400), 38400);
    // The code changes from A to q behind the window's back, after it loaded its settings, so q in
    // the link afterwards proves that Cancel reads the store again.
    config.WriteSettings(QStringLiteral("1N81"), QStringLiteral("19200"), QStringLiteral("38400"),
                         QStringLiteral("q"));
    ui.QueueDialog([&](QDialog& dialog) { Click(dialog, "cancel"); });
    Window().RunLinkSettings();
    EXPECT_TRUE(link.Port.IsPortOpen());
    EXPECT_EQ(LineSpeedSettled(19200), 19200);
    EXPECT_EQ(link.SpecialCode, 'q');
    EXPECT_TRUE(ui.Messages().isEmpty());
    EXPECT_FALSE(Window().CloseRequested());
}

TEST_F(SettingsDialog, ListsThePortsThatOpenWithTheirDevice) {
    config.SetDevice(1, SimDevice());
    config.SetDevice(2, QStringLiteral("/nonexistent/ttyZ"));
    // Two numbers may name the same device; probing it for COM1 must not keep COM12 from being
    // listed.
    config.SetDevice(12, SimDevice());
    CComSetDlg dialog(link, ui);
    const QList<int> ports = dialog.ListedPorts();
    EXPECT_TRUE(ports.contains(1));
    EXPECT_FALSE(ports.contains(2));
    EXPECT_TRUE(ports.contains(12));
    QComboBox* list = List(dialog, "port");
    const QString first = list->itemText(list->findData(1));
    EXPECT_TRUE(first.startsWith(QStringLiteral("COM1 (%1)").arg(SimDevice()))) << first.toStdString();
    EXPECT_TRUE(list->itemText(list->findData(12)).startsWith(QStringLiteral("COM12 ")));
}

TEST_F(SettingsDialog, PortsTenToFourteenAreStoredPastTheDigitNine) {
    config.SetDevice(12, SimDevice());
    CComSetDlg dialog(link, ui);
    ChoosePort(dialog, 12);
    dialog.OnOk();
    // The port is one character, the digit 0 plus the number: 48 + 12 = 60, which is '<' in ASCII.
    // Loading has to undo the same sum to get 12 again.
    EXPECT_EQ(config.Read(QStringLiteral("comwhole")), QStringLiteral("<N81"));
    std::optional<LinkSettings> loaded = LoadLinkSettings();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->port, 12);
}

TEST_F(SettingsDialog, DefaultsWithoutStoredSettings) {
    // StoreSettings is not called first, so the lists show the dialog's own defaults.
    CComSetDlg dialog(link, ui);
    EXPECT_EQ(List(dialog, "elevatorBaud")->currentText(), QStringLiteral("9600"));
    EXPECT_EQ(List(dialog, "doorBaud")->currentText(), QStringLiteral("38400"));
    EXPECT_EQ(List(dialog, "dataBits")->currentText(), QStringLiteral("8"));
    EXPECT_EQ(List(dialog, "stopBits")->currentText(), QStringLiteral("1"));
    EXPECT_EQ(List(dialog, "parity")->currentText(), QStringLiteral("无"));
    EXPECT_EQ(List(dialog, "specialCode")->currentText(),
              QString(QChar::fromLatin1(kDefaultSpecialCode)));
    // Twenty-six capitals and twenty-six small letters.
    EXPECT_EQ(List(dialog, "specialCode")->count(), 52);
    EXPECT_EQ(List(dialog, "elevatorBaud")->count(), 8);
}

TEST_F(SettingsDialog, EachLetterOfTheListIsStoredAsItself) {
    config.SetDevice(1, SimDevice());
    CComSetDlg dialog(link, ui);
    ChoosePort(dialog, 1);
    QComboBox* codes = List(dialog, "specialCode");
    for (int i = 0; i < 52; ++i) {
        codes->setCurrentIndex(i);
        const QString letter = codes->itemText(i);
        // The same dialog takes all 52 OKs, each overwriting the same key, so the key is read back
        // before the next letter replaces it.
        dialog.OnOk();
        EXPECT_EQ(config.Read(QStringLiteral("specialcode")), letter);
    }
}

// A code typed in lower case is another code than its capital: it is kept,
// shown and stored as typed, whether the typing ends with Return or 确定.
TEST_F(SettingsDialog, ATypedCodeIsStoredAndShownAsTyped) {
    for (const bool viaReturn : {false, true}) {
        for (const char* typed : {"m", "M", "z", "q"}) {
            config.SetDevice(1, SimDevice());
            CComSetDlg dialog(link, ui);
            ChoosePort(dialog, 1);
            QComboBox* codes = List(dialog, "specialCode");
            codes->lineEdit()->clear();
            QTest::keyClicks(codes->lineEdit(), QString::fromLatin1(typed));
            // The completer of an editable QComboBox ignores case by default, so Return could swap
            // a typed m for the list's M. The text is checked before OK and the store after it.
            if (viaReturn) QTest::keyClick(codes->lineEdit(), Qt::Key_Return);
            EXPECT_EQ(codes->currentText(), QString::fromLatin1(typed)) << typed;
            dialog.OnOk();
            EXPECT_EQ(config.Read(QStringLiteral("specialcode")), QString::fromLatin1(typed))
                << typed << (viaReturn ? " with Return" : "");
        }
    }
}

struct RefusedCase {
    const char* name;
    const char* code;
};

class SettingsRefusal : public ShellOnSim, public ::testing::WithParamInterface<RefusedCase> {};

// StoreSettings puts code A in the store, so reading A at the end shows that the refused code did
// not replace it. The restart handler and the finished signal catch a dialog that goes on in spite
// of the message.
TEST_P(SettingsRefusal, OkKeepsTheDialogOpenAndStoresNothing) {
    StoreSettings();
    CComSetDlg dialog(link, ui);
    int restarts = 0;
    dialog.SetRestartHandler([&] { ++restarts; });
    List(dialog, "specialCode")->setEditText(QString::fromUtf8(GetParam().code));
    bool finished = false;
    QObject::connect(&dialog, &QDialog::finished, [&] { finished = true; });
    dialog.OnOk();
    EXPECT_FALSE(finished);
    EXPECT_EQ(ui.Messages().size(), 1);
    EXPECT_EQ(restarts, 0);
    EXPECT_EQ(config.Read(QStringLiteral("specialcode")), QStringLiteral("A"));
}

INSTANTIATE_TEST_SUITE_P(Codes, SettingsRefusal,
                         ::testing::Values(RefusedCase{"Empty", ""}, RefusedCase{"NotAscii", "码"}),
                         [](const ::testing::TestParamInfo<RefusedCase>& info) {
                             // gtest builds the test's name from this, so a case name may hold
                             // only ASCII letters, digits and underscores, and no two cases may
                             // share one.
                             return info.param.name;
                         });

TEST_F(SettingsDialog, StoreThatCannotBeWrittenSaysWhyAndKeepsTheDialogOpen) {
    using Unwritable = TestConfig::Unwritable;
    for (Unwritable how : {Unwritable::ReadOnlyFile, Unwritable::FolderInItsPlace}) {
        StoreSettings();
        // Messages of the first round would otherwise be counted in the second, which expects
        // exactly one.
        ui.Clear();
        // The dialog is made while the store is still in order, so that only the writing in OnOk
        // meets the obstacle.
        CComSetDlg dialog(link, ui);
        // File permissions do not stop root, so the read-only round may be impossible and is left
        // out. A folder in the file's place stops root too, so a failure to set that up fails the
        // test.
        if (!config.MakeUnwritable(how)) {
            EXPECT_EQ(how, Unwritable::ReadOnlyFile) << "only root writes a read-only file";
            continue;
        }
        int restarts = 0;
        dialog.SetRestartHandler([&] { ++restarts; });
        bool finished = false;
        QObject::connect(&dialog, &QDialog::finished, [&] { finished = true; });
        ChoosePort(dialog, 1);
        List(dialog, "specialCode")->setEditText(QStringLiteral("k"));
        dialog.OnOk();
        EXPECT_FALSE(finished);
        EXPECT_EQ(restarts, 0);
        ASSERT_EQ(ui.Messages().size(), 1);
        EXPECT_TRUE(ui.Messages()[0].contains(CRegistryKey::StoreFile()))
            << ui.Messages()[0].toStdString();
    }
}

TEST_F(SettingsDialog, StoredDeviceLongerThanAnyPathIsNamedUnderTheLists) {
    StoreSettings();
    // 1 << 20 is 1,048,576 characters, far past the length of path that Linux accepts, so COM1
    // cannot open and the dialog has to report it.
    config.WriteRaw(QStringLiteral("comdev1"), QStringLiteral("/dev/") + QString(1 << 20, 'x'));
    QElapsedTimer clock;
    clock.start();
    // The timer starts just before this line because the constructor does the probing and fills
    // the label with the problem.
    CComSetDlg dialog(link, ui);
    EXPECT_LT(clock.elapsed(), Patient(5000)) << "generous: the cut took 18 s for 1 MB when it was not linear";
    EXPECT_FALSE(dialog.ListedPorts().contains(1));
    auto* problem = dialog.findChild<QLabel*>(QStringLiteral("portProblem"));
    ASSERT_NE(problem, nullptr);
    // The text names the settings key comdev1 and has no device in brackets after COM1, unlike the
    // message for a device path of ordinary length.
    EXPECT_TRUE(problem->text().startsWith(QStringLiteral("COM1: "))) << problem->text().toStdString();
    EXPECT_TRUE(problem->text().contains(QStringLiteral("comdev1")));
}

// The adapter came back under another name while COM1 still names the old
// one: the system's device is offered under the first number without a
// device (not behind COM1, whose stored device stays as it was), once, and
// choosing it stores that number's device.
TEST_F(SettingsDialog, AStoredDeviceThatIsGoneLeavesTheOtherPortsOffered) {
    config.SetDevice(1, QStringLiteral("/nonexistent/ttyUSB0"));
    // Probing with no system devices shows which numbers have no device of their own. The first of
    // them is where the new device should turn up, and it cannot be 1, which has a stored one.
    const std::vector<PortProbe> without = ProbePorts(1, 14, {});
    const auto free = std::find_if(without.begin(), without.end(),
                                   [](const PortProbe& p) { return p.device.isEmpty(); });
    ASSERT_NE(free, without.end());
    const int number = free->number;
    ASSERT_NE(number, 1);

    // The same device is passed twice on purpose: it may be offered under one number only, which
    // the count below checks.
    const std::vector<PortProbe> probes = ProbePorts(1, 14, {SimDevice(), SimDevice()});
    int offered = 0;
    for (const PortProbe& p : probes) {
        if (p.device != SimDevice()) continue;
        ++offered;
        EXPECT_EQ(p.number, number);
        EXPECT_TRUE(p.opens) << p.error.toStdString();
        EXPECT_TRUE(p.adopted);
    }
    EXPECT_EQ(offered, 1);
    // Probing starts at 1, so index 0 is COM1. It keeps its dead device and does not take over the
    // new one.
    EXPECT_EQ(probes[0].device, QStringLiteral("/nonexistent/ttyUSB0"));
    EXPECT_FALSE(probes[0].opens);

    // A device a COM number names already is not offered again.
    config.SetDevice(3, SimDevice());
    for (const PortProbe& p : ProbePorts(1, 14, {SimDevice()})) EXPECT_FALSE(p.adopted) << p.number;

    ASSERT_TRUE(StoreDeviceForPort(number, SimDevice()));
    // A missing entry becomes an empty string and so fails the comparison, where value() would
    // throw.
    EXPECT_EQ(StoredDeviceForPort(number).value_or(QString()), SimDevice());
}

TEST_F(SettingsDialog, NoPortListedRefusesOk) {
    config.SetDevice(1, QStringLiteral("/nonexistent/ttyZ"));
    config.WriteSettings(QStringLiteral("1N81"), QStringLiteral("9600"), QStringLiteral("38400"),
                         QStringLiteral("A"));
    CComSetDlg dialog(link, ui);
    ASSERT_FALSE(dialog.ListedPorts().contains(1));
    // The stored settings name COM1, which does not open. The dialog selects no other port in its
    // place, so OK has nothing to store until the user picks one.
    ASSERT_EQ(List(dialog, "port")->currentIndex(), -1);
    // The dialog says why the stored port is missing.
    auto* problem = dialog.findChild<QLabel*>(QStringLiteral("portProblem"));
    ASSERT_NE(problem, nullptr);
    EXPECT_TRUE(problem->text().startsWith(QStringLiteral("COM1 (/nonexistent/ttyZ): ")))
        << problem->text().toStdString();
    dialog.OnOk();
    EXPECT_EQ(ui.Messages().size(), 1);
    // The refused OK leaves the stored port and line format as they were.
    EXPECT_EQ(config.Read(QStringLiteral("comwhole")), QStringLiteral("1N81"));
}

}  // namespace
}  // namespace zevido::test
