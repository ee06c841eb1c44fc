// The manual page (see man_page.h). Every text goes through Roff, so a backslash or a leading
// full stop in a help text cannot turn into a roff request.
#include "app/man_page.h"

#include "app/options.h"

namespace qv {

namespace {

// text as roff shows it literally: backslashes doubled, minus signs as \-, no request at a line start.
std::string Roff(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    // Added after the loop, which would otherwise double the backslash of \&, a zero-width mark
    // that keeps the full stop or quote from being the line's first character. Only the start of
    // the text is looked at, so a help text must stay on one line.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out;
}

// Walks the rows the usage text is made from, so a new option appears here by itself. Only the
// table's texts go through Roff; the requests and font changes around them are roff already and
// would be printed as text if escaped.
std::string OptionsSection() {
    std::string s = ".SH OPTIONS\n";
    for (const OptionRow& row : OptionRows()) {
        // .TP takes the whole next line as the paragraph's tag, so name and value share a line and
        // the line break waits until the help. The --check row gives
        // \fB\-\-check\fR[=\fIstrict\fR].
        s += ".TP\n\\fB" + Roff(row.name) + "\\fR";
        if (row.valueName) {
            const std::string value = "\\fI" + Roff(row.valueName) + "\\fR";
            s += row.valueOptional ? "[=" + value + "]" : "=" + value;
        }
        s += "\n" + Roff(row.help) + "\n";
    }
    s += ".PP\nAn option's value may also be given as the next word (\\fB\\-\\-tick 0\\fR), except one\n"
         "shown in brackets, which only follows \\fB=\\fR; \\fB\\-\\-edit\\fR \\fIFILE\\fR names the\n"
         "script to edit as a run names its script.\n";
    return s;
}

// A raw string: its backslashes reach roff as typed, and literal minus signs are escaped by hand.
// It must end with a line break, or the .SH of the options section would not start a line.
constexpr const char* kHead = R"(.TH QUORVALE 1 "" "@VERSION@" "User Commands"
.SH NAME
quorvale \- run and edit desktop\-automation scripts (.QVR)
.SH SYNOPSIS
.B quorvale
[\fIOPTIONS\fR] \fISCRIPT\fR [\fIARGS\fR...]
.br
.B quorvale
[\fIOPTIONS\fR] [\fB\-\-edit\fR [\fIFILE\fR]]
.br
.B quorvale
\fB\-\-check\fR[\fB=strict\fR] [\fIOPTIONS\fR] \fISCRIPT\fR...
.br
.B quorvale
[\fIOPTIONS\fR] \fB\-\-windows\fR[\fB=json\fR] | \fB\-\-capture\-scenario=\fR\fIFILE\fR | \fB\-\-record=\fR\fIFILE.QVR\fR
.SH DESCRIPTION
\fBquorvale\fR runs a .QVR script: a plain\-text program, one statement a line, that starts
programs, finds windows by title and moves, sizes, shows and closes them, types keystrokes and
mouse actions, shows message and input boxes, handles files, INI entries and the clipboard, and
loops, branches and traps its own errors. The script drives the Wayland desktop when
\fBWAYLAND_DISPLAY\fR is set, else the X11 desktop when \fBDISPLAY\fR is set, and the simulated
desktop otherwise (\fB\-\-desktop\fR).
.PP
Given no script, or \fB\-\-edit\fR, it opens the script editor instead. Runs that need the display,
and the editor, are carried out by \fBquorvale\-desktop\fR, installed beside it.
.PP
\fB\-\-windows\fR lists the desktop's windows, \fB\-\-capture\-scenario\fR writes them as a
scenario for the simulated desktop, and \fB\-\-record\fR writes what the user does on the X11
desktop as a script until Ctrl+C or Ctrl+Break; each runs alone, with no script.
)";

// The statuses are typed as text, not taken from the kExit constants, so a changed status has to
// be changed here too.
constexpr const char* kTail = R"(.SH EXIT STATUS
.TP
.B 0
the run reached its end with no failure report
.TP
.B 1
the run was ended by a failure (a report answered No, a fatal error)
.TP
.B 2
the script could not be loaded (with \fB\-\-check\fR: a script could not be read)
.TP
.B 3
the run reached its end after failure reports answered "continue"
.TP
.B 64
a bad command line or scenario
.TP
.B 74
the transcript or the trace could not be written
.TP
.B 124
\fB\-\-time\-limit\fR ended the run
.TP
.B 130
Ctrl+Break or Ctrl+C ended the run
.TP
.B 143, 129
SIGTERM or SIGHUP ended the run
.SH FILES
.TP
.I ~/.config/quorvale/windows/WIN.INI
the Windows folder's system profile (another folder with \fB\-\-windir\fR); the editor keeps its
list of recent scripts there
.SH SEE ALSO
The language guide, the command reference, the editor's guide and the command line's full
description, with example scripts, in
.I share/doc/quorvale/
under the installation prefix (\fI/usr/local\fR unless chosen otherwise).
)";

}  // namespace

std::string ManPage() {
    std::string head = kHead;
    // 9 is the length of @VERSION@. If kHead lost that mark, find would return npos and replace
    // would throw std::out_of_range.
    head.replace(head.find("@VERSION@"), 9, kVersionText);
    return head + OptionsSection() + kTail;
}

}  // namespace qv
