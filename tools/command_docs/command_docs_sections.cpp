// The general sections of docs/commands.md. The ERRVAL table is expanded from the one status list
// and the answers table from the button numbers, so neither can say other than the code.
#include "command_docs_sections.h"

#include <cstdint>
#include <string>

#include "platform/message_box.h"
#include "state/status.h"

namespace qv {

namespace {

// A null message is a real case, the status that ends the run, and gets words of its own instead
// of an empty table cell.
std::string Quoted(const char* message) {
    return message ? "\"" + std::string(message) + "\""
                   : "(no message: the fatal report, which ends the run)";
}

}  // namespace

// The result ends with exactly one line end, as the other sections do; CommandDocsMarkdown adds
// the second one that makes the blank line between them.
std::string DocsIntroduction() {
    // Adjacent literals join into one text, so a line break in the page exists only where \n is
    // written. The text is already Markdown and is not passed through Prose: its asterisks and
    // backquotes are meant as markup. The statuses and messages quoted here (6, 50, 103) are typed
    // by hand, unlike the rows of ErrvalTable, and have to be kept in step with the status list.
    return "# Command reference\n"
           "\n"
           "Every command word of the script language, with the arguments it takes, what it sets, the "
           "statuses it fails with (the number ERRVAL gives in an error handler) and an example. The "
           "language itself (lines, variables, expressions, keywords) is described in "
           "[language.md](language.md).\n"
           "\n"
           "## Reading the syntax\n"
           "\n"
           "- The command word comes first; case is ignored (`copy` is `COPY`), and it must be followed by a "
           "space or the end of the line.\n"
           "- A name such as `variable` stands for an argument that must be given; `[name]` may be left "
           "out; brackets inside brackets, as in `INPUT variable prompt [default [title]]`, mean the inner "
           "one can only be given with the outer one. `a|b` is one of the two, `...` means more of the "
           "same, and words in capitals (`TO`, `UNTIL`, `OPEN`) are written as they stand. Placeholders "
           "of several words are joined by hyphens (`handle-variable`).\n"
           "- A *string* is a string expression: a quoted text, a `$` variable, a string keyword, or several "
           "joined with `&`. A *bare word* is anything else that is not a number or a variable, such as "
           "`YESNO` or `C:\\TEMP\\*.TMP`; a bare word that begins with a keyword's name is that keyword, so "
           "quote file names. An *integer* is an integer expression in -32768..32767; larger values are "
           "refused where an integer is asked for. A *handle* is an `@` variable.\n"
           "- Arguments are separated by spaces or commas. Arguments after the last one a command reads "
           "are ignored.\n"
           "- **Insert menu** gives, verbatim, the template that the editor's Insert menu puts into the "
           "script for the word. The templates keep the editor's own older notation, where `[x]` marks an "
           "argument that must be given and `{x}` one that may be left out; their placeholders are looser "
           "than the syntax, and a few keep the misspellings users know.\n"
           "- Every command can also end with status 50 (\"USER_BREAK\") when Ctrl+Break is pressed; that "
           "one is never passed to an error handler.\n"
           "- On the X11 desktop, a command that changes another program's window (MOVE, SIZE, the "
           "placing commands, MAXIMIZE, MINIMIZE, RESTORE, WINDOW, HIDE, UNHIDE, ACTIVATE) fails with 6 "
           "(\"Command failed\") when the window manager does not carry the change out within a "
           "second (a tiled window, a window that takes no focus, no window manager to minimize); see "
           "`docs/desktops.md`.\n"
           "\n"
           "Commands marked **not available yet** are still to be built: today they fail with 103 "
           "(\"You cannot use the command specified\"), and what is written for them is how they will "
           "work. Commands marked **never usable** are recognised words without a function; they always "
           "fail with 103.\n";
}

// Only the rows follow the status list. The paragraph above them names statuses 3, 104 and 512 to
// 518 by hand, so a change to those numbers has to be made there too.
std::string ErrvalTable() {
    std::string out =
        "## Failure statuses (ERRVAL)\n"
        "\n"
        "A line that fails shows a box with the message and asks whether to go on, or, while an ONERR "
        "handler is armed, jumps to the handler, where ERRVAL gives the status and ERRLINE the line. A "
        "failure without a message ends the run with the fatal report. Statuses 3, 104 and 512 to 518 "
        "come from assignments and expressions rather than from commands.\n"
        "\n"
        "| ERRVAL | Name | Message |\n"
        "|---|---|---|\n";
// QV_STATUS_LIST applies this macro to each of its entries. #name turns the identifier into a
// literal that joins its neighbours, so the name column is spelled as in the code. Each expansion
// is a whole statement with its own semicolon and appends to the local out, so the macro works
// only inside this function; it is undefined straight after use.
#define QV_STATUS_ROW(name, code, message) \
    if (!IsSuccess(code)) out += "| " + std::to_string(code) + " | `" #name "` | " + Quoted(message) + " |\n";
    // The rows come out in the order of the list, with success codes left out by the test in the
    // macro.
    QV_STATUS_LIST(QV_STATUS_ROW)
#undef QV_STATUS_ROW
    return out;
}

// The figures are typed into the text, not read from the timer's code, so a change of unit or
// default tick has to be repeated here. As described, WAIT 2 lasts 1980 ms, or 180 ms for a DOS
// program, and with 100 ms ticks the run goes on at most 100 ms after that.
std::string WaitUnitsSection() {
    return "## WAIT's units\n"
           "\n"
           "`WAIT n` waits n units. A unit is 990 ms, or 90 ms when the window that is active as WAIT "
           "starts belongs to a DOS program. The run goes on at the first tick of the run timer (`--tick`, "
           "100 ms unless set) after the time is up, so a wait can last up to one tick longer. On the "
           "simulated desktop the time is virtual: the wait is exact and takes no real time.\n";
}

// The heading and the explanation are fixed text; only the rows are worked out, one for each
// button number, with the same name serving as label and as the word stored in a `$` variable.
std::string AnswersSection() {
    std::string out =
        "## What ASK and QUERY store\n"
        "\n"
        "ASK and QUERY store the button that closed their box into the variable named first: into a `$` "
        "variable the button's word, into a `#` or `!` variable its number. Compare a word with `EI` to "
        "ignore case (`IF $A EI \"yes\" ...`).\n"
        "\n"
        "| Button | `$` variable | `#` or `!` variable |\n"
        "|---|---|---|\n";
    // Both ends are included, and the loop relies on the button numbers running without a gap from
    // IDOK to IDNO, as they do in the Windows numbering, 1 to 7. Every number between them needs a
    // name from BoxButtonName. A button numbered beyond IDNO would get no row until the bound is
    // moved.
    for (std::uint16_t button = IDOK; button <= IDNO; ++button) {
        const std::string name(BoxButtonName(button));
        // The number is the loop variable itself, so the third column shows the very value of the
        // constant, such as 6 for IDYES in the Windows numbering.
        out += "| " + name + " | `" + name + "` | " + std::to_string(button) + " |\n";
    }
    return out;
}

std::string ScriptFilesSection() {
    // The limit is stated for the bytes in the file, before conversion: an é saved as UTF-8 counts
    // as two although it becomes one 8-bit character. The limit, the sample message and the link
    // into language.md are all literal text, so they have to be changed by hand along with what
    // they describe. The line end after the link is the only one at the end, since
    // CommandDocsMarkdown puts another before the next heading.
    return "## Script files\n"
           "\n"
           "The script named on the command line and the scripts that CALL loads are read whole: at most "
           "32767 bytes, counted as the file holds them. The program works in 8-bit text (Windows-1252). A "
           "file saved as UTF-8, as editors on Linux do, is converted as it is read: a byte-order mark at "
           "its start is skipped, and each character becomes its 8-bit code; a character that has none "
           "becomes `?`, and standard error names the first with its line, in one line for the script with "
           "the count of the others (`quorvale: F.QVR:3: character U+4E2D has no 8-bit form; read as '?' "
           "(and 2 more such characters, the last on line 9)`). A file that is not "
           "valid UTF-8 is read byte for byte, as Windows-1252. See "
           "[language.md](language.md#script-files-and-their-encoding).\n";
}

}  // namespace qv
