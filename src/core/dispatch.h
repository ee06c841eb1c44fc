// The dispatcher: routes a parsed command to its handler, with the Ctrl+Break checks around it.
#pragma once

#include <cstdint>

#include "platform/desktop.h"
#include "state/command_record.h"
#include "state/context.h"
#include "state/status.h"

namespace qv {

Status Dispatch(Context& ctx, const CommandRecord& rec);
// Dispatch without its first look at Ctrl+Break, for a caller that has just looked.
Status DispatchCommand(Context& ctx, const CommandRecord& rec);

// True when the VK_CANCEL key state differs from the one taken when the run started. Inline:
// every line asks several times.
inline bool BreakPressed(const Context& ctx) {
    const Desktop* desktop = ctx.platform.desktop;
    if (!desktop) return false;
    return static_cast<std::uint16_t>(desktop->KeyState(VK_CANCEL)) != ctx.run.breakSnapshot;
}
// Ends the run at the next tick.
void EndRunAtNextTick(Context& ctx);

}  // namespace qv
