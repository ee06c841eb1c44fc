// The one-line form of a failure report, written beside the box to the run's report sink, so a
// failure is visible whatever face the boxes have (and in logs of unattended runs).
#pragma once

#include <string_view>

namespace qv {

struct Context;

// Told of each failure report of a run as it is made (the editor lists them after the run).
class ReportListener {
  public:
    virtual ~ReportListener() = default;
    // script as the report line names it; line numbered from 1.
    virtual void Reported(std::string_view script, int line, std::string_view message) = 0;
};

// Writes "quorvale: SCRIPT:LINE: message" to ctx.run.reportSink, if set, and tells
// ctx.run.reportListener, if set. SCRIPT is the script
// being run (CALL changes it), LINE the line executing.
void WriteReportLine(const Context& ctx, const char* message);

}  // namespace qv
