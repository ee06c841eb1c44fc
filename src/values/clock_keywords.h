// Keywords of the clock and calendar. Each reads the local date and time afresh, so two
// keywords in one expression may see different moments.
#pragma once

#include <cstdint>
#include <optional>

#include "dos/text.h"
#include "platform/window_types.h"

namespace qv {

struct Context;

std::optional<std::int32_t> ClockSeconds(Context& ctx);
std::optional<std::int32_t> ClockMinutes(Context& ctx);
std::optional<std::int32_t> ClockHour(Context& ctx);
std::optional<std::int32_t> ClockWeekday(Context& ctx);  // 0 Sunday .. 6 Saturday
std::optional<std::int32_t> ClockDay(Context& ctx);
std::optional<std::int32_t> ClockMonth(Context& ctx);
std::optional<std::int32_t> ClockYear(Context& ctx);

// "9:05:07 AM": 12-hour form, the hour without a leading zero, midnight and noon as 12.
void FormatTime12(const DateTime& now, Text& out);
// "03/06/94": month, day and the year's last two digits.
void FormatDateShort(const DateTime& now, Text& out);

bool CurrentTimeText(Context& ctx, Text& out);
bool CurrentDateText(Context& ctx, Text& out);

}  // namespace qv
