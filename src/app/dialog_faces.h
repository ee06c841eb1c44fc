// The face the dialogs take in a run on the simulated desktop: the scenario's answers, or the
// terminal with --dialogs=console.
#pragma once

#include <memory>
#include <string>

#include "app/options.h"
#include "platform/dialogs.h"

namespace qv {

class ConsoleBreak;
class DosFiles;
class MessageBoxes;
class SimDesktop;

// An answer that does not fit its dialog is reported on standard error with the scenario's
// name and line, and ends the run with status 64. ctrlC cuts the console face's wait for a line
// short (nullptr: nothing does).
std::unique_ptr<Dialogs> MakeSimSessionDialogs(const Options& options, SimDesktop& desktop,
                                               MessageBoxes& boxes, DosFiles& dos, ConsoleBreak* ctrlC);

}  // namespace qv
