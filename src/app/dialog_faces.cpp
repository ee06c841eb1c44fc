// Choosing the dialogs' face for a simulated run.
#include "app/dialog_faces.h"

#include <iostream>
#include <string>

#include "platform/headless/console_dialogs.h"
#include "platform/sim/sim_dialogs.h"

namespace qv {

std::unique_ptr<Dialogs> MakeSimSessionDialogs(const Options& options, SimDesktop& desktop,
                                               MessageBoxes& boxes, DosFiles& dos, ConsoleBreak* ctrlC) {
    if (options.dialogs == DialogsChoice::Console) {
        auto console = std::make_unique<ConsoleDialogs>(std::cin, std::cerr, dos, boxes);
        console->SetBreak(ctrlC);
        return console;
    }
    // An answer that does not fit its dialog ends the run as one that fits no box does.
    return std::make_unique<SimDialogs>(desktop, boxes, dos, [&desktop](int line, const std::string& reason) {
        desktop.HaltRun(SimHaltReason::ScenarioMismatch,
                        "scenario line " + std::to_string(line) + ": " + reason);
    });
}

}  // namespace qv
