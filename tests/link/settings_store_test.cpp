#include "link/settings_store.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>

#include "link/port_names.h"
#include "link/registry_key.h"
#include "tests/link/test_env.h"

namespace zevido::test {
namespace {

TEST(SettingsStore, NoKeyMeansNoSettings) {
    TestConfig store;
    EXPECT_FALSE(LoadLinkSettings());
}

TEST(SettingsStore, StoredValuesAreWrittenAndReadBack) {
    TestConfig store;
    LinkSettings s{3, 'O', 7, 2, 19200, 38400, 'k'};
    ASSERT_TRUE(StoreLinkSettings(s));
    CRegistryKey key;
    ASSERT_TRUE(key.OpenKey(QStringLiteral("Software\\VURUDARE")));
    EXPECT_EQ(key.ReadString(QStringLiteral("comwhole")), QStringLiteral("3O72"));
    EXPECT_EQ(key.ReadString(QStringLiteral("combaud")), QStringLiteral("19200"));
    EXPECT_EQ(key.ReadString(QStringLiteral("comdoorbaud")), QStringLiteral("38400"));
    EXPECT_EQ(key.ReadString(QStringLiteral("specialcode")), QStringLiteral("k"));
    EXPECT_FALSE(key.ReadString(QStringLiteral("comdev1")));

    std::optional<LinkSettings> loaded = LoadLinkSettings();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->port, 3);
    EXPECT_EQ(loaded->specialCode, 'k');
    EXPECT_EQ(loaded->elevatorBaud, 19200);
}

TEST(SettingsStore, SettingsThatCannotTravelAreRefused) {
    TestConfig store;
    EXPECT_FALSE(StoreLinkSettings({15, 'N', 8, 1, 9600, 9600, 'A'}));
    EXPECT_FALSE(StoreLinkSettings({1, 'N', 8, 1, 9600, 9600, '\0'}));
    EXPECT_FALSE(LoadLinkSettings());
}

TEST(SettingsStore, DamagedFileLoadsToDefinedSettings) {
    TestConfig store;
    store.SetDevice(1, QStringLiteral("/dev/null"));  // creates the key
    QFile file(CRegistryKey::StoreFile());
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("VURUDARE\\comwhole=\nVURUDARE\\combaud=fast\nVURUDARE\\specialcode=\n");
    file.close();
    std::optional<LinkSettings> loaded = LoadLinkSettings();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->port, 0);
    EXPECT_EQ(loaded->elevatorBaud, 9600);
    EXPECT_EQ(loaded->doorBaud, 9600);
    EXPECT_EQ(loaded->specialCode, kDefaultSpecialCode);
}

TEST(SettingsStore, LongValuesAreCut) {
    TestConfig store;
    CRegistryKey key;
    ASSERT_TRUE(key.OpenKey(QStringLiteral("Software")));
    ASSERT_TRUE(key.CreateKey(QStringLiteral("VURUDARE")));
    ASSERT_TRUE(key.WriteString(QStringLiteral("combaud"), QString(500, QLatin1Char('9'))));
    EXPECT_EQ(key.ReadString(QStringLiteral("combaud"))->size(), 127);
}

TEST(SettingsStore, LongStoredValuesAreReadCutToTheBufferAtACharacterBoundary) {
    struct Case {
        QString stored;
        QString read;
    };
    const QString han = QStringLiteral("中");  // three bytes of UTF-8
    const Case cases[] = {
        {QString(199, QLatin1Char('9')), QString(199, QLatin1Char('9'))},
        {QString(500, QLatin1Char('9')), QString(199, QLatin1Char('9'))},
        // 198 bytes fit; the 67th character would end at byte 201.
        {han.repeated(100), han.repeated(66)},
        {QStringLiteral("9") + han.repeated(100), QStringLiteral("9") + han.repeated(66)},
    };
    for (const Case& c : cases) {
        TestConfig store;
        store.WriteRaw(QStringLiteral("combaud"), c.stored);
        EXPECT_EQ(store.Read(QStringLiteral("combaud")), c.read) << c.stored.size();
    }
}

