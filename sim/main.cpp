// zevido-sim: the controller simulator as a program. Prints the device path,
// then serves until standard input closes or SIGTERM arrives; each line of
// standard input is a control command.

#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

#include "sim/cli_options.h"
#include "sim/control_commands.h"
#include "sim/simulator.h"
#include "zevido_version.h"

namespace {

// The type that a signal handler may write while the main program reads it.
volatile std::sig_atomic_t g_stopRequested = 0;

void OnSignal(int) {
    g_stopRequested = 1;
}

void InstallSignals() {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    // Writing to a pipe whose reader has gone then returns an error instead of ending the program.
    std::signal(SIGPIPE, SIG_IGN);
}

// Reads control lines until end of input or a stop signal.
void ControlLoop(zevido::sim::Simulator& simulator) {
    std::string pending;
    char buffer[512];
    while (!g_stopRequested && (simulator.Running() || simulator.Unplugged())) {
        pollfd pfd{STDIN_FILENO, POLLIN, 0};
        // The 100 ms limit makes the loop look at the simulator's state again even when no input
        // comes.
        const int ready = ::poll(&pfd, 1, 100);
        // A signal interrupts poll() with -1, which leads back to the check of g_stopRequested.
        if (ready <= 0) continue;
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        // An unfinished last line, without its newline, is dropped here and not executed.
        if (got <= 0) break;  // standard input closed
        pending.append(buffer, static_cast<size_t>(got));
        size_t newline;
        // One read may bring several lines or part of one: after "ab\ncd" the first is executed
        // and "cd" waits for the rest.
        while ((newline = pending.find('\n')) != std::string::npos) {
            const std::string line = pending.substr(0, newline);
            pending.erase(0, newline + 1);
            const std::string result = zevido::sim::ExecuteControlCommand(simulator, line);
            if (!result.empty()) {
                std::fputs(result.c_str(), stdout);
                if (result.back() != '\n') std::fputc('\n', stdout);
                std::fflush(stdout);
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    zevido::sim::Options options;
    std::string error;
    switch (zevido::sim::ParseCommandLine(argc, argv, &options, &error)) {
        case zevido::sim::CliResult::kHelp:
            std::fputs(zevido::sim::HelpText().c_str(), stdout);
            return 0;
        case zevido::sim::CliResult::kVersion:
            std::printf("zevido-sim %s\n", ZEVIDO_VERSION);
            return 0;
        case zevido::sim::CliResult::kError:
            std::fprintf(stderr, "zevido-sim: %s (try --help)\n", error.c_str());
            return 2;
        case zevido::sim::CliResult::kRun:
            break;
    }
    // Installed before Start(), so a stop signal during start-up is kept and ends the control loop
    // at once.
    InstallSignals();
    zevido::sim::Simulator simulator(options);
    if (!simulator.Start()) {
        std::fprintf(stderr, "zevido-sim: %s\n", simulator.Error().c_str());
        return 1;
    }
    const std::string& link = simulator.GetOptions().linkPath;
    std::printf("%s\n", link.empty() ? simulator.DevicePath().c_str() : link.c_str());
    // Standard output is buffered when it is a pipe, and a program waiting for the path would not
    // see it without the flush.
    std::fflush(stdout);
    ControlLoop(simulator);
    // Copied before Stop(), so the exit status reports what went wrong while serving.
    const std::string lineError = simulator.Error();
    simulator.Stop();
    if (!lineError.empty()) {
        std::fprintf(stderr, "zevido-sim: %s\n", lineError.c_str());
        return 1;
    }
    return 0;
}
