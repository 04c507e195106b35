/*
 * Plays a serial device on the master end of a pseudo-terminal, whose slave path the tested code
 * can open. A test drives the line itself with Send and Receive, or gives Respond a function that
 * a background thread calls with each framed request. Both ways read the same descriptor, so bytes
 * taken by one are gone for the other.
 */
#include "tests/link/pty_peer.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>


namespace zevido::test {

PtyPeer::PtyPeer() {
    m_master = posix_openpt(O_RDWR | O_NOCTTY);
    // Both grantpt() and unlockpt() must come before the slave is opened. On failure the path
    // stays empty, so SlaveFd() opens nothing.
    if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0) {
        perror("pty");
        return;
    }
    m_slavePath = ptsname(m_master);
    termios t{};
    tcgetattr(m_master, &t);
    // Raw mode keeps the terminal layer from echoing, waiting for a line end or taking ETX (0x03,
    // Ctrl-C) as an interrupt.
    cfmakeraw(&t);
    tcsetattr(m_master, TCSANOW, &t);
}

PtyPeer::~PtyPeer() {
    // The thread uses m_master, so it must have ended before the descriptor is closed.
    StopResponding();
    if (m_slave >= 0) close(m_slave);
    if (m_master >= 0) close(m_master);
}

int PtyPeer::SlaveFd() {
    if (m_slave < 0 && !m_slavePath.empty()) m_slave = open(m_slavePath.c_str(), O_RDWR | O_NOCTTY);
    return m_slave;
}

void PtyPeer::HangUp() {
    StopResponding();
    if (m_master >= 0) close(m_master);
    m_master = -1;
}

void PtyPeer::Send(const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(m_master, bytes.data() + done, bytes.size() - done);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

std::string PtyPeer::Receive(std::chrono::milliseconds timeout, char until) {
    std::string got;
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd p{m_master, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
        char buf[256];
        ssize_t n = read(m_master, buf, sizeof buf);
        if (n <= 0) break;
        got.append(buf, static_cast<size_t>(n));
        // With a zero until, reading goes on to the timeout.
        if (until != '\0' && got.find(until) != std::string::npos) break;
    }
    return got;
}

void PtyPeer::Respond(Responder responder, std::chrono::milliseconds delay) {
    StopResponding();
    m_responder = std::move(responder);
    m_delay = delay;
    m_running = true;
    m_thread = std::thread([this] { Serve(); });
}

void PtyPeer::StopResponding() {
    m_running = false;
    if (m_thread.joinable()) m_thread.join();
}

std::vector<std::string> PtyPeer::Requests() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

void PtyPeer::ClearRequests() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_requests.clear();
}

void PtyPeer::Serve() {
    std::string pending;
    while (m_running) {
        pollfd p{m_master, POLLIN, 0};
        // The 20 ms limit lets the loop notice m_running going false on a silent line, so that
        // join() returns.
        if (poll(&p, 1, 20) <= 0) continue;
        char buf[256];
        ssize_t n = read(m_master, buf, sizeof buf);
        if (n <= 0) continue;
        pending.append(buf, static_cast<size_t>(n));
        size_t etx;
        while ((etx = pending.find('\x03')) != std::string::npos) {
            // Takes the last STX before the ETX, so noise or a broken-off frame in front is
            // dropped: STX a STX b ETX yields STX b ETX.
            size_t stx = pending.rfind('\x02', etx);
            std::string request = stx == std::string::npos ? "" : pending.substr(stx, etx - stx + 1);
            pending.erase(0, etx + 1);
            if (request.empty()) continue;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_requests.push_back(request);
            }
            std::optional<std::string> reply = m_responder(request);
            if (!reply) continue;
            std::this_thread::sleep_for(m_delay);
            Send(*reply);
        }
    }
}

// The checksum is the low byte of the sum: FFFD gives 3*0x46 + 0x44 = 0x116, so 16 is appended.
std::string ReplyFrame(const std::string& body) {
    unsigned sum = 0;
    for (char c : body) sum += static_cast<unsigned char>(c);
    char digits[3];
    snprintf(digits, sizeof digits, "%02X", sum & 0xFF);
    return "\x02" + body + digits + "\x03";
}

}  // namespace zevido::test
