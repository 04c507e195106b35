// bench_startup: the program's start as a user makes it, against the
// controller simulator (board type 1, 9600 baud), the program in a process of
// its own and offscreen:
//
// - to the first live status: from launching the process to the status
//   page's first status request ('A','0') on the wire, against its protocol
//   floor: the four start exchanges (version, probe, the two floor count
//   parameters) of one 50 ms settle each, then for each poll the tick
//   (100 ms, counted from the reply before) and the request, and for the
//   polls before it the turnaround and the reply on the wire;
// - to page 4's first load (故障代码, `--page 4`): from launching to the last
//   request of the load, against one 50 ms settle for each exchange it takes
//   (the board type query and the page's own reads).
//
// Every exchange here has its reply on the line within the settle time, so
// the settle is its floor. Both figures add the same reply time; it is left
// out of both. The last line is `startup: R of the protocol floor` with the
// larger of the two medians' ratios.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "sim/simulator.h"

using namespace zevido;

namespace {

constexpr int kBaud = 9600;
constexpr double kCharMs = 10.0 * 1000.0 / kBaud;  // 10 bits a character
constexpr double kSettleMs = 50;
constexpr double kPollMs = 100;
constexpr double kTurnaroundMs = 5;  // the simulator's, before each reply
constexpr size_t kStartExchanges = 4;  // version, probe, F11, F10
constexpr size_t kPollsToStatus = 3;  // calls, speed, then status
constexpr int kRuns = 5;
constexpr int kQuietMs = 600;  // no request for this long: the load has ended

struct Sample {
    double ms = -1;     // launch to the request measured
    double floorMs = 0;
};

QString Program() {
    const QString here = QCoreApplication::applicationDirPath();
    return QDir(here).filePath(QStringLiteral("../app/zevido"));
}

bool WriteSettings(const QString& home, const std::string& device) {
    if (!QDir().mkpath(home + QStringLiteral("/zevido"))) return false;
    QFile file(home + QStringLiteral("/zevido/registry.ini"));
    if (!file.open(QIODevice::WriteOnly)) return false;
    const std::string text =
        "[Software]\nVURUDARE\\comwhole=1N81\nVURUDARE\\combaud=9600\n"
        "VURUDARE\\comdoorbaud=38400\nVURUDARE\\specialcode=A\nVURUDARE\\comdev1=" +
        device + "\n";
    return file.write(text.data(), static_cast<qint64>(text.size())) ==
           static_cast<qint64>(text.size());
}

bool Is(const sim::Request& r, const char* command) {
    return r.cls == command[0] && r.cmd == command[1];
}

// The replies' lengths in characters, in the order sent (from the
// simulator's transcript, where "<STX>" and "<ETX>" stand for one each).
std::vector<size_t> ReplyLengths(const std::vector<std::string>& transcript) {
    std::vector<size_t> lengths;
    for (const std::string& line : transcript) {
        const size_t out = line.find(" out ");
        if (out == std::string::npos) continue;
        const std::string frame = line.substr(out + 5);
        lengths.push_back(frame.size() >= 10 ? frame.size() - 8 : frame.size());
    }
    return lengths;
}

// One start on `page`; the requests the simulator received, with the launch
// moment on the simulator's clock, and the length of each reply.
std::vector<sim::Request> Start(int page, double* launchedAtMs, std::vector<size_t>* replies) {
    sim::Options options;
    options.board = sim::Board::kType1;
    options.baud = kBaud;
    options.specialCode = 'A';
    sim::Simulator simulator(options);
    if (!simulator.Start()) {
        fprintf(stderr, "simulator: %s\n", simulator.Error().c_str());
        return {};
    }
    QElapsedTimer clock;  // started just after the simulator's own
    clock.start();
    QTemporaryDir config, data;
    if (!WriteSettings(config.path(), simulator.DevicePath())) return {};
    QProcess zevido;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    zevido.setProcessEnvironment(env);
    zevido.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    *launchedAtMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    zevido.start(Program(), {QStringLiteral("--page"), QString::number(page)});
    if (!zevido.waitForStarted(5000)) {
        fprintf(stderr, "cannot start %s\n", qPrintable(Program()));
        return {};
    }
    // Until the line has been quiet for a while after the first request (a
    // polling page never is: it ends at its first status request).
    std::vector<sim::Request> requests;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 20000) {
        QThread::msleep(20);
        requests = simulator.Requests();
        const bool status = std::any_of(requests.begin(), requests.end(),
                                        [](const sim::Request& r) { return Is(r, "A0"); });
        if (status) break;
        if (!requests.empty() &&
            static_cast<double>(clock.elapsed()) - requests.back().atMs > kQuietMs)
            break;
    }
    zevido.kill();
    zevido.waitForFinished(5000);
    *replies = ReplyLengths(simulator.Transcript());
    simulator.Stop();
    return requests;
}

// The status page polls again a tick after each reply: a poll before the
// status request costs the tick, its request, the turnaround and its reply.
Sample StatusStart() {
    double launched = 0;
    std::vector<size_t> replies;
    const std::vector<sim::Request> requests = Start(0, &launched, &replies);
    Sample sample;
    if (requests.size() < kStartExchanges + kPollsToStatus) return sample;
    double floor = kStartExchanges * kSettleMs;
    for (size_t i = kStartExchanges; i < requests.size(); ++i) {
        const sim::Request& r = requests[i];
        floor += kPollMs + static_cast<double>(r.frame.size()) * kCharMs;
        if (Is(r, "A0")) {
            sample.ms = static_cast<double>(r.atMs) - launched;
            sample.floorMs = floor;
            break;
        }
        if (i >= replies.size()) return sample;
        floor += kTurnaroundMs + static_cast<double>(replies[i]) * kCharMs;
    }
    return sample;
}

Sample FaultPageStart() {
    double launched = 0;
    std::vector<size_t> replies;
    const std::vector<sim::Request> requests = Start(4, &launched, &replies);
    Sample sample;
    if (requests.empty()) return sample;
    // The load ends with the settle of its last exchange, whose request
    // reached the simulator at its ETX.
    sample.ms = static_cast<double>(requests.back().atMs) - launched + kSettleMs;
    sample.floorMs = static_cast<double>(requests.size()) * kSettleMs;
    return sample;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (!QFile::exists(Program())) {
        fprintf(stderr, "no program at %s: build the target zevido first\n", qPrintable(Program()));
        return 1;
    }
    struct Kind {
        const char* name;
        Sample (*measure)();
        std::vector<double> ratios, times, floors;
    };
    Kind kinds[] = {{"first live status", &StatusStart, {}, {}, {}},
                    {"page 4's first load", &FaultPageStart, {}, {}, {}}};
    for (Kind& kind : kinds) {
        for (int run = 0; run < kRuns; ++run) {
            const Sample sample = kind.measure();
            if (sample.ms < 0) {
                fprintf(stderr, "%s: the start never got there\n", kind.name);
                return 1;
            }
            kind.times.push_back(sample.ms);
            kind.floors.push_back(sample.floorMs);
            kind.ratios.push_back(sample.ms / sample.floorMs);
        }
    }
    double worst = 0;
    printf("start-up of zevido against the simulator, board type 1, %d baud, median of %d\n",
           kBaud, kRuns);
    for (const Kind& kind : kinds) {
        const double ratio = Median(kind.ratios);
        worst = std::max(worst, ratio);
        printf("%-22s %7.1f ms  floor %7.1f ms  ratio %.3f\n", kind.name, Median(kind.times),
               Median(kind.floors), ratio);
    }
    printf("startup: %.2f of the protocol floor (goal: at most 1.05)\n", worst);
    return 0;
}
