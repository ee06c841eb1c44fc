// COMMFILEBOX [OPEN|SAVE] [READONLY] [FILENAME var] [PATHNAME var] ["caption" ["filter"]], in any
// order: shows the Open or Save As dialog and stores the chosen file's full path and its name
// into the variables named; a cancelled dialog empties them.
#include <cstdint>

#include "core/arg_text.h"
#include "core/dispatch.h"
#include "core/handlers.h"
#include "dos/ansi_case.h"
#include "platform/file_dialog.h"
#include "state/context.h"
#include "values/variables.h"

namespace qv {

namespace {

// A variable named by FILENAME or PATHNAME; type VT_NONE when none was named.
struct ResultVariable {
    std::uint16_t type = VT_NONE;
    std::uint16_t index = 0;
};

struct FileBoxCall {
    std::int32_t options = FD_CUSTOM_TITLE | FD_CUSTOM_FILTER;
    Text caption;
    Text filter;
    ResultVariable name;
    ResultVariable path;
};

// A word that names a variable in the argument after it; j moves onto that argument.
Status ReadVariableWord(const CommandRecord& rec, std::string_view word, int& j, FileBoxCall& call) {
    ResultVariable* target = AnsiEqualIgnoringCase(word, "FILENAME")   ? &call.name
                             : AnsiEqualIgnoringCase(word, "PATHNAME") ? &call.path
                                                                       : nullptr;
    if (!target || j + 1 >= rec.argCount || j + 1 >= MAX_ARGS || !IsStringType(rec.varType[j + 1]))
        return ST_INVALID_PARAM;
    ++j;
    *target = ResultVariable{rec.varType[j], rec.varIndex[j]};
    return ST_OK;
}

Status ReadWord(const Context& ctx, const CommandRecord& rec, int& j, FileBoxCall& call) {
    Text word;
    if (!ReadArgText(ctx, rec, j, word)) return ST_STRING_STORAGE;
    if (AnsiEqualIgnoringCase(word.view(), "OPEN")) {
        call.options &= ~FD_SAVE;
    } else if (AnsiEqualIgnoringCase(word.view(), "SAVE")) {
        call.options |= FD_SAVE;
    } else if (AnsiEqualIgnoringCase(word.view(), "READONLY")) {
        call.options |= FD_SHOW_READONLY;
    } else {
        return ReadVariableWord(rec, word.view(), j, call);
    }
    return ST_OK;
}

Status ReadFileBoxArguments(const Context& ctx, const CommandRecord& rec, FileBoxCall& call) {
    int strings = 0;
    for (int j = 0; j < rec.argCount && j < MAX_ARGS; ++j) {
        if (rec.kind[j] == ARG_WORD) {
            if (Status s = ReadWord(ctx, rec, j, call); s != ST_OK) return s;
        } else if (rec.kind[j] == ARG_STRING) {
            if (strings == 2) return ST_INVALID_PARAM;
            ReadArgText(ctx, rec, j, strings == 0 ? call.caption : call.filter);
            ++strings;
        } else {
            return ST_INVALID_PARAM;
        }
    }
    return ST_OK;
}

Status StoreResult(Context& ctx, const ResultVariable& v, std::string_view text) {
    return v.type == VT_NONE ? ST_OK : StoreString(ctx, v.type, v.index, text);
}

}  // namespace

Status HandleCommFileBox(Context& ctx, const CommandRecord& rec) {
    FileBoxCall call;
    if (Status s = ReadFileBoxArguments(ctx, rec, call); s != ST_OK) return s;
    if (!ctx.platform.dialogs) return ST_CANNOT_USE;  // a run without dialogs changes nothing
    Text name = call.caption;                         // in: the caption; out: the chosen file's name
    Text path = call.filter;                          // in: the filter list; out: the chosen file's full path
    const bool chosen =
        ShowFileDialog(ctx.platform.dialogs, ctx.run.mainWindow, call.options, name, path) == FD_CHOSEN;
    if (BreakPressed(ctx)) return ST_USER_BREAK;  // closed by Ctrl+Break: the variables keep their texts
    if (!chosen) {
        name.clear();
        path.clear();
    }
    if (Status s = StoreResult(ctx, call.path, path.view()); s != ST_OK) return s;
    return StoreResult(ctx, call.name, name.view());
}

}  // namespace qv
