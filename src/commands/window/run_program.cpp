// RUN and EXECUTE: start a program from a command line, shown as the optional show word says
// (only its first three letters count: MAXIMIZED, Minimize, HIDDEN, WINDOW).
#include <string>
#include <string_view>

#include "core/arg_text.h"
#include "core/command_table.h"
#include "core/failure_note.h"
#include "core/handlers.h"
#include "dos/ansi_case.h"
#include "platform/desktop.h"
#include "state/context.h"

namespace qv {

namespace {

constexpr std::size_t kShowWordLength = 3;
constexpr std::uint16_t kFirstInstance = 32;  // WinExec's answers below it are errors

struct ShowWord {
    std::string_view prefix;
    std::uint16_t showCommand;
};

constexpr ShowWord kShowWords[] = {
    {"WIN", SW_SHOW}, {"MAX", SW_SHOWMAXIMIZED}, {"MIN", SW_MINIMIZE}, {"HID", SW_HIDE}};

// The show command of the word: any word that is none of the four shows the program as it is.
std::uint16_t ShowCommandOf(std::string_view word) {
    word = word.substr(0, kShowWordLength);
    for (const ShowWord& w : kShowWords)
        if (AnsiEqualIgnoringCase(word, w.prefix)) return w.showCommand;
    return SW_SHOW;
}

// `RUN "CMDLINE": reason` for the report line, from the program's answer below 32.
std::string RunFailureNote(int command, std::string_view commandLine, std::uint16_t answer) {
    const std::string_view program = commandLine.substr(0, commandLine.find(' '));
    const bool named = program.find_first_of("/\\") == std::string_view::npos;
    const char* reason = "the program could not be started";
    switch (answer) {
        case 2:
            reason = named ? "not found on PATH" : "no such file";
            break;
        case 3:
            reason = "a folder on its path does not exist";
            break;
        case 5:
            reason = "not allowed to run it (permissions)";
            break;
        case 11:
            reason = "not a program";
            break;
        default:
            break;
    }
    return std::string(CommandByNumber(command)->word) + " \"" + std::string(commandLine) + "\": " + reason;
}

}  // namespace

Status HandleRun(Context& ctx, const CommandRecord& rec) {
    if (rec.argCount == 0) return ST_MISSING_PARAM;
    if (rec.kind[0] != ARG_STRING) return ST_INVALID_PARAM;
    Text commandLine;
    if (!ReadArgText(ctx, rec, 0, commandLine)) return ST_STRING_STORAGE;
    if (commandLine.empty()) return ST_EMPTY_STRING;
    std::uint16_t show = SW_SHOWNORMAL;
    if (rec.argCount > 1 && rec.kind[1] == ARG_WORD) {
        Text word;
        if (!ReadArgText(ctx, rec, 1, word)) return ST_ABORT;
        show = ShowCommandOf(word.view());
    }
    if (ctx.platform.desktop == nullptr) return ST_DOS_ERROR;
    const std::uint16_t started = ctx.platform.desktop->WinExec(commandLine.view(), show);
    if (started >= kFirstInstance) return ST_OK;
    NoteFailure(ctx, RunFailureNote(rec.command, commandLine.view(), started));
    return ST_DOS_ERROR;
}

}  // namespace qv
