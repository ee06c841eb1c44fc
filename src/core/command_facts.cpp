// The command facts table: one row per command number, in the command table's order (the
// compiler checks the order and the count).
#include "core/command_facts.h"

namespace qv {

namespace {

constexpr auto kBuilt = CommandAvailability::Available;
constexpr auto kNever = CommandAvailability::NeverUsable;
constexpr auto kUnmatched = CommandAvailability::NeverMatched;
constexpr bool kArgsRequired = true;
constexpr bool kArgsMayLack = false;

constexpr CommandFacts Alias(CommandId id, CommandAvailability availability, CommandId sameAs) {
    return {.id = id, .availability = availability, .sameAs = sameAs};
}

constexpr CommandFacts kFacts[] = {
    Alias(CMD_EXECUTE, kBuilt, CMD_RUN),
    {CMD_SIZE, kBuilt, CMD_NONE, "[title|handle] [TO] width height", kArgsRequired},
    {CMD_MOVE, kBuilt, CMD_NONE, "[title|handle] [TO] x y", kArgsRequired},
    {CMD_MAXIMIZE, kBuilt, CMD_NONE, "[title|handle]", kArgsMayLack},
    {CMD_WINDOW, kBuilt, CMD_NONE, "[title|handle]", kArgsMayLack},
    {CMD_MINIMIZE, kBuilt, CMD_NONE, "[title|handle]", kArgsMayLack},
    {CMD_CLOSE, kBuilt, CMD_NONE, "[title|handle]", kArgsMayLack},
    Alias(CMD_SETDIRECTORY, kBuilt, CMD_CD),
    {CMD_IF, kBuilt, CMD_NONE,
     "number [operator number] [THEN] statement\ntext [operator text] [THEN] statement", kArgsRequired},
    {CMD_GOTO, kBuilt, CMD_NONE, "label", kArgsRequired},
    {CMD_ALERT, kBuilt, CMD_NONE, "text [title] [option ...]", kArgsRequired},
    {CMD_ASK, kBuilt, CMD_NONE, "variable text [title] [option ...]", kArgsRequired},
    {CMD_QUERY, kBuilt, CMD_NONE, "variable text [title] [option ...]", kArgsRequired},
    {CMD_MESSAGE, kBuilt, CMD_NONE, "text [title] [option ...]", kArgsRequired},
    {CMD_SENDKEYS, kBuilt, CMD_NONE, "keys", kArgsRequired},
    {CMD_BEEP, kBuilt, CMD_NONE, "count", kArgsRequired},
    {CMD_WAIT, kBuilt, CMD_NONE, "\nunits\nUNTIL title OPENS|CLOSES|MAXIMIZES|MINIMIZES|WINDOWS\nCLOSURE",
     kArgsMayLack},
    {CMD_ACTIVATE, kBuilt, CMD_NONE, "[title|handle]", kArgsMayLack},
    {CMD_STOP, kBuilt, CMD_NONE, "text [title] [option ...]", kArgsRequired},
    {CMD_CALL, kBuilt, CMD_NONE, "file", kArgsRequired},
    {CMD_END, kBuilt, CMD_NONE, "", kArgsMayLack},
    {CMD_COPY, kBuilt, CMD_NONE, "source [destination]", kArgsRequired},
    {CMD_DEL, kBuilt, CMD_NONE, "name", kArgsRequired},
    {CMD_REN, kBuilt, CMD_NONE, "old new", kArgsRequired},
    {CMD_MKDIR, kBuilt, CMD_NONE, "folder", kArgsRequired},
    {CMD_FORMAT, kNever, CMD_NONE, "[...]", kArgsMayLack},
    {CMD_FLASH, kBuilt, CMD_NONE, "count [title ...]", kArgsRequired},
    {CMD_PREVAPP, kBuilt, CMD_NONE, "", kArgsMayLack},
    {CMD_NEXTAPP, kBuilt, CMD_NONE, "", kArgsMayLack},
    {CMD_ALIGN, kBuilt, CMD_NONE, "", kArgsMayLack},
    Alias(CMD_SEND, kBuilt, CMD_SENDKEYS),
    {CMD_GETENTRY, kBuilt, CMD_NONE, "section key variable [file]", kArgsRequired},
    {CMD_HIDE, kBuilt, CMD_NONE, "[title|handle]", kArgsMayLack},
    {CMD_UNHIDE, kBuilt, CMD_NONE, "[title|handle]", kArgsMayLack},
    {CMD_SETEXEC, kBuilt, CMD_NONE, "value|word ...", kArgsRequired},
    {CMD_GETEXEC, kBuilt, CMD_NONE, "variable [variable [variable]]", kArgsRequired},
    {CMD_RUN, kBuilt, CMD_NONE, "command-line [how]", kArgsRequired},
    {CMD_KEYON, kBuilt, CMD_NONE, "N|C|S", kArgsRequired},
    {CMD_KEYOFF, kBuilt, CMD_NONE, "N|C|S", kArgsRequired},
    {CMD_TOGGLE, kBuilt, CMD_NONE, "N|C|S", kArgsRequired},
    Alias(CMD_CHDIR, kBuilt, CMD_CD),
    {CMD_CD, kBuilt, CMD_NONE, "folder", kArgsRequired},
    {CMD_GETKEY, kBuilt, CMD_NONE, "variable", kArgsRequired},
    {CMD_PLAYSOUND, kBuilt, CMD_NONE, "[sound] [SYNC|ASYNC|LOOP|OFF ...]", kArgsRequired},
    {CMD_RD, kBuilt, CMD_NONE, "folder", kArgsRequired},
    Alias(CMD_RMDIR, kBuilt, CMD_RD),
    Alias(CMD_REMOVE, kBuilt, CMD_RD),
    {CMD_TYPE, kBuilt, CMD_NONE, "keys", kArgsRequired},
    {CMD_REBOOT, kBuilt, CMD_NONE, "", kArgsMayLack},
    {CMD_SETENTRY, kBuilt, CMD_NONE, "section key value [file]", kArgsRequired},
    {CMD_INPUT, kBuilt, CMD_NONE, "variable prompt [default [title]]", kArgsRequired},
    {CMD_MATCH, kBuilt, CMD_NONE, "pattern variable", kArgsRequired},
    {CMD_READFROM, kBuilt, CMD_NONE, "file first [last]", kArgsRequired},
    {CMD_WRITETO, kBuilt, CMD_NONE, "file first [last]", kArgsRequired},
    {CMD_GETCLIPBOARD, kBuilt, CMD_NONE, "first [last]", kArgsRequired},
    {CMD_SETCLIPBOARD, kBuilt, CMD_NONE, "first [last]", kArgsRequired},
    {CMD_SHUTDOWN, kBuilt, CMD_NONE, "[code]", kArgsMayLack},
    {CMD_BREAK, kBuilt, CMD_NONE, "", kArgsMayLack},
    {CMD_FOR, kBuilt, CMD_NONE, "variable start [end [step]]", kArgsMayLack},
    {CMD_NEXT, kBuilt, CMD_NONE, "", kArgsMayLack},
    {CMD_ENCRYPT, kNever, CMD_NONE, "[...]", kArgsMayLack},
    {CMD_DECRYPT, kNever, CMD_NONE, "[...]", kArgsMayLack},
    {CMD_ARRAYBOX, kBuilt, CMD_NONE, "prompt [title] first last target [last-target]", kArgsMayLack},
    {CMD_COMPRESS, kNever, CMD_NONE, "[...]", kArgsMayLack},
    {CMD_EXPAND, kNever, CMD_NONE, "[...]", kArgsMayLack},
    {CMD_COMBINE, kNever, CMD_NONE, "[...]", kArgsMayLack},
    {CMD_PARSE, kNever, CMD_NONE, "[...]", kArgsMayLack},
    {CMD_TITLEFILL, kBuilt, CMD_NONE, "first [last]", kArgsRequired},
    {CMD_FILEFILL, kBuilt, CMD_NONE, "pattern first [last]", kArgsRequired},
    {CMD_COMMFILEBOX, kBuilt, CMD_NONE,
     "[FILENAME variable] [PATHNAME variable] [OPEN|SAVE] [READONLY] [caption] [filter]", kArgsMayLack},
    {CMD_CENTER, kBuilt, CMD_NONE, "", kArgsMayLack},
    {CMD_LEFT, kBuilt, CMD_NONE, "", kArgsMayLack},
    {CMD_RIGHT, kBuilt, CMD_NONE, "", kArgsMayLack},
    {CMD_TOP, kBuilt, CMD_NONE, "", kArgsMayLack},
    {CMD_BOTTOM, kBuilt, CMD_NONE, "", kArgsMayLack},
    {CMD_ONERR, kBuilt, CMD_NONE, "label|line", kArgsRequired},
    {CMD_HANDLE, kBuilt, CMD_NONE, "", kArgsMayLack},
    {CMD_RETRY, kBuilt, CMD_NONE, "", kArgsMayLack},
    {CMD_CONTINUE, kBuilt, CMD_NONE, "", kArgsMayLack},
    {CMD_ERROFF, kBuilt, CMD_NONE, "", kArgsMayLack},
    {CMD_ALLOW, kNever, CMD_NONE, "[...]", kArgsMayLack},
    {CMD_DISALLOW, kNever, CMD_NONE, "[...]", kArgsMayLack},
    {CMD_MOVECURSOR, kNever, CMD_NONE, "[...]", kArgsMayLack},
    {CMD_SENDCOMMAND, kNever, CMD_NONE, "[...]", kArgsMayLack},
    {CMD_DIALOGBOX, kNever, CMD_NONE, "[...]", kArgsMayLack},
    {CMD_RESTORE, kBuilt, CMD_NONE, "[title|handle]", kArgsMayLack},
    {CMD_CHOOSEMENU, kBuilt, CMD_NONE, "position position [position ...]", kArgsRequired},
    {CMD_CREATEWINDOW, kBuilt, CMD_NONE, "handle-variable x y width height", kArgsRequired},
    {CMD_DISPLAYBITMAP, kBuilt, CMD_NONE, "window file x y", kArgsRequired},
    {CMD_DESTROYWINDOW, kBuilt, CMD_NONE, "window", kArgsRequired},
    {CMD_WRITETEXT, kBuilt, CMD_NONE, "window text x y", kArgsRequired},
    {CMD_GETHANDLE, kBuilt, CMD_NONE, "handle-variable [title]", kArgsRequired},
    {CMD_GETTEXT, kBuilt, CMD_NONE, "window variable", kArgsRequired},
    {CMD_PAINTWINDOW, kBuilt, CMD_NONE, "window colour", kArgsRequired},
    {CMD_GETCURSORIMAGE, kNever, CMD_NONE, "[...]", kArgsMayLack},
    {CMD_SETCURSORIMAGE, kNever, CMD_NONE, "[...]", kArgsMayLack},
    {CMD_GETCURSORPOS, kNever, CMD_NONE, "[...]", kArgsMayLack},
    {CMD_GETDESKTOP, kBuilt, CMD_NONE, "handle-variable", kArgsRequired},
    {CMD_DDEEXEC, kBuilt, CMD_NONE, "service topic command", kArgsRequired},
    {CMD_DDEPEEK, kBuilt, CMD_NONE, "service topic item variable", kArgsRequired},
    {CMD_DDEPOKE, kBuilt, CMD_NONE, "service topic item data", kArgsRequired},
    {CMD_READ, kBuilt, CMD_NONE, "", kArgsMayLack},
    {CMD_WRITE, kNever, CMD_NONE, "[...]", kArgsMayLack},
    {CMD_SETATTR, kBuilt, CMD_NONE, "file attribute ...", kArgsRequired},
    {CMD_NETCONNECT, kBuilt, CMD_NONE, "local resource [password]", kArgsRequired},
    {CMD_NETDISCONNECT, kBuilt, CMD_NONE, "local", kArgsRequired},
    {CMD_GETCONNECTION, kBuilt, CMD_NONE, "local variable", kArgsRequired},
    {CMD_MOUSE, kBuilt, CMD_NONE, "MOVE x y\nLEFT|RIGHT|MIDDLE DOWN|UP|CLICK|DCLICK", kArgsRequired},
    Alias(CMD_MDIACTIVATE, kBuilt, CMD_FOCUSON),
    {CMD_MDIMAXIMIZE, kBuilt, CMD_NONE, "", kArgsMayLack},
    {CMD_MDIMINIMIZE, kNever, CMD_NONE, "[...]", kArgsMayLack},
    {CMD_MDIRESTORE, kBuilt, CMD_NONE, "", kArgsMayLack},
    {CMD_MDITILE, kBuilt, CMD_NONE, "", kArgsMayLack},
    {CMD_MDICASCADE, kBuilt, CMD_NONE, "", kArgsMayLack},
    {CMD_MDIALIGN, kBuilt, CMD_NONE, "", kArgsMayLack},
    Alias(CMD_MD, kBuilt, CMD_MKDIR),
    {CMD_HOOKBREAK, kNever, CMD_NONE, "[...]", kArgsMayLack},
    Alias(CMD_RENAME, kBuilt, CMD_REN),
    Alias(CMD_DELETE, kBuilt, CMD_DEL),
    {CMD_GETCHAR, kBuilt, CMD_NONE, "variable", kArgsRequired},
    {CMD_FOCUSON, kBuilt, CMD_NONE, "title", kArgsRequired},
    {CMD_PREVCHILD, kUnmatched, CMD_NONE, "[...]", kArgsMayLack},
    {CMD_NEXTCHILD, kUnmatched, CMD_NONE, "[...]", kArgsMayLack},
};

static_assert(sizeof(kFacts) / sizeof(kFacts[0]) == kCommandCount, "one row per command");

// Rows stand in command-number order, another name points at a described row, and every
// described row has its syntax; a row out of place or half filled fails the build.
constexpr bool RowsAreComplete() {
    for (int i = 0; i < kCommandCount; ++i) {
        const CommandFacts& r = kFacts[i];
        if (r.id != i + 1) return false;
        if (r.sameAs != CMD_NONE) {
            const CommandFacts& target = kFacts[r.sameAs - 1];
            if (target.sameAs != CMD_NONE || target.syntax == nullptr || r.syntax != nullptr) return false;
        } else if (r.syntax == nullptr) {
            return false;
        }
    }
    return true;
}
static_assert(RowsAreComplete(), "every command has one complete row, in number order");

}  // namespace

const CommandFacts* CommandFactsOf(int number) {
    return number >= 1 && number <= kCommandCount ? &kFacts[number - 1] : nullptr;
}

const CommandFacts& DescribingFacts(const CommandFacts& facts) {
    return facts.sameAs == CMD_NONE ? facts : kFacts[facts.sameAs - 1];
}

}  // namespace qv
