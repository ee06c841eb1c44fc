// The traced text of a line (see trace_text.h). A NETCONNECT line is cut before its third
// argument, the password; when its first two arguments could not even be read, after its word.
#include "core/trace_text.h"

#include <cstring>

#include "core/command_table.h"
#include "core/parser.h"
#include "core/run_state.h"
#include "values/scanners.h"

namespace qv {

std::string TracedText(const RunState& run) {
    const char* line = LineText(run);
    if (!IsCommandLine(line, CMD_NETCONNECT)) return line;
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
    return text + " (password not shown)";
}

}  // namespace qv
