#pragma once
// The program's end of the line for the simulator's wire tests, in plain
// POSIX: opens the device the simulator printed, writes hand-built request
// frames and reads replies byte by byte.

#include <string>

namespace zevido::sim::test {

// STX, body, special code, checksum over body and special code, ETX. The body
// starts with the address: "FFA50B".
std::string Req(const std::string& body, char specialCode = 'A');
// As Req but with nothing between body and checksum (the card command).
std::string ReqNoCode(const std::string& body);

class WireClient {
public:
    explicit WireClient(const std::string& path);
    ~WireClient();
    WireClient(const WireClient&) = delete;
    WireClient& operator=(const WireClient&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    // Sets the line speed (both directions) as the program's port would.
    bool SetBaud(int baud);
    void Write(const std::string& bytes);
    // Reads until an ETX arrives or `timeoutMs` passes; what came.
    std::string ReadFrame(int timeoutMs);
    // Everything that arrives within `ms`.
    std::string ReadFor(int ms);
    // Write, then ReadFrame.
    std::string Ask(const std::string& request, int timeoutMs = 500);

private:
    int m_fd = -1;
};

}  // namespace zevido::sim::test
