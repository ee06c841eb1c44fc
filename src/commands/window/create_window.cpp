// CREATEWINDOW and DESTROYWINDOW. A user window is a bordered pop-up of the class
// "TaskmillBClass" titled "UserWindow", owned by the window active when it is made (so it closes
// with that window), shown and activated at once.
//
// DESTROYWINDOW never destroys the desktop, the program's main window or its edit control (the
// run would lose the script it is executing, in the middle of a line). Another program's
// top-level window is asked to close, as the user would close it, so that program can save its
// work; its controls cannot be destroyed from outside.
#include <algorithm>

#include "commands/window/user_windows.h"
#include "platform/desktop.h"
#include "state/context.h"
#include "values/variables.h"

namespace qv {

namespace {

constexpr const char* kUserWindowClass = "TaskmillBClass";
constexpr const char* kUserWindowTitle = "UserWindow";

std::int16_t Edge(std::int32_t v) {
    return static_cast<std::int16_t>(std::clamp(v, -32768, 32767));
}

// The outer rectangle of x, y, width, height; a negative size is taken as 0.
Rect PlacementOf(const CommandRecord& rec) {
    const std::int32_t x = rec.value[1], y = rec.value[2];
    return Rect{Edge(x), Edge(y), Edge(x + std::max(rec.value[3], 0)), Edge(y + std::max(rec.value[4], 0))};
}

bool ProtectedWindow(const Context& ctx, Hwnd hwnd) {
    return hwnd == ctx.platform.desktop->GetDesktopWindow() || hwnd == ctx.run.mainWindow ||
           hwnd == ctx.run.editControl;
}

bool OwnWindow(const Context& ctx, Hwnd hwnd) {
    const Desktop* d = ctx.platform.desktop;
    return d->GetWindowTask(hwnd) == d->GetWindowTask(ctx.run.mainWindow);
}

// A control: its parent is not its owner (a top-level window's "parent" is its owner).
bool IsControl(const Desktop& d, Hwnd hwnd) {
    return d.GetParent(hwnd) != d.GetWindow(hwnd, GW_OWNER);
}

}  // namespace

// CREATEWINDOW @W x y width height
Status HandleCreateWindow(Context& ctx, const CommandRecord& rec) {
    if (rec.argCount < 5) return ST_MISSING_PARAM;
    if (!IsHandleType(rec.varType[0])) return ST_INVALID_PARAM;
    for (int j = 1; j <= 4; ++j)
        if (rec.kind[j] != ARG_INT) return ST_INVALID_PARAM;
    Desktop* desktop = ctx.platform.desktop;
    if (desktop == nullptr) return ST_CREATEWINDOW_FAILED;
    WindowParams params;
    params.className = kUserWindowClass;
    params.title = kUserWindowTitle;
    params.rect = PlacementOf(rec);
    params.owner = desktop->GetActiveWindow();
    params.frame = WindowFrame::Border;
    const Hwnd hwnd = desktop->CreateWindow(params);
    if (hwnd == 0) return ST_CREATEWINDOW_FAILED;
    desktop->ShowWindow(hwnd, SW_SHOW);
    StoreHandle(ctx, rec.varType[0], rec.varIndex[0], hwnd);
    return ST_OK;
}

// DESTROYWINDOW @W
Status HandleDestroyWindow(Context& ctx, const CommandRecord& rec) {
    if (rec.argCount == 0) return ST_MISSING_PARAM;
    if (rec.kind[0] != ARG_HANDLE) return ST_INVALID_PARAM;
    Hwnd hwnd = 0;
    if (Status s = TargetWindow(ctx, rec, 0, hwnd); s != ST_OK) return s;
    if (ProtectedWindow(ctx, hwnd)) return ST_INVALID_PARAM;
    Desktop* desktop = ctx.platform.desktop;
    if (OwnWindow(ctx, hwnd)) return desktop->DestroyWindow(hwnd) ? ST_OK : ST_NO_WINDOW_HANDLE;
    if (IsControl(*desktop, hwnd)) return ST_INVALID_PARAM;
    return desktop->PostMessage(hwnd, WM_CLOSE, 0, 0) ? ST_OK : ST_NO_WINDOW_HANDLE;
}

}  // namespace qv
