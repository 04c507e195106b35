/*
 * Keeps a calendar date and time as six decimal fields and moves them on by model milliseconds.
 * Set checks its whole text before it stores a field, so a refused text leaves the old time
 * running. Advance collects milliseconds in a remainder and carries whole seconds upward, handing
 * over to NextDay at midnight. Setting the clock either way clears the remainder, so the new
 * second starts full.
 */
#include "sim/sim_clock.h"

#include <cstdio>
#include <ctime>

namespace zevido {
namespace sim {
namespace {

// Entry 0 of the table gives month 0 a length of 31 days, since Set accepts that month and NextDay
// must be able to count on from it.
int DaysInMonth(int year, int month) {
    static const int kDays[] = {31, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && year % 4 == 0) return 29;  // two-digit years: 2000..2099
    return (month >= 0 && month <= 12) ? kDays[month] : 31;
}

}  // namespace

SimClock::SimClock() = default;

bool SimClock::Set(const std::string& digits) {
    if (digits.size() != 12) return false;
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
    }
    auto two = [&](size_t pos) { return (digits[pos] - '0') * 10 + (digits[pos + 1] - '0'); };
    const int year = two(0), month = two(2), day = two(4);
    const int hour = two(6), minute = two(8), second = two(10);
    if (month > 12 || day > 31 || hour > 23 || minute > 59 || second > 59) return false;
    m_year = year;
    m_month = month;
    m_day = day;
    m_hour = hour;
    m_minute = minute;
    m_second = second;
    m_pendingMs = 0;
    return true;
}

void SimClock::SetFromHost() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    m_year = local.tm_year % 100;
    m_month = local.tm_mon + 1;
    m_day = local.tm_mday;
    m_hour = local.tm_hour;
    m_minute = local.tm_min;
    // The host may report second 60 in a leap second, which Set would refuse.
    m_second = local.tm_sec > 59 ? 59 : local.tm_sec;
    m_pendingMs = 0;
}

void SimClock::Advance(int64_t ms) {
    if (ms <= 0) return;
    m_pendingMs += ms;
    // With 2500 ms pending the seconds tick twice and 500 ms stay for the next call.
    while (m_pendingMs >= 1000) {
        m_pendingMs -= 1000;
        if (++m_second < 60) continue;
        m_second = 0;
        if (++m_minute < 60) continue;
        m_minute = 0;
        if (++m_hour < 24) continue;
        m_hour = 0;
        NextDay();
    }
}

void SimClock::NextDay() {
    // In year 23, 28 February becomes 29, which exceeds 28, so 1 March follows; in year 24 the
    // 29th stands. A day beyond the month's end, such as 31 February, also rolls to the 1st.
    if (++m_day <= DaysInMonth(m_year, m_month)) return;
    m_day = 1;
    if (++m_month <= 12) return;
    m_month = 1;
    m_year = (m_year + 1) % 100;
}

std::string SimClock::Text() const {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%02d%02d%02d%02d%02d%02d", m_year % 100, m_month % 100,
                  m_day % 100, m_hour % 100, m_minute % 100, m_second % 100);
    return buf;
}

}  // namespace sim
}  // namespace zevido
