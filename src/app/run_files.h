// What a run has on every desktop: the atoms, the DOS file services over real folders, the
// profiles, the script's text, and the context's run settings from the options. Each desktop's
// builder (sim_session.cpp, x11_session.cpp) makes these here and adds its own services.
#pragma once

#include <functional>
#include <string_view>

#include "app/options.h"
#include "dos/dos_files.h"
#include "dos/profiles.h"
#include "platform/atoms.h"
#include "platform/desktop.h"
#include "platform/edit_text.h"
#include "state/context.h"

namespace qv {

struct RunFiles {
    AtomTable atoms;
    DosFiles dos;
    Profiles profiles{dos};
    TextBuffer script;

    // Maps the drives and makes the Windows folder; false after a line on standard error.
    bool Prepare(const Options& o);
    // Puts the shared services into the platform and the options into the run state.
    void Attach(Context& ctx, const Options& o);
};

// Creates the main windows, loads the script and runs the message loop to the run's end: the
// exit status, or onHalt's when the desktop ended the run itself.
int LoadAndRunBatch(Context& ctx, Desktop& desktop, const Options& o, const std::function<int()>& onHalt);

// Output that was lost makes the run's record incomplete: the trace on standard error is
// checked here, and status becomes kExitOutput when it was lost.
int CheckTraceOutput(const Options& o, int status);

// A line of the trace that is not an executed line (what a desktop says about its services).
void TraceLine(std::string_view line);

}  // namespace qv
