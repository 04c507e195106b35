// Finding a device again: by its path when that is all that is known, and a
// USB adapter only by its own names, never by a path another device took.

#include "link/port_identity.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "tests/link/pty_peer.h"

namespace zevido::test {
namespace {

class PortIdentityTest : public ::testing::Test {
protected:
    QString Path(const char* name) const { return m_folder.filePath(QString::fromLatin1(name)); }
    // A link at `name` to `target` (a device node that exists).
    void Link(const char* name, const QString& target) {
        QFile::remove(Path(name));
        ASSERT_TRUE(QFile::link(target, Path(name)));
    }
    // An identity as a USB adapter would have it; no such adapter exists.
    PortIdentity Usb(const QString& device, const QString& byId) const {
        PortIdentity identity;
        identity.device = device;
        identity.byIdPath = byId;
        identity.vendorId = 0xFFFE;
        identity.productId = 0x0001;
        identity.serialNumber = QStringLiteral("ZEVIDO-TEST-0");
        return identity;
    }

    QTemporaryDir m_folder;
};

TEST_F(PortIdentityTest, DeviceIsFoundByWhatIsKnownOfIt) {
    PtyPeer first, second;
    const QString one = QString::fromStdString(first.SlavePath());
    const QString other = QString::fromStdString(second.SlavePath());
    Link("ttyUSB0", one);  // the path the user chose
    Link("by-id-adapter", one);

    PortIdentity plain;
    plain.device = Path("ttyUSB0");
    PortIdentity missing;
    missing.device = Path("ttyUSB7");
    struct Case {
        const char* what;
        PortIdentity identity;
        QString found;
    } cases[] = {
        {"a path alone, present", plain, Path("ttyUSB0")},
        {"a path alone, absent", missing, QString()},
        {"an adapter whose by-id name and path agree", Usb(Path("ttyUSB0"), Path("by-id-adapter")),
         Path("ttyUSB0")},
        {"an adapter back under another path", Usb(Path("ttyUSB7"), Path("by-id-adapter")),
         Path("by-id-adapter")},
        {"an adapter gone, another device at its path", Usb(Path("ttyUSB0"), Path("by-id-gone")),
         QString()},
    };
    for (const Case& c : cases) EXPECT_EQ(LocatePort(c.identity), c.found) << c.what;

    // The path is re-pointed at another device: by-id still finds the adapter.
    Link("ttyUSB0", other);
    EXPECT_EQ(LocatePort(Usb(Path("ttyUSB0"), Path("by-id-adapter"))), Path("by-id-adapter"));
}

TEST_F(PortIdentityTest, IdentityOfAPresentDeviceNamesWhereItLeads) {
    PtyPeer peer;
    const QString device = QString::fromStdString(peer.SlavePath());
    Link("ttyCOM1", device);
    const PortIdentity identity = IdentifyPort(Path("ttyCOM1"));
    EXPECT_EQ(identity.device, Path("ttyCOM1"));
    EXPECT_EQ(identity.systemPath, device);
    EXPECT_FALSE(identity.HasUsbIdentity()) << "a pseudo-terminal has no adapter behind it";
    EXPECT_EQ(DescribeIdentity(identity), QStringLiteral("→ ") + device);
    PortIdentity adapter = Usb(device, Path("usb-FTDI_FT232R_A123-if00-port0"));
    adapter.systemPath = device;
    adapter.description = QStringLiteral("FT232R USB UART");
    adapter.manufacturer = QStringLiteral("FTDI");
    adapter.vendorId = 0x0403;
    adapter.productId = 0x6001;
    adapter.serialNumber = QStringLiteral("A123");
    EXPECT_EQ(DescribeIdentity(adapter),
              QStringLiteral("FT232R USB UART, FTDI, S/N A123, 0403:6001, by-id "
                             "usb-FTDI_FT232R_A123-if00-port0"));

    const PortIdentity absent = IdentifyPort(Path("nothing"));
    EXPECT_TRUE(absent.systemPath.isEmpty());
    EXPECT_EQ(DescribeIdentity(absent), QString());
}

}  // namespace
}  // namespace zevido::test
