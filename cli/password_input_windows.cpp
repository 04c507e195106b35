/*
 * Asks for a password or a yes/no answer at the program's console, and tells whether standard
 * error is a terminal. Both questions open a console object of their own, give up when that fails,
 * write the prompt and read one line; the handles close on return.
 */
#include <io.h>
#include <windows.h>

#include <cstdio>

#include "cli/password_input.h"

namespace zevido::cli {

namespace {
// The console, whatever standard input and output are (a script may pipe
// them); invalid when the program runs without one.
class Console {
public:
    Console()
        : m_in(CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                           OPEN_EXISTING, 0, nullptr)),
          m_out(CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, 0, nullptr)) {}
    ~Console() {
        if (m_in != INVALID_HANDLE_VALUE) CloseHandle(m_in);
        if (m_out != INVALID_HANDLE_VALUE) CloseHandle(m_out);
    }
    bool Open() const { return m_in != INVALID_HANDLE_VALUE && m_out != INVALID_HANDLE_VALUE; }
    void Write(const std::string& text) const {
        DWORD written = 0;
        WriteConsoleA(m_out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    }
    std::optional<std::string> ReadLine() const {
        std::string line;
        char c;
        DWORD got = 0;
        // Reads byte by byte up to the newline: "abc\r\n" gives "abc", and Enter alone gives an
        // empty string, not nullopt. Nullopt means that input ended or failed before any text;
        // text cut off by the end is still returned.
        while (ReadFile(m_in, &c, 1, &got, nullptr) && got == 1) {
            if (c == '\n') return line;
            if (c != '\r') line += c;
        }
        return line.empty() ? std::nullopt : std::optional<std::string>(line);
    }
    HANDLE In() const { return m_in; }

private:
    HANDLE m_in;
    HANDLE m_out;
};
}  // namespace

std::optional<std::string> AskPasswordOnTerminal(const std::string& prompt) {
    Console console;
    if (!console.Open()) return std::nullopt;
    DWORD saved = 0;
    const bool canHide = GetConsoleMode(console.In(), &saved) != 0;
    // Only the echo bit is cleared, so the rest of the console mode stays. It happens before the
    // prompt appears, so that quick typing is not shown.
    if (canHide) SetConsoleMode(console.In(), saved & ~static_cast<DWORD>(ENABLE_ECHO_INPUT));
    console.Write(prompt);
    std::optional<std::string> line = console.ReadLine();
    if (canHide) SetConsoleMode(console.In(), saved);
    // Enter was not echoed either, so the cursor still stands behind the prompt.
    console.Write("\r\n");
    return line;
}

bool AskOnTerminal(const std::string& question) {
    Console console;
    if (!console.Open()) return false;
    console.Write(question + " [y/N] ");
    const std::optional<std::string> answer = console.ReadLine();
    // No answer, an empty line, "YES" or any other text counts as no.
    return answer && (*answer == "y" || *answer == "Y" || *answer == "yes");
}

bool ProgressToTerminal() {
    return _isatty(_fileno(stderr)) != 0;
}

}  // namespace zevido::cli
