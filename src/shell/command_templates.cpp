// The Insert menu's command templates, by command word.
#include "shell/command_templates.h"

#include "core/command_table.h"
#include "dos/ansi_case.h"

namespace qv {

namespace {

// One row per command word. CommandTemplatesOf searches the rows by id, so the row's place in the
// table does not affect the answer; with two rows for one id, only the first would be found.
struct CommandTemplate {
    CommandId id;
    // The templates of all the menu items that insert the word, parted by a line feed with none at
    // the end: CMD_WAIT holds two, "Wait {integer}" and "Wait Until [string] [what]". A template
    // must therefore not contain a line feed itself. An empty string, as for CMD_GETDESKTOP, is a
    // row of its own kind and not the same as having no row.
    const char* templates;
};

// In command-number order; a word no menu item inserts has no row.
constexpr CommandTemplate kCommandTemplates[] = {
    {CMD_EXECUTE, "Execute [string] {how}"},
    {CMD_SIZE, "Size [integer] [integer]"},
    {CMD_MOVE, "Move [integer] [integer]"},
    {CMD_MAXIMIZE, "Maximize"},
    {CMD_WINDOW, "Window"},
    {CMD_MINIMIZE, "Minimize"},
    {CMD_CLOSE, "Close {string}"},
    {CMD_SETDIRECTORY, "SetDirectory [string]"},
    {CMD_IF, "If [condition] {THEN} [command]"},
    {CMD_GOTO, "Goto [label]"},
    {CMD_ALERT, "Alert [string] {string} {options}"},
    {CMD_ASK, "Ask [string variable] [string] {string} {options}"},
    {CMD_QUERY, "Query [variable] [string] {string} {options}"},
    {CMD_MESSAGE, "Message [string] {string} {options}"},
    {CMD_SENDKEYS, "SendKeys [string]"},
    {CMD_BEEP, "Beep [integer]"},
    {CMD_WAIT, "Wait {integer}\nWait Until [string] [what]"},
    {CMD_ACTIVATE, "Activate [string]"},
    {CMD_STOP, "Stop {string}"},
    {CMD_CALL, "Call [string]"},
    {CMD_END, "End"},
    {CMD_COPY, "Copy [string] {string}"},
    {CMD_DEL, "Del [string]"},
    {CMD_REN, "Ren [string] [string]"},
    {CMD_MKDIR, "MkDir [string]"},
    {CMD_FLASH, "Flash [string]"},
    {CMD_PREVAPP, "PrevApp"},
    {CMD_NEXTAPP, "NextApp"},
    {CMD_ALIGN, "Align"},
    {CMD_SEND, "Send [string]"},
    {CMD_GETENTRY, "GetEntry [string] [string] [string variable] [string]"},
    {CMD_HIDE, "Hide [string]"},
    {CMD_UNHIDE, "Unhide [string]"},
    {CMD_SETEXEC, "SetExec [integer] {integer} {integer}"},
    {CMD_GETEXEC, "GetExec [integer variable] {integer variable} {integer variable}"},
    {CMD_RUN, "Run [string] {how}"},
    {CMD_KEYON, "KeyOn [LED-Key]"},
    {CMD_KEYOFF, "KeyOff [LED-Key]"},
    {CMD_TOGGLE, "Toggle [LED-Key]"},
    {CMD_CHDIR, "ChDir [string]"},
    {CMD_CD, "CD [string]"},
    {CMD_GETKEY, "GetKey [string variable]"},
    {CMD_PLAYSOUND, "PlaySound [string] {how}"},
    {CMD_RD, "RD [string]"},
    {CMD_RMDIR, "RmDir [string]"},
    {CMD_REMOVE, "Remove [string]"},
    {CMD_TYPE, "Type [string]"},
    {CMD_REBOOT, "Reboot"},
    {CMD_SETENTRY, "SetEntry [string] [string] [string] [string]"},
    {CMD_INPUT, "Input [string variable] [string] {string}"},
    {CMD_MATCH, "Match [string] [string variable]"},
    {CMD_READFROM, "ReadFrom [string] [integer] {integer}"},
    {CMD_WRITETO, "WriteTo [string] [integer] {integer}"},
    {CMD_GETCLIPBOARD, "GetClipboard [integer] {intger}"},
    {CMD_SETCLIPBOARD, "SetClipboard [integer] {integer}"},
    {CMD_SHUTDOWN, "ShutDown {integer}"},
    {CMD_BREAK, "Break"},
    {CMD_FOR, "For [integer variable] [integer] [integer] {integer}"},
    {CMD_NEXT, "Next"},
    {CMD_ENCRYPT, "Encrypt [string] [string]"},
    {CMD_DECRYPT, "Decrypt [string]"},
    {CMD_ARRAYBOX, "ArrayBox [string] {string} [integer] [integer] [integer] {integer}"},
    {CMD_TITLEFILL, "TitleFill [integer] {integer}"},
    {CMD_FILEFILL, "FileFill [string] [integer] {integer}"},
    {CMD_COMMFILEBOX,
     "CommFileBox [FILENAME [string variable] | PATHNAME [string variable]] [OPEN | SAVE] [string] {string}"},
    {CMD_CENTER, "Center"},
    {CMD_LEFT, "Left"},
    {CMD_RIGHT, "Right"},
    {CMD_TOP, "Top"},
    {CMD_BOTTOM, "Bottom"},
    {CMD_ONERR, "OnErr [integer]"},
    {CMD_HANDLE, "Handle"},
    {CMD_RETRY, "Retry"},
    {CMD_CONTINUE, "Continue"},
    {CMD_ERROFF, "ErrOff"},
    {CMD_RESTORE, "Restore {string}"},
    {CMD_CHOOSEMENU, "ChooseMenu [integer] [integer] {integer} ..."},
    {CMD_CREATEWINDOW, "CreateWindow [handle] [integer] [integer] [integer] [integer]"},
    {CMD_DISPLAYBITMAP, "DisplayBitmap [handle] [string] [integer] [integer]"},
    {CMD_DESTROYWINDOW, "DestroyWindow [handle]"},
    {CMD_WRITETEXT, "WriteText [handle] [string]"},
    {CMD_GETHANDLE, "GetHandle [handle] [string]"},
    {CMD_GETTEXT, "GetText [handle] [string variable]"},
    {CMD_PAINTWINDOW, "PaintWindow [handle] [color text]"},
    {CMD_GETDESKTOP, ""},
    {CMD_DDEEXEC, "DDEExec [string] [string] [string]"},
    {CMD_DDEPEEK, "DDEPeek [string] [string] [string] [string variable]"},
    {CMD_DDEPOKE, "DDEPoke [string] [string] [string] [string]"},
    {CMD_SETATTR, "SetAttr [string] [attribute text] {attribute text}..."},
    {CMD_NETCONNECT, "NetConnect [string] [string] {string}"},
    {CMD_NETDISCONNECT, "NetDisconnect [string]"},
    {CMD_GETCONNECTION, "GetConnection [string] [string variable]"},
    {CMD_MOUSE, "Mouse {MOVE [integer] [integer]} -or- {[button] [what]}"},
    {CMD_MDIACTIVATE, "MDIActivate [string]"},
    {CMD_MDIMAXIMIZE, "MDIMaximize"},
    {CMD_MDIRESTORE, "MDIRestore"},
    {CMD_MDITILE, "MDITile"},
    {CMD_MDICASCADE, "MDICascade"},
    {CMD_MDIALIGN, "MDIAlign"},
    {CMD_MD, "MD [string]"},
    {CMD_RENAME, "Rename [string] [string]"},
    {CMD_DELETE, "Delete [string]"},
    {CMD_FOCUSON, "FocusOn [string]"},
};

// Keyed by the word's spelling instead of a CommandId, because these words have no command number
// to search by.
struct OtherWordTemplate {
    const char* word;
    // Has the same form as a template in the table above, but is handed out by TemplateOfOtherWord
    // alone.
    const char* insertTemplate;
};

// Words the editor inserts that the command table does not hold: the script cannot run them
// ("Unknown command").
constexpr OtherWordTemplate kOtherWordTemplates[] = {
    {"LISTBOX", "ListBox [string variable] [string] [string] {string} {string} {...}"},
};

}  // namespace

// Goes through the rows from the top and gives the first whose id equals number. The result points
// to a string literal, so it stays valid for the whole program and the caller must not free it.
// Any int may be passed: one that matches no row simply gives null.
const char* CommandTemplatesOf(int number) {
    for (const CommandTemplate& t : kCommandTemplates)
        if (t.id == number) return t.templates;
    // Null says that no row exists, while "" says that a row exists and inserts nothing. A caller
    // has to test for null before reading the text, and must not take the two answers for one.
    return nullptr;
}

// A lookup apart from CommandTemplatesOf: a word of the command table, such as Beep, gives null
// here, and the LISTBOX row is never found by number. "ListBox" and "listbox" both find it, as
// case is ignored. The word must match in full; there is no search by its beginning. The result is
// a literal too, with the same lifetime. word goes to the comparison as it is, with no null check
// before it.
const char* TemplateOfOtherWord(const char* word) {
    for (const OtherWordTemplate& t : kOtherWordTemplates)
        if (AnsiEqualIgnoringCase(t.word, word)) return t.insertTemplate;
    return nullptr;
}

}  // namespace qv
