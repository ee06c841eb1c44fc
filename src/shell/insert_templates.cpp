// The Insert menu's items in menu order. Each row says which word, and which of its templates, an
// item inserts; the texts stay in the word's own table, so the menu and the command reference
// cannot differ.
#include "shell/insert_templates.h"

#include "shell/command_templates.h"
#include "values/int_keywords.h"
#include "values/string_keywords.h"

namespace qv {

namespace {

// Builds the Insert menu as one constant table and finds the text that an item or an id inserts.
// The small helpers below fill in the rows at compile time, and a row holds no text, just the
// table to look in and the word to look up there. InsertItemText follows a row to that table, and
// InsertTemplateText first finds the row by its id and then does the same. Nothing here changes at
// run time, so the functions can be called in any order, and a word that isn't found gives empty
// text rather than an error.
constexpr bool kNewColumn = true;
constexpr bool kSameColumn = false;
// Forms count from 0, so 1 is the second line of a command's template text. "Wait Until" uses it
// to share CMD_WAIT with "Wait", which takes form 0.
constexpr std::uint8_t kSecondForm = 1;

// The command rows all come through here, which fixes their source, so InsertItemText looks them
// up by command id and the label is free to differ from the command's name, as "Wait Until" does.
constexpr InsertItem Command(InsertMenu menu, int id, const char* label, CommandId command, bool newColumn,
                             std::uint8_t form) {
    // The values follow the field order of InsertItem. The cast is needed because braces refuse to
    // narrow an int parameter to 16 bits, so an id has to fit in 16 bits before it gets here.
    return {static_cast<std::int16_t>(id), menu, label, TemplateSource::Command, command, form, newColumn};
}
constexpr InsertItem AToM(int id, const char* label, CommandId command, bool newColumn = kSameColumn,
                          std::uint8_t form = 0) {
    return Command(InsertMenu::CommandsAToM, id, label, command, newColumn, form);
}
// As form comes after newColumn, a row that names a form has to pass the column flag too, even
// when it is kSameColumn.
constexpr InsertItem NToZ(int id, const char* label, CommandId command, bool newColumn = kSameColumn,
                          std::uint8_t form = 0) {
    return Command(InsertMenu::CommandsNToZ, id, label, command, newColumn, form);
}
// A command whose template only an id, no menu item, inserts.
constexpr InsertItem Unlisted(int id, const char* label, CommandId command) {
    // InsertTemplateText compares ids and ignores the menu field, so these rows are found by id
    // like the others.
    return Command(InsertMenu::None, id, label, command, kSameColumn, 0);
}
// A word that is no command: its template is found by the item's label.
constexpr InsertItem Word(InsertMenu menu, TemplateSource source, int id, const char* label, bool newColumn) {
    // CMD_NONE and form 0 just fill the fields; InsertItemText reads them for command rows alone.
    // The label is the lookup key here, so a label that its table does not know makes the item
    // insert nothing.
    return {static_cast<std::int16_t>(id), menu, label, source, CMD_NONE, 0, newColumn};
}
// Integer and text keywords share one sub-menu but live in two tables, so the choice between this
// helper and TextWord decides where the label is looked up. The wrong one compiles and gives empty
// text.
constexpr InsertItem IntWord(int id, const char* label, bool newColumn = kSameColumn) {
    return Word(InsertMenu::Keywords, TemplateSource::IntKeyword, id, label, newColumn);
}
constexpr InsertItem TextWord(int id, const char* label, bool newColumn = kSameColumn) {
    return Word(InsertMenu::Keywords, TemplateSource::StringKeyword, id, label, newColumn);
}
constexpr InsertItem Other(int id, const char* label) {
    return Word(InsertMenu::None, TemplateSource::OtherWord, id, label, kSameColumn);
}

// The row order is the menu order and has nothing to do with the ids: ChDir (302) follows Close
// (212). Give each row an id of its own, since a lookup by id stops at the first match. A label
// may repeat: "Left" is a command under 233 and a text keyword under 507, each with its own
// source.
constexpr InsertItem kItems[] = {
    AToM(201, "Activate", CMD_ACTIVATE),
    AToM(202, "Alert", CMD_ALERT),
    AToM(203, "Align", CMD_ALIGN),
    AToM(204, "ArrayBox", CMD_ARRAYBOX),
    AToM(205, "Ask", CMD_ASK),
    AToM(206, "Beep", CMD_BEEP),
    AToM(207, "Bottom", CMD_BOTTOM),
    AToM(208, "Break", CMD_BREAK),
    AToM(209, "Call", CMD_CALL),
    AToM(210, "CD", CMD_CD),
    AToM(211, "Center", CMD_CENTER),
    AToM(212, "Close", CMD_CLOSE),
    AToM(302, "ChDir", CMD_CHDIR),
    AToM(273, "ChooseMenu", CMD_CHOOSEMENU),
    AToM(274, "CommFileBox", CMD_COMMFILEBOX),
    AToM(284, "Continue", CMD_CONTINUE, kNewColumn),
    AToM(213, "Copy", CMD_COPY),
    AToM(275, "CreateWindow", CMD_CREATEWINDOW),
    AToM(285, "DDEExec", CMD_DDEEXEC),
    AToM(286, "DDEPeek", CMD_DDEPEEK),
    AToM(287, "DDEPoke", CMD_DDEPOKE),
    AToM(215, "Del", CMD_DEL),
    AToM(216, "Delete", CMD_DELETE),
    AToM(276, "DestroyWindow", CMD_DESTROYWINDOW),
    AToM(278, "DisplayBitmap", CMD_DISPLAYBITMAP),
    AToM(219, "End", CMD_END),
    AToM(288, "ErrOff", CMD_ERROFF),
    AToM(220, "Execute", CMD_EXECUTE),
    AToM(222, "FileFill", CMD_FILEFILL),
    AToM(223, "Flash", CMD_FLASH),
    AToM(300, "FocusOn", CMD_FOCUSON, kNewColumn),
    AToM(224, "For", CMD_FOR),
    AToM(225, "GetClipboard", CMD_GETCLIPBOARD),
    AToM(289, "GetConnection", CMD_GETCONNECTION),
    AToM(282, "GetDesktop", CMD_GETDESKTOP),
    AToM(226, "GetEntry", CMD_GETENTRY),
    AToM(299, "GetKey", CMD_GETKEY),
    AToM(279, "GetHandle", CMD_GETHANDLE),
    AToM(280, "GetText", CMD_GETTEXT),
    AToM(227, "Goto", CMD_GOTO),
    AToM(291, "Handle", CMD_HANDLE),
    AToM(228, "Hide", CMD_HIDE),
    AToM(229, "If", CMD_IF),
    AToM(230, "Input", CMD_INPUT),
    AToM(231, "KeyOff", CMD_KEYOFF),
    AToM(232, "KeyOn", CMD_KEYON, kNewColumn),
    AToM(233, "Left", CMD_LEFT),
    AToM(235, "Match", CMD_MATCH),
    AToM(236, "Maximize", CMD_MAXIMIZE),
    AToM(237, "MD", CMD_MD),
    AToM(304, "MDIActivate", CMD_MDIACTIVATE),
    AToM(306, "MDIAlign", CMD_MDIALIGN),
    AToM(305, "MDICascade", CMD_MDICASCADE),
    AToM(307, "MDIMaximize", CMD_MDIMAXIMIZE),
    AToM(308, "MDIRestore", CMD_MDIRESTORE),
    AToM(309, "MDITile", CMD_MDITILE),
    AToM(238, "Message", CMD_MESSAGE),
    AToM(239, "MkDir", CMD_MKDIR),
    AToM(240, "Minimize", CMD_MINIMIZE),
    AToM(298, "Mouse", CMD_MOUSE),
    AToM(242, "Move", CMD_MOVE),
    NToZ(292, "NetConnect", CMD_NETCONNECT),
    NToZ(293, "NetDisconnect", CMD_NETDISCONNECT),
    NToZ(243, "Next", CMD_NEXT),
    NToZ(244, "NextApp", CMD_NEXTAPP),
    NToZ(294, "OnErr", CMD_ONERR),
    NToZ(281, "PaintWindow", CMD_PAINTWINDOW),
    NToZ(245, "PlaySound", CMD_PLAYSOUND),
    NToZ(246, "PrevApp", CMD_PREVAPP),
    NToZ(247, "Query", CMD_QUERY),
    NToZ(248, "RD", CMD_RD),
    NToZ(249, "ReadFrom", CMD_READFROM),
    NToZ(250, "Remove", CMD_REMOVE),
    NToZ(251, "Ren", CMD_REN),
    NToZ(252, "Rename", CMD_RENAME, kNewColumn),
    NToZ(303, "Restore", CMD_RESTORE),
    NToZ(296, "Retry", CMD_RETRY),
    NToZ(253, "Right", CMD_RIGHT),
    NToZ(254, "RmDir", CMD_RMDIR),
    NToZ(255, "Run", CMD_RUN),
    NToZ(256, "Send", CMD_SEND),
    NToZ(257, "SendKeys", CMD_SENDKEYS),
    NToZ(283, "SetAttr", CMD_SETATTR),
    NToZ(258, "SetClipboard", CMD_SETCLIPBOARD),
    NToZ(259, "SetDirectory", CMD_SETDIRECTORY),
    NToZ(260, "SetEntry", CMD_SETENTRY),
    NToZ(262, "Size", CMD_SIZE, kNewColumn),
    NToZ(263, "Stop", CMD_STOP),
    NToZ(264, "TitleFill", CMD_TITLEFILL),
    NToZ(265, "Toggle", CMD_TOGGLE),
    NToZ(266, "Top", CMD_TOP),
    NToZ(268, "Unhide", CMD_UNHIDE),
    NToZ(269, "Wait", CMD_WAIT),
    NToZ(272, "Wait Until", CMD_WAIT, kSameColumn, kSecondForm),
    NToZ(270, "Window", CMD_WINDOW),
    NToZ(277, "WriteText", CMD_WRITETEXT),
    NToZ(271, "WriteTo", CMD_WRITETO),
    TextWord(519, "ActiveChild"),
    TextWord(501, "ActiveWindow"),
    TextWord(502, "ANSI"),
    TextWord(503, "Clipboard"),
    TextWord(504, "CPU"),
    TextWord(505, "Date"),
    IntWord(401, "Day"),
    IntWord(402, "DOSVer"),
    IntWord(426, "ErrVal"),
    IntWord(403, "QVRVer"),
    IntWord(404, "Files"),
    IntWord(405, "GetAttr"),
    TextWord(506, "GetDirectory"),
    IntWord(406, "Height"),
    IntWord(407, "Hour"),
    IntWord(408, "IsMax"),
    IntWord(409, "IsMin"),
    IntWord(410, "IsOpen"),
    IntWord(411, "IsWin"),
    TextWord(516, "LEDs"),
    TextWord(507, "Left"),
    IntWord(412, "Length"),
    IntWord(413, "Lines"),
    TextWord(508, "Lowercase", kNewColumn),
    TextWord(509, "Mid"),
    IntWord(414, "Minutes"),
    TextWord(510, "Mode"),
    IntWord(415, "Month"),
    IntWord(416, "NumApps"),
    TextWord(511, "Parameters"),
    TextWord(512, "Right"),
    IntWord(417, "SCRH"),
    IntWord(418, "SCRW"),
    IntWord(419, "Seconds"),
    TextWord(513, "SysDirectory"),
    TextWord(517, "TempFileName"),
    TextWord(518, "Time"),
    TextWord(514, "Uppercase"),
    IntWord(420, "Weekday"),
    IntWord(421, "Width"),
    TextWord(515, "WinDirectory"),
    IntWord(422, "WinVer"),
    IntWord(423, "XPos"),
    IntWord(424, "Year"),
    IntWord(425, "YPos"),
    Unlisted(214, "Decrypt", CMD_DECRYPT),
    Unlisted(218, "Encrypt", CMD_ENCRYPT),
    Other(234, "ListBox"),
    Unlisted(261, "ShutDown", CMD_SHUTDOWN),
    Unlisted(267, "Type", CMD_TYPE),
    Unlisted(290, "GetExec", CMD_GETEXEC),
    Unlisted(295, "Reboot", CMD_REBOOT),
    Unlisted(297, "SetExec", CMD_SETEXEC),
};

// Both bounds belong to the range, so 200 and 599 would pass and 600 would not.
constexpr bool IdsAreTemplateIds() {
    for (const InsertItem& item : kItems)
        if (item.id < kFirstTemplateId || item.id > kLastTemplateId) return false;
    return true;
}
// Evaluated while compiling, so a new row with an id outside the range stops the build.
static_assert(IdsAreTemplateIds(), "every item sends a template id");

// Line `form` of a text of one template per line; empty when it has fewer lines.
std::string_view Form(std::string_view templates, int form) {
    // Each pass cuts one line off the front. With "a\nb" and form 1, the newline is found at 1,
    // two characters go, and "b" is left.
    for (; form > 0; --form) {
        const std::size_t end = templates.find('\n');
        // No newline left means the text has fewer lines than asked for: "a" with form 1 gives an
        // empty view.
        if (end == std::string_view::npos) return {};
        templates.remove_prefix(end + 1);
    }
    // On the last line find returns npos, and substr then takes all the rest, so a text needs no
    // newline at its end.
    return templates.substr(0, templates.find('\n'));
}

// A string_view must not be built from a null pointer, so a table row without a template is turned
// into empty text here.
std::string_view OrEmpty(const char* text) {
    return text ? std::string_view(text) : std::string_view();
}

}  // namespace

// The span refers to the static table and stays valid for the whole run. It includes the rows
// marked InsertMenu::None, so a caller that builds menus has to look at the menu field.
std::span<const InsertItem> InsertItems() {
    return kItems;
}

std::string_view InsertItemText(const InsertItem& item) {
    switch (item.source) {
        case TemplateSource::Command: {
            return Form(OrEmpty(CommandTemplatesOf(item.command)), item.form);
        }
        case TemplateSource::IntKeyword: {
            const IntKeyword* k = IntKeywordNamed(item.label);
            return k ? OrEmpty(k->insertTemplate) : std::string_view();
        }
        case TemplateSource::StringKeyword: {
            const StringKeyword* k = StringKeywordNamed(item.label);
            return k ? OrEmpty(k->insertTemplate) : std::string_view();
        }
        case TemplateSource::OtherWord:
            return OrEmpty(TemplateOfOtherWord(item.label));
    }
    return {};
}

// A linear search in table order. Id 269 gives the first line of CMD_WAIT's text and 272 the
// second, while 200 has no row and falls through to the empty text.
std::string_view InsertTemplateText(int id) {
    for (const InsertItem& item : kItems)
        if (item.id == id) return InsertItemText(item);
    return {};
}

// The three mnemonics, C, Z and K, have to stay different so that each sub-menu keeps a key of its
// own.
const char* InsertMenuCaption(InsertMenu menu) {
    switch (menu) {
        case InsertMenu::CommandsAToM:
            return "&Command (A-M)";
        case InsertMenu::CommandsNToZ:
            return "Command (N-&Z)";
        case InsertMenu::Keywords:
            return "&Keyword";
        // Ends in the empty string below and not in null, so the result can be used as a string
        // without a check.
        case InsertMenu::None:
            break;
    }
    return "";
}

}  // namespace qv
