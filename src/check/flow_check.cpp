// The checks across lines: a label defined twice, and FOR, NEXT and BREAK paired as the run
// pairs them (NEXT ends the innermost open FOR; BREAK and a FOR that runs no pass go on after the
// first NEXT line that follows).
#include <map>
#include <string>
#include <vector>

#include "check/check_run.h"
#include "core/command_table.h"
#include "core/loops.h"
#include "core/parser.h"
#include "core/script_text.h"

namespace qv {

namespace {

// The offset of the first character after leading spaces.
int StatementStart(const Text& line) {
    int p = 0;
    while (line[static_cast<std::size_t>(p)] == ' ') ++p;
    return p;
}

}  // namespace

void CheckLabels(CheckRun& run) {
    std::map<std::string, int> first;  // label name -> its first line, from 1
    Text line;
    for (run.line = 0; run.line < run.ctx.run.lineCount; ++run.line) {
        FetchLine(run.ctx, run.line, line);
        const int start = StatementStart(line);
        if (line[static_cast<std::size_t>(start)] != ':') continue;
        const std::string name(line.view().substr(static_cast<std::size_t>(start) + 1));
        auto [it, added] = first.emplace(name, run.line + 1);
        if (!added)
            run.Add(start, Severity::Warning,
                    "the label \"" + name + "\" is defined again: GOTO and ONERR go to the first, on line " +
                        std::to_string(it->second));
    }
}

void CheckLoops(CheckRun& run) {
    std::vector<int> open;  // lines (from 0) of the FORs no NEXT has closed yet
    Text line;
    const int count = run.ctx.run.lineCount;
    for (run.line = 0; run.line < count; ++run.line) {
        FetchLine(run.ctx, run.line, line);
        const int start = StatementStart(line);
        if (IsCommandLine(line.c_str(), CMD_FOR)) {
            open.push_back(run.line);
        } else if (IsCommandLine(line.c_str(), CMD_NEXT)) {
            if (open.empty())
                run.Add(start, Severity::Error,
                        "NEXT outside any FOR: the run stops with \"No FOR loop in progress for NEXT\"");
            else
                open.pop_back();
        } else if (IsCommandLine(line.c_str(), CMD_BREAK)) {
            run.ctx.run.currentLine = static_cast<std::int16_t>(run.line + 1);
            if (open.empty())
                run.Add(start, Severity::Error,
                        "BREAK outside any FOR: the run stops with \"No FOR loop in progress for BREAK\"");
            else if (FindNext(run.ctx) >= count)
                run.Add(start, Severity::Error,
                        "BREAK with no NEXT line after it: the run stops with \"Missing NEXT for BREAK\"");
        }
    }
    for (const int forLine : open) {
        run.line = forLine;
        FetchLine(run.ctx, forLine, line);
        run.Add(StatementStart(line), Severity::Error, "FOR without a matching NEXT");
    }
}

}  // namespace qv
