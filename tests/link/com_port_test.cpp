/*
 * Runs CComPort against a pseudo-terminal whose other end plays the controller, so that real
 * termios, read and write calls are exercised. An idle port hands arriving bytes to the callback
 * given to OpenPort while the test pumps; once CommBusy is set the bytes wait for ReadReply
 * instead. The tests therefore set CommBusy before they send anything meant for ReadReply.
 * Failures have separate ways out: the return value with LastOpenError for an open, the error
 * reporter for a write, and DeviceLost for a line that vanishes.
 */
#include <termios.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "tests/link/link_fixture.h"

namespace zevido::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

TEST(ComPortLine, SettingsAreVisibleOnTheSlaveTermios) {
    // Line settings belong to the terminal, not to a descriptor, so the test's own slave
    // descriptor sees what the port set through its own.
    PtyPeer peer;
    const int fd = peer.SlaveFd();
    ASSERT_GE(fd, 0);
    CComPort port;
    ASSERT_TRUE(port.OpenPort({}, QString::fromStdString(peer.SlavePath()), 1, 19200, 'O', 7, 2));
    termios t{};
    ASSERT_EQ(tcgetattr(fd, &t), 0);
    // A pseudo-terminal keeps the speed; its driver forces 8 data bits
    // without parity, so the framing cannot be seen here.
    EXPECT_EQ(cfgetospeed(&t), B19200);
    EXPECT_EQ(cfgetispeed(&t), B19200);
    EXPECT_TRUE(t.c_cflag & CLOCAL);
    EXPECT_FALSE(t.c_cflag & CRTSCTS);
}

TEST(ComPortLine, MissingDeviceReturnsFalseAndReportsNothing) {
    CComPort port;
    int reports = 0;
    port.SetErrorReporter([&](const QString&) { ++reports; });
    EXPECT_FALSE(port.OpenPort({}, QStringLiteral("/dev/zevido-no-such-tty"), 2, 9600, 'N', 8, 1));
    EXPECT_FALSE(port.IsPortOpen());
    EXPECT_EQ(reports, 0);
    EXPECT_TRUE(port.LastOpenError().contains(QStringLiteral("/dev/zevido-no-such-tty")));
    // An empty device name with port number 0 names nothing to open and is refused by the same
    // false.
    EXPECT_FALSE(port.OpenPort({}, QString(), 0, 9600, 'N', 8, 1));
}

using ComPort = LinkOnPty;

// The parameter tables belong to the controller on the line: kept when the
// same device opens again (the door machine baud), emptied on another.
TEST(LinkTables, AnotherDeviceEmptiesTheParameterTablesTheSameOneKeepsThem) {
    // Both peers live through the whole test, so their slave paths differ and the second open
    // really is another device.
    PtyPeer first, second;
    Link link;
    const LinkSettings settings{1, 'N', 8, 1, 9600, 38400, 'A'};
    ASSERT_TRUE(link.OpenDevice(settings, 9600, QString::fromStdString(first.SlavePath())));
    link.Params.Of(ParamSet::C)->Put({12, "0500", 5});
    link.Port.ClosePort();
    // Only the speed changes here, 9600 to 38400; a table tied to the settings instead of the
    // device path would lose entry 12 at this point.
    ASSERT_TRUE(link.OpenDevice(settings, 38400, QString::fromStdString(first.SlavePath())));
    ASSERT_NE(link.Params.Of(ParamSet::C)->Find(12), nullptr);
    link.Port.ClosePort();
    ASSERT_TRUE(link.OpenDevice(settings, 9600, QString::fromStdString(second.SlavePath())));
    EXPECT_EQ(link.Params.Of(ParamSet::C)->Find(12), nullptr);
    link.Port.ClosePort();
}

