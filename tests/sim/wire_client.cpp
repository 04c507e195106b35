/*
 * Builds request frames and exchanges raw bytes with a terminal device. Req and ReqNoCode share
 * one helper that appends checksum and ETX; the client sends the finished string as it stands and
 * returns replies unchecked. The descriptor is non-blocking, so waiting happens in poll, and both
 * read methods hold to a steady-clock deadline. After a failed open it stays -1, and nothing is
 * sent or read.
 */
#include "tests/sim/wire_client.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace zevido::sim::test {
namespace {

std::string Finish(std::string frame) {
    // The sum skips the STX at index 0 and keeps its low byte: FFAX with special code A adds up to
    // 358, or 0x166, so the digits are 66.
    unsigned sum = 0;
    for (size_t i = 1; i < frame.size(); ++i) sum += static_cast<unsigned char>(frame[i]);
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02X", sum & 0xFF);
    frame += digits;
    frame.push_back('\x03');
    return frame;
}

speed_t SpeedOf(int baud) {
    switch (baud) {
        case 1200:
            return B1200;
        case 2400:
            return B2400;
        case 4800:
            return B4800;
        case 9600:
            return B9600;
        case 19200:
            return B19200;
        case 38400:
            return B38400;
        case 57600:
            return B57600;
        case 115200:
            return B115200;
    }
    // In termios B0 means hang up, not a speed, so a new rate needs its own case above.
    return B0;
}

}  // namespace

std::string Req(const std::string& body, char specialCode) {
    return Finish("\x02" + body + std::string(1, specialCode));
}

std::string ReqNoCode(const std::string& body) {
    return Finish("\x02" + body);
}

WireClient::WireClient(const std::string& path) {
    m_fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
}

WireClient::~WireClient() {
    if (m_fd >= 0) ::close(m_fd);
}

bool WireClient::SetBaud(int baud) {
    termios tio{};
    if (m_fd < 0 || tcgetattr(m_fd, &tio) != 0) return false;
    cfsetispeed(&tio, SpeedOf(baud));
    cfsetospeed(&tio, SpeedOf(baud));
    return tcsetattr(m_fd, TCSANOW, &tio) == 0;
}

void WireClient::Write(const std::string& bytes) {
    size_t done = 0;
    while (m_fd >= 0 && done < bytes.size()) {
        const ssize_t n = ::write(m_fd, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
        } else {
            pollfd pfd{m_fd, POLLOUT, 0};
            ::poll(&pfd, 1, 10);
        }
    }
}

std::string WireClient::ReadFrame(int timeoutMs) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    std::string got;
    while (m_fd >= 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) break;
        pollfd pfd{m_fd, POLLIN, 0};
        if (::poll(&pfd, 1, static_cast<int>(left)) <= 0) continue;
        char c;
        // Reading single bytes leaves whatever follows the ETX in the driver for the next call.
        while (::read(m_fd, &c, 1) == 1) {
            got.push_back(c);
            if (c == '\x03') return got;
        }
    }
    return got;
}

// An ETX does not end the wait: on an open device the call takes the full time, and several frames
// can come back in one string.
std::string WireClient::ReadFor(int ms) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
    std::string got;
    while (m_fd >= 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) break;
        pollfd pfd{m_fd, POLLIN, 0};
        if (::poll(&pfd, 1, static_cast<int>(left)) <= 0) continue;
        char buffer[256];
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n > 0) got.append(buffer, static_cast<size_t>(n));
    }
    return got;
}

// Earlier input is not dropped, so a late reply to a previous request would be returned as the
// answer to this one.
std::string WireClient::Ask(const std::string& request, int timeoutMs) {
    Write(request);
    return ReadFrame(timeoutMs);
}

}  // namespace zevido::sim::test
