// bench_fast_line: the read of all parameters of set C (board type 1, 255
// parameters) at 9600 baud against the controller simulator, with the fast
// line off and on, in one run. The simulator answers a request only once a
// real UART would have sent it (10 bits a character), as on a real line.
//
// Prints both times and their ratios to two floors: the protocol floor
// (255 x the 50 ms settle, where the fixed waits put the program) and the
// wire floor (255 x request + turnaround + reply, what the line itself
// allows). Goals, fast line on: at most 0.72 of the protocol floor and within
// 1.05 of the wire floor.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/store_device.h"
#include "link/exchange.h"
#include "link/link_context.h"
#include "link/param_client.h"
#include "sim/simulator.h"

using namespace zevido;

namespace {

constexpr int kBaud = 9600;
constexpr int kParams = 255;
constexpr int kSettleMs = 50;
constexpr int kTurnaroundMs = 5;
constexpr size_t kRequestChars = 11;  // STX FF A5 nn code sum sum ETX
constexpr size_t kReplyChars = 14;    // STX FF A5 nn vvvv sum sum ETX
constexpr ExchangeTiming kRead{kSettleMs, 2};
constexpr double kProtocolGoal = 0.72;
constexpr double kWireGoal = 1.05;

// Seconds for the whole set; negative when a parameter did not come.
double ReadSet(Link& link, std::vector<uint16_t>* values) {
    values->clear();
    QElapsedTimer clock;
    clock.start();
    for (int n = 0; n < kParams; ++n) {
        auto value = ReadParameter(link, static_cast<uint8_t>(n), kRead);
        if (!value) return -1;
        values->push_back(value->value);
    }
    return clock.nsecsElapsed() / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());

    sim::Options options;
    options.board = sim::Board::kType1;
    options.baud = kBaud;
    options.turnaroundMs = kTurnaroundMs;
    options.pacedRequests = true;
    sim::Simulator simulator(options);
    if (!simulator.Start() || !StoreBenchDevice(simulator.DevicePath())) {
        fprintf(stderr, "cannot start the simulator: %s\n", simulator.Error().c_str());
        return 1;
    }
    Link link;
    link.SpecialCode = 'A';
    link.BoardType = 1;
    if (!link.OpenPort(LinkSettings{1, 'N', 8, 1, kBaud, kBaud, 'A'}, kBaud)) {
        fprintf(stderr, "cannot open the line: %s\n",
                link.Port.LastOpenError().toLocal8Bit().constData());
        return 1;
    }

    std::vector<uint16_t> slow, fast;
    link.FastLine = false;
    const double off = ReadSet(link, &slow);
    link.FastLine = true;
    const double on = ReadSet(link, &fast);
    link.Port.ClosePort();
    simulator.Stop();
    if (off < 0 || on < 0) {
        fprintf(stderr, "a parameter did not come\n");
        return 1;
    }
    if (slow != fast) {
        fprintf(stderr, "the fast line read other values\n");
        return 1;
    }

    const double charSeconds = 10.0 / kBaud;
    const double protocolFloor = kParams * kSettleMs / 1000.0;
    const double perParam = (kRequestChars + kReplyChars) * charSeconds + kTurnaroundMs / 1000.0;
    const double wireFloor = kParams * perParam;
    printf("read of all parameters, set C (%d), board type 1, %d baud, requests paced\n", kParams,
           kBaud);
    printf("protocol floor:  %7.3f s   (%d x %d ms settle)\n", protocolFloor, kParams, kSettleMs);
    printf("wire floor:      %7.3f s   (%d x %.1f ms: request, turnaround, reply)\n",
           wireFloor, kParams, perParam * 1000);
    printf("fast line off:   %7.3f s   %.3f of the protocol floor\n", off, off / protocolFloor);
    printf("fast line on:    %7.3f s   %.3f of the protocol floor, %.3f of the wire floor\n", on,
           on / protocolFloor, on / wireFloor);
    printf("goals: at most %.2f of the protocol floor %s, within %.2f of the wire floor %s\n",
           kProtocolGoal, on / protocolFloor <= kProtocolGoal ? "met" : "MISSED", kWireGoal,
           on / wireFloor <= kWireGoal ? "met" : "MISSED");
    printf("fast: %.3f of the protocol floor, %.3f of the wire floor\n", on / protocolFloor,
           on / wireFloor);
    return 0;
}
