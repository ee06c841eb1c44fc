// The checker's diagnostics as underlines (see check_findings.h).
#include "shell/check_findings.h"

namespace qv {

namespace {

// The text of line (from 1); empty past the last line. Lines end as the run ends them.
std::string_view LineOf(std::string_view text, int line) {
    std::size_t start = 0;
    for (int n = 1; n < line; ++n) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) return {};
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    const std::size_t end = text.find_first_of("\r\n", start);
    return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

// How far the problem at column (from 1) reaches: its quoted text, or its word; at least one byte.
int SpanLength(std::string_view line, int column) {
    const std::size_t from = static_cast<std::size_t>(column - 1);
    if (from >= line.size()) return 1;
    std::size_t end = from + 1;
    if (line[from] == '"') {
        const std::size_t close = line.find('"', from + 1);
        end = close == std::string_view::npos ? line.size() : close + 1;
    } else {
        while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
    }
    return static_cast<int>(end - from);
}

}  // namespace

std::vector<ScriptFinding> FindingsOf(std::string_view text, const std::vector<Diagnostic>& diagnostics) {
    std::vector<ScriptFinding> findings;
    for (const Diagnostic& d : diagnostics) {
        const int column = d.column < 1 ? 1 : d.column;
        findings.push_back({d.line, column, SpanLength(LineOf(text, d.line), column), d.message,
                            d.severity == Severity::Warning});
    }
    return findings;
}

FindingsSource CheckerFindings(const CheckSettings& settings) {
    return [&settings](std::string_view text) { return FindingsOf(text, CheckScript(text, settings)); };
}

}  // namespace qv
