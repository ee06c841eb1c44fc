// Argument texts read from their atoms.
#include "core/arg_text.h"

#include "core/context.h"
#include "core/parser.h"
#include "platform/ansi_case.h"
#include "platform/atoms.h"

namespace qv {

bool ReadArgText(const Context& ctx, const CommandRecord& rec, int j, Text& out) {
    out.clear();
    if (j < 0 || j >= rec.argCount || j >= MAX_ARGS) return false;
    if (rec.kind[j] == ARG_WORD && rec.value[j] == 0 && rec.text) {
        const char* word = rec.text + rec.textOffset[j];
        out.assign(std::string_view(word, static_cast<std::size_t>(BareWordLength(word))));
        return true;
    }
    Atom atom = static_cast<Atom>(rec.value[j]);
    if (atom == 0) return true;
    return ctx.platform.atoms && ctx.platform.atoms->GetName(atom, out);
}

bool IsWordArg(const Context& ctx, const CommandRecord& rec, int j, std::string_view word) {
    if (j < 0 || j >= rec.argCount || j >= MAX_ARGS || rec.kind[j] != ARG_WORD) return false;
    Text text;
    return ReadArgText(ctx, rec, j, text) && AnsiEqualIgnoringCase(text.view(), word);
}

}  // namespace qv
