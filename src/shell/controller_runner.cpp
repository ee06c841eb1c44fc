// The editor's runs through the run controller (see controller_runner.h).
#include "shell/controller_runner.h"

#include "core/run_controller.h"
#include "platform/edit_text.h"
#include "shell/editor_limits.h"
#include "state/context.h"

namespace qv {

bool ControllerRunner::Start(std::string_view text, Ended ended) {
    if (ctx_.run.running || ended_ || !ctx_.platform.desktop || !ctx_.platform.script) return false;
    ctx_.platform.script->SetText(text);
    ctx_.run.batchMode = false;
    ended_ = std::move(ended);
    reports_.clear();
    ctx_.run.reportListener = this;
    StartRun(ctx_);
    return true;
}

bool ControllerRunner::Poll() {
    if (!ended_) return false;
    if (ctx_.run.running) return true;
    Ended ended = std::move(ended_);
    ended_ = nullptr;
    ctx_.run.reportListener = nullptr;
    std::vector<RunReport> reports = std::move(reports_);
    reports_.clear();
    ended(ctx_.platform.script->GetText(), reports);
    return false;
}

void ControllerRunner::Reported(std::string_view script, int line, std::string_view message) {
    // A runaway script could report on every line for ever: the list keeps the first ones.
    if (reports_.size() < kMaxRunReports)
        reports_.push_back(RunReport{std::string(script), line, std::string(message)});
}

}  // namespace qv
