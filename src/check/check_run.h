// What one check holds while it walks a script: a context of its own (an atom table and the text,
// no desktop and no files), and the findings so far. Private to the checker.
#pragma once

#include <string>
#include <vector>

#include "check/script_check.h"
#include "platform/atoms.h"
#include "platform/edit_text.h"
#include "state/context.h"

namespace qv {

struct CheckRun {
    explicit CheckRun(std::string_view text, const CheckSettings& s);
    CheckRun(const CheckRun&) = delete;
    CheckRun& operator=(const CheckRun&) = delete;

    AtomTable atoms;
    TextBuffer script;
    Context ctx;
    const CheckSettings& settings;
    std::vector<Diagnostic> found;
    int line = 0;  // the line being checked, from 0

    void Add(int offset, Severity severity, std::string message);
};

// The checks of one line's statement (statement_check.cpp). offset: where statement begins in
// the line, for the columns.
void CheckStatement(CheckRun& run, const char* statement, int offset, int depth = 0);
// The checks across lines (flow_check.cpp): labels defined twice, and FOR, NEXT and BREAK as the
// run's own NEXT search pairs them.
void CheckLabels(CheckRun& run);
void CheckLoops(CheckRun& run);

}  // namespace qv
