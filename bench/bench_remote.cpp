// bench_remote: the read of all parameters of set C (board type 1, 255
// parameters) at 9600 baud against the controller simulator, first on its
// pseudo-terminal (the local line), then through ser2net on 127.0.0.1 over
// RFC 2217 (the remote line), each with the fixed waits and with the fast
// line, in one run. The simulator answers a request only once a real UART
// would have sent it, as on a real line.
//
// Prints the four times and the remote line's ratios to the local line
// (R: fixed waits on both, F: the fast line on both). Goal: at most 1.15,
// both ways; the fixed waits grow by the round trip, and a reply through the
// server comes a few milliseconds later. The last line reads
// `remote: R of the local line, F with the fast line`.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

#include "link/exchange.h"
#include "link/link_context.h"
#include "link/param_client.h"
#include "sim/simulator.h"
#include "tests/link/ser2net_server.h"

using namespace zevido;

namespace {

constexpr int kBaud = 9600;
constexpr int kParams = 255;
constexpr ExchangeTiming kRead{50, 2};
constexpr double kGoal = 1.15;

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

struct Times {
    double plain = -1, fast = -1;
};

// Both reads on `device`; false when the line does not open or a read is
// not whole or the two disagree.
bool Measure(Link& link, const QString& device, Times* times, std::vector<uint16_t>* values) {
    const LinkSettings settings{1, 'N', 8, 1, kBaud, kBaud, 'A'};
    if (!link.OpenDevice(settings, kBaud, device)) {
        fprintf(stderr, "cannot open %s: %s\n", device.toLocal8Bit().constData(),
                link.Port.LastOpenError().toLocal8Bit().constData());
        return false;
    }
    std::vector<uint16_t> fast;
    link.FastLine = false;
    times->plain = ReadSet(link, values);
    link.FastLine = true;
    times->fast = ReadSet(link, &fast);
    link.Port.ClosePort();
    if (times->plain < 0 || times->fast < 0 || fast != *values) {
        fprintf(stderr, "a parameter did not come on %s\n", device.toLocal8Bit().constData());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    if (test::Ser2net::Program().isEmpty()) {
        fprintf(stderr, "ser2net is not installed (apt-get install ser2net)\n");
        return 1;
    }

    sim::Options options;
    options.board = sim::Board::kType1;
    options.baud = kBaud;
    options.pacedRequests = true;
    sim::Simulator simulator(options);
    if (!simulator.Start()) {
        fprintf(stderr, "cannot start the simulator: %s\n", simulator.Error().c_str());
        return 1;
    }
    const QString device = QString::fromStdString(simulator.DevicePath());
    test::Ser2net server(device);
    QString why;
    if (!server.Start(&why)) {
        fprintf(stderr, "cannot start ser2net: %s\n", why.toLocal8Bit().constData());
        return 1;
    }

    Link link;
    link.SpecialCode = 'A';
    link.BoardType = 1;
    Times local, remote;
    std::vector<uint16_t> localValues, remoteValues;
    // The local line is closed before ser2net opens the same device.
    if (!Measure(link, device, &local, &localValues)) return 1;
    int roundTripMs = 0;
    {
        const LinkSettings settings{1, 'N', 8, 1, kBaud, kBaud, 'A'};
        if (link.OpenDevice(settings, kBaud, server.Rfc2217Address()))
            roundTripMs = link.Port.RoundTripMs();
        link.Port.ClosePort();
    }
    if (!Measure(link, server.Rfc2217Address(), &remote, &remoteValues)) return 1;
    server.Stop();
    simulator.Stop();
    if (remoteValues != localValues) {
        fprintf(stderr, "the remote line read other values\n");
        return 1;
    }

    const double ratio = remote.plain / local.plain;
    const double fastRatio = remote.fast / local.fast;
    printf("read of all parameters, set C (%d), board type 1, %d baud, requests paced\n", kParams,
           kBaud);
    printf("local line:            %7.3f s   fast line %7.3f s\n", local.plain, local.fast);
    printf("RFC 2217 via ser2net:  %7.3f s   fast line %7.3f s   (round trip %d ms)\n",
           remote.plain, remote.fast, roundTripMs);
    printf("goal: at most %.2f of the local line, both ways: %s\n", kGoal,
           ratio <= kGoal && fastRatio <= kGoal ? "met" : "MISSED");
    printf("remote: %.3f of the local line, %.3f with the fast line\n", ratio, fastRatio);
    return 0;
}
