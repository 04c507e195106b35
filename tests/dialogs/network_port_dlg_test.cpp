// The settings dialog's network port: a stored one shown and not tried, a
// new one stored as `comnet<n>` for a COM number no device stands behind, a
// COM port chosen again taking its place, and the refusals.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTcpServer>

#include "dialogs/com_set_dlg.h"
#include "link/settings_store.h"
#include "tests/app/shell_fixture.h"

namespace zevido::test {
namespace {

// Returns null when no child has this name and type, and records no failure itself; tests assert
// on the result where they need to.
template <class T>
T* Child(QDialog& dialog, const char* name) {
    return dialog.findChild<T*>(QString::fromLatin1(name));
}

// A server that counts the connections it is offered.
class CountingServer {
public:
    // Port 0 lets the system pick a free port, so parallel test runs do not collide. Each accepted
    // connection is counted and closed at once. Counting happens in a signal handler, so it needs
    // a running event loop.
    CountingServer() {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            ++m_connections;
            delete m_server.nextPendingConnection();
        });
    }
    quint16 Port() const { return m_server.serverPort(); }
    int Connections() const { return m_connections; }

private:
    QTcpServer m_server;
    int m_connections = 0;
};

using NetworkPortDialog = ShellOnSim;

TEST_F(NetworkPortDialog, AStoredNetworkPortIsShownChosenAndNotTried) {
    CountingServer server;
    const QString address = QStringLiteral("tcp://127.0.0.1:%1").arg(server.Port());
    config.SetDevice(1, SimDevice());
    // The leading 5 of the stored text is the COM number, and it has to match the number the
    // network address is stored under below.
    config.WriteSettings(QStringLiteral("5N81"), QStringLiteral("9600"), QStringLiteral("38400"),
                         QStringLiteral("A"));
    ASSERT_TRUE(StoreNetworkPort(5, address));
    CComSetDlg dialog(link, ui);
    // Without processing events an attempted connection would go uncounted, and the zero below
    // would prove nothing.
    PumpFor(200);
    EXPECT_EQ(server.Connections(), 0) << "the dialog does not try the server";
    auto* box = Child<QGroupBox>(dialog, "networkPort");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isChecked());
    // Index 1 is the plain tcp kind; index 0, chosen in the next test, is rfc2217.
    EXPECT_EQ(Child<QComboBox>(dialog, "networkKind")->currentIndex(), 1);
    EXPECT_EQ(Child<QLineEdit>(dialog, "networkHost")->text(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(Child<QSpinBox>(dialog, "networkServerPort")->value(), server.Port());
    // Number 5 has a network address and no device, so it is not listed; number 1 has the
    // simulator's device.
    EXPECT_FALSE(dialog.ListedPorts().contains(5));
    EXPECT_TRUE(dialog.ListedPorts().contains(1));
    EXPECT_FALSE(Child<QComboBox>(dialog, "port")->isEnabled());
    // OK without any edit must store the same port and address again.
    dialog.OnOk();
    EXPECT_EQ(config.Read(QStringLiteral("comwhole")), QStringLiteral("5N81"));
    EXPECT_EQ(config.Read(QStringLiteral("comnet5")), address);
}

TEST_F(NetworkPortDialog, ANewNetworkPortTakesACOMNumberNoDeviceHas) {
    config.SetDevice(1, SimDevice());
    CComSetDlg dialog(link, ui);
    Child<QGroupBox>(dialog, "networkPort")->setChecked(true);
    Child<QComboBox>(dialog, "networkKind")->setCurrentIndex(0);
    // The blanks around the host are trimmed before the address is built, as the stored text below
    // shows.
    Child<QLineEdit>(dialog, "networkHost")->setText(QStringLiteral(" machine-room.example "));
    Child<QSpinBox>(dialog, "networkServerPort")->setValue(3001);
    dialog.OnOk();
    EXPECT_EQ(ui.Messages(), QStringList{QStringLiteral("请重新启动程序，方能生效")});
    const std::optional<LinkSettings> stored = LoadLinkSettings();
    ASSERT_TRUE(stored);
    // The number given depends on which ports this machine has, so the test reads it back and
    // checks that no listed port uses it, instead of expecting a fixed one.
    EXPECT_FALSE(dialog.ListedPorts().contains(stored->port)) << stored->port;
    EXPECT_EQ(config.Read(QStringLiteral("comnet%1").arg(stored->port)),
              QStringLiteral("rfc2217://machine-room.example:3001"));
    EXPECT_EQ(config.Read(QStringLiteral("comdev1")), SimDevice()) << "left as it was";
}

TEST_F(NetworkPortDialog, AComPortChosenAgainTakesThePlaceOfTheNetworkPort) {
    config.SetDevice(1, SimDevice());
    config.WriteSettings(QStringLiteral("3N81"), QStringLiteral("9600"), QStringLiteral("38400"),
                         QStringLiteral("A"));
    ASSERT_TRUE(StoreNetworkPort(3, QStringLiteral("rfc2217://10.0.0.5:3001")));
    CComSetDlg dialog(link, ui);
    Child<QGroupBox>(dialog, "networkPort")->setChecked(false);
    auto* ports = Child<QComboBox>(dialog, "port");
    EXPECT_TRUE(ports->isEnabled());
    // Items carry their COM number as data, so the search does not depend on the text or position
    // of the entry.
    ports->setCurrentIndex(ports->findData(1));
    dialog.OnOk();
    EXPECT_EQ(config.Read(QStringLiteral("comwhole")), QStringLiteral("1N81"));
    // The address under the old number has to go as well as the selection: a leftover would make
    // COM3 a network port again when it is next chosen.
    EXPECT_EQ(config.Read(QStringLiteral("comnet3")), QString());
    EXPECT_FALSE(StoredNetworkPort(3));
}

TEST_F(NetworkPortDialog, ANetworkPortWithoutAHostIsRefused) {
    StoreSettings();
    // An empty host, one with a blank inside and one with a slash. Blanks at the ends are a
    // different matter and are trimmed.
    for (const QString& host : {QString(), QStringLiteral("box name"), QStringLiteral("a/b")}) {
        // The message list is compared as a whole, so the refusal of the previous host must not
        // remain in it.
        ui.Clear();
        CComSetDlg dialog(link, ui);
        bool finished = false;
        // The result would be Rejected for an open dialog too; the signal tells whether OK closed
        // it.
        QObject::connect(&dialog, &QDialog::finished, [&] { finished = true; });
        Child<QGroupBox>(dialog, "networkPort")->setChecked(true);
        Child<QLineEdit>(dialog, "networkHost")->setText(host);
        dialog.OnOk();
        EXPECT_FALSE(finished) << host.toStdString();
        EXPECT_EQ(ui.Messages(), QStringList{QStringLiteral("请填写网络端口的主机名或 IP 地址")});
        EXPECT_EQ(config.Read(QStringLiteral("comwhole")), QStringLiteral("1N81"));
    }
}

TEST_F(NetworkPortDialog, WhyTheServerDidNotAnswerIsSaidUnderIt) {
    quint16 freed = 0;
    {
        // Listening once and closing yields a port number that was free a moment ago, so a
        // connection to it is refused at once instead of timing out.
        QTcpServer gone;
        gone.listen(QHostAddress::LocalHost, 0);
        freed = gone.serverPort();
    }
    config.WriteSettings(QStringLiteral("2N81"), QStringLiteral("9600"), QStringLiteral("38400"),
                         QStringLiteral("A"));
    ASSERT_TRUE(StoreNetworkPort(2, QStringLiteral("rfc2217://127.0.0.1:%1").arg(freed)));
    // The failed attempt has to come first. The dialog does not try the server itself, so the
    // reason it shows comes from this one.
    ASSERT_FALSE(link.OpenPort(*LoadLinkSettings(), 9600));
    CComSetDlg dialog(link, ui);
    auto* problem = Child<QLabel>(dialog, "networkProblem");
    ASSERT_NE(problem, nullptr);
    // The dialog is not shown here, so isVisible() would be false for every child; isHidden()
    // tells whether the label itself was hidden.
    EXPECT_FALSE(problem->isHidden());
    EXPECT_TRUE(problem->text().contains(QStringLiteral("拒绝连接")))
        << problem->text().toStdString();
}

}  // namespace
}  // namespace zevido::test
