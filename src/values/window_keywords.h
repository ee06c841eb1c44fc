// Keywords about windows: the active window's state and rectangle, the screen, the tasks,
// whether a titled window exists, and the titles of the active and the focused window.
#pragma once

#include <cstdint>
#include <optional>

#include "dos/text.h"

namespace qv {

struct Context;

// With no active window every state and rectangle value is 0: no window is minimized, normal
// or maximized, and there is no rectangle to measure.
std::optional<std::int32_t> ActiveIsMinimized(Context& ctx);
std::optional<std::int32_t> ActiveIsNormal(Context& ctx);
std::optional<std::int32_t> ActiveIsMaximized(Context& ctx);
std::optional<std::int32_t> ActiveLeft(Context& ctx);
std::optional<std::int32_t> ActiveTop(Context& ctx);
// One more than the rectangle's extent, as the rectangle's right and bottom lie outside it.
std::optional<std::int32_t> ActiveWidth(Context& ctx);
std::optional<std::int32_t> ActiveHeight(Context& ctx);
std::optional<std::int32_t> ScreenWidth(Context& ctx);
std::optional<std::int32_t> ScreenHeight(Context& ctx);
// The tasks other than this program's own.
std::optional<std::int32_t> OtherTaskCount(Context& ctx);

// ISOPEN: 1 when a window's title begins with the argument, else 0.
int EvalIsOpen(Context& ctx, const char* afterName, int next, std::int32_t& value);

// The title of the active window, and the text of the window with the keyboard focus; empty
// when there is none.
bool ActiveWindowTitle(Context& ctx, Text& out);
bool FocusWindowText(Context& ctx, Text& out);

}  // namespace qv
