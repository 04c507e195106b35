#pragma once
// One operation of a parameter page at a time: a page's exchanges block in
// the GUI thread, yet its dialogs and progress boxes run event loops in
// which another click of the same page could start a second operation.

namespace zevido {

// Sets the page's running flag for its lifetime.
class RunningScope {
public:
    explicit RunningScope(bool& running) : m_running(running) { m_running = true; }
    ~RunningScope() { m_running = false; }
    RunningScope(const RunningScope&) = delete;
    RunningScope& operator=(const RunningScope&) = delete;

private:
    bool& m_running;
};

}  // namespace zevido
