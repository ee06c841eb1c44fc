// WAIT's poll: called by the run controller on every tick while a wait is pending.
#pragma once

namespace qv {

struct Context;

// Clears waitPending when the wait is over; never ends the run.
void PollWait(Context& ctx);

}  // namespace qv
