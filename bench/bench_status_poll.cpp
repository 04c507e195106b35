// bench_status_poll: the load of the status page while it polls. The page
// runs offscreen against the controller simulator at 9600 baud for 20 s, the
// car kept moving by simulated passengers. Prints the page's request rate
// (calls, speed and status requests a second) and the CPU time the program
// spends per second of wall time, each against its goal.
//
// The simulator runs in a child process, so that its own CPU time is not
// counted as the program's; it reports the requests it saw through a pipe.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <string>

#include "bench/store_device.h"
#include "link/link_context.h"
#include "pages/monitor/tab_status.h"
#include "sim/simulator.h"
#include "ui/page.h"

using namespace zevido;

namespace {

constexpr int kBaud = 9600;
constexpr int kMeasureSeconds = 20;
constexpr double kRateGoal = 6.0;  // requests a second, at least
constexpr double kCpuGoal = 0.03;  // CPU seconds per wall second, under
constexpr int kFloorCountTimeoutMs = 10000;

// --- The simulator side (child process) ---

bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// One line from the pipe, without its newline; empty at end of file.
std::string ReadLine(int fd) {
    std::string line;
    char c;
    while (read(fd, &c, 1) == 1 && c != '\n') line += c;
    return line;
}

bool IsPagePoll(const sim::Request& r) {
    return r.cls == 'A' && (r.cmd == '0' || r.cmd == '3' || r.cmd == '8');
}

// Serves until told to stop: writes the device path, waits for "mark",
// then for "stop", and answers with the page's polls in between.
int RunSimulator(int commands, int answers) {
    sim::Options options;
    options.board = sim::Board::kType1;
    options.baud = kBaud;
    options.specialCode = 'A';
    options.floors = 12;
    options.trafficSeconds = 8;
    sim::Simulator simulator(options);
    if (!simulator.Start()) {
        WriteAll(answers, "\n");
        fprintf(stderr, "simulator: %s\n", simulator.Error().c_str());
        return 1;
    }
    WriteAll(answers, simulator.DevicePath() + "\n");
    if (ReadLine(commands) != "mark") return 1;
    const uint64_t mark = simulator.RequestCount();
    if (ReadLine(commands) != "stop") return 1;
    int polls = 0;
    for (const sim::Request& r : simulator.Requests()) {
        if (r.index >= mark && IsPagePoll(r) && r.valid) ++polls;
    }
    WriteAll(answers, std::to_string(polls) + "\n");
    simulator.Stop();
    return 0;
}

// --- The program side ---

// The page asks for no box while it polls; a box would spoil the timing,
// so one is only reported.
class SilentUi : public UiServices {
public:
    void ShowMessage(const QString& text, Icon, const QString&) override {
        fprintf(stderr, "message: %s\n", text.toLocal8Bit().constData());
    }
    bool Confirm(const QString&, Buttons) override { return false; }
    QString GetOpenFileName(const QString&, const QString&) override { return QString(); }
    QString GetSaveFileName(const QString&, const QString&, const QString&) override {
        return QString();
    }
    int RunDialog(QDialog&) override { return 0; }
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
    std::unique_ptr<ProgressTask> BeginProgress(const QString&, int, bool) override {
        return nullptr;
    }
};

class StatusTabHost : public PageHost {
public:
    int CurrentPageIndex() const override { return 0; }
    void RunLinkSettings() override {}
};

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs the event loop as the program does, idle between events.
void PumpFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

int RunProgram(int argc, char** argv, int commands, int answers) {
    const std::string device = ReadLine(answers);
    if (device.empty()) {
        fprintf(stderr, "the simulator did not start\n");
        return 1;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    if (!StoreBenchDevice(device)) {
        fprintf(stderr, "cannot write the private settings store\n");
        return 1;
    }

    Link link;
    link.SpecialCode = 'A';
    SilentUi ui;
    StatusTabHost host;
    TabStatus page(PageContext{link, ui, host});
    link.Frames.SetReplyHandler([&page](const VerifiedReply& reply) { page.OnReplyReady(reply); });
    if (!link.OpenPort(LinkSettings{1, 'N', 8, 1, kBaud, kBaud, 'A'}, kBaud)) {
        fprintf(stderr, "cannot open %s: %s\n", device.c_str(),
                link.Port.LastOpenError().toLocal8Bit().constData());
        return 1;
    }
    page.resize(483, 621);
    page.show();
    page.OnActivate();
    QElapsedTimer detect;
    detect.start();
    while (page.FloorCount() == 0 && detect.elapsed() < kFloorCountTimeoutMs) PumpFor(50);
    if (page.FloorCount() == 0) {
        fprintf(stderr, "the page found no floor count\n");
        return 1;
    }
    PumpFor(500);  // past the start-up exchanges

    WriteAll(commands, "mark\n");
    const double cpuStart = CpuSeconds();
    QElapsedTimer wall;
    wall.start();
    PumpFor(kMeasureSeconds * 1000);
    const double wallSeconds = wall.elapsed() / 1000.0;
    const double cpu = CpuSeconds() - cpuStart;
    WriteAll(commands, "stop\n");
    const std::string answer = ReadLine(answers);
    link.Frames.SetReplyHandler(nullptr);
    link.Port.ClosePort();
    if (answer.empty()) {
        fprintf(stderr, "the simulator did not report its requests\n");
        return 1;
    }

    const double rate = std::stod(answer) / wallSeconds;
    const double load = cpu / wallSeconds;
    printf("status page against the simulator at %d baud, %.1f s, %d call list rows\n", kBaud,
           wallSeconds, page.FloorCount());
    printf("requests a second:      %6.2f   (goal: at least %.0f)  %s\n", rate, kRateGoal,
           rate >= kRateGoal ? "met" : "MISSED");
    printf("CPU s per wall second:  %6.4f   (goal: under %.2f)   %s\n", load, kCpuGoal,
           load < kCpuGoal ? "met" : "MISSED");
    printf("  (%s requests, %.3f CPU s)\n", answer.c_str(), cpu);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int toSim[2], fromSim[2];
    if (pipe(toSim) != 0 || pipe(fromSim) != 0) {
        perror("pipe");
        return 1;
    }
    // Before any thread or Qt object exists.
    const pid_t child = fork();
    if (child < 0) {
        perror("fork");
        return 1;
    }
    if (child == 0) {
        close(toSim[1]);
        close(fromSim[0]);
        _exit(RunSimulator(toSim[0], fromSim[1]));
    }
    close(toSim[0]);
    close(fromSim[1]);
    const int result = RunProgram(argc, argv, toSim[1], fromSim[0]);
    close(toSim[1]);  // a child still waiting for a command reads end of file
    int status = 0;
    waitpid(child, &status, 0);
    return result;
}
