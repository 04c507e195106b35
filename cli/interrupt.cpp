#include "cli/interrupt.h"

#include <atomic>
#include <csignal>

namespace zevido::cli {

namespace {

// Lock-free, so that the handler may set it (on Windows it runs on a thread
// of its own).
std::atomic<bool> g_interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free);

using Handler = void (*)(int);
Handler g_previousInt = SIG_DFL;
Handler g_previousTerm = SIG_DFL;

void OnInterrupt(int signal) {
    g_interrupted.store(true);
    // The next one is not asked: whoever presses twice means now.
    std::signal(signal, SIG_DFL);
}

}  // namespace

InterruptScope::InterruptScope() {
    g_interrupted.store(false);
    g_previousInt = std::signal(SIGINT, OnInterrupt);
    g_previousTerm = std::signal(SIGTERM, OnInterrupt);
}

InterruptScope::~InterruptScope() {
    std::signal(SIGINT, g_previousInt == SIG_ERR ? SIG_DFL : g_previousInt);
    std::signal(SIGTERM, g_previousTerm == SIG_ERR ? SIG_DFL : g_previousTerm);
}

bool InterruptScope::Interrupted() const {
    return g_interrupted.load();
}

}  // namespace zevido::cli
