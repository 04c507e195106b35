// The store as an INI file, and COMn as a device path: systems without a
// registry or COM names.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>

#include "link/port_names.h"
#include "link/registry_key.h"
#include "link/settings_store.h"
#include "tests/link/test_env.h"

namespace zevido::test {
namespace {

// Damage must not make the load fail. The key exists, so settings do come back, with a default
// wherever a value cannot be used: the empty comwhole gives port 0 and the word "fast" gives 9600.
TEST(SettingsStore, DamagedFileLoadsToDefinedSettings) {
    TestConfig store;
    store.SetDevice(1, QStringLiteral("/dev/null"));  // creates the key
    QFile file(CRegistryKey::StoreFile());
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("VURUDARE\\comwhole=\nVURUDARE\\combaud=fast\nVURUDARE\\specialcode=\n");
    // The write is buffered; closing puts the lines into the file before the load reads it.
    file.close();
    std::optional<LinkSettings> loaded = LoadLinkSettings();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->port, 0);
    EXPECT_EQ(loaded->elevatorBaud, 9600);
    EXPECT_EQ(loaded->doorBaud, 9600);
    EXPECT_EQ(loaded->specialCode, kDefaultSpecialCode);
}

// A failed store has to name the file in its reason and leave the earlier values as they were,
// here 1N81 and not the 2E72 of the refused settings.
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
        // The old values are read back only in this case, where the file itself is still in its
        // place.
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
    // 300 bytes is more than the 199 to which settings_store_test.cpp sees combaud cut, so a
    // device must be read without that limit. The next two cases sit on either side of the exact
    // limit, and the last is 1048576 bytes, to show the time a huge value takes.
    const Case cases[] = {{300, true},
                          {kMaxDevicePathBytes, true},
                          {kMaxDevicePathBytes + 1, false},
                          {1 << 20, false}};
    for (const Case& c : cases) {
        TestConfig store;
        // The prefix "/dev/" is 5 bytes and each x is one, so the whole path is exactly c.bytes
        // long: 300 gives 295 times x.
        const QString device = QStringLiteral("/dev/") + QString(c.bytes - 5, QLatin1Char('x'));
        store.WriteRaw(QStringLiteral("comdev1"), device);
        QElapsedTimer clock;
        clock.start();
        QString problem;
        const QString resolved = DeviceForPort(1, &problem);
        // Generous: a cut that is not linear takes many seconds for 1 MB.
        EXPECT_LT(clock.elapsed(), Patient(3000)) << c.bytes;
        if (c.used) {
            EXPECT_EQ(resolved, device) << c.bytes;
            EXPECT_TRUE(problem.isEmpty());
        } else {
            // A cut path could name a different device, so the result is empty and the problem
            // names the stored value at fault.
            EXPECT_EQ(resolved, QString()) << c.bytes;
            EXPECT_TRUE(problem.contains(QStringLiteral("comdev1"))) << problem.toStdString();
        }
    }
}

TEST(PortNames, StoredDeviceOverridesAndSystemPortsAreOrdered) {
    TestConfig store;
    store.SetDevice(4, QStringLiteral("/dev/serial/by-id/usb-test"));
    EXPECT_EQ(DeviceForPort(4), QStringLiteral("/dev/serial/by-id/usb-test"));
    EXPECT_EQ(DeviceForPort(0), QString());
    // USB adapters come before ACM devices and those before ttyS ports. Within a kind the number
    // counts as a number: ttyS2 precedes ttyS10, which a plain text comparison would turn round.
    QStringList ordered = OrderPortNames({QStringLiteral("ttyS10"), QStringLiteral("ttyACM0"),
                                          QStringLiteral("ttyS2"), QStringLiteral("ttyUSB1"),
                                          QStringLiteral("ttyUSB0")});
    EXPECT_EQ(ordered, (QStringList{QStringLiteral("ttyUSB0"), QStringLiteral("ttyUSB1"),
                                    QStringLiteral("ttyACM0"), QStringLiteral("ttyS2"),
                                    QStringLiteral("ttyS10")}));
}

}  // namespace
}  // namespace zevido::test
