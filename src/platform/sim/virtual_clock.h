// The virtual clock: milliseconds since the simulation began, the tick count (an uptime at the
// start plus that, wrapping at 32 bits) and the local date and time (a start moment plus that).
// Time only moves forward, and only when the desktop moves it.
#pragma once

#include <cstdint>

#include "platform/window_types.h"

namespace qv {

class VirtualClock {
  public:
    // 1994-03-06 14:05:09, a Sunday, and an uptime of 0.
    VirtualClock() = default;
    void SetStart(const DateTime& start, std::uint32_t uptimeMs);

    std::uint64_t Elapsed() const { return elapsed_; }
    std::uint32_t TickCount() const { return static_cast<std::uint32_t>(uptime_ + elapsed_); }
    DateTime Now() const;

    void Advance(std::uint64_t ms) { elapsed_ += ms; }
    // Moves to the moment t (ms since start); never backwards.
    void AdvanceTo(std::uint64_t t) {
        if (t > elapsed_) elapsed_ = t;
    }

  private:
    DateTime start_{};
    std::uint32_t uptime_ = 0;
    std::uint64_t elapsed_ = 0;
};

// Days since 1970-01-01 of a calendar date, and the way back (proleptic Gregorian).
std::int64_t DaysFromCivil(int year, int month, int day);
void CivilFromDays(std::int64_t days, int& year, int& month, int& day);
bool IsValidDate(int year, int month, int day);

}  // namespace qv
