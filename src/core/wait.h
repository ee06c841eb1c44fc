// WAIT's poll: called by the run controller on every tick while a wait is pending.
#pragma once

namespace qv {

struct Context;

// Clears waitPending when the wait is over; never ends the run itself. A wait that only others
// can end is declared to the desktop (AwaitOthers), which knows whether anyone still can.
void PollWait(Context& ctx);

}  // namespace qv
