// WAIT's poll: called by the run controller on every tick while a wait is pending.
#pragma once

namespace qv {

struct Context;

// Clears waitPending when the wait is over, or ends the run at once on Ctrl+Break. A wait that
// only others can end is declared to the desktop (AwaitOthers), which knows whether anyone still
// can; a wait for time lets the desktop sleep until its deadline (AwaitTime).
void PollWait(Context& ctx);

}  // namespace qv
