// Creating the program's own windows.
#include "core/startup.h"

#include "platform/desktop.h"
#include "state/context.h"

namespace qv {

namespace {
constexpr std::uint16_t kEditControlId = 3001;
}

bool CreateMainWindows(Context& ctx) {
    Desktop* desktop = ctx.platform.desktop;
    if (!desktop) return false;
    WindowParams main;
    main.className = kMainWindowClass;
    main.title = "Quorvale - (untitled)";
    main.rect = Rect{20, 20, 620, 420};
    // Stored in the context before the next step, because CreateEditControl takes its parent
    // window from there.
    ctx.run.mainWindow = desktop->CreateWindow(main);
    if (!ctx.run.mainWindow) return false;
    if (CreateEditControl(ctx)) return true;
    // Both windows exist or neither does: with the handle back at 0, a later CreateEditControl
    // returns false instead of using a destroyed parent.
    desktop->DestroyWindow(ctx.run.mainWindow);
    ctx.run.mainWindow = 0;
    return false;
}

bool CreateEditControl(Context& ctx) {
    Desktop* desktop = ctx.platform.desktop;
    if (!desktop || !ctx.run.mainWindow) return false;
    WindowParams edit;
    edit.className = "Edit";
    edit.parent = ctx.run.mainWindow;
    edit.id = kEditControlId;
    edit.rect = Rect{0, 0, 600, 400};
    edit.visible = true;
    // The result is stored even on failure, so editControl is then 0; the main window is left for
    // the caller to deal with.
    ctx.run.editControl = desktop->CreateWindow(edit);
    return ctx.run.editControl != 0;
}

}  // namespace qv
