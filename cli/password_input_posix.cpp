/*
 * Asks for a password or a yes on the controlling terminal, so that both work while a script pipes
 * standard input and output. Each question opens the terminal anew, gives up at once when there is
 * none, and closes it on return.
 */
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include "cli/password_input.h"

namespace zevido::cli {

namespace {
// The controlling terminal, whatever standard input and output are (a
// script may pipe them).
class Terminal {
public:
    Terminal() : m_fd(::open("/dev/tty", O_RDWR | O_NOCTTY)) {}
    ~Terminal() {
        if (m_fd >= 0) ::close(m_fd);
    }
    bool Open() const { return m_fd >= 0; }
    void Write(const std::string& text) const {
        if (::write(m_fd, text.data(), text.size()) < 0) return;
    }
    std::optional<std::string> ReadLine() const {
        std::string line;
        char c;
        while (true) {
            const ssize_t n = ::read(m_fd, &c, 1);
            // At end of input or an error, what was typed so far counts as the line and nothing
            // typed gives none; Enter alone gives an empty string instead.
            if (n <= 0) return line.empty() ? std::nullopt : std::optional<std::string>(line);
            if (c == '\n') return line;
            if (c != '\r') line += c;
        }
    }
    int Fd() const { return m_fd; }

private:
    int m_fd;
};
}  // namespace

std::optional<std::string> AskPasswordOnTerminal(const std::string& prompt) {
    Terminal tty;
    if (!tty.Open()) return std::nullopt;
    termios saved{};
    const bool canHide = tcgetattr(tty.Fd(), &saved) == 0;
    if (canHide) {
        termios hidden = saved;
        hidden.c_lflag &= static_cast<tcflag_t>(~ECHO);
        // Still echoes the Enter, so that the next output starts on a new line.
        hidden.c_lflag |= ECHONL;
        // TCSAFLUSH also drops input typed before the prompt, which would otherwise be taken as
        // the password.
        tcsetattr(tty.Fd(), TCSAFLUSH, &hidden);
    }
    tty.Write(prompt);
    std::optional<std::string> line = tty.ReadLine();
    // Done whether or not a line came: the setting belongs to the terminal and would leave the
    // shell without echo afterwards.
    if (canHide) tcsetattr(tty.Fd(), TCSAFLUSH, &saved);
    return line;
}

bool AskOnTerminal(const std::string& question) {
    Terminal tty;
    if (!tty.Open()) return false;
    tty.Write(question + " [y/N] ");
    const std::optional<std::string> answer = tty.ReadLine();
    // Anything else, an empty line included, is a no.
    return answer && (*answer == "y" || *answer == "Y" || *answer == "yes");
}

bool ProgressToTerminal() {
    return ::isatty(STDERR_FILENO) == 1;
}

}  // namespace zevido::cli
