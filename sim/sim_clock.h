#pragma once
// The controller's real-time clock: twelve decimal digits YYMMDDhhmmss that
// tick with model time. The controller takes what 'F','9' sends, month 0 and
// day 0 included, and counts on from there.

#include <cstdint>
#include <string>

namespace zevido {
namespace sim {

class SimClock {
public:
    SimClock();  // 00-01-01 00:00:00
    // Twelve decimal digits; false (and nothing changed) for anything else,
    // or for an hour above 23, a minute or second above 59, a month above 12
    // or a day above 31.
    bool Set(const std::string& digits);
    // Sets the clock from the host's local time.
    void SetFromHost();
    // Moves the clock on by `ms` milliseconds of model time.
    void Advance(int64_t ms);
    std::string Text() const;  // YYMMDDhhmmss

private:
    void NextDay();

    int m_year = 0, m_month = 1, m_day = 1, m_hour = 0, m_minute = 0, m_second = 0;
    int64_t m_pendingMs = 0;
};

}  // namespace sim
}  // namespace zevido
