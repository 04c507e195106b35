// The fast line against the simulator: the same values as the fixed waits,
// a reply split by a pause inside it still read whole, a bad
// checksum retried as before, the protocol's own waits kept, and with the
// setting off every settle time as the protocol gives it.

#include <QElapsedTimer>
#include <memory>
#include <vector>

#include "link/exchange.h"
#include "link/link_context.h"
#include "link/param_client.h"
#include "core/wire/traffic_tap.h"
#include "sim/simulator.h"
#include "tests/link/link_fixture.h"

namespace zevido::sim::test {
namespace {

using zevido::test::RecordingUi;
using zevido::test::TestConfig;

constexpr ExchangeTiming kRead{50, 2};

// How long each exchange waited from its request to the end of its read,
// measured on the program's side of the line.
class Waits : public TrafficListener {
public:
    void OnTraffic(TrafficDirection direction, const char*, size_t) override {
        if (direction == TrafficDirection::Written) {
            m_sinceWrite.start();
        } else if (direction == TrafficDirection::Read && m_sinceWrite.isValid()) {
            waits.push_back(m_sinceWrite.nsecsElapsed() / 1000000.0);
        }
    }
    std::vector<double> waits;  // milliseconds

private:
    QElapsedTimer m_sinceWrite;
};

class FastLine : public ::testing::Test {
protected:
    void SetUp() override {
        Options options;
        options.board = Board::kType0Short;  // set B: 114 parameters
        options.manualTime = true;
        sim = std::make_unique<Simulator>(options);
        ASSERT_TRUE(sim->Start()) << sim->Error();
        store.SetDevice(1, QString::fromStdString(sim->DevicePath()));
        link.SpecialCode = 'A';
        link.SetUi(&ui);
        ASSERT_TRUE(link.OpenPort(settings, 9600));
    }
    void TearDown() override {
        link.Port.ClosePort();
        sim->Stop();
    }
    std::vector<uint16_t> ReadSet(int count) {
        std::vector<uint16_t> values;
        for (int n = 0; n < count; ++n) {
            auto value = ReadParameter(link, static_cast<uint8_t>(n), kRead);
            values.push_back(value ? value->value : 0xDEAD);
        }
        return values;
    }
    TestConfig store;
    RecordingUi ui;
    Link link;
    LinkSettings settings{1, 'N', 8, 1, 9600, 38400, 'A'};
    std::unique_ptr<Simulator> sim;
};

TEST_F(FastLine, AWholeSetReadsTheSameValuesAndOnlyFasterWhenOn) {
    for (int n = 0; n < 114; n += 7) sim->SetParameter(n, static_cast<uint16_t>(1000 + n));
    Waits offWaits, onWaits;
    link.Traffic.Listen(&offWaits);
    const std::vector<uint16_t> off = ReadSet(114);
    link.FastLine = true;
    link.Traffic.Listen(&onWaits);
    const std::vector<uint16_t> on = ReadSet(114);
    link.Traffic.Listen(nullptr);
    EXPECT_EQ(on, off);
    for (int n = 0; n < 114; ++n) EXPECT_EQ(on[static_cast<size_t>(n)], sim->Parameter(n)) << n;

    // Off, every exchange waits its whole settle time before it reads (the
    // timer may fire a fraction of a millisecond early).
    ASSERT_EQ(offWaits.waits.size(), 114u);
    for (double wait : offWaits.waits) EXPECT_GE(wait, 49.0);
    // On, the waits end with the reply: most well before the settle time.
    ASSERT_EQ(onWaits.waits.size(), 114u);
    int early = 0;
    for (double wait : onWaits.waits) early += wait < 45.0 ? 1 : 0;
    EXPECT_GT(early, 114 / 2) << "the fast line never ended a wait early";
}

TEST_F(FastLine, AReplySplitByAPauseIsReadWhole) {
    link.FastLine = true;
    sim->SetParameter(12, 4660);
    // 20 ms of silence inside the frame: not its end, which only its ETX is.
    sim->InjectFault(Fault(FaultKind::kSplit, 20));
    const uint64_t mark = sim->RequestCount();
    auto value = ReadParameter(link, 12, kRead);
    ASSERT_TRUE(value);
    EXPECT_EQ(value->value, 4660);
    EXPECT_EQ(sim->RequestCount() - mark, 1u) << "the first reply was whole";
}

TEST_F(FastLine, ABadChecksumIsTriedAgainAsWithoutTheFastLine) {
    sim->SetParameter(12, 4660);
    for (bool fast : {false, true}) {
        link.FastLine = fast;
        sim->InjectFault(Fault(FaultKind::kBadChecksum));
        const uint64_t mark = sim->RequestCount();
        auto value = ReadParameter(link, 12, kRead);
        ASSERT_TRUE(value) << fast;
        EXPECT_EQ(value->value, 4660) << fast;
        EXPECT_EQ(sim->RequestCount() - mark, 2u) << fast;
    }
}

TEST_F(FastLine, AWaitThatIsTheControllersOwnIsKeptWhole) {
    link.FastLine = true;
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(ExchangeOnce(link, zevido::Request::WithByte('A', '5', 3), ReplyWait{300, true}));
    EXPECT_GE(clock.elapsed(), 300);
    clock.restart();
    EXPECT_TRUE(ExchangeOnce(link, zevido::Request::WithByte('A', '5', 3), ReplyWait{300}));
    EXPECT_LT(clock.elapsed(), 300);
}

}  // namespace
}  // namespace zevido::sim::test
