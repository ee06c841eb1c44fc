// ScriptText over the platform's edit text.
#include "core/script_text.h"

#include "core/script_line.h"
#include "platform/edit_text.h"
#include "state/context.h"

namespace qv {

// Line numbers are 16-bit: lines past 32767 are out of the script's reach.
int CountLines(const Context& ctx) {
    int lines = ctx.platform.script ? ctx.platform.script->LineCount() : 1;
    return lines > 32767 ? 32767 : lines;
}

void FetchLine(const Context& ctx, int i, Text& out) {
    if (ctx.platform.script) {
        ctx.platform.script->GetLine(i, out);
        PrepareScriptLine(i, out);
    } else {
        out.clear();
    }
}

}  // namespace qv
