// One scenario test case: the script copied into a fresh folder mapped as drive C:, run through
// the real program on the simulated desktop, and every expectation of its comments checked.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "scenario/expectations.h"

namespace qv::test {

struct ScriptOutcome {
    std::vector<std::string> failures;  // one per expectation not met; empty: the case passes
    std::string report;                 // transcript, standard error and the folder, for a look
    std::filesystem::path folder;       // removed when the case passes
};

// Runs the script text under its file name and checks it. scenarioFile is used when the script
// has no ;scenario lines (empty: none).
ScriptOutcome RunScriptCase(const std::string& fileName, const std::string& text,
                            const std::filesystem::path& scenarioFile);

}  // namespace qv::test
