// The command table: every command word, in its fixed order, with the handler it routes to.
// This one list gives the command numbers, the word lookup and the dispatch; nothing repeats it.
#pragma once

#include <cstdint>

#include "core/handlers.h"
#include "state/command_record.h"
#include "state/status.h"

namespace qv {

// Turns a single macro list into numbered command words, each tied to a handler and a gate. The
// list is expanded twice, here into the CommandId enumerators and in command_table.cpp into the
// constant array of CommandEntry rows, so a word's number and its row come from the same position.
// A script line goes through MatchCommandWord to get a number, and CommandByNumber turns that
// number into the row holding the handler and gate. For example, "Beep 3" gives number 16, which
// is array index 15. The table is constant, so lookups share no mutable state and need no set-up
// call.
struct Context;

// What the dispatcher checks before calling the handler.
enum CommandGate : std::uint8_t {
    // No check before the call, which does not mean that the command works: FORMAT and the other
    // HandleCannotUse rows carry this gate too.
    GATE_NONE = 0,
    // Carried by SETEXEC, GETEXEC, TYPE and REBOOT, which all route to HandleSystemService. The
    // gate belongs to the row and not to the handler, so a further word for that handler has to
    // name it again to be checked.
    GATE_SERVICE = 1,  // needs the outside system service; ST_CANNOT_USE without it
};

// The table keeps its rows, which the formatter would run together.
// clang-format off
// X(word, handler, gate). The number of a word is its 1-based position.
#define QV_COMMAND_LIST(X)                                                                        \
    X(EXECUTE, HandleRun, GATE_NONE) X(SIZE, HandleSizeMove, GATE_NONE)                           \
    X(MOVE, HandleSizeMove, GATE_NONE) X(MAXIMIZE, HandleWindowState, GATE_NONE)                  \
    X(WINDOW, HandleWindowState, GATE_NONE) X(MINIMIZE, HandleWindowState, GATE_NONE)             \
    X(CLOSE, HandleWindowState, GATE_NONE) X(SETDIRECTORY, HandleDirectory, GATE_NONE)            \
    X(IF, HandleIf, GATE_NONE) X(GOTO, HandleGoto, GATE_NONE)                                     \
    X(ALERT, HandleMessageBox, GATE_NONE) X(ASK, HandleMessageBox, GATE_NONE)                     \
    X(QUERY, HandleMessageBox, GATE_NONE) X(MESSAGE, HandleMessageBox, GATE_NONE)                 \
    X(SENDKEYS, HandleSendKeys, GATE_NONE) X(BEEP, HandleBeep, GATE_NONE)                         \
    X(WAIT, HandleWait, GATE_NONE) X(ACTIVATE, HandleWindowState, GATE_NONE)                      \
    X(STOP, HandleStop, GATE_NONE) X(CALL, HandleCall, GATE_NONE)                                 \
    X(END, HandleEnd, GATE_NONE) X(COPY, HandleCopy, GATE_NONE)                                   \
    X(DEL, HandleDelete, GATE_NONE) X(REN, HandleRename, GATE_NONE)                               \
    X(MKDIR, HandleDirectory, GATE_NONE) X(FORMAT, HandleCannotUse, GATE_NONE)                    \
    X(FLASH, HandleFlash, GATE_NONE) X(PREVAPP, HandlePrevApp, GATE_NONE)                         \
    X(NEXTAPP, HandleNextApp, GATE_NONE) X(ALIGN, HandleAlign, GATE_NONE)                         \
    X(SEND, HandleSendKeys, GATE_NONE) X(GETENTRY, HandleEntry, GATE_NONE)                        \
    X(HIDE, HandleWindowState, GATE_NONE) X(UNHIDE, HandleWindowState, GATE_NONE)                 \
    X(SETEXEC, HandleSystemService, GATE_SERVICE) X(GETEXEC, HandleSystemService, GATE_SERVICE)   \
    X(RUN, HandleRun, GATE_NONE) X(KEYON, HandleKeyLight, GATE_NONE)                              \
    X(KEYOFF, HandleKeyLight, GATE_NONE) X(TOGGLE, HandleKeyLight, GATE_NONE)                     \
    X(CHDIR, HandleDirectory, GATE_NONE) X(CD, HandleDirectory, GATE_NONE)                        \
    X(GETKEY, HandleGetKey, GATE_NONE) X(PLAYSOUND, HandlePlaySound, GATE_NONE)                   \
    X(RD, HandleDirectory, GATE_NONE) X(RMDIR, HandleDirectory, GATE_NONE)                        \
    X(REMOVE, HandleDirectory, GATE_NONE) X(TYPE, HandleSystemService, GATE_SERVICE)              \
    X(REBOOT, HandleSystemService, GATE_SERVICE) X(SETENTRY, HandleEntry, GATE_NONE)              \
    X(INPUT, HandleInput, GATE_NONE) X(MATCH, HandleMatch, GATE_NONE)                             \
    X(READFROM, HandleReadWrite, GATE_NONE) X(WRITETO, HandleReadWrite, GATE_NONE)                \
    X(GETCLIPBOARD, HandleClipboard, GATE_NONE) X(SETCLIPBOARD, HandleClipboard, GATE_NONE)       \
    X(SHUTDOWN, HandleShutdown, GATE_NONE) X(BREAK, HandleBreak, GATE_NONE)                       \
    X(FOR, HandleFor, GATE_NONE) X(NEXT, HandleNext, GATE_NONE)                                   \
    X(ENCRYPT, HandleCannotUse, GATE_NONE) X(DECRYPT, HandleCannotUse, GATE_NONE)                 \
    X(ARRAYBOX, HandleArrayBox, GATE_NONE) X(COMPRESS, HandleCannotUse, GATE_NONE)                \
    X(EXPAND, HandleCannotUse, GATE_NONE) X(COMBINE, HandleCannotUse, GATE_NONE)                  \
    X(PARSE, HandleCannotUse, GATE_NONE) X(TITLEFILL, HandleTitleFill, GATE_NONE)                 \
    X(FILEFILL, HandleFileFill, GATE_NONE) X(COMMFILEBOX, HandleCommFileBox, GATE_NONE)           \
    X(CENTER, HandlePlace, GATE_NONE) X(LEFT, HandlePlace, GATE_NONE)                             \
    X(RIGHT, HandlePlace, GATE_NONE) X(TOP, HandlePlace, GATE_NONE)                               \
    X(BOTTOM, HandlePlace, GATE_NONE) X(ONERR, HandleErrorTrap, GATE_NONE)                        \
    X(HANDLE, HandleErrorTrap, GATE_NONE) X(RETRY, HandleErrorTrap, GATE_NONE)                    \
    X(CONTINUE, HandleErrorTrap, GATE_NONE) X(ERROFF, HandleErrorTrap, GATE_NONE)                 \
    X(ALLOW, HandleCannotUse, GATE_NONE) X(DISALLOW, HandleCannotUse, GATE_NONE)                  \
    X(MOVECURSOR, HandleCannotUse, GATE_NONE) X(SENDCOMMAND, HandleCannotUse, GATE_NONE)          \
    X(DIALOGBOX, HandleCannotUse, GATE_NONE) X(RESTORE, HandleWindowState, GATE_NONE)             \
    X(CHOOSEMENU, HandleChooseMenu, GATE_NONE) X(CREATEWINDOW, HandleUserWindow, GATE_NONE)       \
    X(DISPLAYBITMAP, HandleUserWindow, GATE_NONE) X(DESTROYWINDOW, HandleUserWindow, GATE_NONE)   \
    X(WRITETEXT, HandleUserWindow, GATE_NONE) X(GETHANDLE, HandleUserWindow, GATE_NONE)           \
    X(GETTEXT, HandleUserWindow, GATE_NONE) X(PAINTWINDOW, HandleUserWindow, GATE_NONE)           \
    X(GETCURSORIMAGE, HandleCannotUse, GATE_NONE) X(SETCURSORIMAGE, HandleCannotUse, GATE_NONE)   \
    X(GETCURSORPOS, HandleCannotUse, GATE_NONE) X(GETDESKTOP, HandleGetDesktop, GATE_NONE)        \
    X(DDEEXEC, HandleDde, GATE_NONE) X(DDEPEEK, HandleDde, GATE_NONE)                             \
    X(DDEPOKE, HandleDde, GATE_NONE) X(READ, HandleRead, GATE_NONE)                               \
    X(WRITE, HandleCannotUse, GATE_NONE) X(SETATTR, HandleSetAttr, GATE_NONE)                     \
    X(NETCONNECT, HandleNetwork, GATE_NONE) X(NETDISCONNECT, HandleNetwork, GATE_NONE)            \
    X(GETCONNECTION, HandleNetwork, GATE_NONE) X(MOUSE, HandleMouse, GATE_NONE)                   \
    X(MDIACTIVATE, HandleMdiActivate, GATE_NONE) X(MDIMAXIMIZE, HandleMdiArrange, GATE_NONE)      \
    X(MDIMINIMIZE, HandleCannotUse, GATE_NONE) X(MDIRESTORE, HandleMdiArrange, GATE_NONE)         \
    X(MDITILE, HandleMdiArrange, GATE_NONE) X(MDICASCADE, HandleMdiArrange, GATE_NONE)            \
    X(MDIALIGN, HandleMdiArrange, GATE_NONE) X(MD, HandleDirectory, GATE_NONE)                    \
    X(HOOKBREAK, HandleCannotUse, GATE_NONE) X(RENAME, HandleRename, GATE_NONE)                   \
    X(DELETE, HandleDelete, GATE_NONE) X(GETCHAR, HandleGetChar, GATE_NONE)                       \
    X(FOCUSON, HandleMdiActivate, GATE_NONE) X(PREVCHILD, HandleCannotUse, GATE_NONE)             \
    X(NEXTCHILD, HandleCannotUse, GATE_NONE)
// clang-format on

// CMD_EXECUTE = 1 ... CMD_NEXTCHILD = 123.
#define QV_COMMAND_ENUM(word, handler, gate) CMD_##word,
// CMD_NONE takes 0, so the first word gets 1 and 0 stays free to mean "no command". A word
// inserted in the middle of the list raises the number of every word after it: code that uses the
// CMD_ names follows after a rebuild, but a number stored elsewhere does not. Each word is pasted
// onto CMD_, so it has to consist of identifier characters, and a word listed twice fails to
// compile as a repeated enumerator.
enum CommandId : std::int16_t { CMD_NONE = 0, QV_COMMAND_LIST(QV_COMMAND_ENUM) CMD_COUNT_PLUS_ONE };
#undef QV_COMMAND_ENUM

// The closing enumerator lands one past the last word, here 124 - 1 = 123. It is also the upper
// bound that CommandByNumber accepts. A static_assert in command_table.cpp states the row count as
// a literal, so adding or removing a word means changing that figure as well.
constexpr int kCommandCount = CMD_COUNT_PLUS_ONE - 1;
// Words past this one stand in the table but are never matched.
constexpr int kLastMatchedCommand = CMD_FOCUSON;

// One row of the table. Rows are filled by position from {word, handler, gate}, so the order of
// these fields must stay in step with QV_COMMAND_ENTRY.
struct CommandEntry {
    // The word's spelling in the list, turned into a string literal. It must be upper case:
    // MatchCommandWord folds the script text but compares it with this string as it stands, so a
    // row spelt in lower case would never match.
    const char* word;
    // Several words can share one handler, as SIZE and MOVE share HandleSizeMove, so the pointer
    // alone does not tell which word was used. Words without a working handler name
    // HandleCannotUse instead of leaving this null.
    CommandHandler handler;
    // Read from the row before the handler is called, so two words with the same handler may still
    // differ in what is checked.
    CommandGate gate;
};

// The entry of a command number 1..123, or null.
const CommandEntry* CommandByNumber(int number);
// The number of the command word at the start of text (followed by a space or the end), or 0.
// When a word matched and wordLength is given, it receives the word's length.
int MatchCommandWord(const char* text, int* wordLength = nullptr);

}  // namespace qv
