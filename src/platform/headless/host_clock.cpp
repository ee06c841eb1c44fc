// The real clock (see host_clock.h).
#include "platform/headless/host_clock.h"

#include <algorithm>
#include <ctime>

namespace qv {

DateTime HostLocalDateTime() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    tm local{};
    localtime_r(&t.tv_sec, &local);
    DateTime d;
    d.year = static_cast<std::uint16_t>(local.tm_year + 1900);
    d.month = static_cast<std::uint8_t>(local.tm_mon + 1);
    d.day = static_cast<std::uint8_t>(local.tm_mday);
    d.dayOfWeek = static_cast<std::uint8_t>(local.tm_wday);
    d.hour = static_cast<std::uint8_t>(local.tm_hour);
    d.minute = static_cast<std::uint8_t>(local.tm_min);
    d.second = static_cast<std::uint8_t>(std::min(local.tm_sec, 59));
    d.hundredths = static_cast<std::uint8_t>(t.tv_nsec / 10000000);
    return d;
}

}  // namespace qv
