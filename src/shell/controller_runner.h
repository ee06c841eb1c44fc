// ControllerRunner: the editor's runs through the run controller, on whatever desktop the context
// holds. The desktop's message loop drives the ticks; Poll, called from that loop (a timer of the
// editor's window), notices that the run has ended and hands the final text back once. The text
// goes to the run as it is: handing it over neither saves it nor clears its unsaved mark. The
// run's failure reports are gathered as they are made and handed back with the final text.
#pragma once

#include "core/report_line.h"
#include "shell/script_runner.h"

namespace qv {

struct Context;

class ControllerRunner : public ScriptRunner, private ReportListener {
  public:
    explicit ControllerRunner(Context& ctx) : ctx_(ctx) {}
    // False while a run is in progress, or without a desktop or a script store.
    bool Start(std::string_view text, Ended ended) override;
    // True while a run is in progress; once it has ended, calls the callback (once) and is false.
    bool Poll();

  private:
    void Reported(std::string_view script, int line, std::string_view message) override;

    Context& ctx_;
    Ended ended_;
    std::vector<RunReport> reports_;
};

}  // namespace qv
