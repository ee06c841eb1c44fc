// Control-flow commands not available yet: each reports ST_CANNOT_USE until it is built.
#include "core/context.h"
#include "core/handlers.h"
#include "core/wait.h"

namespace qv {

QV_UNBUILT_HANDLER(HandleIf)
QV_UNBUILT_HANDLER(HandleGoto)
QV_UNBUILT_HANDLER(HandleFor)
QV_UNBUILT_HANDLER(HandleNext)
QV_UNBUILT_HANDLER(HandleBreak)
QV_UNBUILT_HANDLER(HandleErrorTrap)
QV_UNBUILT_HANDLER(HandleWait)
QV_UNBUILT_HANDLER(HandleCall)

// No WAIT exists yet, so nothing is ever pending for long.
void PollWait(Context& ctx) { ctx.run.waitPending = false; }

}  // namespace qv
