// Stepping single statements of the control commands on the simulated desktop.
#pragma once

#include <string>

#include "core/dispatch.h"
#include "core/parser.h"
#include "support/sim_context.h"

namespace qv::test {

// Makes text the script, with the run at its first line and no timer.
inline void LoadScript(SimContext& sc, const std::string& text) {
    sc.script.SetText(text);
    sc->run.currentLine = 0;
    sc->run.lineCount = static_cast<std::int16_t>(sc.script.LineCount());
}

// Parses statement as the line being run and dispatches it, as line execution does; the
// statement's atoms are released afterwards. The command's status.
inline Status RunStatement(SimContext& sc, const std::string& statement) {
    RunState& run = sc->run;
    run.lineBuffer.assign(statement);
    run.record.command = 0;
    run.record.argCount = 0;
    Status s = ParseStatement(*sc, run.lineBuffer.c_str(), run.record);
    if (s == ST_OK) s = Dispatch(*sc, run.record);
    for (int j = 0; j < run.record.argCount; ++j)
        if ((run.record.kind[j] == ARG_STRING || run.record.kind[j] == ARG_WORD) && run.record.value[j] != 0)
            sc.atoms.Delete(static_cast<Atom>(run.record.value[j]));
    return s;
}

}  // namespace qv::test
