// The network transports against a device server of the test's own on
// 127.0.0.1, for what a real server does not do on request: refuse the COM
// port option, set another baud than asked, say it is held by another user,
// drop the connection. tests/link/remote_line_test.cpp runs them against
// ser2net.

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <string>
#include <vector>

#include "core/wire/telnet_codec.h"
#include "link/com_port.h"
#include "tests/link/test_env.h"

namespace zevido::test {
namespace {

using namespace zevido::telnet;

// The length is passed explicitly because a Telnet sequence or a baud value may hold zero bytes,
// at which a plain C string would end.
QByteArray Wire(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// Plays a device server to one client: the Telnet side by the codec's own
// rules (answers each option and COM port command as the test chooses), or
// raw bytes. What the client sent as data is kept.
class TestServer : public QObject {
public:
    // Left at its defaults, this is a willing RFC 2217 server that confirms whatever it is asked.
    struct Behaviour {
        bool telnet = true;
        bool comPort = true;   // takes the COM port option
        int answeredBaud = 0;  // 0: the baud asked for
        QByteArray greeting;   // sent first (a refusal, say)
        bool closeAfterGreeting = false;
    };

    // Port 0 lets the system choose a free port, which Address() then reports. The server has no
    // thread of its own: its handlers run only while the test's thread processes Qt events.
    explicit TestServer(Behaviour behaviour) : m_behaviour(behaviour) {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] { Accept(); });
    }
    QString Address() const {
        return QStringLiteral("%1://127.0.0.1:%2")
            .arg(m_behaviour.telnet ? QStringLiteral("rfc2217") : QStringLiteral("tcp"))
            .arg(m_server.serverPort());
    }
    // Data as it goes to the client (escaped on a Telnet line).
    void SendData(const std::string& data) {
        // No client exists until Accept() has run; data sent before that is dropped without a
        // word.
        if (!m_client) return;
        m_client->write(m_behaviour.telnet ? Wire(EscapeData(data.data(), data.size()))
                                           : Wire(data));
        m_client->flush();
    }
    void Drop() {
        if (m_client) m_client->disconnectFromHost();
    }
    const std::string& Data() const { return m_data; }
    const QByteArray& Raw() const { return m_raw; }
    const std::vector<uint32_t>& BaudsAsked() const { return m_bauds; }
    int Connections() const { return m_connections; }

private:
    // A new client replaces the last in m_client, while the data, the raw bytes and the baud list
    // go on growing across connections.
    void Accept() {
        ++m_connections;
        m_client = m_server.nextPendingConnection();
        connect(m_client, &QTcpSocket::readyRead, this, [this] { Receive(); });
        if (!m_behaviour.greeting.isEmpty()) m_client->write(m_behaviour.greeting);
        if (m_behaviour.closeAfterGreeting) {
            // Qt closes only after queued bytes are written, so the greeting still reaches the
            // client. Returning here also means that such a server never asks for the COM port
            // option.
            m_client->disconnectFromHost();
            return;
        }
        if (m_behaviour.telnet) m_client->write(Wire(Negotiation(kDo, kComPort)));
    }
    // Keeps the bytes twice: m_raw as they came, Telnet commands and doubling included, and m_data
    // as the payload left after decoding. On a raw line the two are equal.
    void Receive() {
        const QByteArray bytes = m_client->readAll();
        m_raw += bytes;
        if (!m_behaviour.telnet) {
            m_data += bytes.toStdString();
            return;
        }
        std::vector<Event> events;
        m_decoder.Feed(bytes.constData(), static_cast<size_t>(bytes.size()), &m_data, &events);
        std::string answer;
        for (const Event& e : events) {
            // A timing mark is answered in the order of the stream, so even the refusal tells the
            // client that what it sent before has been read.
            if (e.kind == Event::Kind::Negotiation && e.option == kTimingMark) {
                answer += Negotiation(kWont, kTimingMark);
            } else if (e.kind == Event::Kind::Negotiation && e.verb == kWill &&
                       e.option == kComPort) {
                answer += Negotiation(m_behaviour.comPort ? kDo : kDont, kComPort);
            } else if (e.kind == Event::Kind::Subnegotiation && e.option == kComPort &&
                       !e.value.empty()) {
                // The first byte of the value is the COM port command, the rest its argument. A
                // command other than the baud rate gets its argument echoed, as the value now in
                // force.
                std::string value = e.value.substr(1);
                const unsigned char command = static_cast<unsigned char>(e.value[0]);
                if (command == kSetBaudRate) {
                    uint32_t baud = 0;
                    // Four bytes, highest first: 00 00 25 80 gives 0x2580 = 9600. Without the cast
                    // a signed char 0x80 would be widened to a negative number and set all the
                    // upper bits.
                    for (char c : value) baud = baud << 8 | static_cast<unsigned char>(c);
                    m_bauds.push_back(baud);
                    if (m_behaviour.answeredBaud != 0) {
                        const uint32_t b = static_cast<uint32_t>(m_behaviour.answeredBaud);
                        value = {char(b >> 24), char(b >> 16), char(b >> 8), char(b)};
                    }
                }
                answer += ComPortCommand(static_cast<unsigned char>(command + kServerCode), value);
            }
        }
        if (!answer.empty()) m_client->write(Wire(answer));
    }

