// ScriptText over the platform's edit text.
#include "core/script_text.h"

#include "core/context.h"
#include "platform/edit_text.h"

namespace qv {

int CountLines(const Context& ctx) {
    return ctx.platform.script ? ctx.platform.script->LineCount() : 1;
}

void FetchLine(const Context& ctx, int i, Text& out) {
    if (ctx.platform.script) {
        ctx.platform.script->GetLine(i, out);
    } else {
        out.clear();
    }
}

}  // namespace qv
