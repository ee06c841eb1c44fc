// Argument texts read from their atoms.
#include "core/arg_text.h"

#include "core/context.h"
#include "platform/ansi_case.h"
#include "platform/atoms.h"

namespace qv {

bool ReadArgText(const Context& ctx, const CommandRecord& rec, int j, Text& out) {
    out.clear();
    if (j < 0 || j >= rec.argCount || j >= MAX_ARGS) return false;
    Atom atom = static_cast<Atom>(rec.value[j]);
    if (atom == 0) return true;
    return ctx.platform.atoms && ctx.platform.atoms->GetName(atom, out);
}

bool IsWordArg(const Context& ctx, const CommandRecord& rec, int j, std::string_view word) {
    if (j < 0 || j >= rec.argCount || j >= MAX_ARGS || rec.kind[j] != ARG_WORD) return false;
    Text text;
    return ReadArgText(ctx, rec, j, text) && AnsiEqualIgnoringCase(text.view(), word);
}

void ReleaseArgAtoms(const Context& ctx, const CommandRecord& rec) {
    for (int j = 0; j < rec.argCount && j < MAX_ARGS; ++j)
        if ((rec.kind[j] == ARG_STRING || rec.kind[j] == ARG_WORD) && rec.value[j] != 0)
            ctx.platform.atoms->Delete(static_cast<Atom>(rec.value[j]));
}

}  // namespace qv
