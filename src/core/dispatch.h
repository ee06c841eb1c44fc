// The dispatcher: routes a parsed command to its handler, with the Ctrl+Break checks around it.
#pragma once

#include "core/command_record.h"
#include "core/status.h"

namespace qv {

struct Context;

Status Dispatch(Context& ctx, const CommandRecord& rec);

// True when the VK_CANCEL key state differs from the one taken when the run started.
bool BreakPressed(const Context& ctx);
// Ends the run at the next tick.
void EndRunAtNextTick(Context& ctx);

}  // namespace qv
