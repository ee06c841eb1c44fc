// CALL: the run goes on in another script file, loaded into the editor in place of the running
// one. A chain, not a subroutine: variables, loops and the error record carry over; the handler
// does not. Editor text with unsaved changes is never replaced.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/arg_text.h"
#include "core/command_table.h"
#include "core/editor_state.h"
#include "core/failure_note.h"
#include "core/handlers.h"
#include "core/script_file.h"
#include "core/script_text.h"
#include "dos/dos_files.h"
#include "state/context.h"

namespace qv {

namespace {

// Opens and reads the file; on any failure nothing of the running script has changed. Characters
// that the conversion from UTF-8 had to replace are named beside the failure reports (none with
// --quiet), as for the batch load.
Status LoadScriptFile(Context& ctx, DosFiles& dos, std::string_view name, std::string& text) {
    std::vector<ScriptWarning> warnings;
    const ScriptReadResult read = ReadScriptFile(dos, name, text, warnings);
    if (ctx.run.reportSink) ReportScriptWarnings(ctx.run.reportSink, name, warnings);
    switch (read.outcome) {
        case ScriptRead::Ok:
            break;
        case ScriptRead::TooLarge:
            return ST_FILE_TOO_LARGE;
        case ScriptRead::OpenFailed:
            return DosFailure(ctx, CMD_CALL, name, read.openError);
        case ScriptRead::ReadShort:
            return ST_DOS_ERROR;
    }
    // A binary file is no script: none of its bytes run, as for the batch load.
    const int nulLine = LineOfFirstNul(text);
    if (nulLine == 0) return ST_OK;
    NoteFailure(ctx, "CALL \"" + std::string(name) + "\": not a text file (line " + std::to_string(nulLine) +
                         " holds a NUL byte)");
    return ST_DOS_ERROR;
}

}  // namespace

// CALL file: the name is used as given, no extension added.
Status HandleCall(Context& ctx, const CommandRecord& rec) {
    if (rec.argCount == 0) return ST_MISSING_PARAM;
    if (rec.kind[0] != ARG_STRING) return ST_INVALID_PARAM;
    Text name;
    ReadArgText(ctx, rec, 0, name);
    if (name.empty()) return ST_EMPTY_STRING;
    DosFiles* dos = ctx.platform.dos;
    if (!dos) return ST_DOS_ERROR;
    std::string text;
    if (Status s = LoadScriptFile(ctx, *dos, name.view(), text); s != ST_OK) return s;
    // A run from the editor may hold text that was never saved: it is not thrown away.
    if (ctx.editor.modified) return ST_COMMAND_FAILED;

    std::string fullPath;
    ctx.editor.fileName = name;
    ctx.editor.givenName = name.str();
    ctx.editor.filePath.assign(dos->FullPath(name.view(), fullPath) == 0 ? std::string_view(fullPath)
                                                                         : name.view());
    SetEditorText(ctx, text, "Quorvale - " + name.str());
    RunState& run = ctx.run;
    run.currentLine = 0;
    run.lineCount = static_cast<std::int16_t>(CountLines(ctx));
    run.handlerLine = 0;
    return ST_OK;
}

}  // namespace qv
