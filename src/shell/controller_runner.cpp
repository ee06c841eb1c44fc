// The editor's runs through the run controller (see controller_runner.h).
#include "shell/controller_runner.h"

#include "core/context.h"
#include "core/run_controller.h"
#include "platform/edit_text.h"

namespace qv {

// Start passes the text to the script store and keeps the callback; a non-empty ended_ marks a run
// not yet reported, which Poll reports when the running flag falls.
bool ControllerRunner::Start(std::string_view text, Ended ended) {
    if (ctx_.run.running || ended_ || !ctx_.platform.desktop || !ctx_.platform.script) return false;
    ctx_.platform.script->SetText(text);
    ctx_.run.batchMode = false;
    ended_ = std::move(ended);
    StartRun(ctx_);
    return true;
}

bool ControllerRunner::Poll() {
    if (!ended_) return false;
    if (ctx_.run.running) return true;
    Ended ended = std::move(ended_);
    // Emptied before the call, so the callback may itself call Start.
    ended_ = nullptr;
    ended(ctx_.platform.script->GetText());
    return false;
}

}  // namespace qv
