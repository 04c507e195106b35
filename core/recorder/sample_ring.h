#pragma once
// The newest samples in memory, oldest dropped first: what the recorder
// window follows live without asking the database. Samples come in time
// order; a span is cut by binary search.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zevido {

// T has an `int64_t timeMs`.
template <class T>
class SampleRing {
public:
    explicit SampleRing(size_t capacity) : m_capacity(capacity ? capacity : 1) {
        m_items.reserve(m_capacity);
    }

    // A sample older than the newest one is refused (false).
    bool Push(const T& item) {
        if (!Empty() && item.timeMs < Newest().timeMs) return false;
        if (m_items.size() < m_capacity) {
            m_items.push_back(item);
        } else {
            m_items[m_head] = item;
            m_head = (m_head + 1) % m_capacity;
        }
        return true;
    }

    size_t Size() const { return m_items.size(); }
    bool Empty() const { return m_items.empty(); }
    // i = 0 is the oldest kept.
    const T& At(size_t i) const { return m_items[(m_head + i) % m_items.size()]; }
    const T& Oldest() const { return At(0); }
    const T& Newest() const { return At(Size() - 1); }
    void Clear() {
        m_items.clear();
        m_head = 0;
    }

    // The samples with fromMs <= timeMs <= toMs, oldest first.
    std::vector<T> Span(int64_t fromMs, int64_t toMs) const {
        std::vector<T> out;
        if (Empty() || toMs < fromMs) return out;
        size_t lo = 0, hi = Size();
        while (lo < hi) {  // the first at or after fromMs
            const size_t mid = lo + (hi - lo) / 2;
            if (At(mid).timeMs < fromMs) {
                lo = mid + 1;
            } else {
                hi = mid;
            }
        }
        for (size_t i = lo; i < Size() && At(i).timeMs <= toMs; ++i) out.push_back(At(i));
        return out;
    }

private:
    size_t m_capacity;
    std::vector<T> m_items;
    size_t m_head = 0;  // index of the oldest once the ring is full
};

}  // namespace zevido
