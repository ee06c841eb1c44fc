// Argument texts read from their atoms.
#include "core/arg_text.h"

#include "core/parser.h"
#include "dos/ansi_case.h"
#include "platform/atoms.h"
#include "state/context.h"

namespace qv {

namespace {

// A bare word the parser left in its statement (no atom made for it).
bool IsTextWord(const CommandRecord& rec, int j) {
    return rec.kind[j] == ARG_WORD && rec.value[j] == 0 && rec.text;
}

std::string_view WordText(const CommandRecord& rec, int j) {
    const char* word = rec.text + rec.textOffset[j];
    return {word, static_cast<std::size_t>(BareWordLength(word))};
}

}  // namespace

bool ReadArgText(const Context& ctx, const CommandRecord& rec, int j, Text& out) {
    out.clear();
    if (j < 0 || j >= rec.argCount || j >= MAX_ARGS) return false;
    if (IsTextWord(rec, j)) {
        out.assign(WordText(rec, j));
        return true;
    }
    Atom atom = static_cast<Atom>(rec.value[j]);
    if (atom == 0) return true;
    return ctx.platform.atoms && ctx.platform.atoms->GetName(atom, out);
}

std::string_view ArgTextView(const Context& ctx, const CommandRecord& rec, int j, Text& buffer, bool& ok) {
    if (j >= 0 && j < rec.argCount && j < MAX_ARGS && IsTextWord(rec, j)) {
        ok = true;
        return WordText(rec, j);
    }
    ok = ReadArgText(ctx, rec, j, buffer);
    return buffer.view();
}

bool IsWordArg(const Context& ctx, const CommandRecord& rec, int j, std::string_view word) {
    if (j < 0 || j >= rec.argCount || j >= MAX_ARGS || rec.kind[j] != ARG_WORD) return false;
    if (IsTextWord(rec, j)) return AnsiEqualIgnoringCase(WordText(rec, j), word);
    Text text;
    return ReadArgText(ctx, rec, j, text) && AnsiEqualIgnoringCase(text.view(), word);
}

void ReleaseArgAtoms(const Context& ctx, const CommandRecord& rec) {
    for (int j = 0; j < rec.argCount && j < MAX_ARGS; ++j)
        if ((rec.kind[j] == ARG_STRING || rec.kind[j] == ARG_WORD) && rec.value[j] != 0)
            ctx.platform.atoms->Delete(static_cast<Atom>(rec.value[j]));
}

Status ReadNameArg(const Context& ctx, const CommandRecord& rec, int arg, Text& out, std::size_t maxChars) {
    out.clear();
    const std::uint16_t kind = rec.kind[arg];
    if (kind != ARG_STRING && kind != ARG_WORD) return ST_INVALID_PARAM;
    ReadArgText(ctx, rec, arg, out);
    out.truncate(maxChars);
    if (out.empty()) return kind == ARG_STRING ? ST_EMPTY_STRING : ST_ABORT;
    return ST_OK;
}

}  // namespace qv