// The test's own descriptor of the slave, taken before the link opens it.
class ComPortWithSlaveView : public LinkOnPty {
protected:
    void SetUp() override {
        slave = peer.SlaveFd();
        // A fatal failure here returns before the base SetUp opens the link, and googletest then
        // skips the test body.
        ASSERT_GE(slave, 0);
        LinkOnPty::SetUp();
    }
    int slave = -1;
};

TEST_F(ComPort, IdleLineDeliversEveryByteInOrder) {
    std::string got;
    link.Port.OpenPort([&](unsigned char b, int port) {
        EXPECT_EQ(port, 1);
        got += static_cast<char>(b);
    }, Device(), 1, 9600, 'N', 8, 1);
    // The length 9 is given because the text is raw bytes: a, b, STX, F, F, ETX, 0xFF, 0x80, z.
    // The literal is split after \x02 since a hex escape would swallow the following F characters
    // as more digits.
    const std::string bytes = std::string("ab\x02" "FF\x03\xFF\x80z", 9);
    peer.Send(bytes);
    PumpUntil([&] { return got.size() >= bytes.size(); }, 2000);
    EXPECT_EQ(got, bytes);
}

TEST_F(ComPort, WhileBusyTheOwnerGetsNothingAndReadReplyEverything) {
    std::string got;
    link.Port.OpenPort([&](unsigned char b, int) { got += static_cast<char>(b); }, Device(), 1, 9600, 'N', 8, 1);
    link.Port.CommBusy = 1;
    const std::string reply = ReplyFrame("FFAX3");
    peer.Send(reply);
    // The condition is never true, so this pumps for the full 200 ms and gives a wrong delivery to
    // the owner time to show.
    PumpUntil([] { return false; }, 200);
    EXPECT_EQ(got, "");
    EXPECT_EQ(link.Port.ReadReply(rx.Buffer(), 30), reply.size());
    EXPECT_EQ(std::string(rx.Buffer()), reply);
}

// The 14-character reply is split after STX and FFA50, with 300 ms between the parts: a pause
// inside a frame must not be taken for its end.
TEST_F(ComPort, ReplyInTwoPartsIsReturnedWhole) {
    link.Port.CommBusy = 1;
    const std::string reply = ReplyFrame("FFA50C1027");
    // Old characters behind the new ones, an ETX among them, must not end it.
    memset(rx.Buffer(), '\x03', 100);
    std::thread sender([&] {
        peer.Send(reply.substr(0, 6));
        std::this_thread::sleep_for(300ms);
        peer.Send(reply.substr(6));
    });
    size_t n = link.Port.ReadReply(rx.Buffer(), 80);
    sender.join();
    EXPECT_EQ(n, reply.size());
    EXPECT_EQ(std::string(rx.Buffer()), reply);
}

// The count limits what is stored even though the frame goes on: 5 of 14 characters, followed by a
// NUL so that the buffer reads as a string. A count of 0 gives 0.
TEST_F(ComPort, ReadReplyStoresNoMoreThanCount) {
    link.Port.CommBusy = 1;
    peer.Send(ReplyFrame("FFA50C1027"));
    EXPECT_EQ(link.Port.ReadReply(rx.Buffer(), 5), 5u);
    EXPECT_EQ(std::string(rx.Buffer()), "\x02" "FFA5");
    EXPECT_EQ(link.Port.ReadReply(rx.Buffer(), 0), 0u);
}

TEST_F(ComPort, NothingArrivingEndsAfterTheBudget) {
    link.Port.CommBusy = 1;
    auto start = Clock::now();
    EXPECT_EQ(link.Port.ReadReply(rx.Buffer(), 20), 0u);
    // Only the lower bound is checked, since a loaded machine may take longer but must not give up
    // earlier.
    EXPECT_GE(Clock::now() - start, 1500ms);
    EXPECT_EQ(rx.Length(), 0u);
}

