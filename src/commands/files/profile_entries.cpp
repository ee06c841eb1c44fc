// GETENTRY and SETENTRY: one entry of WIN.INI, or of a private profile file when a fourth
// argument names one. Every argument is a string expression; bare words are refused.
#include "commands/files/file_args.h"
#include "core/arg_text.h"
#include "core/command_table.h"
#include "core/handlers.h"
#include "dos/profiles.h"
#include "platform/atoms.h"
#include "state/context.h"
#include "values/variables.h"

namespace qv {

namespace {

// Argument positions. The third has two roles: SETENTRY takes its text as the value to write,
// GETENTRY takes the variable it refers to as the place for the result.
constexpr int kSection = 0, kKey = 1, kValue = 2, kFile = 3;

// A profile text: the empty string is ST_EMPTY_STRING, an atom without a name ST_STRING_STORAGE.
Status ReadProfileText(const Context& ctx, const CommandRecord& rec, int arg, Text& out) {
    out.clear();
    if (rec.kind[arg] == ARG_WORD)
        return ReadArgText(ctx, rec, arg, out) && !out.empty() ? ST_OK : ST_STRING_STORAGE;
    const auto atom = static_cast<Atom>(rec.value[arg]);
    if (atom == 0) return ST_EMPTY_STRING;
    if (!ctx.platform.atoms || !ctx.platform.atoms->GetName(atom, out) || out.empty())
        return ST_STRING_STORAGE;
    return ST_OK;
}

struct EntryTexts {
    Text section, key, value, file;
    bool privateFile = false;
};

// Reads the texts in argument order and returns the first fault, before any profile is touched.
// When reading an entry, the third argument's text is not fetched; only its variable type is
// checked, so a result that could not be stored is refused early.
Status ReadEntryTexts(const Context& ctx, const CommandRecord& rec, bool writing, EntryTexts& t) {
    if (Status s = ReadProfileText(ctx, rec, kSection, t.section); s != ST_OK) return s;
    if (Status s = ReadProfileText(ctx, rec, kKey, t.key); s != ST_OK) return s;
    if (writing) {
        if (Status s = ReadProfileText(ctx, rec, kValue, t.value); s != ST_OK) return s;
    } else if (!IsStringType(rec.varType[kValue])) {
        return ST_INVALID_PARAM;
    }
    // The fourth argument's presence, not its content, selects the private file: an empty file
    // name is an error and does not fall back to WIN.INI.
    t.privateFile = rec.argCount > kFile;
    return t.privateFile ? ReadProfileText(ctx, rec, kFile, t.file) : ST_OK;
}

Status WriteEntry(Profiles* profiles, const EntryTexts& t) {
    if (!profiles) return ST_COMMAND_FAILED;
    const bool written = t.privateFile
                             ? profiles->WritePrivateProfileString(t.section.view(), t.key.view(),
                                                                   t.value.view(), t.file.view())
                             : profiles->WriteProfileString(t.section.view(), t.key.view(), t.value.view());
    return written ? ST_OK : ST_COMMAND_FAILED;
}

Text ReadEntry(Profiles* profiles, const EntryTexts& t) {
    if (!profiles) return Text();
    return t.privateFile
               ? profiles->GetPrivateProfileString(t.section.view(), t.key.view(), "", t.file.view())
               : profiles->GetProfileString(t.section.view(), t.key.view(), "");
}

}  // namespace

Status HandleEntry(Context& ctx, const CommandRecord& rec) {
    if (rec.argCount < 3) return ST_MISSING_PARAM;
    // Every argument is checked, even ones past the fourth that are never read.
    for (int i = 0; i < rec.argCount; ++i)
        if (rec.kind[i] != ARG_STRING) return ST_INVALID_PARAM;
    const bool writing = rec.command == CMD_SETENTRY;
    EntryTexts texts;
    if (Status s = ReadEntryTexts(ctx, rec, writing, texts); s != ST_OK) return s;
    if (writing) return WriteEntry(ctx.platform.profiles, texts);
    const Text value = ReadEntry(ctx.platform.profiles, texts);
    return StoreString(ctx, rec.varType[kValue], rec.varIndex[kValue], value.view());
}

}  // namespace qv
