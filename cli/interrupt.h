#pragma once
// Ctrl+C (SIGINT) and SIGTERM as a request to stop at the next safe point:
// while an InterruptScope lives, the signal only sets a flag that the
// command asks between its steps (a parameter write is never cut in half).
// A second signal ends the program at once, as without the scope. Standard
// C++ signals, which both POSIX and the Windows console (Ctrl+C) deliver.

namespace zevido::cli {

class InterruptScope {
public:
    InterruptScope();
    ~InterruptScope();
    InterruptScope(const InterruptScope&) = delete;
    InterruptScope& operator=(const InterruptScope&) = delete;

    // True once a signal came while the scope lived.
    bool Interrupted() const;
};

}  // namespace zevido::cli
