// The link to the simulator through a real serial device server: Debian's
// ser2net, started by the test on 127.0.0.1 in front of the simulator's
// pseudo-terminal, reached over RFC 2217 and over raw TCP. The exchanges,
// the frame path and the parameter service run as on a local line.

#include <gtest/gtest.h>

#include <memory>

#include "core/wire/param_commands.h"
#include "link/exchange.h"
#include "link/fixed_line.h"
#include "link/link_context.h"
#include "link/param_service.h"
#include "link/reconnector.h"
#include "sim/simulator.h"
#include "tests/link/delaying_proxy.h"
#include "tests/link/link_fixture.h"
#include "tests/link/ser2net_server.h"

namespace zevido::sim::test {
namespace {

using zevido::test::DelayingProxy;
using zevido::test::PumpFor;
using zevido::test::PumpUntil;
using zevido::test::RecordingUi;
using zevido::test::Ser2net;
using zevido::test::TestConfig;

enum class Kind { Rfc2217, Tcp };

class RemoteLine : public ::testing::Test {
protected:
    void SetUp() override {
        ZEVIDO_SKIP_WITHOUT_SER2NET();
        Options options;
        options.manualTime = true;
        options.clock = "261221103045";
        sim = std::make_unique<Simulator>(options);
        ASSERT_TRUE(sim->Start()) << sim->Error();
        server = std::make_unique<Ser2net>(QString::fromStdString(sim->DevicePath()));
        QString why;
        ASSERT_TRUE(server->Start(&why)) << why.toStdString();
        link.SpecialCode = 'A';
        link.SetUi(&ui);
        QObject::connect(&link.Port, &CComPort::DeviceLost,
                         [this](const QString& text) { lost << text; });
    }
    void TearDown() override {
        link.Port.ClosePort();
        server.reset();
        if (sim) sim->Stop();
    }
    QString Address(Kind kind) const {
        return kind == Kind::Rfc2217 ? server->Rfc2217Address() : server->TcpAddress();
    }
    // COM1 is the server.
    bool Open(Kind kind, bool doorMachine = false) {
        store.SetDevice(1, Address(kind));
        return link.OpenPort(settings, LineBaud(settings, doorMachine));
    }
    // Whether the line answers at all: on a loaded machine ser2net may be
    // later than one settle time, so a few tries.
    bool Answers() {
        return Exchange(link, zevido::Request::Plain('A', 'B'), ExchangeTiming{50, 4})
            .reply.has_value();
    }
    // The simulator's line speed, once it settles on `baud`.
    int LineSpeed(int baud) {
        PumpUntil([&] { return sim->LineSpeed() == baud; }, 2000);
        return sim->LineSpeed();
    }

