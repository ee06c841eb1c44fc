// The virtual clock's calendar arithmetic.
#include "platform/sim/virtual_clock.h"

namespace qv {

// Converts between calendar dates and day counts from 1970-01-01, and builds the clock's current
// time on that. Now turns the start into milliseconds, adds elapsed_ and splits the sum back into
// date and time. Years are counted from March, so a leap day falls at the year's end.
std::int64_t DaysFromCivil(int year, int month, int day) {
    const int y = year - (month <= 2 ? 1 : 0);
    // Subtracting 399 makes the division round down: year -1 gives era -1 and yoe 399.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    // 1 March gives 0 and 1 January 306.
    const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return static_cast<std::int64_t>(era) * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
    const std::int64_t z = days + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<int>(z - era * 146097);
    // The corrections take out leap days; for the last day, 146096, they give 145999 / 365 = 399,
    // not 400.
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    day = doy - (153 * mp + 2) / 5 + 1;
    month = mp < 10 ? mp + 3 : mp - 9;
    year = static_cast<int>(yoe + era * 400) + (month <= 2 ? 1 : 0);
}

bool IsValidDate(int year, int month, int day) {
    if (month < 1 || month > 12 || day < 1) return false;
    int y = 0, m = 0, d = 0;
    // An impossible day comes back changed: 30 February 1993 returns as 2 March.
    CivilFromDays(DaysFromCivil(year, month, day), y, m, d);
    return y == year && m == month && d == day;
}

void VirtualClock::SetStart(const DateTime& start, std::uint32_t uptimeMs) {
    start_ = start;
    uptime_ = uptimeMs;
    elapsed_ = 0;
}

DateTime VirtualClock::Now() const {
    const std::int64_t startMs = (DaysFromCivil(start_.year, start_.month, start_.day) * 86400 +
                                  start_.hour * 3600 + start_.minute * 60 + start_.second) *
                                     1000 +
                                 start_.hundredths * 10;
    const std::int64_t nowMs = startMs + static_cast<std::int64_t>(elapsed_);
    const std::int64_t days = nowMs / 86400000;
    const std::int64_t msOfDay = nowMs % 86400000;
    int y = 0, m = 0, d = 0;
    CivilFromDays(days, y, m, d);
    DateTime now;
    now.year = static_cast<std::uint16_t>(y);
    now.month = static_cast<std::uint8_t>(m);
    now.day = static_cast<std::uint8_t>(d);
    // Sunday is 0, so day 0 gives 11 % 7 = 4; the extra 7 keeps negative remainders positive.
    now.dayOfWeek = static_cast<std::uint8_t>((days % 7 + 11) % 7);  // 1970-01-01 was a Thursday
    now.hour = static_cast<std::uint8_t>(msOfDay / 3600000);
    now.minute = static_cast<std::uint8_t>(msOfDay / 60000 % 60);
    now.second = static_cast<std::uint8_t>(msOfDay / 1000 % 60);
    now.hundredths = static_cast<std::uint8_t>(msOfDay / 10 % 100);
    return now;
}

}  // namespace qv