TEST(SettingsStore, StoreThatCannotBeWrittenSaysWhyAndKeepsTheOldValues) {
    using Unwritable = TestConfig::Unwritable;
    for (Unwritable how : {Unwritable::ReadOnlyFile, Unwritable::FolderInItsPlace}) {
        TestConfig store;
        store.WriteSettings(QStringLiteral("1N81"), QStringLiteral("9600"), QStringLiteral("38400"),
                            QStringLiteral("A"));
        if (!store.MakeUnwritable(how)) {
            // Root writes a read-only file; the folder covers root.
            EXPECT_EQ(how, Unwritable::ReadOnlyFile);
            continue;
        }
        QString why;
        EXPECT_FALSE(StoreLinkSettings({2, 'E', 7, 2, 19200, 19200, 'k'}, &why));
        EXPECT_TRUE(why.contains(CRegistryKey::StoreFile())) << why.toStdString();
        if (how == Unwritable::ReadOnlyFile) {
            EXPECT_EQ(store.Read(QStringLiteral("comwhole")), QStringLiteral("1N81"));
            EXPECT_EQ(store.Read(QStringLiteral("specialcode")), QStringLiteral("A"));
        }
    }
}

TEST(PortNames, StoredDeviceLongerThanAnyPathIsRefusedNotCut) {
    struct Case {
        int bytes;
        bool used;
    };
    const Case cases[] = {{300, true}, {kMaxDevicePathBytes, true}, {kMaxDevicePathBytes + 1, false},
                          {1 << 20, false}};
    for (const Case& c : cases) {
        TestConfig store;
        const QString device = QStringLiteral("/dev/") + QString(c.bytes - 5, QLatin1Char('x'));
        store.WriteRaw(QStringLiteral("comdev1"), device);
        QElapsedTimer clock;
        clock.start();
        QString problem;
        const QString resolved = DeviceForPort(1, &problem);
        // Generous: a cut that is not linear takes many seconds for 1 MB.
        EXPECT_LT(clock.elapsed(), 3000) << c.bytes;
        if (c.used) {
            EXPECT_EQ(resolved, device) << c.bytes;
            EXPECT_TRUE(problem.isEmpty());
        } else {
            EXPECT_EQ(resolved, QString()) << c.bytes;
            EXPECT_TRUE(problem.contains(QStringLiteral("comdev1"))) << problem.toStdString();
        }
    }
}

TEST(PortNames, PortsAreNamedWithTheirDevice) {
    EXPECT_EQ(PortLabel(1, QStringLiteral("/dev/pts/3")), QStringLiteral("COM1 (/dev/pts/3)"));
    EXPECT_EQ(PortLabel(3, QStringLiteral("COM3")), QStringLiteral("COM3"));
    EXPECT_EQ(PortLabel(12, QString()), QStringLiteral("COM12"));
}

TEST(PortNames, StoredDeviceOverridesAndSystemPortsAreOrdered) {
    TestConfig store;
    store.SetDevice(4, QStringLiteral("/dev/serial/by-id/usb-test"));
    EXPECT_EQ(DeviceForPort(4), QStringLiteral("/dev/serial/by-id/usb-test"));
    EXPECT_EQ(DeviceForPort(0), QString());
    QStringList ordered = OrderPortNames({QStringLiteral("ttyS10"), QStringLiteral("ttyACM0"),
                                          QStringLiteral("ttyS2"), QStringLiteral("ttyUSB1"),
                                          QStringLiteral("ttyUSB0")});
    EXPECT_EQ(ordered, (QStringList{QStringLiteral("ttyUSB0"), QStringLiteral("ttyUSB1"),
                                    QStringLiteral("ttyACM0"), QStringLiteral("ttyS2"),
                                    QStringLiteral("ttyS10")}));
}

}  // namespace
}  // namespace zevido::test
