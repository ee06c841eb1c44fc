// Line execution: one line per call, with the per-line error reports and the divert to the
// script's error handler.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/window_types.h"
#include "state/status.h"

namespace qv {

struct Context;

// 1 when the script has run off its end (nothing done), else 0.
int ExecuteLine(Context& ctx);

// Ctrl+Break while a command was under way (or a WAIT waits): the run ends with the USER_BREAK
// report and its box.
void EndRunWithBreakReport(Context& ctx);

// Shows a box through the platform (the default answer when there is no box service).
std::uint16_t ShowBox(Context& ctx, Hwnd owner, std::string_view text, std::string_view caption,
                      std::uint16_t style);

}  // namespace qv
