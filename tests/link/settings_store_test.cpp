#include "link/settings_store.h"

#include <gtest/gtest.h>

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
