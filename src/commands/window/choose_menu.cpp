// CHOOSEMENU p1 p2 [...]: chooses a menu command of the active window by positions, each but the
// last opening a pop-up (from the menu bar down), the last naming the item. The command is sent,
// so the script waits while the program handles it (a dialog it opens included).
#include "core/context.h"
#include "core/handlers.h"
#include "platform/desktop.h"

namespace qv {

namespace {

// Only an item a person could choose is chosen: not a pop-up, a separator, an empty position,
// nor a grayed or disabled item; the platform's 0xFFFF id for those is never sent.
bool IsChoosable(std::uint16_t state) {
    return state != kNoMenuItem && (state & (MF_POPUP | MF_SEPARATOR | MF_GRAYED | MF_DISABLED)) == 0;
}

// A pop-up a person could open: present and neither grayed nor disabled.
Hmenu OpenPopup(const Desktop& desktop, Hmenu menu, int pos) {
    const std::uint16_t state = desktop.GetMenuState(menu, pos);
    if (state == kNoMenuItem || (state & (MF_GRAYED | MF_DISABLED)) != 0) return 0;
    return desktop.GetSubMenu(menu, pos);
}

}  // namespace

Status HandleChooseMenu(Context& ctx, const CommandRecord& rec) {
    if (rec.argCount < 2) return ST_MISSING_PARAM;
    for (int j = 0; j < rec.argCount && j < MAX_ARGS; ++j)
        if (rec.kind[j] != ARG_INT) return ST_INVALID_PARAM;
    Desktop* desktop = ctx.platform.desktop;
    if (desktop == nullptr) return ST_NO_SUCH_MENU;
    const Hwnd active = desktop->GetActiveWindow();
    Hmenu menu = desktop->GetMenu(active);
    const int last = rec.argCount - 1;
    for (int j = 0; j < last && menu != 0; ++j) menu = OpenPopup(*desktop, menu, rec.value[j]);
    if (menu == 0) return ST_NO_SUCH_MENU;
    if (!IsChoosable(desktop->GetMenuState(menu, rec.value[last]))) return ST_NO_SUCH_MENU;
    const std::uint16_t id = desktop->GetMenuItemID(menu, rec.value[last]);
    if (id == 0 || id == 0xFFFF) return ST_NO_SUCH_MENU;
    desktop->SendMessage(active, WM_COMMAND, id, 0);
    Message msg;
    desktop->PeekMessage(msg, ctx.run.mainWindow, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE);
    return ST_OK;
}

}  // namespace qv
