// ScriptRunner: the editor's one seam to the run controller. The editor hands over its text; the
// runner runs it on the desktop it belongs to and calls back when the run has ended, with the
// text the editor is to show then (CALL may have replaced it).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace qv {

class ScriptRunner {
  public:
    virtual ~ScriptRunner() = default;
    using Ended = std::function<void(const std::string& finalText)>;
    // False when no run could be started (ended is then never called).
    virtual bool Start(std::string_view text, Ended ended) = 0;
};

}  // namespace qv
