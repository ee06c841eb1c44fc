// How the window commands choose the window they act on: by a title, a handle or the active
// window, and the check that the choice names a window they may act on.
#pragma once

#include "platform/window_types.h"
#include "state/command_record.h"
#include "state/status.h"

namespace qv {

struct Context;

// The window of a title argument j: ST_EMPTY_STRING for an empty text, ST_NO_WINDOW_TITLE when no
// window has the title, ST_STRING_STORAGE when the atom yields no text.
Status TargetByTitle(Context& ctx, const CommandRecord& rec, int j, Hwnd& target);

// A target the state and placement commands may act on: ST_NO_WINDOW_HANDLE when it names no
// window (a stale handle, no active window), ST_INVALID_PARAM for the desktop window itself.
Status CheckTarget(const Context& ctx, Hwnd target);

// The active window, checked as above.
Status ActiveTarget(const Context& ctx, Hwnd& target);

}  // namespace qv
