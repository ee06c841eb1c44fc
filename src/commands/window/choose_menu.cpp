// CHOOSEMENU p1 p2 [...]: chooses a menu command of the active window by positions, each but the
// last opening a pop-up (from the menu bar down), the last naming the item. The command is sent,
// so the script waits while the program handles it (a dialog it opens included).
#include "core/handlers.h"
#include "platform/desktop.h"
#include "state/context.h"

namespace qv {

Status HandleChooseMenu(Context& ctx, const CommandRecord& rec) {
    if (rec.argCount < 2) return ST_MISSING_PARAM;
    for (int j = 0; j < rec.argCount && j < MAX_ARGS; ++j)
        if (rec.kind[j] != ARG_INT) return ST_INVALID_PARAM;
    Desktop* desktop = ctx.platform.desktop;
    if (desktop == nullptr) return ST_NO_SUCH_MENU;
    const Hwnd active = desktop->GetActiveWindow();
    Hmenu menu = desktop->GetMenu(active);
    const int last = rec.argCount - 1;
    for (int j = 0; j < last && menu != 0; ++j) menu = desktop->GetSubMenu(menu, rec.value[j]);
    if (menu == 0) return ST_NO_SUCH_MENU;
    // A separator's id is 0; a pop-up's, or an empty position's, is 0xFFFF, which no program
    // has for a command. A grayed or disabled item is sent like any other: whether to act on
    // it is its program's decision.
    const std::uint16_t id = desktop->GetMenuItemID(menu, rec.value[last]);
    if (id == 0 || id == 0xFFFF) return ST_NO_SUCH_MENU;
    desktop->SendMessage(active, WM_COMMAND, id, 0);
    Message msg;
    desktop->PeekMessage(msg, ctx.run.mainWindow, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE);
    return ST_OK;
}

}  // namespace qv
