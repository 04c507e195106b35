// bench_exchange: how long one parameter read ('A','5') takes through the
// link against a controller that answers on a pseudo-terminal 5 ms after the
// request's ETX, sending its reply at the pace of a 9600 baud line. Prints
// the mean time per exchange against its floor, and what sleeping through
// whole 80 ms polling slices would cost instead. The floor is the longer of
// the settle time the exchange must wait and the time the wire needs for the
// request, the turnaround and the reply: no read can end before either.

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <thread>

#include "bench/store_device.h"
#include "link/link_context.h"
#include "link/param_client.h"

using namespace zevido;
using Clock = std::chrono::steady_clock;
using Ms = std::chrono::duration<double, std::milli>;

namespace {

constexpr int kBaud = 9600;
constexpr double kCharMs = 10.0 * 1000.0 / kBaud;  // start bit, 8 data bits, stop bit
constexpr int kSettleMs = 50;
constexpr int kTurnaroundMs = 5;
constexpr int kReads = 200;
constexpr int kRequestChars = 11;  // 'A','5' with the parameter number
constexpr int kReplyChars = 14;
constexpr double kSliceMs = 80.0;

// The value the controller holds in parameter n: both bytes differ, so a
// swapped byte order shows.
unsigned ValueOf(unsigned number) {
    return (number * 0x0101u + 0x1234u) & 0xFFFFu;
}

// The controller's reply, built here and not with the link's builders, so
// that a fault in them cannot make both sides agree.
std::string ReplyTo(unsigned number) {
    unsigned value = ValueOf(number);
    char body[16];
    snprintf(body, sizeof body, "FFA5%02X%02X%02X", number, value & 0xFF, value >> 8);
    unsigned sum = 0;
    for (const char* p = body; *p; ++p) sum += static_cast<unsigned char>(*p);
    char frame[24];
    snprintf(frame, sizeof frame, "\x02%s%02X\x03", body, sum & 0xFF);
    return frame;
}

// Plays the controller on the master side of the pseudo-terminal.
class Responder {
public:
    explicit Responder(int master) : m_master(master), m_thread([this] { Run(); }) {}
    ~Responder() {
        m_stop = true;
        m_thread.join();
    }

private:
    void Run() {
        std::string request;
        while (!m_stop) {
            pollfd fd{m_master, POLLIN, 0};
            if (poll(&fd, 1, 20) <= 0) continue;
            char chunk[256];
            ssize_t n = read(m_master, chunk, sizeof chunk);
            if (n <= 0) continue;
            for (ssize_t i = 0; i < n; ++i) {
                if (chunk[i] == '\x02') request.clear();
                request += chunk[i];
                if (chunk[i] == '\x03') Answer(request, Clock::now());
            }
        }
    }

    void Answer(const std::string& request, Clock::time_point etx) {
        if (request.size() < 7 || request[3] != 'A' || request[4] != '5') return;
        unsigned number = static_cast<unsigned>(strtoul(request.substr(5, 2).c_str(), nullptr, 16));
        const std::string reply = ReplyTo(number);
        // Each character leaves once the line has had the time to carry it.
        Clock::time_point start = etx + std::chrono::milliseconds(kTurnaroundMs);
        for (size_t i = 0; i < reply.size(); ++i) {
            std::this_thread::sleep_until(
                start + std::chrono::duration_cast<Clock::duration>(Ms(kCharMs * (i + 1))));
            if (write(m_master, &reply[i], 1) != 1) return;
        }
    }

    int m_master;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// A pseudo-terminal in raw mode; returns the master and names the slave.
int OpenPseudoTerminal(std::string* slave) {
    int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return -1;
    termios raw{};
    if (tcgetattr(master, &raw) != 0) return -1;
    cfmakeraw(&raw);
    tcsetattr(master, TCSANOW, &raw);
    *slave = ptsname(master);
    return master;
}

// COM1 of the link names the slave, in a settings store of our own.
}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QCoreApplication app(argc, argv);

    std::string slave;
    int master = OpenPseudoTerminal(&slave);
    if (master < 0 || !StoreBenchDevice(slave)) {
        fprintf(stderr, "bench_exchange: cannot set up the pseudo-terminal\n");
        return 1;
    }

    Link link;
    link.SpecialCode = 'A';
    LinkSettings settings;  // 8N1
    settings.port = 1;
    if (!link.OpenPort(settings, kBaud)) {
        fprintf(stderr, "bench_exchange: %s\n", qPrintable(link.Port.LastOpenError()));
        return 1;
    }

    int wrong = 0;
    Ms total{0};
    {
        Responder responder(master);
        Clock::time_point begin = Clock::now();
        for (int i = 0; i < kReads; ++i) {
            uint8_t number = static_cast<uint8_t>(i % 255);
            std::optional<ParamValue> read =
                ReadParameter(link, number, ExchangeTiming{kSettleMs, 1});
            if (!read || read->number != number || read->value != ValueOf(number)) ++wrong;
        }
        total = Clock::now() - begin;
    }
    link.Port.ClosePort();
    close(master);

    const double mean = total.count() / kReads;
    const double request = kRequestChars * kCharMs, reply = kReplyChars * kCharMs;
    const double wire = request + kTurnaroundMs + reply;
    const double floor = std::fmax(kSettleMs, wire);
    // The old read slept a whole slice before each look at the line, so the
    // reply was seen at the end of the first slice in which it was complete.
    const double slices = std::fmax(1.0, std::ceil((wire - kSettleMs) / kSliceMs));
    const double blind = kSettleMs + slices * kSliceMs;

    printf("%d parameter reads at %d baud, settle %d ms, turnaround %d ms\n", kReads, kBaud,
           kSettleMs, kTurnaroundMs);
    printf("mean per exchange   %7.2f ms\n", mean);
    printf("floor               %7.2f ms  (the longer of settle %d and the wire %.2f: %d request"
           " chars, turnaround %d, %d reply chars)\n",
           floor, kSettleMs, wire, kRequestChars, kTurnaroundMs, kReplyChars);
    printf("ratio mean/floor    %7.2f     (goal: at most 1.05)\n", mean / floor);
    printf("whole 80 ms slices  %7.2f ms  (ratio %.2f)\n", blind, blind / floor);
    printf("reply complete on the line %.2f ms after the request began; mean - settle %.2f ms\n",
           wire, mean - kSettleMs);
    if (wrong > 0) {
        printf("%d of %d reads failed or returned a wrong value: the timing means nothing\n", wrong,
               kReads);
        return 1;
    }
    return 0;
}
