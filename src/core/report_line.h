// The one-line form of a failure report, written beside the box to the run's report sink, so a
// failure is visible whatever face the boxes have (and in logs of unattended runs).
#pragma once

namespace qv {

struct Context;

// Writes "quorvale: SCRIPT:LINE: message" to ctx.run.reportSink, if set. SCRIPT is the script
// being run (CALL changes it), LINE the line executing.
void WriteReportLine(const Context& ctx, const char* message);

}  // namespace qv
