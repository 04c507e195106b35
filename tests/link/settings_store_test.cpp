#include "link/settings_store.h"

#include <gtest/gtest.h>

#include "link/port_label.h"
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
    EXPECT_FALSE(loaded->fastLine) << "off unless chosen";
    EXPECT_EQ(key.ReadString(QStringLiteral("fastline")), QStringLiteral("0"));

    s.fastLine = true;
    ASSERT_TRUE(StoreLinkSettings(s));
    EXPECT_EQ(key.ReadString(QStringLiteral("fastline")), QStringLiteral("1"));
    EXPECT_TRUE(LoadLinkSettings()->fastLine);
}

TEST(SettingsStore, SettingsThatCannotTravelAreRefused) {
    TestConfig store;
    EXPECT_FALSE(StoreLinkSettings({15, 'N', 8, 1, 9600, 9600, 'A'}));
    EXPECT_FALSE(StoreLinkSettings({1, 'N', 8, 1, 9600, 9600, '\0'}));
    EXPECT_FALSE(LoadLinkSettings());
}

// A key exists by its own values or subkeys, never by a neighbour's.
TEST(SettingsStore, KeyExistsByItsOwnValuesOrSubkeys) {
    TestConfig store;
    {
        CRegistryKey other;
        ASSERT_TRUE(other.OpenKey(QStringLiteral("Software")));
        ASSERT_TRUE(other.CreateKey(QStringLiteral("VURUDARE2")));
        ASSERT_TRUE(other.WriteString(QStringLiteral("comwhole"), QStringLiteral("1N81")));
    }
    CRegistryKey key;
    EXPECT_FALSE(key.OpenKey(QStringLiteral("Software\\VURUDARE")));
    EXPECT_FALSE(LoadLinkSettings());
    {
        CRegistryKey nested;
        ASSERT_TRUE(nested.OpenKey(QStringLiteral("Software")));
        ASSERT_TRUE(nested.CreateKey(QStringLiteral("VURUDARE")));
        ASSERT_TRUE(nested.CreateKey(QStringLiteral("Inner")));
        ASSERT_TRUE(nested.WriteString(QStringLiteral("x"), QStringLiteral("1")));
    }
    CRegistryKey again;
    EXPECT_TRUE(again.OpenKey(QStringLiteral("Software\\VURUDARE")));
    EXPECT_FALSE(again.ReadString(QStringLiteral("x")));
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

TEST(PortNames, PortsAreNamedWithTheirDevice) {
    EXPECT_EQ(PortLabel(1, QStringLiteral("/dev/pts/3")), QStringLiteral("COM1 (/dev/pts/3)"));
    EXPECT_EQ(PortLabel(3, QStringLiteral("COM3")), QStringLiteral("COM3"));
    EXPECT_EQ(PortLabel(12, QString()), QStringLiteral("COM12"));
}

}  // namespace
}  // namespace zevido::test
