// The script checker as the editor's findings source: its diagnostics, each underlining the word
// (or quoted text) where it begins, a warning told apart from an error.
#pragma once

#include "check/script_check.h"
#include "shell/script_findings.h"

namespace qv {

// The findings of text as CheckScript finds them with settings (held by reference: what they
// point to must outlive the source).
FindingsSource CheckerFindings(const CheckSettings& settings);
// The findings of one check's diagnostics over text.
std::vector<ScriptFinding> FindingsOf(std::string_view text, const std::vector<Diagnostic>& diagnostics);

}  // namespace qv
