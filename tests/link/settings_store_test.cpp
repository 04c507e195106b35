/*
 * Checks how link settings, device names and network ports are written to the key
 * Software\VURUDARE and read back from it. Each test that touches the store begins with a
 * TestConfig of its own, so the tests do not depend on their order. Values go in through the store
 * functions, through CRegistryKey, or raw through the TestConfig where a test needs one that the
 * normal path would refuse or cut. The checks then compare the stored text with what the loading
 * functions make of it.
 */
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

// A COM number can have a device and a network port at once, and the network port then wins in
// DeviceForPort. The device stays stored underneath, so it comes back when the network port moves
// to another number.
TEST(SettingsStore, ANetworkPortIsStoredBesideTheOtherValuesAndStandsForItsComNumber) {
    TestConfig store;
    ASSERT_TRUE(StoreLinkSettings(LinkSettings{3, 'N', 8, 1, 9600, 38400, 'A'}));
    store.SetDevice(3, QStringLiteral("/dev/zevido-test-port"));
    const QString address = QStringLiteral("rfc2217://10.0.0.5:3001");
    ASSERT_TRUE(StoreNetworkPort(3, address));
    EXPECT_EQ(store.Read(QStringLiteral("comnet3")), address);
    EXPECT_EQ(DeviceForPort(3), address);
    EXPECT_EQ(StoredNetworkPort(3), address);
    // The values that were there keep their form.
    EXPECT_EQ(store.Read(QStringLiteral("comwhole")), QStringLiteral("3N81"));
    EXPECT_EQ(store.Read(QStringLiteral("combaud")), QStringLiteral("9600"));
    EXPECT_EQ(StoredDeviceForPort(3), QStringLiteral("/dev/zevido-test-port"));
    EXPECT_EQ(PortLabel(3, DeviceForPort(3)), QStringLiteral("COM3 (rfc2217://10.0.0.5:3001)"));

    // Another COM number takes the one network port; COM3 is its device again.
    ASSERT_TRUE(StoreNetworkPort(5, QStringLiteral("tcp://[::1]:4001")));
    EXPECT_EQ(DeviceForPort(5), QStringLiteral("tcp://[::1]:4001"));
    // Read gives an optional, which equals QString() only when it holds a value: the old entry is
    // still there but empty, and the next line shows that an empty entry counts as no network
    // port.
    EXPECT_EQ(store.Read(QStringLiteral("comnet3")), QString());
    EXPECT_FALSE(StoredNetworkPort(3));
    // Port 0 with an empty address takes the network port away altogether.
    ASSERT_TRUE(StoreNetworkPort(0, QString()));
    EXPECT_FALSE(StoredNetworkPort(5));

    // Refused, and nothing written: malformed, or longer than a value holds.
    QString why;
    // The first has no port number and the second no network scheme. The third is well formed but
    // 6 + 120 + 5 = 131 characters long, more than the 127 that LongValuesAreCut finds kept; cut,
    // it would lose the end of its port.
    for (const QString& bad :
         {QStringLiteral("rfc2217://box"), QStringLiteral("/dev/ttyUSB0"),
          QStringLiteral("tcp://%1:4001").arg(QString(120, QLatin1Char('h')))}) {
        EXPECT_FALSE(StoreNetworkPort(2, bad, &why)) << bad.toStdString();
        EXPECT_FALSE(why.isEmpty());
        // Passes for a missing entry as well as for an empty one; only text left behind by a
        // refused store fails.
        EXPECT_FALSE(store.Read(QStringLiteral("comnet2")).value_or(QString()).size() > 0);
    }
    // A hand-edited value that is no address is not used.
    store.WriteRaw(QStringLiteral("comnet4"), QStringLiteral("rfc2217://box:99999"));
    // The port 99999 is above 65535, the highest TCP port, so reading has to check the address
    // again and cannot rely on the check made when storing.
    EXPECT_FALSE(StoredNetworkPort(4));
}

// Port, parity, data bits and stop bits are joined into one text, so 3, 'O', 7, 2 becomes "3O72";
// the two speeds and the special code have values of their own.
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
    // Storing the link settings must not invent a device entry; a missing value reads as an empty
    // optional.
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
    // The key was opened before this second store and still has to give the new value, not one
    // remembered from the first.
    EXPECT_EQ(key.ReadString(QStringLiteral("fastline")), QStringLiteral("1"));
    EXPECT_TRUE(LoadLinkSettings()->fastLine);
}

// Port 15 and a NUL as special code are each refused before anything is written, so even the key
// must not exist afterwards.
TEST(SettingsStore, SettingsThatCannotTravelAreRefused) {
    TestConfig store;
    EXPECT_FALSE(StoreLinkSettings({15, 'N', 8, 1, 9600, 9600, 'A'}));
    EXPECT_FALSE(StoreLinkSettings({1, 'N', 8, 1, 9600, 9600, '\0'}));
    EXPECT_FALSE(LoadLinkSettings());
}

// A key exists by its own values or subkeys, never by a neighbour's.
TEST(SettingsStore, KeyExistsByItsOwnValuesOrSubkeys) {
    // VURUDARE2 begins with the name looked for, so a lookup that compares only the beginning of
    // stored names would wrongly find VURUDARE.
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
        // CreateKey moves the object into the new key, so x ends up in Inner. VURUDARE then has a
        // subkey but no value of its own, which is enough for it to open, while x must not show up
        // in it.
        ASSERT_TRUE(nested.CreateKey(QStringLiteral("Inner")));
        ASSERT_TRUE(nested.WriteString(QStringLiteral("x"), QStringLiteral("1")));
    }
    CRegistryKey again;
    EXPECT_TRUE(again.OpenKey(QStringLiteral("Software\\VURUDARE")));
    EXPECT_FALSE(again.ReadString(QStringLiteral("x")));
}

// Writing a long value succeeds but keeps only its first 127 characters: 500 nines come back as
// 127.
TEST(SettingsStore, LongValuesAreCut) {
    TestConfig store;
    CRegistryKey key;
    ASSERT_TRUE(key.OpenKey(QStringLiteral("Software")));
    ASSERT_TRUE(key.CreateKey(QStringLiteral("VURUDARE")));
    ASSERT_TRUE(key.WriteString(QStringLiteral("combaud"), QString(500, QLatin1Char('9'))));
    EXPECT_EQ(key.ReadString(QStringLiteral("combaud"))->size(), 127);
}

// Reading has a limit of its own, 199 bytes of UTF-8, and must not split a character. WriteRaw is
// used because WriteString would already have cut the text to 127.
TEST(SettingsStore, LongStoredValuesAreReadCutToTheBufferAtACharacterBoundary) {
    struct Case {
        QString stored;
        QString read;
    };
    const QString han = QStringLiteral("中");  // three bytes of UTF-8
    // The first case just fits. In the last, the one byte of "9" and 66 characters of three bytes
    // fill the 199 bytes exactly.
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

// The device is added in brackets only when it tells more than the COM name does; the same name or
// an empty device leaves the plain label.
TEST(PortNames, PortsAreNamedWithTheirDevice) {
    EXPECT_EQ(PortLabel(1, QStringLiteral("/dev/pts/3")), QStringLiteral("COM1 (/dev/pts/3)"));
    EXPECT_EQ(PortLabel(3, QStringLiteral("COM3")), QStringLiteral("COM3"));
    EXPECT_EQ(PortLabel(12, QString()), QStringLiteral("COM12"));
}

}  // namespace
}  // namespace zevido::test