    TestConfig store;
    RecordingUi ui;
    Link link;
    LinkSettings settings{1, 'N', 8, 1, 9600, 38400, 'A'};
    std::unique_ptr<Simulator> sim;
    std::unique_ptr<Ser2net> server;
    QStringList lost;
};

class EachKind : public RemoteLine, public ::testing::WithParamInterface<Kind> {};

TEST_P(EachKind, StatusPollsComeBackThroughTheFramePath) {
    ASSERT_TRUE(Open(GetParam())) << link.Port.LastOpenError().toStdString();
    int replies = 0;
    link.Frames.SetReplyHandler([&](const VerifiedReply& reply) {
        if (reply.Echoes('A', '0')) ++replies;
    });
    for (int poll = 0; poll < 10; ++poll) {
        ASSERT_TRUE(PostRequest(link, zevido::Request::Plain('A', '0')));
        const int before = replies;
        ASSERT_TRUE(PumpUntil([&] { return replies > before; }, 2000)) << "poll " << poll;
    }
    link.Frames.SetReplyHandler(nullptr);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('|').toStdString();
    EXPECT_TRUE(ui.commErrors.isEmpty()) << ui.commErrors.join('|').toStdString();
}

TEST_P(EachKind, AFullParameterReadBringsTheControllersValues) {
    sim->SetParameter(20, 0xFF12);
    sim->SetParameter(254, 4321);
    ASSERT_TRUE(Open(GetParam())) << link.Port.LastOpenError().toStdString();
    ASSERT_EQ(QueryBoardType(link), 1);
    const ParamReading reading = ReadParamSet(link, ParamSet::C, [](int) { return true; });
    EXPECT_TRUE(reading.result.Complete());
    ASSERT_EQ(reading.values.size(), 255u);
    for (const ParamReading::Read& read : reading.values)
        EXPECT_EQ(read.value.value, sim->Parameter(read.value.number)) << "F" << read.value.number;
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, EachKind, ::testing::Values(Kind::Rfc2217, Kind::Tcp),
                         [](const ::testing::TestParamInfo<Kind>& info) {
                             return std::string(info.param == Kind::Rfc2217 ? "Rfc2217" : "Tcp");
                         });

TEST_F(RemoteLine, TheDoorMachineIsReadAtItsOwnBaudOverRfc2217) {
    sim->SetDoorParameter(7, 777);
    ASSERT_TRUE(Open(Kind::Rfc2217));
    EXPECT_EQ(LineSpeed(9600), 9600);
    ASSERT_TRUE(Answers());
    // The page switch: the same address opened again at the door baud.
    link.DoorMode = 1;
    ASSERT_TRUE(Open(Kind::Rfc2217, true));
    EXPECT_EQ(LineSpeed(38400), 38400) << "the server set the device's baud";
    EXPECT_TRUE(FixedLineBaudNotice(link, settings).isEmpty());
    const ParamReading door = ReadParamSet(link, ParamSet::Door, [](int) { return true; });
    EXPECT_TRUE(door.result.Complete());
    ASSERT_EQ(door.values.size(), 127u);
    for (const ParamReading::Read& read : door.values)
        EXPECT_EQ(read.value.value, sim->DoorParameter(read.value.number)) << read.value.number;
    // And back: the elevator controller answers again.
    link.DoorMode = 0;
    ASSERT_TRUE(Open(Kind::Rfc2217));
    EXPECT_EQ(LineSpeed(9600), 9600);
    EXPECT_TRUE(Answers());
    EXPECT_TRUE(lost.isEmpty()) << "one connection all along";
    EXPECT_TRUE(ui.commErrors.isEmpty()) << ui.commErrors.join('|').toStdString();
}

TEST_F(RemoteLine, RawTcpSaysTheDoorBaudIsTheServers) {
    ASSERT_TRUE(Open(Kind::Tcp, true));
    const QString notice = FixedLineBaudNotice(link, settings);
    EXPECT_TRUE(notice.contains(server->TcpAddress())) << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral("38400"))) << notice.toStdString();
    // The server kept its 9600: the door machine does not hear the line,
    // and the elevator controller answers in its place.
    EXPECT_EQ(LineSpeed(9600), 9600);
    const uint64_t from = sim->RequestCount();
    ReadParam(link, ParamSet::Door, 3, ExchangeTiming{50, 1});
    const std::optional<Request> asked =
        sim->WaitForRequest('A', '5', std::chrono::seconds(2), from);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->baud, 9600);
    EXPECT_EQ(asked->listener, Listener::kElevator);
    link.Port.ClosePort();
    ASSERT_TRUE(Open(Kind::Tcp));
    EXPECT_TRUE(FixedLineBaudNotice(link, settings).isEmpty());
    EXPECT_TRUE(Answers());
}

TEST_F(RemoteLine, AServerHeldByAnotherUserSaysSo) {
#if defined(__SANITIZE_ADDRESS__)
    // Under AddressSanitizer ser2net is sometimes seen closing the second
    // connection before its "in use" is read; known, and to be found.
    GTEST_SKIP() << "the in-use wording races ser2net's close under AddressSanitizer";
#endif
    ASSERT_TRUE(Open(Kind::Rfc2217));
    for (Kind kind : {Kind::Rfc2217, Kind::Tcp}) {
        CComPort second;
        EXPECT_FALSE(second.OpenPort({}, Address(kind), 2, 9600, 'N', 8, 1));
        EXPECT_TRUE(second.LastOpenError().contains(QStringLiteral("正被另一个用户使用")))
            << second.LastOpenError().toStdString();
    }
    EXPECT_TRUE(Answers()) << "the first user keeps the line";
}

TEST_F(RemoteLine, AStoppedServerIsLostAndTheLineComesBackWhenItAnswersAgain) {
    ASSERT_TRUE(Open(Kind::Rfc2217));
    ASSERT_TRUE(Answers());
    Reconnector reconnect(link);
    bool back = false;
    QObject::connect(&reconnect, &Reconnector::Reconnected, [&] { back = true; });

    server->Stop();
    ASSERT_TRUE(PumpUntil([&] { return !lost.isEmpty(); }, 3000));
    EXPECT_FALSE(link.Port.IsPortOpen());
    EXPECT_TRUE(link.Port.LostReason().contains(QStringLiteral("关闭了连接")))
        << link.Port.LostReason().toStdString();
    EXPECT_TRUE(lost[0].contains(server->Rfc2217Address())) << lost[0].toStdString();
    reconnect.Start();
    PumpFor(3 * Reconnector::kPollMs);
    EXPECT_FALSE(back) << "nothing answers yet";

    const uint64_t from = sim->RequestCount();
    ASSERT_TRUE(server->Start());
    ASSERT_TRUE(PumpUntil([&] { return back; }, 5000));
    EXPECT_TRUE(link.Port.IsPortOpen());
    EXPECT_EQ(sim->RequestCount(), from) << "the reconnect writes nothing itself";
    EXPECT_TRUE(Answers());
    EXPECT_EQ(lost.size(), 1);
}

