// ScriptRunner: the editor's one seam to the run controller. The editor hands over its text; the
// runner runs it on the desktop it belongs to and calls back when the run has ended, with the
// text the editor is to show then (CALL may have replaced it) and the run's failure reports.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// One failure report of a run, as its report line gives it.
struct RunReport {
    std::string script;  // the script the line belongs to (CALL may have changed it)
    int line = 0;        // from 1
    std::string message;
};

class ScriptRunner {
  public:
    virtual ~ScriptRunner() = default;
    using Ended = std::function<void(const std::string& finalText, const std::vector<RunReport>& reports)>;
    // False when no run could be started (ended is then never called).
    virtual bool Start(std::string_view text, Ended ended) = 0;
};

}  // namespace qv
