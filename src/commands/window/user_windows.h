// The script's own windows and drawing: one handler per command, routed by HandleUserWindow,
// and what they share (the window a drawing command names, and its drawing outcome).
#pragma once

#include "dos/text.h"
#include "platform/drawing.h"
#include "platform/window_types.h"
#include "state/command_record.h"
#include "state/status.h"

namespace qv {

struct Context;

Status HandleCreateWindow(Context& ctx, const CommandRecord& rec);
Status HandleDestroyWindow(Context& ctx, const CommandRecord& rec);
Status HandleDisplayBitmap(Context& ctx, const CommandRecord& rec);
Status HandleWriteText(Context& ctx, const CommandRecord& rec);
Status HandleGetHandle(Context& ctx, const CommandRecord& rec);
Status HandleGetText(Context& ctx, const CommandRecord& rec);
Status HandlePaintWindow(Context& ctx, const CommandRecord& rec);

// The window of argument j (an ARG_HANDLE): ST_NO_WINDOW_HANDLE unless it names a window now.
Status TargetWindow(const Context& ctx, const CommandRecord& rec, int j, Hwnd& hwnd);
// The arguments of WRITETEXT and DISPLAYBITMAP, checked in order: window, text, x, y (at least
// four; ARG_HANDLE, ARG_STRING, ARG_INT, ARG_INT), the window, then the text read into text.
Status ReadWindowTextPoint(const Context& ctx, const CommandRecord& rec, Hwnd& hwnd, Text& text);
// The desktop's drawing services, or nullptr when it cannot draw (no display context).
Drawing* DrawingOf(const Context& ctx);
// The status a drawing outcome reports.
Status DrawStatus(DrawResult result);

}  // namespace qv
