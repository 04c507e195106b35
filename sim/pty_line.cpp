/*
 * Carries the simulator's bytes over a serial line, which is either a new pseudo-terminal or an
 * existing device. Both open calls close the previous line first and store the descriptors only
 * once the set-up has succeeded. For a pseudo-terminal the slave side is held open as well, so the
 * line outlives a client that disconnects. Reading waits in poll(), and writing is paced to the
 * baud rate.
 */
#include "sim/pty_line.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace zevido {
namespace sim {
namespace {

struct SpeedEntry {
    speed_t speed;
    int baud;
};

// The B constants are codes on Linux, not rates, so both lookups go through this table. A rate
// missing here is refused when a line is opened.
const SpeedEntry kSpeeds[] = {
    {B50, 50},         {B75, 75},         {B110, 110},         {B134, 134},       {B150, 150},
    {B200, 200},       {B300, 300},       {B600, 600},         {B1200, 1200},     {B1800, 1800},
    {B2400, 2400},     {B4800, 4800},     {B9600, 9600},       {B19200, 19200},   {B38400, 38400},
    {B57600, 57600},   {B115200, 115200}, {B230400, 230400},   {B460800, 460800}, {B500000, 500000},
    {B576000, 576000}, {B921600, 921600}, {B1000000, 1000000},
};

bool MakeRaw(int fd, int baud, std::string* error) {
    termios tio{};
    if (tcgetattr(fd, &tio) != 0) {
        *error = std::string("tcgetattr: ") + std::strerror(errno);
        return false;
    }
    cfmakeraw(&tio);
    tio.c_cflag |= CLOCAL | CREAD;
    // Together with the eight data bits set by cfmakeraw() this gives ten bits per character on
    // the line, the figure WritePaced() counts with.
    tio.c_cflag &= ~(CSTOPB | PARENB | CRTSCTS);
    // With both values at 0 a read returns at once with whatever is there.
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    unsigned speed = B9600;
    // Checked before tcsetattr(), so an unsupported rate leaves the terminal's settings as they
    // were.
    if (!BaudToSpeed(baud, &speed)) {
        *error = "unsupported baud rate " + std::to_string(baud);
        return false;
    }
    cfsetispeed(&tio, speed);
    cfsetospeed(&tio, speed);
    if (tcsetattr(fd, TCSANOW, &tio) != 0) {
        *error = std::string("tcsetattr: ") + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace

int SpeedToBaud(unsigned speed) {
    for (const SpeedEntry& entry : kSpeeds) {
        if (entry.speed == speed) return entry.baud;
    }
    return 0;
}

bool BaudToSpeed(int baud, unsigned* speed) {
    for (const SpeedEntry& entry : kSpeeds) {
        if (entry.baud == baud) {
            *speed = entry.speed;
            return true;
        }
    }
    return false;
}

PtyLine::~PtyLine() {
    Close();
}

bool PtyLine::OpenPty(int baud, std::string* error) {
    Close();
    // O_NOCTTY keeps the terminal from becoming the controlling terminal of the process.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0) {
        *error = std::string("posix_openpt: ") + std::strerror(errno);
        return false;
    }
    char name[128];
    if (grantpt(master) != 0 || unlockpt(master) != 0 ||
        ptsname_r(master, name, sizeof name) != 0) {
        *error = std::string("pseudo-terminal set-up: ") + std::strerror(errno);
        ::close(master);
        return false;
    }
    const int slave = ::open(name, O_RDWR | O_NOCTTY);
    if (slave < 0) {
        *error = std::string("open ") + name + ": " + std::strerror(errno);
        ::close(master);
        return false;
    }
    if (!MakeRaw(slave, baud, error)) {
        ::close(slave);
        ::close(master);
        return false;
    }
    // A full queue then makes write() fail with EAGAIN, which WriteAll() counts as a stall,
    // instead of blocking.
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    m_fd = master;
    m_slaveFd = slave;
    m_path = name;
    return true;
}

bool PtyLine::OpenDevice(const std::string& path, int baud, std::string* error) {
    Close();
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        *error = "open " + path + ": " + std::strerror(errno);
        return false;
    }
    if (!MakeRaw(fd, baud, error)) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_path = path;
    return true;
}

// Swapping in -1 first means each descriptor is closed once, even when Close() runs again or from
// two threads.
void PtyLine::Close() {
    const int slave = m_slaveFd.exchange(-1);
    const int fd = m_fd.exchange(-1);
    if (slave >= 0) ::close(slave);
    if (fd >= 0) ::close(fd);
}

int PtyLine::LineSpeed() const {
    // A client sets its speed on the slave side, so that side is asked first. A closed line or a
    // rate outside the table gives 0.
    const int slave = m_slaveFd.load();
    const int fd = slave >= 0 ? slave : m_fd.load();
    if (fd < 0) return 0;
    termios tio{};
    if (tcgetattr(fd, &tio) != 0) return 0;
    return SpeedToBaud(cfgetospeed(&tio));
}

// Returns the number of bytes read, 0 when there is nothing for now, and -1 when the line is gone.
int PtyLine::Read(char* buffer, size_t size, int timeoutMs) {
    if (m_fd < 0) return -1;
    pollfd pfd{m_fd, POLLIN, 0};
    const int ready = ::poll(&pfd, 1, timeoutMs);
    if (ready < 0) return errno == EINTR ? 0 : -1;
    if (ready == 0) return 0;
    if (pfd.revents & POLLNVAL) return -1;
    const ssize_t got = ::read(m_fd, buffer, size);
    if (got > 0) return static_cast<int>(got);
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) return 0;
    // EIO on a master whose slave side was closed, or end of a device.
    if (got < 0 || (pfd.revents & POLLHUP)) {
        // After a hang-up poll() returns immediately, and the short sleep keeps a calling loop
        // from spinning.
        std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs > 0 ? 10 : 0));
        // A pseudo-terminal can get a new client, so it only reports silence; a device is given
        // up.
        return m_slaveFd >= 0 ? 0 : -1;
    }
    return 0;
}

bool PtyLine::WriteAll(const char* data, size_t size) {
    size_t done = 0;
    int stalls = 0;
    while (done < size) {
        const ssize_t n = ::write(m_fd, data + done, size - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR) return false;
        // Nobody reads the other end and its queue is full: give up after a
        // second, as a controller's transmit buffer would overflow.
        if (++stalls > 100) return false;
        pollfd pfd{m_fd, POLLOUT, 0};
        ::poll(&pfd, 1, 10);
    }
    return true;
}

bool PtyLine::WritePaced(const std::string& bytes, int baud, const std::atomic<bool>& stop) {
    if (m_fd < 0) return false;
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    // At 9600 baud a character takes about 1.04 ms; a rate of 0 sends without pauses.
    const double charSeconds = baud > 0 ? 10.0 / baud : 0.0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (stop.load()) return false;
        // Due times count from the start, not from the previous byte, so late wake-ups do not add
        // up over a long reply.
        const auto due = start + std::chrono::duration_cast<Clock::duration>(
                                     std::chrono::duration<double>(charSeconds * (i + 1)));
        std::this_thread::sleep_until(due);
        if (!WriteAll(&bytes[i], 1)) return false;
    }
    return true;
}

}  // namespace sim
}  // namespace zevido
