// Choosing the dialogs' face for a simulated run.
#include "app/dialog_faces.h"

#include <cstdio>
#include <iostream>

#include "platform/host/console_dialogs.h"
#include "platform/sim/sim_dialogs.h"

namespace qv {

namespace {

constexpr int kBadScenarioStatus = 64;

}  // namespace

std::unique_ptr<Dialogs> MakeSimSessionDialogs(const Options& options, SimDesktop& desktop,
                                               MessageBoxes& boxes, DosFiles& dos) {
    if (options.dialogs == DialogsChoice::Console)
        return std::make_unique<ConsoleDialogs>(std::cin, std::cerr, dos, boxes);
    const std::string scenario = options.scenarioPath;
    return std::make_unique<SimDialogs>(desktop, boxes, dos,
                                        [scenario, &desktop](int line, const std::string& reason) {
                                            std::fprintf(stderr, "quorvale: %s: scenario line %d: %s\n",
                                                         scenario.c_str(), line, reason.c_str());
                                            desktop.PostQuitMessage(kBadScenarioStatus);
                                        });
}

}  // namespace qv
