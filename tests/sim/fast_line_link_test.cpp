// The fast line against the simulator: the same values as the fixed waits,
// a reply split by a gap longer than the guard still read whole, a bad
// checksum retried as before, the protocol's own waits kept, and with the
// setting off every settle time as the protocol gives it.

#include <QElapsedTimer>
#include <memory>

#include "link/exchange.h"
#include "link/link_context.h"
#include "link/param_client.h"
#include "sim/simulator.h"
#include "tests/link/link_fixture.h"

namespace zevido::sim::test {
namespace {

using zevido::test::RecordingUi;
using zevido::test::TestConfig;

constexpr ExchangeTiming kRead{50, 20, 2};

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
            auto value = ReadParameter(link, static_cast<uint8_t>(n), kRead, ReadCheck::Checked);
            values.push_back(value ? value->value : 0xDEAD);
        }
        return values;
    }
    // Milliseconds between consecutive 'A','5' requests from `from` up to
    // (not including) `to`.
    std::vector<int64_t> Gaps(uint64_t from, uint64_t to) const {
        std::vector<int64_t> gaps;
        int64_t last = -1;
        for (const Request& r : sim->Requests()) {
            if (r.index < from || r.index >= to || r.cls != 'A' || r.cmd != '5') continue;
            if (last >= 0) gaps.push_back(r.atMs - last);
            last = r.atMs;
        }
        return gaps;
    }

    TestConfig store;
    RecordingUi ui;
    Link link;
    LinkSettings settings{1, 'N', 8, 1, 9600, 38400, 'A'};
    std::unique_ptr<Simulator> sim;
};

TEST_F(FastLine, AWholeSetReadsTheSameValuesAndOnlyFasterWhenOn) {
    for (int n = 0; n < 114; n += 7) sim->SetParameter(n, static_cast<uint16_t>(1000 + n));
    const uint64_t offMark = sim->RequestCount();
    const std::vector<uint16_t> off = ReadSet(114);
    link.FastLine = true;
    const uint64_t onMark = sim->RequestCount();
    const std::vector<uint16_t> on = ReadSet(114);
    EXPECT_EQ(on, off);
    for (int n = 0; n < 114; ++n) EXPECT_EQ(on[static_cast<size_t>(n)], sim->Parameter(n)) << n;

    // Off, each request waits its whole settle time before the next one. The
    // simulator stamps a request when its thread gets to it, a few ms late
    // at worst on a loaded machine, so each gap may look that much shorter.
    for (int64_t gap : Gaps(offMark, onMark)) EXPECT_GE(gap, 50 - 8);
    const std::vector<int64_t> fast = Gaps(onMark, sim->RequestCount());
    int64_t total = 0;
    for (int64_t gap : fast) total += gap;
    EXPECT_LT(total / static_cast<int64_t>(fast.size()), 50) << "the fast line never ended a wait early";
}

TEST_F(FastLine, AReplySplitByAGapLongerThanTheGuardIsReadWhole) {
    link.FastLine = true;
    sim->SetParameter(12, 4660);
    sim->InjectFault(Fault(FaultKind::kSplit, 20));  // 20 ms: far past the 3.6 ms guard
    const uint64_t mark = sim->RequestCount();
    auto value = ReadParameter(link, 12, kRead, ReadCheck::Checked);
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
        auto value = ReadParameter(link, 12, kRead, ReadCheck::Checked);
        ASSERT_TRUE(value) << fast;
        EXPECT_EQ(value->value, 4660) << fast;
        EXPECT_EQ(sim->RequestCount() - mark, 2u) << fast;
    }
}

TEST_F(FastLine, AWaitThatIsTheControllersOwnIsKeptWhole) {
    link.FastLine = true;
    QElapsedTimer clock;
    clock.start();
    EXPECT_GT(WriteAndRead(link, zevido::Request::WithByte('A', '5', 3), ReplyWait{300, 20, true}), 0u);
    EXPECT_GE(clock.elapsed(), 300);
    clock.restart();
    EXPECT_GT(WriteAndRead(link, zevido::Request::WithByte('A', '5', 3), ReplyWait{300, 20}), 0u);
    EXPECT_LT(clock.elapsed(), 300);
}

}  // namespace
}  // namespace zevido::sim::test
