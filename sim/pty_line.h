#pragma once
// The simulator's end of the serial line: the master side of a
// pseudo-terminal (its slave kept open too, so that the line speed the
// program sets can be read back and the program's close does not hang the
// line up), or a real serial device. Output is paced like a UART.

#include <atomic>
#include <cstddef>
#include <string>

namespace zevido {
namespace sim {

class PtyLine {
public:
    PtyLine() = default;
    ~PtyLine();
    PtyLine(const PtyLine&) = delete;
    PtyLine& operator=(const PtyLine&) = delete;

    // A new pseudo-terminal, raw, 8N1 at `baud`.
    bool OpenPty(int baud, std::string* error);
    // An existing device (a serial port), raw, 8N1 at `baud`.
    bool OpenDevice(const std::string& path, int baud, std::string* error);
    void Close();
    bool IsOpen() const { return m_fd >= 0; }
    std::string Path() const { return m_path; }

    // The line speed in force, as the termios of the slave (or device) says;
    // 0 when it cannot be read.
    int LineSpeed() const;

    // Waits up to `timeoutMs` for input and reads what is there. Returns the
    // count (0 on time-out), -1 when the line is gone.
    int Read(char* buffer, size_t size, int timeoutMs);

    // Sends `bytes` as a UART at `baud` would: each character becomes
    // available only after its 10 bit times. Returns early (false) when
    // `stop` is raised or the line is gone.
    bool WritePaced(const std::string& bytes, int baud, const std::atomic<bool>& stop);

private:
    bool WriteAll(const char* data, size_t size);

    // Atomic: LineSpeed() may be asked from a test's thread while serving.
    std::atomic<int> m_fd{-1};       // master, or the device
    std::atomic<int> m_slaveFd{-1};  // kept open on a pseudo-terminal
    std::string m_path;
};

// Baud rate of a termios speed constant and back; 0 / false when unknown.
int SpeedToBaud(unsigned speed);
bool BaudToSpeed(int baud, unsigned* speed);

}  // namespace sim
}  // namespace zevido
