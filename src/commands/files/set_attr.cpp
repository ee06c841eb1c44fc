// SETATTR: set a file's attributes from attribute words. Every word is checked before the disk
// is touched, so a wrong word changes nothing; a missing file or a refusal is not reported.
#include "commands/files/file_args.h"
#include "core/arg_text.h"
#include "core/handlers.h"
#include "dos/ansi_case.h"
#include "dos/dos_files.h"
#include "platform/atoms.h"
#include "state/context.h"

namespace qv {

namespace {

constexpr std::size_t kAttrNameLimit = 127;

struct AttributeWord {
    const char* word;
    std::uint8_t bit;  // 0: NORMAL, which clears what the words before it set
};

constexpr AttributeWord kAttributeWords[] = {
    {"READONLY", kAttrReadOnly}, {"HIDDEN", kAttrHidden}, {"SYSTEM", kAttrSystem},
    {"ARCHIVE", kAttrArchive},   {"NORMAL", 0},
};

// Applies one word to value; false for a word not in the table.
bool ApplyAttributeWord(std::string_view word, std::uint8_t& value) {
    for (const AttributeWord& w : kAttributeWords) {
        if (!AnsiEqualIgnoringCase(word, w.word)) continue;
        value = w.bit == 0 ? std::uint8_t{0} : static_cast<std::uint8_t>(value | w.bit);
        return true;
    }
    return false;
}

}  // namespace

Status HandleSetAttr(Context& ctx, const CommandRecord& rec) {
    if (rec.argCount < 2) return ST_MISSING_PARAM;
    Text name;
    if (Status s = ReadNameArg(ctx, rec, 0, name, kAttrNameLimit); s != ST_OK) return s;
    std::uint8_t value = 0;
    for (int i = 1; i < rec.argCount; ++i) {
        if (rec.kind[i] != ARG_WORD) return ST_INVALID_PARAM;
        Text word;
        ReadArgText(ctx, rec, i, word);
        if (!ApplyAttributeWord(word.view(), value)) return ST_INVALID_PARAM;
    }
    if (ctx.platform.dos) ctx.platform.dos->SetAttributes(name.view(), value);
    return ST_OK;
}

}  // namespace qv
