// The batch runner's exit statuses: the one list (docs/command-line.md shows it as a table).
// The simulated desktop's halts (platform/sim/sim_halt.cpp) map to the same numbers.
#pragma once

namespace qv {

inline constexpr int kExitCompleted = 0;    // the run reached its end with no failure report
inline constexpr int kExitFailed = 1;       // ended by a failure: No, a fatal error, a wait nothing can end
inline constexpr int kExitNotLoaded = 2;    // the script could not be loaded
inline constexpr int kExitContinued = 3;    // reached its end after failures answered "continue"
inline constexpr int kExitUsage = 64;       // a bad command line or scenario
inline constexpr int kExitOutput = 74;      // the transcript or the trace could not be written
inline constexpr int kExitTimeLimit = 124;  // --time-limit ended the run
inline constexpr int kExitBreak = 130;      // ended by Ctrl+Break

}  // namespace qv
