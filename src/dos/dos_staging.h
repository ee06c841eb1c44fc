// Staging files: the new bytes of a file being replaced are written beside it under a name of
// ours (".~qvstage.PID.N", PID the writer's process id), which searches never list, and which a
// later run can recognise and remove once the writer is surely gone.
#pragma once

#include <string>
#include <string_view>

namespace qv {

// The staging name for this process's n-th staging file.
std::string StagingName(unsigned n);

// True when name has the form of a staging name of ours (any process's).
bool IsStagingName(std::string_view name);

// Removes, from the folder held as dirFd, the staging files of ours that are stale: unwritten for the grace
// period and either left by a process that no longer runs or older than the maximum age (dos_limits.h). A
// file that may still be another live run's is never removed.
void RemoveStaleStaging(int dirFd);

}  // namespace qv
