// FOCUSON and MDIACTIVATE "title": the keyboard focus to the window of that title next to the
// focused one (case counts), which also becomes the active document of an MDI program.
#include "commands/window/find_child.h"
#include "commands/window/mdi_client.h"
#include "core/arg_text.h"
#include "core/handlers.h"
#include "platform/desktop.h"
#include "state/context.h"

namespace qv {

Status HandleMdiActivate(Context& ctx, const CommandRecord& rec) {
    if (rec.argCount == 0) return ST_MISSING_PARAM;
    if (rec.kind[0] != ARG_STRING) return ST_INVALID_PARAM;
    Text text;
    if (!ReadArgText(ctx, rec, 0, text)) return ST_STRING_STORAGE;
    text.truncate(kChildSearchLimit);
    if (text.empty()) return ST_EMPTY_STRING;
    Desktop* desktop = ctx.platform.desktop;
    const Hwnd window = desktop != nullptr ? FindChildByTitle(*desktop, text.view()) : 0;
    if (window == 0) return ST_NO_WINDOW_TITLE;
    desktop->SetFocus(window);
    const Hwnd client = FindMdiClient(*desktop, desktop->GetActiveWindow());
    if (client != 0) desktop->SendMessage(client, WM_MDIACTIVATE, window, 0);
    return ST_OK;
}

}  // namespace qv