TEST_F(ComPort, WritingDiscardsUnreadInput) {
    link.Port.CommBusy = 1;
    peer.Send("stale\x03 bytes");
    // The stale bytes need time to reach the input queue; if they came in after the write had
    // discarded it, ReadReply would end at their ETX and return them as the reply.
    std::this_thread::sleep_for(50ms);
    const std::string request = "\x02" "FFABA50\x03";
    ASSERT_TRUE(link.Port.WriteFrame(request.data(), request.size()));
    EXPECT_EQ(peer.Receive(1000ms, '\x03'), request);
    const std::string reply = ReplyFrame("FFABN1");
    peer.Send(reply);
    link.Port.ReadReply(rx.Buffer(), 30);
    EXPECT_EQ(std::string(rx.Buffer()), reply);
}

TEST_F(ComPort, CompleteReplyIsReturnedRightAfterItsEtx) {
    link.Port.CommBusy = 1;
    const std::string reply = ReplyFrame("FFAX3");
    // The best of a few tries, so that a loaded machine does not decide it.
    auto best = std::chrono::microseconds::max();
    for (int i = 0; i < 5; ++i) {
        Clock::time_point sentAt;
        std::thread sender([&] {
            // At 120 ms the reader is in its second slice, which ends at 160 ms. A reader that
            // looked only at slice ends would answer about 40 ms late.
            std::this_thread::sleep_for(120ms);  // between two 80 ms slices
            sentAt = Clock::now();
            peer.Send(reply);
        });
        link.Port.ReadReply(rx.Buffer(), 30);
        auto returnedAt = Clock::now();
        // The join comes before sentAt is read, because the sender thread writes it.
        sender.join();
        best = std::min(best, std::chrono::duration_cast<std::chrono::microseconds>(returnedAt - sentAt));
    }
    EXPECT_LT(best, std::chrono::milliseconds(Patient(10)));
}

TEST_F(ComPortWithSlaveView, OnlyTheFirstFailedWriteOfTheRunIsReported) {
    // Output held off on the line: writes cannot complete and time out.
    ASSERT_EQ(tcflow(slave, TCOOFF), 0);
    const std::string frame = "\x02" "FFA0A" "50\x03";
    EXPECT_FALSE(link.Port.WriteFrame(frame.data(), frame.size()));
    EXPECT_FALSE(link.Port.WriteFrame(frame.data(), frame.size()));
    tcflow(slave, TCOON);
    // A write that timed out leaves the port open, unlike a vanished device, which closes it.
    EXPECT_TRUE(link.Port.IsPortOpen());
    ASSERT_EQ(ui.commErrors.size(), 1);
    EXPECT_TRUE(ui.commErrors[0].startsWith(QStringLiteral("WARNING:  串口错误,请检查！ Failed")));
    EXPECT_TRUE(ui.commErrors[0].endsWith(QStringLiteral("Port: 1\n")));
}

TEST_F(ComPort, VanishedDeviceIsReportedOnceAndClosed) {
    QStringList lost;
    QObject::connect(&link.Port, &CComPort::DeviceLost, [&](const QString& text) { lost << text; });
    peer.HangUp();
    PumpUntil([&] { return !lost.isEmpty(); }, 2000);
    // A further 200 ms of pumping would let a second DeviceLost arrive before the count is
    // checked.
    PumpUntil([] { return false; }, 200);
    ASSERT_EQ(lost.size(), 1);
    EXPECT_TRUE(lost[0].contains(QStringLiteral("COM1 (%1)").arg(Device()))) << lost[0].toStdString();
    EXPECT_FALSE(link.Port.IsPortOpen());
    const std::string frame = "\x02" "FFA0A50\x03";
    // Writing to the closed port fails quietly: the loss was already told through DeviceLost, so
    // no write error may follow it.
    EXPECT_FALSE(link.Port.WriteFrame(frame.data(), frame.size()));
    EXPECT_TRUE(ui.commErrors.isEmpty());
}

}  // namespace
}  // namespace zevido::test