TEST_F(RemoteLine, AServerThatStopsAnsweringIsTakenForGoneAndFoundAgain) {
    ASSERT_TRUE(Open(Kind::Rfc2217));
    ASSERT_TRUE(Answers());
    Reconnector reconnect(link);
    bool back = false;
    QObject::connect(&reconnect, &Reconnector::Reconnected, [&] { back = true; });
    // Frozen, it keeps the connection but answers nothing: a network that
    // dropped without a word.
    server->Freeze();
    ASSERT_TRUE(PumpUntil([&] { return !lost.isEmpty(); }, 20000));
    EXPECT_TRUE(link.Port.LostReason().contains(QStringLiteral("没有应答")))
        << link.Port.LostReason().toStdString();
    reconnect.Start();
    server->Thaw();
    ASSERT_TRUE(PumpUntil([&] { return back; }, 10000));
    EXPECT_TRUE(Answers());
}

TEST_F(RemoteLine, AReplySlowerThanTheReadBudgetStillCountsOnASlowNetwork) {
    // 1.8 s there and back: more than the 20 x 80 ms the port gives a reply
    // after the settle time, as over a mobile router on a bad day.
    constexpr int kEachWayMs = 900;
    DelayingProxy proxy(server->Rfc2217Port(), kEachWayMs);
    store.SetDevice(1, QStringLiteral("rfc2217://127.0.0.1:%1").arg(proxy.Port()));
    ASSERT_TRUE(link.OpenPort(settings, 9600)) << link.Port.LastOpenError().toStdString();
    ASSERT_GE(link.Port.RoundTripMs(), 2 * kEachWayMs);
    ASSERT_GT(link.Port.RoundTripMs(), CComPort::kReplySlices * CComPort::kSliceMs);
    for (bool fast : {false, true}) {
        link.FastLine = fast;
        const Answer answer =
            Exchange(link, zevido::Request::WithByte('A', '5', 11), ExchangeTiming{50, 1});
        ASSERT_TRUE(answer) << (fast ? "fast line" : "fixed waits");
        EXPECT_EQ(DecodeParamRead(*answer)->value, sim->Parameter(11));
    }
    EXPECT_TRUE(lost.isEmpty());
}

TEST_F(RemoteLine, AWriteCutOffByTheNetworkIsNotWrittenAgainAfterTheReconnect) {
    DelayingProxy proxy(server->Rfc2217Port(), 0);
    store.SetDevice(1, QStringLiteral("rfc2217://127.0.0.1:%1").arg(proxy.Port()));
    ASSERT_TRUE(link.OpenPort(settings, 9600)) << link.Port.LastOpenError().toStdString();
    ASSERT_EQ(QueryBoardType(link), 1);
    // As the window does: a lost line is waited for.
    Reconnector reconnect(link);
    bool back = false;
    QObject::connect(&link.Port, &CComPort::DeviceLost, [&] { reconnect.Start(); });
    QObject::connect(&reconnect, &Reconnector::Reconnected, [&] { back = true; });
    auto writes = [&] {
        int n = 0;
        for (const Request& r : sim->Requests()) n += r.valid && r.cls == 'F' && r.cmd == '5';
        return n;
    };
    // The write reaches the server, and the network drops before its reply.
    proxy.CutAfter([](const QByteArray& chunk) { return chunk.contains("\002FFF5"); });
    const WriteOutcome outcome = WriteConfirmed(link, ParamSet::C, 12, ParamWrite{1000, {}});
    EXPECT_FALSE(outcome.Confirmed(1000)) << "nothing came back to confirm it";
    ASSERT_TRUE(PumpUntil([&] { return back; }, 5000));
    ASSERT_TRUE(Answers());
    PumpFor(500);
    EXPECT_EQ(writes(), 1) << "written once, before the network dropped, and not again";
    EXPECT_EQ(sim->Parameter(12), 1000);
    ASSERT_EQ(lost.size(), 1);
}

}  // namespace
}  // namespace zevido::sim::test
