// WRITETEXT: one line of text at a point of a window's client area, in the system font, black on
// an opaque white background. An empty text draws nothing and is no failure.
#include "commands/window/user_windows.h"
#include "state/context.h"

namespace qv {

// WRITETEXT @W "text" x y
Status HandleWriteText(Context& ctx, const CommandRecord& rec) {
    Hwnd hwnd = 0;
    Text text;
    if (Status s = ReadWindowTextPoint(ctx, rec, hwnd, text); s != ST_OK) return s;
    Drawing* drawing = DrawingOf(ctx);
    return drawing ? DrawStatus(drawing->DrawText(hwnd, rec.value[2], rec.value[3], text.view()))
                   : ST_NO_WINDOW_HANDLE;
}

}  // namespace qv
