// The checker's driver: each line as the run reads it, then the checks across lines.
#include "check/script_check.h"

#include <algorithm>

#include "check/check_run.h"
#include "core/script_line.h"
#include "core/script_text.h"
#include "values/variables.h"

namespace qv {

CheckRun::CheckRun(std::string_view text, const CheckSettings& s) : script(text), settings(s) {
    ctx.platform.atoms = &atoms;
    ctx.platform.script = &script;
    ctx.platform.desktop = s.desktop;
    ctx.run.lineCount = static_cast<std::int16_t>(CountLines(ctx));
}

void CheckRun::Add(int offset, Severity severity, std::string message) {
    found.push_back({line + 1, offset + 1, severity, std::move(message)});
}

namespace {

void CheckLine(CheckRun& run, const Text& line) {
    const int open = UnclosedQuoteAt(line);
    const bool statement = IsStatementLine(line);
    if (statement && open >= 0)
        run.Add(open, Severity::Warning, "this string has no closing quote: it runs to the end of the line");
    if (statement) CheckStatement(run, line.c_str(), 0);
    // Values a statement stored stay out of the next line's view; their atoms go back.
    ReleaseStrings(run.ctx);
    ResetVariables(run.ctx);
}

}  // namespace

std::vector<Diagnostic> CheckScript(std::string_view text, const CheckSettings& settings) {
    CheckRun run(text, settings);
    Text line;
    for (run.line = 0; run.line < run.ctx.run.lineCount; ++run.line) {
        FetchLine(run.ctx, run.line, line);
        CheckLine(run, line);
    }
    CheckLabels(run);
    CheckLoops(run);
    std::stable_sort(run.found.begin(), run.found.end(), [](const Diagnostic& a, const Diagnostic& b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    });
    return std::move(run.found);
}

std::string FormatDiagnostic(std::string_view file, const Diagnostic& d) {
    return std::string(file) + ":" + std::to_string(d.line) + ":" + std::to_string(d.column) + ": " +
           (d.severity == Severity::Error ? "error: " : "warning: ") + d.message;
}

}  // namespace qv
