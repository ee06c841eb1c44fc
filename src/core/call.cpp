// CALL: the run goes on in another script file, loaded into the editor in place of the running
// one. A chain, not a subroutine: variables, loops and the error record carry over; the handler
// does not. Editor text with unsaved changes is never replaced.
#include <cstdint>
#include <string>

#include "core/arg_text.h"
#include "core/context.h"
#include "core/editor_state.h"
#include "core/handlers.h"
#include "core/script_text.h"
#include "platform/dos_files.h"

namespace qv {

namespace {

constexpr std::uint64_t kMaxScriptBytes = 32767;

// The whole file into text; false when fewer bytes come than its size.
bool ReadWhole(DosFiles& dos, std::uint16_t handle, std::uint64_t size, std::string& text) {
    text.resize(size);
    std::size_t got = 0;
    while (got < size) {
        std::size_t n = 0;
        if (dos.Read(handle, text.data() + got, size - got, n) != 0 || n == 0) break;
        got += n;
    }
    return got == size;
}

// Opens and reads the file; on any failure nothing of the running script has changed.
Status LoadScriptFile(DosFiles& dos, std::string_view name, std::string& text) {
    std::uint16_t handle = 0;
    if (dos.Open(name, DosOpenMode::Read, handle) != 0) return ST_DOS_ERROR;
    std::uint64_t size = 0, start = 0;
    if (dos.Seek(handle, 0, DosSeekFrom::End, size) != 0 || dos.Seek(handle, 0, DosSeekFrom::Begin, start) != 0) {
        dos.Close(handle);
        return ST_DOS_ERROR;
    }
    if (size > kMaxScriptBytes) {
        dos.Close(handle);
        return ST_FILE_TOO_LARGE;
    }
    bool whole = ReadWhole(dos, handle, size, text);
    dos.Close(handle);
    return whole ? ST_OK : ST_DOS_ERROR;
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
    if (Status s = LoadScriptFile(*dos, name.view(), text); s != ST_OK) return s;
    // A run from the editor may hold text that was never saved: it is not thrown away.
    if (ctx.editor.modified) return ST_COMMAND_FAILED;

    std::string fullPath;
    ctx.editor.fileName = name;
    ctx.editor.filePath.assign(dos->FullPath(name.view(), fullPath) == 0 ? std::string_view(fullPath) : name.view());
    SetEditorText(ctx, text, "Quorvale - " + name.str());
    RunState& run = ctx.run;
    run.currentLine = 0;
    run.lineCount = static_cast<std::int16_t>(CountLines(ctx));
    run.handlerLine = 0;
    return ST_OK;
}

}  // namespace qv
