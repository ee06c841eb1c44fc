// The traced text of a line (see trace_text.h). A NETCONNECT line is cut before its third
// argument, the password; when its first two arguments could not even be read, after its word.
// A NETCONNECT that another statement runs (IF ... THEN NETCONNECT, nested or not) is cut after
// its word: the line's record is the outer statement's, which does not tell where its
// arguments lie.
#include "core/trace_text.h"

#include <cstring>

#include "core/command_table.h"
#include "core/parser.h"
#include "state/run_state.h"
#include "values/scanners.h"

namespace qv {

namespace {

constexpr const char* kHidden = " (password not shown)";

// Where a NETCONNECT word ends in line after its first word, outside quoted text: it begins a
// statement another one runs. 0 when none does.
std::size_t NestedNetconnectEnd(const char* line) {
    bool quoted = false;
    for (std::size_t p = 1; line[p] != '\0'; ++p) {
        if (line[p - 1] == '"') quoted = !quoted;
        if (quoted || line[p] == ' ' || (line[p - 1] != ' ' && line[p - 1] != ',')) continue;
        int length = 0;
        if (MatchCommandWord(line + p, &length) == CMD_NETCONNECT)
            return p + static_cast<std::size_t>(length);
    }
    return 0;
}

}  // namespace

std::string TracedText(const RunState& run) {
    const char* line = LineText(run);
    if (!IsCommandLine(line, CMD_NETCONNECT)) {
        const std::size_t start = std::strspn(line, " ");
        const std::size_t end = NestedNetconnectEnd(line + start);
        return end == 0 ? std::string(line) : std::string(line, start + end) + kHidden;
    }
    const CommandRecord& rec = run.record;
    std::size_t cut = 0;
    if (rec.command == CMD_NETCONNECT && rec.argCount >= 2) {
        if (rec.textOffset[2] == POS_END) return line;  // no password given
        cut = rec.textOffset[2];
    } else {
        cut = std::strspn(line, " ") + std::strlen(CommandByNumber(CMD_NETCONNECT)->word);
    }
    std::string text(line, cut);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text + kHidden;
}

}  // namespace qv
