#pragma once
// A listening point on the line: every frame the link writes, every reply an
// exchange reads and every frame the frame path assembles is shown to the one
// listener, if any. Without a listener an observation is one pointer test,
// so the line's timing is the same whether anyone looks or not.

#include <cstddef>

namespace zevido {

enum class TrafficDirection {
    Written,    // a request handed to the port
    Read,       // what an exchange's read stored (empty: nothing came)
    Assembled,  // a frame the frame path closed outside an exchange
};

class TrafficListener {
public:
    virtual ~TrafficListener() = default;
    // Called on the line's thread, synchronously; `bytes` is valid only for
    // the call. Must not write to the line.
    virtual void OnTraffic(TrafficDirection direction, const char* bytes, size_t count) = 0;
};

class TrafficTap {
public:
    // One listener at a time; null stops listening.
    void Listen(TrafficListener* listener) { m_listener = listener; }
    bool Listening() const { return m_listener != nullptr; }
    void Observe(TrafficDirection direction, const char* bytes, size_t count) const {
        if (m_listener) m_listener->OnTraffic(direction, bytes, count);
    }

private:
    TrafficListener* m_listener = nullptr;
};

}  // namespace zevido
