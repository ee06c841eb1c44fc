// Finding a top-level window by the beginning of its title.
#pragma once

#include <string_view>

#include "platform/window_types.h"

namespace qv {

struct Context;

// The topmost top-level window whose title begins with text (case ignored; at most 63 characters
// compared), or 0. Lets other programs run after each window that does not match.
Hwnd FindWindowByTitle(Context& ctx, std::string_view text);

}  // namespace qv