    Behaviour m_behaviour;
    QTcpServer m_server;
    // Owned by m_server, as Qt makes an accepted socket a child of its server, so nothing deletes
    // it here.
    QTcpSocket* m_client = nullptr;
    Decoder m_decoder;
    std::string m_data;
    QByteArray m_raw;
    std::vector<uint32_t> m_bauds;
    int m_connections = 0;
};

class NetworkLine : public ::testing::Test {
protected:
    bool Open(TestServer& server, int baud = 9600) {
        return port.OpenPort({}, server.Address(), 1, baud, 'N', 8, 1);
    }
    CComPort port;
    QStringList errorBoxes;
    // Messages meant for an error box are collected instead of shown. The tests below rely on the
    // split: a failed open is told by LastOpenError(), a refused line setting by the reporter.
    void SetUp() override {
        port.SetErrorReporter([this](const QString& text) { errorBoxes << text; });
    }
};

TEST_F(NetworkLine, Byte255IsEscapedOnTheWayOutAndUndoubledOnTheWayIn) {
    TestServer server({});
    ASSERT_TRUE(Open(server)) << port.LastOpenError().toStdString();
    // 255 is the Telnet IAC byte, which starts a command unless it is doubled.
    const std::string frame = std::string("\002FF\377A0\003");
    ASSERT_TRUE(port.WriteFrame(frame.data(), frame.size()));
    ASSERT_TRUE(PumpUntil([&] { return server.Data() == frame; }, 2000)) << server.Data();
    // Contained rather than equal, since m_raw also holds the client's negotiation. The six bytes
    // are F, F, 255, 255, A, 0.
    EXPECT_TRUE(server.Raw().contains(QByteArray("FF\377\377A0", 6)));
    const std::string reply = std::string("\002r\377\377y\003");
    server.SendData(reply);
    char buffer[64];
    ASSERT_EQ(port.ReadReply(buffer, sizeof buffer - 1), reply.size());
    EXPECT_EQ(std::string(buffer, reply.size()), reply);
    EXPECT_TRUE(errorBoxes.isEmpty());
}

TEST_F(NetworkLine, RawTcpCarriesEveryByteAsItIsAndSetsNothing) {
    TestServer::Behaviour raw;
    raw.telnet = false;
    TestServer server(raw);
    ASSERT_TRUE(Open(server)) << port.LastOpenError().toStdString();
    EXPECT_FALSE(port.SetsLine());
    const std::string frame = std::string("\002\377\377\003");
    ASSERT_TRUE(port.WriteFrame(frame.data(), frame.size()));
    // The frame is four bytes; doubled 255s would make it six and fail the comparison below.
    ASSERT_TRUE(PumpUntil([&] { return server.Raw().size() >= 4; }, 2000));
    EXPECT_EQ(server.Raw().toStdString(), frame);
    server.SendData(frame);
    char buffer[16];
    ASSERT_EQ(port.ReadReply(buffer, sizeof buffer - 1), frame.size());
    EXPECT_EQ(std::string(buffer, frame.size()), frame);
}

TEST_F(NetworkLine, TheDoorBaudIsSetOnTheSameConnection) {
    TestServer server({});
    ASSERT_TRUE(Open(server, 9600));
    // The port is still open here, so this call must change the baud over the existing connection,
    // which the single connection and the two recorded bauds show.
    ASSERT_TRUE(Open(server, 38400));
    EXPECT_EQ(server.BaudsAsked(), (std::vector<uint32_t>{9600, 38400}));
    EXPECT_TRUE(port.IsPortOpen());
    EXPECT_EQ(server.Connections(), 1);
    EXPECT_TRUE(errorBoxes.isEmpty());
    // Closed in between, the line is a new connection.
    port.ClosePort();
    ASSERT_TRUE(Open(server, 9600));
    EXPECT_TRUE(PumpUntil([&] { return server.Connections() == 2; }, 2000));
}

TEST_F(NetworkLine, ARefusedBaudIsReportedAsAFailedLineSetting) {
    TestServer::Behaviour stuck;
    stuck.answeredBaud = 9600;
    TestServer server(stuck);
    // The open still succeeds with the server at 9600; the mismatch shows only as one message
    // naming both bauds.
    ASSERT_TRUE(Open(server, 38400));
    ASSERT_EQ(errorBoxes.size(), 1);
    EXPECT_TRUE(errorBoxes[0].contains(QStringLiteral("SetCommState()")));
    EXPECT_TRUE(errorBoxes[0].contains(QStringLiteral("9600")));
    EXPECT_TRUE(errorBoxes[0].contains(QStringLiteral("38400")));
}

TEST_F(NetworkLine, EveryRefusalOfTheServerIsToldInWords) {
    struct Case {
        const char* name;
        TestServer::Behaviour behaviour;
        const char* said;
    };
    TestServer::Behaviour noComPort;
    noComPort.comPort = false;
    TestServer::Behaviour inUse;
    inUse.telnet = false;
    inUse.greeting = "Port already in use\r\n";
    inUse.closeAfterGreeting = true;
    TestServer::Behaviour telnetInUse = inUse;
    telnetInUse.telnet = true;
    TestServer::Behaviour closes;
    closes.closeAfterGreeting = true;
    const Case cases[] = {
        {"no COM port option", noComPort, "不支持 RFC 2217"},
        {"held by another user (tcp)", inUse, "正被另一个用户使用"},
        {"held by another user (rfc2217)", telnetInUse, "正被另一个用户使用"},
        {"closes at once", closes, "关闭了连接"},
    };
    // The fixture's one port serves all the cases, so each failed open must leave it fit for the
    // next.
    for (const Case& c : cases) {
        TestServer server(c.behaviour);
        EXPECT_FALSE(Open(server)) << c.name;
        EXPECT_FALSE(port.IsPortOpen()) << c.name;
        EXPECT_TRUE(port.LastOpenError().contains(QString::fromUtf8(c.said)))
            << c.name << ": " << port.LastOpenError().toStdString();
    }
    // Nobody listening, and a name that no resolver knows.
    QTcpServer gone;
    // Listening and closing yields a port number on which nobody listens now, so the connection is
    // refused.
    gone.listen(QHostAddress::LocalHost, 0);
    const quint16 freed = gone.serverPort();
    gone.close();
    EXPECT_FALSE(
        port.OpenPort({}, QStringLiteral("rfc2217://127.0.0.1:%1").arg(freed), 1, 9600, 'N', 8, 1));
    EXPECT_TRUE(port.LastOpenError().contains(QStringLiteral("拒绝连接")))
        << port.LastOpenError().toStdString();
    // The .invalid domain is reserved and never resolves.
    EXPECT_FALSE(
        port.OpenPort({}, QStringLiteral("tcp://no-such-host.invalid:4001"), 1, 9600, 'N', 8, 1));
    EXPECT_TRUE(port.LastOpenError().contains(QStringLiteral("找不到服务器")))
        << port.LastOpenError().toStdString();
    EXPECT_FALSE(port.OpenPort({}, QStringLiteral("tcp://box"), 1, 9600, 'N', 8, 1));
    EXPECT_TRUE(port.LastOpenError().contains(QStringLiteral("无效")))
        << port.LastOpenError().toStdString();
    EXPECT_TRUE(errorBoxes.isEmpty());
}

TEST_F(NetworkLine, ADroppedConnectionIsLostOnceWithItsReason) {
    for (bool telnet : {true, false}) {
        TestServer::Behaviour behaviour;
        behaviour.telnet = telnet;
        TestServer server(behaviour);
        ASSERT_TRUE(Open(server));
        QStringList lost;
        const QMetaObject::Connection watch =
            QObject::connect(&port, &CComPort::DeviceLost, [&](const QString& t) { lost << t; });
        server.Drop();
        ASSERT_TRUE(PumpUntil([&] { return !lost.isEmpty(); }, 3000)) << telnet;
        // Waits on after the first signal, so a second one would be counted.
        PumpFor(100);
        // The handler holds a reference to the local list, while the port outlives this pass of
        // the loop; it must be gone before the list is.
        QObject::disconnect(watch);
        EXPECT_EQ(lost.size(), 1);
        EXPECT_TRUE(lost[0].contains(server.Address())) << lost[0].toStdString();
        EXPECT_TRUE(port.LostReason().contains(QStringLiteral("关闭了连接")))
            << port.LostReason().toStdString();
        EXPECT_FALSE(port.IsPortOpen());
        const char frame[] = "\002FFA0\003";
        // Six bytes: STX, F, F, A, 0, ETX, without the literal's closing zero.
        EXPECT_FALSE(port.WriteFrame(frame, 6));
    }
}

}  // namespace
}  // namespace zevido::test
