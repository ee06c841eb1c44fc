// MDITILE, MDICASCADE, MDIALIGN, MDIMAXIMIZE and MDIRESTORE: one handler that posts the MDI
// message to the MDI client of the active window; the program arranges its documents afterwards.
#include "commands/window/mdi_client.h"
#include "core/command_table.h"
#include "core/handlers.h"
#include "platform/desktop.h"
#include "state/context.h"

namespace qv {

namespace {

struct MdiCommand {
    std::int16_t command;
    std::uint16_t message;
    bool onActiveDocument;  // wParam is the active document
};

constexpr MdiCommand kMdiCommands[] = {
    {CMD_MDICASCADE, WM_MDICASCADE, false},   {CMD_MDITILE, WM_MDITILE, false},
    {CMD_MDIALIGN, WM_MDIICONARRANGE, false}, {CMD_MDIMAXIMIZE, WM_MDIMAXIMIZE, true},
    {CMD_MDIRESTORE, WM_MDIRESTORE, true},
};

const MdiCommand* MdiCommandOf(std::int16_t command) {
    for (const MdiCommand& c : kMdiCommands)
        if (c.command == command) return &c;
    return nullptr;
}

}  // namespace

Status HandleMdiArrange(Context& ctx, const CommandRecord& rec) {
    const MdiCommand* command = MdiCommandOf(rec.command);
    if (command == nullptr) return ST_CANNOT_USE;
    Desktop* desktop = ctx.platform.desktop;
    const Hwnd client = desktop != nullptr ? FindMdiClient(*desktop, desktop->GetActiveWindow()) : 0;
    if (client == 0) return ST_NOT_MDI;
    const auto document = static_cast<Hwnd>(desktop->SendMessage(client, WM_MDIGETACTIVE, 0, 0) & 0xFFFF);
    // Maximizing or restoring "no document" would post for window 0.
    if (command->onActiveDocument && document == 0) return ST_NO_WINDOW_HANDLE;
    desktop->PostMessage(client, command->message, command->onActiveDocument ? document : 0, 0);
    // A look only: the run's next tick stays on the queue.
    Message msg;
    desktop->PeekMessage(msg, ctx.run.mainWindow, 0, 0, PM_NOREMOVE);
    return ST_OK;
}

}  // namespace qv
