// The run controller: starts a run of the script text, drives it one line per timer tick, ends it.
#pragma once

namespace qv {

struct Context;

// Starts a run of the script that ctx.platform.script holds, on a timer of ctx.run.tickMs.
// Only while no run is in progress.
void StartRun(Context& ctx);
// One tick: polls a pending wait or executes one line; ends the run when the script is done.
void BLITIMERPROC(Context& ctx);
// Releases the variables' atoms, stops the timer, shows the main window again; in batch mode
// posts the quit message with the run's exit status.
void EndRun(Context& ctx);

// The batch runner's exit status for how the run ended: 0 completed, 3 completed after failure
// reports answered "continue", 1 failed, 130 Ctrl+Break.
int ExitStatusOf(const Context& ctx);

}  // namespace qv
