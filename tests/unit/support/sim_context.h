// A fresh interpreter on the simulated desktop, for tests that run lines and look at the transcript.
#pragma once

#include <memory>
#include <sstream>
#include <string>

#include "app/sim_backend.h"
#include "core/run_controller.h"
#include "core/startup.h"
#include "platform/atoms.h"
#include "platform/edit_text.h"
#include "platform/sim/scenario_parser.h"
#include "platform/sim/sim_clipboard.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/sim_message_boxes.h"
#include "state/context.h"

namespace qv::test {

struct SimContext {
    std::ostringstream transcript;
    AtomTable atoms;
    std::unique_ptr<SimBackend> backend;
    SimDesktop* desktop = nullptr;
    SimMessageBoxes* boxes = nullptr;
    SimClipboard* clipboard = nullptr;
    TextBuffer script;
    std::unique_ptr<Context> ctx = std::make_unique<Context>();

    // scenarioText: a scenario in its text form (empty: none).
    explicit SimContext(const std::string& scenarioText = "") {
        Scenario scenario;
        if (!scenarioText.empty()) {
            ScenarioResult r = ParseScenario(scenarioText);
            if (auto* s = std::get_if<Scenario>(&r)) scenario = *s;
        }
        backend = std::make_unique<SimBackend>(scenario, &transcript);
        desktop = &backend->desktop;
        boxes = &backend->boxes;
        clipboard = &backend->clipboard;
        ctx->platform.atoms = &atoms;
        backend->Attach(ctx->platform);
        ctx->platform.script = &script;
        CreateMainWindows(*ctx);
    }
    Context& operator*() { return *ctx; }
    Context* operator->() { return ctx.get(); }

    // Runs the script text to its end in batch mode, at once (tick 0); returns the exit status.
    int Run(const std::string& text) {
        script.SetText(text);
        ctx->run.batchMode = true;
        ctx->run.tickMs = 0;
        StartRun(*ctx);
        auto status = desktop->RunMessageLoop();
        return status ? *status : -1;
    }
    std::string Transcript() const { return transcript.str(); }
};

}  // namespace qv::test
