#pragma once
// The far end of a pseudo-terminal for link tests: the test holds the master
// side, the link opens the slave. A responder thread can answer each frame
// the link writes.

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace zevido::test {

class PtyPeer {
public:
    // Answer for one request frame (STX..ETX); nothing means stay silent.
    using Responder = std::function<std::optional<std::string>(const std::string& request)>;

    PtyPeer();
    ~PtyPeer();

    const std::string& SlavePath() const { return m_slavePath; }
    int MasterFd() const { return m_master; }
    // A descriptor of the slave side for the test's own look at the line
    // (termios, flow control). Call it before the link opens the port: the
    // port takes the line exclusively, and the kernel then refuses a second
    // open of the slave to everyone but root. Closed with the peer.
    int SlaveFd();

    // Closes the master side, as a USB adapter that is pulled out.
    void HangUp();
    // Writes raw bytes to the link.
    void Send(const std::string& bytes);
    // Bytes received within `timeout` (returns early once `until` is seen).
    std::string Receive(std::chrono::milliseconds timeout, char until = '\0');

    // Starts answering each frame after `delay`; requests are recorded.
    void Respond(Responder responder, std::chrono::milliseconds delay = std::chrono::milliseconds(5));
    void StopResponding();
    std::vector<std::string> Requests();
    void ClearRequests();

private:
    void Serve();

    int m_master = -1;
    int m_slave = -1;
    std::string m_slavePath;
    Responder m_responder;
    std::chrono::milliseconds m_delay{5};
    std::thread m_thread;
    std::atomic<bool> m_running{false};
    std::mutex m_mutex;
    std::vector<std::string> m_requests;
};

// A reply frame with its checksum, built here independently of the link.
std::string ReplyFrame(const std::string& body);

}  // namespace zevido::test
