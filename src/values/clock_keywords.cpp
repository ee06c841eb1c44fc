// Clock and calendar keywords over the desktop's local date and time.
#include "values/clock_keywords.h"

#include <cstdio>

#include "platform/desktop.h"
#include "state/context.h"

namespace qv {

namespace {

// The shared path of the numeric keywords: the caller's lambda picks one field from a fresh
// reading.
template <typename Field>
std::optional<std::int32_t> OfNow(Context& ctx, Field field) {
    // No value, rather than 0, marks a missing desktop, because 0 is a real answer for seconds or
    // for Sunday.
    if (!ctx.platform.desktop) return std::nullopt;
    return static_cast<std::int32_t>(field(ctx.platform.desktop->GetLocalDateTime()));
}

// A format must take three ints and then a string, in that order, and its result must stay within
// 31 characters; "12:59:59 PM" needs 11.
void AssignFormatted(Text& out, const char* format, int a, int b, int c, const char* suffix) {
    char buf[32];
    int n = std::snprintf(buf, sizeof buf, format, a, b, c, suffix);
    // A negative count means formatting failed, and out then becomes empty.
    out.assign(std::string_view(buf, n > 0 ? static_cast<std::size_t>(n) : 0));
}

}  // namespace

std::optional<std::int32_t> ClockSeconds(Context& ctx) {
    return OfNow(ctx, [](const DateTime& t) { return t.second; });
}
std::optional<std::int32_t> ClockMinutes(Context& ctx) {
    return OfNow(ctx, [](const DateTime& t) { return t.minute; });
}
std::optional<std::int32_t> ClockHour(Context& ctx) {
    return OfNow(ctx, [](const DateTime& t) { return t.hour; });
}
std::optional<std::int32_t> ClockWeekday(Context& ctx) {
    return OfNow(ctx, [](const DateTime& t) { return t.dayOfWeek; });
}
std::optional<std::int32_t> ClockDay(Context& ctx) {
    return OfNow(ctx, [](const DateTime& t) { return t.day; });
}
std::optional<std::int32_t> ClockMonth(Context& ctx) {
    return OfNow(ctx, [](const DateTime& t) { return t.month; });
}
std::optional<std::int32_t> ClockYear(Context& ctx) {
    return OfNow(ctx, [](const DateTime& t) { return t.year; });
}

void FormatTime12(const DateTime& now, Text& out) {
    // Hours 0 and 12 both leave remainder 0 and show as 12; 13 shows as 1.
    int hour = now.hour % 12 == 0 ? 12 : now.hour % 12;
    const char* suffix = now.hour >= 12 ? " PM" : " AM";
    AssignFormatted(out, "%i:%02i:%02i%s", hour, now.minute, now.second, suffix);
}

void FormatDateShort(const DateTime& now, Text& out) {
    // 1994 % 100 gives 94, and 2005 gives "05". The empty suffix feeds the final %s.
    AssignFormatted(out, "%02i/%02i/%02i%s", now.month, now.day, now.year % 100, "");
}

bool CurrentTimeText(Context& ctx, Text& out) {
    // Without a desktop, out keeps its old text.
    if (!ctx.platform.desktop) return false;
    // One reading supplies hour, minute and second, so they belong to the same moment.
    FormatTime12(ctx.platform.desktop->GetLocalDateTime(), out);
    return true;
}

bool CurrentDateText(Context& ctx, Text& out) {
    if (!ctx.platform.desktop) return false;
    FormatDateShort(ctx.platform.desktop->GetLocalDateTime(), out);
    return true;
}

}  // namespace qv
