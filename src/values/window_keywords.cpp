// Window keywords, read from the desktop at the moment of evaluation.
#include "values/window_keywords.h"

#include "platform/desktop.h"
#include "state/context.h"
#include "values/find_window.h"
#include "values/keyword_args.h"

namespace qv {

namespace {

// A fact about the active window, 0 when none is active; nullopt without a desktop.
template <typename Fact>
std::optional<std::int32_t> OfActiveWindow(Context& ctx, Fact fact) {
    Desktop* desktop = ctx.platform.desktop;
    if (!desktop) return std::nullopt;
    Hwnd active = desktop->GetActiveWindow();
    // Answered here so that no fact is ever asked about a null window.
    if (active == 0) return 0;
    return fact(*desktop, active);
}

// Measures the active window's rectangle through OfActiveWindow. A rectangle that cannot be read
// gives plain 0 without calling measure, so the 1 that width and height add is not applied to it.
template <typename Measure>
std::optional<std::int32_t> OfActiveRect(Context& ctx, Measure measure) {
    return OfActiveWindow(ctx, [&](Desktop& d, Hwnd w) -> std::int32_t {
        Rect r;
        return d.GetWindowRect(w, r) ? measure(r) : 0;
    });
}

// Goes straight to the desktop, since the screen's size does not depend on there being an active
// window.
std::optional<std::int32_t> Metric(Context& ctx, std::uint16_t index) {
    if (!ctx.platform.desktop) return std::nullopt;
    return ctx.platform.desktop->GetSystemMetrics(index);
}

// The member pointer chooses the window, so the active and the focus keyword share the rest. Only
// a missing desktop is a failure; with no such window the result is true and an empty text.
bool TextOf(Context& ctx, Hwnd (Desktop::*which)() const, Text& out) {
    Desktop* desktop = ctx.platform.desktop;
    if (!desktop) return false;
    out.clear();
    Hwnd w = (desktop->*which)();
    // The limit is the capacity of Text, so a longer title is asked for only up to what out can
    // hold.
    if (w != 0) desktop->GetWindowText(w, out, Text::kCapacity);
    return true;
}

}  // namespace

std::optional<std::int32_t> ActiveIsMinimized(Context& ctx) {
    return OfActiveWindow(ctx, [](Desktop& d, Hwnd w) -> std::int32_t { return d.IsIconic(w) ? 1 : 0; });
}

std::optional<std::int32_t> ActiveIsNormal(Context& ctx) {
    // Normal means neither minimized nor maximized. The 0 for no active window comes from
    // OfActiveWindow, so a script can see 0 from all three state keywords at once.
    return OfActiveWindow(
        ctx, [](Desktop& d, Hwnd w) -> std::int32_t { return d.IsIconic(w) || d.IsZoomed(w) ? 0 : 1; });
}

std::optional<std::int32_t> ActiveIsMaximized(Context& ctx) {
    return OfActiveWindow(ctx, [](Desktop& d, Hwnd w) -> std::int32_t { return d.IsZoomed(w) ? 1 : 0; });
}

std::optional<std::int32_t> ActiveLeft(Context& ctx) {
    return OfActiveRect(ctx, [](const Rect& r) { return r.left; });
}

std::optional<std::int32_t> ActiveTop(Context& ctx) {
    return OfActiveRect(ctx, [](const Rect& r) { return r.top; });
}

std::optional<std::int32_t> ActiveWidth(Context& ctx) {
    return OfActiveRect(ctx, [](const Rect& r) { return r.Width() + 1; });
}

std::optional<std::int32_t> ActiveHeight(Context& ctx) {
    return OfActiveRect(ctx, [](const Rect& r) { return r.Height() + 1; });
}

std::optional<std::int32_t> ScreenWidth(Context& ctx) {
    return Metric(ctx, SM_CXSCREEN);
}

std::optional<std::int32_t> ScreenHeight(Context& ctx) {
    return Metric(ctx, SM_CYSCREEN);
}

std::optional<std::int32_t> OtherTaskCount(Context& ctx) {
    if (!ctx.platform.desktop) return std::nullopt;
    // Converted to signed before the subtraction, so the result cannot wrap around; five running
    // tasks give 4.
    return static_cast<std::int32_t>(ctx.platform.desktop->GetNumTasks()) - 1;
}

int EvalIsOpen(Context& ctx, const char* afterName, int next, std::int32_t& value) {
    Text title;
    // The argument is read before the desktop is checked, so an error in the expression is
    // reported with its own status even without a desktop. Until both succeed, value is not
    // written.
    int r = ReadIntKeywordText(ctx, afterName, next, title);
    if (IsStatusResult(r)) return r;
    if (!ctx.platform.desktop) return ST_PARAMETER_ERROR;
    // The search takes place at each evaluation, so a script that repeats ISOPEN in a loop sees
    // windows open and close.
    value = FindWindowByTitle(ctx, title.view()) != 0 ? 1 : 0;
    return r;
}

bool ActiveWindowTitle(Context& ctx, Text& out) {
    return TextOf(ctx, &Desktop::GetActiveWindow, out);
}

bool FocusWindowText(Context& ctx, Text& out) {
    // GetFocusedControl is used and not GetFocus, because on the X11 desktop GetFocus stays on the
    // top-level window while this call can name the control inside it, whose text is wanted here.
    return TextOf(ctx, &Desktop::GetFocusedControl, out);
}

}  // namespace qv
