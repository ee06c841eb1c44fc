// The command reference table: one row per command number, in the command table's order (the
// compiler checks the order and the count). The texts are the user documentation's own words.
#include "command_reference.h"

namespace qv {

namespace {

// Shared wording.
constexpr const char* kTarget =
    "A title (a string: the topmost window whose title begins with it, case ignored; a text of 64 "
    "characters or more matches no window) or a handle (an @ variable); without either, the active "
    "window. Further arguments are ignored.";
// SIZE and MOVE share this text because both read their arguments alike; what the two integers
// mean (width and height, or x and y) is left to each row's summary. In SIZE "Notepad" TO 300 200
// the title picks the window, TO is skipped, and 300 and 200 are the numbers; MOVE "Notepad" 10 20
// does without the word. The title rules are not repeated but borrowed from the MAXIMIZE row,
// which takes them from kTarget, so that row has to keep them for this text to make sense.
constexpr const char* kSizeTarget =
    "An optional title or handle as for MAXIMIZE (without it, the active window), an optional word "
    "that is skipped (such as TO), then two integers in pixels.";
// ALERT and MESSAGE print this text whole, while the rows of ASK, QUERY and STOP only say "as
// ALERT", so a change here changes the meaning of five rows. The buttons and icon used when no
// option word is given differ by command and therefore stand in the summaries. In ALERT "Disk
// almost full" "Backup" INFO the word INFO takes the place of the exclamation icon. With YESNO
// OKCANCEL STOP the buttons are OK and Cancel, since OKCANCEL comes later in its group, and STOP
// sets the icon independently.
constexpr const char* kBoxArguments =
    "The first string is the text, the second the title (empty when left out). Option words, as many "
    "as wanted, choose the buttons (OK OKCANCEL YESNO YESNOCANCEL RETRYCANCEL ABORTRETRYIGNORE), the "
    "icon (INFO EXCLAMATION QUESTION STOP NOICON) and the default button (DEF1 DEF2 DEF3); within each "
    "group the last word wins. Case is ignored.";
// ASK and QUERY store their answers by the same rule and share this text in their sets field. The
// type of the variable decides the form of the answer: ASK $A receives a word, QUERY #A a number.
// The words and numbers themselves are not listed here; the bracket points to a section by its
// title, and that link is plain text which the compiler cannot check, so a new title for the
// section has to be carried over by hand.
constexpr const char* kAnswerSets =
    "The answer variable: the pressed button's word for a $ variable, its number for a # or ! variable "
    "(see What ASK and QUERY store).";
// NeverUsable pairs this summary with QV_NEVER_FAILURES, so the claim that the command always
// fails and the status it fails with are kept in two places that must agree. The text fits only
// words that are recognised as commands and then refused. PREVCHILD and NEXTCHILD are a different
// case: they are not recognised at all and fail with ST_UNKNOWN_COMMAND, which is why their rows
// carry a summary of their own.
constexpr const char* kNeverSummary = "Recognised, but has no function in this program: it always fails.";

// KEYON, KEYOFF and TOGGLE choose the lock by the same first letter. KEYON NUMLOCK gives N, KEYOFF
// CAPS gives C and TOGGLE SCROLL gives S; by the same rule any other word that begins with S, such
// as SHIFT, also means Scroll Lock. The three letters appear again in the ST_INVALID_KEY_OPTION
// entry of QV_LED_FAILURES, so a letter added or removed here has to be changed there too.
constexpr const char* kLedArguments =
    "One word or string; only its first letter counts, case ignored: N Num Lock, C Caps Lock, S Scroll Lock.";
// GETCLIPBOARD, SETCLIPBOARD and TITLEFILL use this text directly, and READFROM, WRITETO and
// FILEFILL refer to it as "as TITLEFILL". With the modulo rule, 1000 means element 0 and 1005
// means element 5, whereas 40000 is refused, because QV_RANGE_FAILURES limits the number to 16
// bits. What happens when last lies below first is deliberately not said here, since it differs:
// TITLEFILL takes the range the other way round, while READFROM reads nothing.
constexpr const char* kRangeArguments =
    "first, last: integers, element numbers of $[...] taken modulo 1000; last is 999 when left out.";

// When a key wait gives up.
constexpr const char* kKeyWaitDesktops =
    "On the simulated desktop the keys are the scenario's key lines; when none is left to come the "
    "wait ends with 6 instead of lasting for ever. On the X11 desktop the command takes the whole "
    "keyboard (a grab) while it waits and gives it back on every way out, Ctrl+Break included.";

// Where the DDE servers come from.
constexpr const char* kDdeDesktops =
    "On the simulated desktop the DDE servers are the scenario's dde lines, with the items its ddeitem "
    "lines give; without them every conversation fails with 530. The X11 desktop has no DDE: every "
    "conversation fails with 530 there.";

// Where the network shares come from.
constexpr const char* kNetworkDesktops =
    "On the simulated desktop the shares are the scenario's share lines (a connection to one maps no "
    "folder), or, with --share, real folders, which NETCONNECT maps as the drive and NETDISCONNECT "
    "unmaps. No other desktop is built yet.";

// Where the outside system service comes from.
constexpr const char* kServiceDesktops =
    "The outside system service is a service of the simulated desktop: it is there only when the "
    "scenario has a line service yes, which also gives its settings and the value READ shows. No "
    "other desktop is built yet.";

// This is the arguments text of DEL, whose failures come from QV_NAME_FAILURES: a number or a
// handle is of the wrong kind, and a quoted name with nothing in it counts as empty. The advice on
// quoting matters because a bare word can also be read as a keyword. MKDIR, CD and RD word their
// argument themselves, so an edit here does not reach their rows.
constexpr const char* kNameArgument =
    "A name is a string or a bare word (quote names that begin with a keyword). Further arguments are "
    "ignored.";

// Failure lists that several rows share, as brace lists for the rows' failures field.
// clang-format off
#define QV_TARGET_FAILURES                                                                                   \
    {{ST_INVALID_PARAM, "the first argument is neither a string nor a handle, or the window is the "          \
                        "desktop itself"},                                                                   \
     {ST_EMPTY_STRING, "the title is empty"},                                                                \
     {ST_STRING_STORAGE, "the title's text cannot be read"},                                                 \
     {ST_NO_WINDOW_TITLE, "no window title begins with the text"},                                           \
     {ST_NO_WINDOW_HANDLE, "the handle names no window (it has closed), or there is no active window"}}
// Shared by SIZE and MOVE. The limits apply to the resulting rectangle as well as to the numbers
// typed: a MOVE to x = 32700 with a window 100 pixels wide would put the right edge at 32800,
// above 32767, and so fails although 32700 itself is accepted. The last four entries repeat those
// of QV_TARGET_FAILURES word for word, so edit both together. Do not put a line comment inside
// such a continued macro: the backslash joins the next line to the comment and the rest of the
// list is lost.
#define QV_SIZE_FAILURES                                                                                     \
    {{ST_MISSING_PARAM, "fewer than two arguments"},                                                         \
     {ST_INVALID_PARAM, "the two numbers are missing or not integers in -32768..32767; the window is "        \
                        "the desktop itself; or an edge of the new rectangle would lie outside "             \
                        "-32768..32767 (the window stays as it was)"},                                       \
     {ST_EMPTY_STRING, "the title is empty"},                                                                \
     {ST_STRING_STORAGE, "the title's text cannot be read"},                                                 \
     {ST_NO_WINDOW_TITLE, "no window title begins with the text"},                                           \
     {ST_NO_WINDOW_HANDLE, "the handle names no window (it has closed), or there is no active window"}}
// For CENTER, LEFT, RIGHT, TOP and BOTTOM, which work on the active window and take no title,
// handle or number. That is why the list has no entry for a missing argument or an unknown title,
// and why ST_NO_WINDOW_HANDLE can only mean that no window is active. The position is calculated
// by the command, yet it obeys the same edge limits as SIZE and MOVE, and a refused move changes
// nothing.
#define QV_PLACE_FAILURES                                                                                    \
    {{ST_NO_WINDOW_HANDLE, "there is no active window"},                                                     \
     {ST_INVALID_PARAM, "the active window is the desktop itself, or the new place would put an edge "       \
                        "outside -32768..32767 (the window stays as it was)"}}
// For ALERT, MESSAGE and STOP. A third string is an error because the first two are already taken
// as text and title: ALERT "a" "b" "c" fails with ST_INVALID_PARAM instead of ignoring "c". This
// differs from the many commands whose further arguments are ignored, so every argument of a box
// has to be of a known kind. For STOP the same failures are reported before the run ends, as its
// summary says. ASK and QUERY need entries for their variable and use QV_ANSWER_FAILURES.
#define QV_BOX_FAILURES                                                                                      \
    {{ST_MISSING_PARAM, "no argument"},                                                                      \
     {ST_INVALID_PARAM, "an option word not in the list, a third string, or an argument that is "            \
                        "neither a string nor a word"},                                                      \
     {ST_STRING_STORAGE, "an option word whose text cannot be read"}}
// For ASK and QUERY: the box failures again, extended by what can go wrong with the answer
// variable. The strings are counted after the variable, so QUERY #A "Go on?" "Copy" YESNOCANCEL
// DEF2 holds two strings, and one more would be the third that is refused. The ST_ABORT entry is
// limited to a text variable; the list makes no such promise for # and ! variables. The wording
// about option words repeats QV_BOX_FAILURES and should change along with it.
#define QV_ANSWER_FAILURES                                                                                   \
    {{ST_MISSING_PARAM, "no argument"},                                                                      \
     {ST_INVALID_PARAM, "the first argument is no variable or a handle variable; an option word not "        \
                        "in the list, a third string, or an argument that is neither a string nor a word"},  \
     {ST_STRING_STORAGE, "an option word whose text cannot be read"},                                        \
     {ST_OUT_OF_MEMORY, "the answer cannot be stored"},                                                      \
     {ST_ABORT, "the box could not be shown and the answer variable is a text (the run ends)"}}
// Two entries without braces around them, so that a row can splice them between entries of its
// own. In COPY they stand after ST_MISSING_PARAM and before ST_DOS_ERROR and ST_NO_BUFFER_MEMORY,
// which makes a flat list of five; in DEL they close a list of three. Outer braces here would turn
// the pair into a single element and break those rows. REN spells its entries out, because its new
// name is also refused when it holds a drive or a folder.
#define QV_NAME_FAILURES                                                                                     \
    {ST_INVALID_PARAM, "a name that is neither a string nor a bare word"},                                   \
    {ST_EMPTY_STRING, "an empty quoted name"}
// For MKDIR, CD and RD, which differ only in why DOS refuses; the parameter is the text of that
// one entry. The commas inside the text RD passes do not split the macro argument, because they
// stand within a string literal. Note that a call without any argument is listed under
// ST_INVALID_PARAM here, not under ST_MISSING_PARAM as for DEL or COPY, so a script that tests
// ERRVAL sees a different value for the same mistake.
#define QV_DIRECTORY_FAILURES(dos)                                                                           \
    {{ST_INVALID_PARAM, "no argument, or one that is neither a string nor a bare word"},                     \
     {ST_EMPTY_STRING, "an empty quoted name"},                                                              \
     {ST_DOS_ERROR, dos}}
// Two bare entries, so the row has to supply the outer braces: GETCLIPBOARD and TITLEFILL write
// {QV_RANGE_FAILURES}, and SETCLIPBOARD adds ST_NO_BUFFER_MEMORY behind them for a list of three.
// Without the braces the comma between the pairs would end the failures field too early. The
// limits are tested on the number as written, before the modulo of kRangeArguments matters: 32767
// is accepted and stands for element 767, while 32768 fails.
#define QV_RANGE_FAILURES                                                                                    \
    {ST_MISSING_PARAM, "no argument"},                                                                       \
    {ST_INVALID_PARAM, "an element number that is not an integer in -32768..32767"}
// For KEYON, KEYOFF and TOGGLE. Four entries separate the ways an argument can be wrong: KEYON 1
// is of the wrong kind (ST_INVALID_PARAM), KEYON "X" has a letter that names no lock
// (ST_INVALID_KEY_OPTION), KEYON "" has no letter at all (ST_EMPTY_STRING), and a text that cannot
// be read ends the run (ST_ABORT). ST_COMMAND_FAILED comes from the desktop instead: the argument
// was right, but the light could not be switched.
#define QV_LED_FAILURES                                                                                      \
    {{ST_MISSING_PARAM, "no argument"},                                                                      \
     {ST_INVALID_PARAM, "the argument is neither a word nor a string"},                                      \
     {ST_INVALID_KEY_OPTION, "its first letter is none of N, C and S"},                                      \
     {ST_EMPTY_STRING, "an empty string"},                                                                   \
     {ST_ABORT, "the text cannot be read (the run ends)"},                                                   \
     {ST_COMMAND_FAILED, "the desktop could not switch the light (a keyboard without it)"}}
// For GETKEY and GETCHAR. ST_COMMAND_FAILED covers two situations that belong to different
// desktops: on the simulated one the scenario has no key left to deliver, on X11 another program
// already holds the keyboard that the command wants to grab. kKeyWaitDesktops describes the first
// of them with the plain number 6, which is not tied to the constant used here, so the two have to
// be kept in agreement by hand. ST_CANNOT_USE means that the desktop offers no way to watch keys
// at all.
#define QV_KEY_WAIT_FAILURES                                                                                 \
    {{ST_MISSING_PARAM, "no argument"},                                                                      \
     {ST_INVALID_PARAM, "the argument is no $ variable"},                                                    \
     {ST_COMMAND_FAILED, "no key can come any more, so the wait could never end; or "  \
                          "another program holds the X keyboard"},                           \
     {ST_CANNOT_USE, "the desktop cannot watch the keyboard"}}
// One entry without outer braces, placed first in the rows of SETEXEC, GETEXEC, TYPE, REBOOT and
// READ; REBOOT and READ wrap it alone as {QV_SERVICE_FAILURE}. Its text sends the reader to the
// Desktops part, so a row that uses it should also set desktops to kServiceDesktops, as these five
// do. SHUTDOWN leaves it out, because without the service that command turns to the desktop
// instead of failing.
#define QV_SERVICE_FAILURE                                                                                   \
    {ST_CANNOT_USE, "there is no outside system service (see Desktops)"}
// This list must hold exactly one entry, because MdiDocument writes its own entry at index 1; a
// second one added here would be overwritten in the MDIMAXIMIZE and MDIRESTORE rows without any
// message from the compiler. A missing active window is reported as ST_NOT_MDI too, whereas CENTER
// and its like report it as ST_NO_WINDOW_HANDLE. For document commands that status is thereby free
// to mean that the program has no active document.
#define QV_MDI_FAILURES {{ST_NOT_MDI, "the active window has no MDI client, or there is no active window"}}
// A complete list, outer braces included, which NeverUsable assigns as it stands. The single word
// "always" takes the place of a condition, since no argument and no state of the desktop makes
// these commands work. PREVCHILD and NEXTCHILD use the same word with ST_UNKNOWN_COMMAND, because
// a script that names them fails at recognition and does not get as far as ST_CANNOT_USE.
#define QV_NEVER_FAILURES {{ST_CANNOT_USE, "always"}}
// Despite its name this concerns a window handle in an @ variable, not the error handler that
// ONERR arms. It is one bare entry for splicing into the lists of DISPLAYBITMAP and GETTEXT.
// WRITETEXT, PAINTWINDOW and DESTROYWINDOW use the same status but write their own text, because
// there it also covers a window that exists and cannot be drawn on or closed.
#define QV_HANDLER_FAILURE {ST_NO_WINDOW_HANDLE, "the handle names no window"}
// Both parameters must be string literals, since they are joined with the literals beside them:
// count "three" yields "fewer than three arguments". The second one continues the ST_INVALID_PARAM
// sentence and so has to start with a comma and a space, as in ", or the fourth is no $ variable"
// for DDEPEEK; DDEEXEC has no fourth argument and passes an empty literal. Only the first three
// arguments are listed as failing when empty, because DDEPOKE accepts empty data. kDdeDesktops
// writes the DDE failure as 530, a number that has to match ST_DDE_ERROR.
#define QV_DDE_FAILURES(count, fourth)                                                                       \
    {{ST_MISSING_PARAM, "fewer than " count " arguments"},                                                   \
     {ST_INVALID_PARAM, "service, topic or the third argument is not a string" fourth},                      \
     {ST_EMPTY_STRING, "service, topic or the third argument is empty"},                                     \
     {ST_DDE_ERROR, "no server answers for the service and topic, or the server refuses the "                \
                    "transaction, has no value for the item asked for, or does not answer within 60 "        \
                    "seconds"}}
// Three bare entries that NETCONNECT and NETDISCONNECT splice between ST_MISSING_PARAM and
// ST_NETWORK_ERROR, giving lists of five. The first two have the words of QV_NAME_FAILURES; the
// third is the difference, as a bare word without text is reported here as ST_ABORT, which the
// file commands do not list. GETCONNECTION writes its entries out, because its ST_INVALID_PARAM
// must also speak of the $ letter variable.
#define QV_NET_NAME_FAILURES                                                                                 \
    {ST_INVALID_PARAM, "a name that is neither a string nor a bare word"},                                   \
    {ST_EMPTY_STRING, "an empty quoted name"},                                                               \
    {ST_ABORT, "a bare word without text"}

// clang-format on

// A word that is recognised and has no function.
constexpr CommandReference NeverUsable(CommandId id, const char* example) {
    // Only the example differs from one such command to the next, so the rest is fixed here;
    // arguments, sets and desktops are left at their defaults. Designated initialisers have to
    // follow the order in which the fields are declared, here and in every row of the table, or
    // the row does not compile. The example is still required even though the line can only fail,
    // because RowsAreInOrder rejects a row without one.
    return {.id = id, .summary = kNeverSummary, .failures = QV_NEVER_FAILURES, .example = example};
}

// Another word for a command described in its own row.
constexpr CommandReference OtherName(CommandId id, const char* example) {
    // The row is left without a summary on purpose: a reader gets the description by way of
    // DescribingReference, which looks up sameAs in the command facts. This function does not
    // record which command is meant, so using it for an id whose facts say CMD_NONE would give a
    // row that describes nothing and leads nowhere. The example belongs to the row itself, so that
    // it shows the other name and not the name of the described command.
    return {.id = id, .example = example};
}

// One of the MDI commands that act on the active MDI program and take no arguments; the program
// arranges its documents after the command has returned. Arguments are not read.
constexpr CommandReference MdiArrangement(CommandId id, const char* summary, const char* example) {
    // Serves MDITILE, MDICASCADE and MDIALIGN directly and is also the starting point of
    // MdiDocument, so a change to the fields set here reaches the document commands as well. The
    // arguments field stays at its default because nothing is read. The failures hold one entry at
    // index 0; an arrangement needs no active document, which is why no second entry is given.
    return {.id = id, .summary = summary, .failures = QV_MDI_FAILURES, .example = example};
}

// One of the MDI commands that act on the active document of the active MDI program.
constexpr CommandReference MdiDocument(CommandId id, const char* summary, const char* example) {
    // Starts from the arrangement row to take over its id, summary, example and first failure, and
    // then changes a local copy. This is allowed in a constexpr function, and it all happens while
    // the compiler builds kReference. MDIMAXIMIZE and MDIRESTORE are made this way; MDIMINIMIZE is
    // not, since it has no function and its row comes from NeverUsable.
    CommandReference ref = MdiArrangement(id, summary, example);
    // Index 1 is the first free place after the single entry of QV_MDI_FAILURES. The finished list
    // reads ST_NOT_MDI at 0, for no MDI program, and ST_NO_WINDOW_HANDLE at 1, for an MDI program
    // without an active document. The index is fixed and not looked for, so it has to move up if
    // the shared list ever grows: with two shared entries it would have to be 2.
    ref.failures[1] = {ST_NO_WINDOW_HANDLE, "the MDI program has no active document"};
    // The row goes back by value, so the extra failure belongs to this command alone, and the rows
    // that come straight from MdiArrangement keep their single entry.
    return ref;
}

// A row's place is its key: the command with number n has to stand at index n - 1, since lookups
// calculate the index and do not search. A new command therefore needs its row at the place its
// number gives, not at the end by habit. Fields a row leaves out keep their defaults. The examples
// are raw strings so that quotes and DOS backslashes can stand as typed; a closing bracket
// directly followed by a quote would end such a string early, so an example must not contain that
// pair.
constexpr CommandReference kReference[] = {
    OtherName(CMD_EXECUTE, R"(EXECUTE "NOTEPAD.EXE" MINIMIZED)"),
    {.id = CMD_SIZE,
     .summary = "Gives a window a new width and height; its top-left corner stays where it is.",
     .arguments = kSizeTarget,
     .failures = QV_SIZE_FAILURES,
     .example = R"(SIZE "Notepad" TO 300 200)"},
    {.id = CMD_MOVE,
     .summary = "Moves a window's top-left corner to x, y on the screen; its size stays.",
     .arguments = kSizeTarget,
     .failures = QV_SIZE_FAILURES,
     .example = R"(MOVE "Notepad" 10 20)"},
    {.id = CMD_MAXIMIZE,
     .summary = "Maximizes a window.",
     .arguments = kTarget,
     .failures = QV_TARGET_FAILURES,
     .example = R"(MAXIMIZE "Notepad")"},
    {.id = CMD_WINDOW,
     .summary = "Shows a window at its normal size, neither minimized nor maximized.",
     .arguments = kTarget,
     .failures = QV_TARGET_FAILURES,
     .example = R"(WINDOW "Notepad")"},
    {.id = CMD_MINIMIZE,
     .summary = "Minimizes a window.",
     .arguments = kTarget,
     .failures = QV_TARGET_FAILURES,
     .example = R"(MINIMIZE "Calculator")"},
    {.id = CMD_CLOSE,
     .summary = "Asks a window to close, as the Close item of its system menu does. The command does not "
                "wait for the window to go: follow it with WAIT UNTIL title CLOSES where that matters.",
     .arguments = kTarget,
     .failures = QV_TARGET_FAILURES,
     .example = R"(CLOSE "Notepad")"},
    OtherName(CMD_SETDIRECTORY, R"(SETDIRECTORY "C:\WORK")"),
    {.id = CMD_IF,
     .summary = "Carries out the statement after the condition when the condition holds; otherwise "
                "nothing happens. The statement can be any line: a command, an assignment, another IF. "
                "Only the condition is read first: the statement's own arguments are read (and their "
                "keywords looked up) only when it runs.",
     .arguments = "A number alone holds when it is not 0, a text alone when it is not empty. Number "
                  "operators: EQ NE GT GE LT LE = <> > >= < <= (signed 32-bit). Text operators: EQ NE = <> "
                  "compare with case, EI NI without. A failure of the statement is reported as IF's.",
     .failures = {{ST_MISSING_PARAM, "fewer than three arguments"},
                  {ST_INVALID_PARAM,
                   "the first argument is a handle or a word, or a number is followed by "
                   "something that is no word"},
                  {ST_KIND_MISMATCH,
                   "a number compared with a text, or a text with a number (the run ends)"}},
     .example = "IF #A GT 5 THEN GOTO Done"},
    {.id = CMD_GOTO,
     .summary = "Goes on at the line that carries the label.",
     .arguments = "A bare word. The label line is `:` followed by exactly that name: case, spaces and "
                  "anything else on the line count.",
     .failures = {{ST_MISSING_PARAM, "no argument"},
                  {ST_INVALID_PARAM, "the argument is not a bare word (a number, a quoted text)"},
                  {ST_NO_SUCH_LABEL, "no line carries the label"}},
     .example = "GOTO Retry"},
    {.id = CMD_ALERT,
     .summary = "Shows a message box with an OK button and the exclamation icon; the run goes on when it "
                "is closed.",
     .arguments = kBoxArguments,
     .failures = QV_BOX_FAILURES,
     .example = R"(ALERT "Disk almost full" "Backup" INFO)"},
    {.id = CMD_ASK,
     .summary = "Asks a question with Yes and No buttons and the question icon, and stores the answer.",
     .arguments = "First the variable for the answer ($, # or !, or an element); then as ALERT.",
     .sets = kAnswerSets,
     .failures = QV_ANSWER_FAILURES,
     .example = R"(ASK $A "Save the changes?" "Editor")"},
    {.id = CMD_QUERY,
     .summary = "Asks a question with OK and Cancel buttons and the question icon, and stores the answer.",
     .arguments = "First the variable for the answer ($, # or !, or an element); then as ALERT.",
     .sets = kAnswerSets,
     .failures = QV_ANSWER_FAILURES,
     .example = R"(QUERY #A "Go on?" "Copy" YESNOCANCEL DEF2)"},
    {.id = CMD_MESSAGE,
     .summary = "Shows a message box with an OK button and no icon; the run goes on when it is closed.",
     .arguments = kBoxArguments,
     .failures = QV_BOX_FAILURES,
     .example = R"(MESSAGE "Backup complete" "Backup")"},
    {.id = CMD_SENDKEYS,
     .summary = "Types keystrokes into the program that has the keyboard focus, as keyboard messages. "
                "They go to the window with the focus (or, when none has it, the active window), or to "
                "the window that owns it when it is an owned pop-up such as a dialog. The user's own "
                "keys are held back meanwhile. The whole string is checked first, so a string that "
                "fails the check sends nothing.",
     .arguments = "A string of at most 254 characters (the rest is cut off); further arguments are "
                  "ignored. A character types itself. /a, /c and /s before a key hold Alt, Ctrl and Shift "
                  "for that key (/a/s for both; in /as the s is the key); /e makes the next modifier the "
                  "right-hand one, or the key an extended key; a slash before any other character types "
                  "that character, so // types a slash and /{ a brace. {NAME} is a named key: {ENTER} "
                  "{TAB} {ESC} {BACK} {DEL} {INS} {HOME} {END} {PGUP} {PGDN} {UP} {DOWN} {LEFT} {RIGHT} "
                  "{F1} to {F24}, {KP0} to {KP9} and others; a name counts when the text in the braces "
                  "begins with it, case ignored. On X11 the keys are typed on the X keyboard and go to "
                  "whatever has the input focus (see Desktops).",
     .failures = {{ST_MISSING_PARAM, "no argument"},
                  {ST_INVALID_PARAM, "the argument is not a string"},
                  {ST_EMPTY_STRING, "the string is empty"},
                  {ST_INVALID_KEY_OPTION,
                   "a name in braces that is no key's name, or options that no key follows at the end "
                   "(nothing is sent)"},
                  {ST_COMMAND_FAILED,
                   "there is neither a focus window nor an active window (nothing is sent), or both "
                   "went away while the keys were sent (those before were sent); on X11, a character "
                   "the keyboard cannot be made to type (nothing is sent)"},
                  {ST_CANNOT_USE,
                   "the desktop can neither post keystrokes nor type them (an X server "
                   "without XTest)"}},
     .example = R"(SENDKEYS "Dear Sir,{ENTER}/cs")"},
    {.id = CMD_BEEP,
     .summary = "Sounds the default beep count times, 0.76 seconds apart; the script waits meanwhile.",
     .arguments = "The first integer argument is the count; with none, or 0 or less, there is no beep.",
     .failures = {{ST_MISSING_PARAM, "no argument"}},
     .example = "BEEP 2"},
    {.id = CMD_WAIT,
     .summary = "Holds the script, while the program and the desktop go on: without an argument until OK "
                "is clicked in a box \"Click OK to continue.\"; for a number of units; until a window "
                "whose title begins with the text opens, closes or takes a state; or (CLOSURE) until "
                "the window that is active now has closed.",
     .arguments = "units: an integer; a unit is 990 ms, or 90 ms while a DOS program's window is active "
                  "(see WAIT's units); 0 or less does not wait. title: a string, case ignored. OPENS: such "
                  "a window exists; CLOSES: none does; MAXIMIZES, MINIMIZES, WINDOWS (normal size): the "
                  "window found is in that state, or has gone. A wait whose condition holds already "
                  "ends at once. Ctrl+Break (or Ctrl+C in the terminal) while it waits ends the run at "
                  "once with USER_BREAK and status 130: the wait does not run to its end first.",
     .failures = {{ST_INVALID_PARAM,
                   "an argument of another kind (a long number, a string, a handle), a "
                   "first word other than UNTIL or CLOSURE, UNTIL without a string and a "
                   "word, or a condition word not in the list"},
                  {ST_EMPTY_STRING, "the title is empty"}},
     .example = R"(WAIT UNTIL "Calculator" OPENS)"},
    {.id = CMD_ACTIVATE,
     .summary = "Makes a window the active one, in front of the others.",
     .arguments = kTarget,
     .failures = QV_TARGET_FAILURES,
     .example = R"(ACTIVATE "Notepad")"},
    {.id = CMD_STOP,
     .summary = "Shows a box with the stop icon and an OK button, then ends the run. The run ends also "
                "when the arguments are wrong, after the failure has been reported.",
     .arguments = "As ALERT.",
     .failures = QV_BOX_FAILURES,
     .example = R"(STOP "Nothing to do")"},
    {.id = CMD_CALL,
     .summary = "Goes on at the first line of another script file, which takes the running script's "
                "place: nothing returns. Variables, open FOR loops and ERRVAL/ERRLINE carry over; an "
                "armed ONERR handler does not.",
     .arguments = "A string: the file's DOS name as it stands (no .QVR is added). The file is read as the "
                  "script named on the command line is (see Script files).",
     .failures = {{ST_MISSING_PARAM, "no argument"},
                  {ST_INVALID_PARAM, "the argument is not a string"},
                  {ST_EMPTY_STRING, "the name is empty"},
                  {ST_COMMAND_FAILED,
                   "the editor holds changes that were never saved (a run started from the "
                   "editor)"},
                  {ST_DOS_ERROR,
                   "the file cannot be opened or read whole, or it holds a NUL byte (a binary file is no "
                   "script)"},
                  {ST_FILE_TOO_LARGE, "the file is longer than 32767 bytes"}},
     .example = R"(CALL "C:\SCRIPTS\NEXT.QVR")"},
    {.id = CMD_END, .summary = "Ends the run after this line. Arguments are ignored.", .example = "END"},
    {.id = CMD_COPY,
     .summary = "Copies the files that match the source. A copy replaces a target file of the same "
                "name; a file is never copied onto itself; hidden and system files are passed over.",
     .arguments = "source: a file name, a pattern with * and ?, or a folder (all its files). destination: "
                  "a file name, a name pattern such as *.BAK, or a folder; *.* (the current folder, the "
                  "same names) when left out. A name is a string or a bare word. "
                  "Further arguments are ignored.",
     .sets = "FILES: the number of files copied. The source's drive and folder are current afterwards.",
     .failures = {{ST_MISSING_PARAM, "no argument"},
                  QV_NAME_FAILURES,
                  {ST_DOS_ERROR,
                   "a drive or folder cannot be reached, or a file cannot be read or written "
                   "(the copy stops at that file)"},
                  {ST_NO_BUFFER_MEMORY, "no memory for the transfer buffer"}},
     .example = R"(COPY "C:\DOCS\*.TXT" "A:\")"},
    {.id = CMD_DEL,
     .summary = "Deletes the files that match the name or pattern. Hidden and system files stay, and so "
                "do read-only ones. A pattern that matches nothing is no failure.",
     .arguments = kNameArgument,
     .sets = "FILES: the number of files that matched, read-only ones included.",
     .failures = {{ST_MISSING_PARAM, "no argument"}, QV_NAME_FAILURES},
     .example = R"(DEL "C:\TEMP\*.TMP")"},
    {.id = CMD_REN,
     .summary = "Renames the files that match old, each within its own folder. A file whose new name "
                "is taken already keeps its name.",
     .arguments = "old: a name or pattern; new: a name or pattern, without a drive or folder (? and * "
                  "take the old name's characters, as in *.BAK). Names are strings or bare words. "
                  "Further arguments are ignored.",
     .sets = "FILES: the number of files renamed.",
     .failures = {{ST_MISSING_PARAM, "fewer than two arguments"},
                  {ST_INVALID_PARAM,
                   "a name that is neither a string nor a bare word, or a new name with a "
                   "drive or a folder"},
                  {ST_EMPTY_STRING, "an empty quoted name"},
                  {ST_DOS_ERROR, "the drive or folder of the old name cannot be reached"}},
     .example = R"(REN "*.TXT" "*.BAK")"},
    {.id = CMD_MKDIR,
     .summary = "Makes a folder.",
     .arguments = "A string or a bare word. Further arguments are ignored.",
     .failures =
         QV_DIRECTORY_FAILURES("the folder cannot be made (it exists, or the folder above it does not)"),
     .example = R"(MKDIR "C:\REPORTS")"},
    NeverUsable(CMD_FORMAT, "FORMAT A:"),
    {.id = CMD_FLASH,
     .summary = "Flashes a window's caption count times, 1.52 seconds a flash; the script waits meanwhile "
                "and the other programs go on. The flashing stops early when the window closes.",
     .arguments = "In any order: the first integer is the count; strings are titles, tried in turn, and "
                  "the first that names a window is flashed. Without such a title, the active window. "
                  "Further arguments are ignored.",
     .failures = {{ST_MISSING_PARAM, "no argument, or no integer among the arguments"},
                  {ST_EMPTY_STRING, "a title tried is empty"},
                  {ST_STRING_STORAGE, "a title's text cannot be read"},
                  {ST_NO_WINDOW_HANDLE, "no title names a window and there is no active window"},
                  {ST_INVALID_PARAM, "no title names a window and the active window is the desktop"}},
     .example = R"(FLASH 3 "Notepad")"},
    {.id = CMD_PREVAPP,
     .summary = "Activates the titled window lowest in the window order, other than Quorvale's own. "
                "With no such window nothing changes.",
     .example = "PREVAPP"},
    {.id = CMD_NEXTAPP,
     .summary = "Activates the first titled window below Quorvale's own in the window order. With no "
                "such window nothing changes.",
     .example = "NEXTAPP"},
    {.id = CMD_ALIGN,
     .summary = "Arranges the minimized windows along the bottom of the desktop.",
     .example = "ALIGN"},
    OtherName(CMD_SEND, R"(SEND "/a{F4}")"),
    {.id = CMD_GETENTRY,
     .summary = "Reads an entry of WIN.INI, or of the profile file named.",
     .arguments = "section, key, file: strings (quoted, or string variables: bare words are refused). "
                  "variable: a $ variable or element. A file named without a folder is taken from the "
                  "Windows folder.",
     .sets = "The variable: the entry's text (at most 254 characters), empty when the section or key is "
             "missing.",
     .failures = {{ST_MISSING_PARAM, "fewer than three arguments"},
                  {ST_INVALID_PARAM,
                   "an argument that is not a string, or a third argument that is no $ "
                   "variable"},
                  {ST_EMPTY_STRING, "an empty section, key or file name"},
                  {ST_STRING_STORAGE, "a text that cannot be read"},
                  {ST_OUT_OF_MEMORY, "the text read cannot be stored"}},
     .example = R"(GETENTRY "windows" "MouseSpeed" $S)"},
    {.id = CMD_HIDE,
     .summary = "Hides a window. A hidden window can still be found by its title.",
     .arguments = kTarget,
     .failures = QV_TARGET_FAILURES,
     .example = R"(HIDE "Notepad")"},
    {.id = CMD_UNHIDE,
     .summary = "Shows a hidden window again.",
     .arguments = kTarget,
     .failures = QV_TARGET_FAILURES,
     .example = R"(UNHIDE "Notepad")"},
    {.id = CMD_SETEXEC,
     .summary = "Sets the three execution settings (two values and flags) of the outside system service. "
                "The settings not given keep what the service has now.",
     .arguments = "Integers and words in any order. Each integer fills the next setting not given yet, in "
                  "turn the first value, the second value and the flags; 0 is a value like any other. The "
                  "words EXCL, BACK and HIGH (their first four letters count, case ignored) each set a "
                  "flag bit and count as giving the flags. Only the flag bits these words set are kept.",
     .desktops = kServiceDesktops,
     .failures = {QV_SERVICE_FAILURE,
                  {ST_MISSING_PARAM, "no argument"},
                  {ST_INVALID_PARAM,
                   "an argument that is neither an integer nor a bare word, an integer when all three "
                   "settings are given already, or another word (nothing is sent)"},
                  {ST_ABORT, "a bare word without text (the run ends)"}},
     .example = "SETEXEC 100 50 BACK"},
    {.id = CMD_GETEXEC,
     .summary = "Reads the execution settings of the outside system service.",
     .arguments = "Up to three # or ! variables or elements; arguments after the third are not read.",
     .sets = "The variables, in turn: the first value, the second value, the flags (each as a signed "
             "16-bit number, so 65535 is -1).",
     .desktops = kServiceDesktops,
     .failures = {QV_SERVICE_FAILURE,
                  {ST_MISSING_PARAM, "no argument"},
                  {ST_INVALID_PARAM,
                   "one of the first three arguments is no # or ! variable (the ones before it are set)"}},
     .example = "GETEXEC #A #B #C"},
    {.id = CMD_RUN,
     .summary = "Starts a program and goes on at once; WAIT UNTIL waits for its window.",
     .arguments = "command line: a string, the program and its own arguments. how: a bare word of which "
                  "the first three letters count: MAX maximized, MIN minimized, HID hidden, WIN or any "
                  "other word shown; without it the program starts at its normal size. "
                  "Further arguments are ignored.",
     .failures = {{ST_MISSING_PARAM, "no argument"},
                  {ST_INVALID_PARAM, "the first argument is not a string"},
                  {ST_EMPTY_STRING, "the command line is empty"},
                  {ST_STRING_STORAGE, "the command line's text cannot be read"},
                  {ST_DOS_ERROR, "the program cannot be started"},
                  {ST_ABORT, "the word's text cannot be read (the run ends)"}},
     .example = R"(RUN "NOTEPAD.EXE README.TXT" MAX)"},
    {.id = CMD_KEYON,
     .summary = "Switches Num Lock, Caps Lock or Scroll Lock on, with its keyboard light.",
     .arguments = kLedArguments,
     .failures = QV_LED_FAILURES,
     .example = "KEYON NUMLOCK"},
    {.id = CMD_KEYOFF,
     .summary = "Switches Num Lock, Caps Lock or Scroll Lock off, with its keyboard light.",
     .arguments = kLedArguments,
     .failures = QV_LED_FAILURES,
     .example = "KEYOFF CAPS"},
    {.id = CMD_TOGGLE,
     .summary = "Switches Num Lock, Caps Lock or Scroll Lock over: on when it was off, off when it was on.",
     .arguments = kLedArguments,
     .failures = QV_LED_FAILURES,
     .example = "TOGGLE SCROLL"},
    OtherName(CMD_CHDIR, R"(CHDIR "\WORK")"),
    {.id = CMD_CD,
     .summary = "Changes the current folder of the drive that the name gives (or of the current drive); "
                "a name that begins with a drive letter also makes that drive the current one.",
     .arguments = "A string or a bare word. Further arguments are ignored.",
     .failures = QV_DIRECTORY_FAILURES("the folder or its drive does not exist"),
     .example = R"(CD "D:\WORK")"},
    {.id = CMD_GETKEY,
     .summary = "Waits until a key is pressed anywhere on the desktop and stores its name; the key "
                "reaches no program. Shift or Ctrl alone counts as a key, and no key reaches a program "
                "while the command waits. A key typed ahead into this program's windows does not count.",
     .arguments = "A $ variable or element.",
     .sets = "The variable: the key's name as the keyboard gives it (such as Enter or F1).",
     .desktops = kKeyWaitDesktops,
     .failures = QV_KEY_WAIT_FAILURES,
     .example = "GETKEY $K"},
    {.id = CMD_PLAYSOUND,
     .summary = "Plays a waveform (.WAV) sound file, or stops the sound that is playing.",
     .arguments = "sound: a string, the file as DOS names it (cut to 254 characters). Words, case "
                  "ignored: SYNC waits until the sound has ended (the default), ASYNC goes on at once, LOOP "
                  "repeats the sound until it is stopped (and goes on at once), OFF stops the sound and "
                  "ignores whatever follows it.",
     .desktops = "On the simulated desktop the multimedia library is there unless the scenario has a line "
                 "mmsystem no; a synchronous sound lasts its length in virtual time. No other desktop is "
                 "built yet.",
     .failures = {{ST_CANNOT_USE, "the multimedia library is not there"},
                  {ST_MISSING_PARAM, "no argument"},
                  {ST_INVALID_PARAM,
                   "an argument that is neither a string nor a word, a second sound, or "
                   "another word"},
                  {ST_COMMAND_FAILED,
                   "no sound is named (without OFF), or the file cannot be found, read or played as a "
                   "waveform"},
                  {ST_ABORT, "a bare word without text (the run ends)"}},
     .example = R"(PLAYSOUND "C:\SOUNDS\DONE.WAV" ASYNC)"},
    {.id = CMD_RD,
     .summary = "Removes an empty folder. It must not be the current folder of a drive; files are not "
                "removed with it.",
     .arguments = "A string or a bare word. Further arguments are ignored.",
     .failures = QV_DIRECTORY_FAILURES("the folder does not exist, is not empty, or is a current folder"),
     .example = R"(RD "C:\OLD")"},
    OtherName(CMD_RMDIR, R"(RMDIR "C:\OLD")"),
    OtherName(CMD_REMOVE, R"(REMOVE "C:\OLD")"),
    {.id = CMD_TYPE,
     .summary = "Types keys as raw keyboard codes through the outside system service, each key pressed and "
                "released; the user's own keys are held back meanwhile. The whole string is checked "
                "first, so a failing string types nothing.",
     .arguments = "A string of at most 254 characters (the rest is cut off) in the language of SENDKEYS. "
                  "A name in braces that is not in SENDKEYS's list types the Shift key; a named key that "
                  "has no keyboard code (such as {HELP}) is left out. Further arguments are ignored.",
     .desktops = kServiceDesktops,
     .failures = {QV_SERVICE_FAILURE,
                  {ST_MISSING_PARAM, "no argument"},
                  {ST_INVALID_PARAM, "the argument is not a string"},
                  {ST_EMPTY_STRING, "the string is empty"},
                  {ST_INVALID_KEY_OPTION,
                   "a character that no key of the keyboard types (such as é), or options that no key "
                   "follows at the end (nothing is typed)"}},
     .example = R"(TYPE "dir{ENTER}")"},
    {.id = CMD_REBOOT,
     .summary = "Asks the outside system service to restart the machine; the run goes on when the service "
                "comes back.",
     .desktops = kServiceDesktops,
     .failures = {QV_SERVICE_FAILURE},
     .example = "REBOOT"},
    {.id = CMD_SETENTRY,
     .summary = "Writes an entry of WIN.INI, or of the profile file named. The file is replaced whole, so "
                "a write that fails leaves the old file as it was.",
     .arguments = "Four strings (quoted, or string variables: bare words are refused). A file named "
                  "without a folder is taken from the Windows folder.",
     .failures = {{ST_MISSING_PARAM, "fewer than three arguments"},
                  {ST_INVALID_PARAM, "an argument that is not a string"},
                  {ST_EMPTY_STRING, "an empty section, key, value or file name"},
                  {ST_COMMAND_FAILED, "the file cannot be written"},
                  {ST_STRING_STORAGE, "a text that cannot be read"}},
     .example = R"(SETENTRY "Demo" "Count" "5" "DEMO.INI")"},
    {.id = CMD_INPUT,
     .summary = "Asks for a line of text in a small dialog and stores what was typed. OK on an empty "
                "field and Cancel both store the empty text.",
     .arguments = "variable: a $ variable or element; prompt, default (the text the field starts with) "
                  "and title: strings, the last two for this call only. Arguments after the title are "
                  "ignored.",
     .sets = "The variable: the text typed (at most 254 characters); empty after Cancel.",
     .failures = {{ST_MISSING_PARAM, "fewer than two arguments"},
                  {ST_INVALID_PARAM,
                   "the first argument is no $ variable, or the prompt, the default or the title is not "
                   "a string"},
                  {ST_CANNOT_USE, "the run has no dialogs to show (the variable is left as it was)"},
                  {ST_OUT_OF_MEMORY, "the text cannot be stored"}},
     .example = R"(INPUT $N "Your name?" "Smith" "Login")"},
    {.id = CMD_MATCH,
     .summary = "Gives the next file that matches the pattern, one per MATCH with the same pattern (case "
                "ignored); after the last one the empty text, and then the search starts over. Another "
                "pattern starts a new search.",
     .arguments = "pattern: a string or a bare word; variable: a $ variable or element.",
     .sets = "The variable: the file's name, without its folder, or the empty text.",
     .failures = {{ST_MISSING_PARAM, "fewer than two arguments"},
                  {ST_INVALID_PARAM, "a pattern that is neither a string nor a bare word, or no $ variable"},
                  {ST_EMPTY_STRING, "an empty quoted pattern"}},
     .example = R"(MATCH "*.TXT" $F)"},
    {.id = CMD_READFROM,
     .summary = "Reads the lines of a text file into the elements $[first] to $[last], one line each, "
                "until the file or the range ends. A last below first reads nothing.",
     .arguments = "file: a string or a bare word. first, last: as TITLEFILL. Lines end with CR LF or LF; "
                  "Ctrl+Z ends the file.",
     .sets = "$[first] onward; LINES: the number of elements written. A file that ends with a line end "
             "also empties the element after its last line.",
     .failures = {{ST_MISSING_PARAM, "fewer than two arguments"},
                  {ST_INVALID_PARAM,
                   "a name that is neither a string nor a bare word, or an element number "
                   "that is not an integer in -32768..32767"},
                  {ST_EMPTY_STRING, "an empty quoted name"},
                  {ST_DOS_ERROR, "the file cannot be opened or read"}},
     .example = R"(READFROM "C:\DATA\LIST.TXT" 0)"},
    {.id = CMD_WRITETO,
     .summary = "Writes the elements $[first] to $[last] as the lines of a text file (CR LF after each), "
                "replacing the file whole. A last below first writes nothing.",
     .arguments = "file: a string or a bare word. first, last: as TITLEFILL.",
     .sets = "LINES: the number of lines written.",
     .failures = {{ST_MISSING_PARAM, "fewer than two arguments"},
                  {ST_INVALID_PARAM,
                   "a name that is neither a string nor a bare word, or an element number "
                   "that is not an integer in -32768..32767"},
                  {ST_EMPTY_STRING, "an empty quoted name"},
                  {ST_DOS_ERROR, "the file cannot be written"}},
     .example = R"(WRITETO "C:\DATA\LIST.TXT" 0 9)"},
    {.id = CMD_GETCLIPBOARD,
     .summary = "Copies the lines of the clipboard's text into $[first] to $[last], one line each. A "
                "clipboard without text is no failure.",
     .arguments = kRangeArguments,
     .sets = "$[first] onward; LINES: the number of elements stored.",
     .failures = {QV_RANGE_FAILURES},
     .example = "GETCLIPBOARD 0"},
    {.id = CMD_SETCLIPBOARD,
     .summary = "Puts the elements $[first] to $[last] on the clipboard as its text, each followed by CR LF.",
     .arguments = kRangeArguments,
     .sets = "LINES: the number of elements written.",
     .failures = {QV_RANGE_FAILURES, {ST_NO_BUFFER_MEMORY, "no memory for the text"}},
     .example = "SETCLIPBOARD 0 2"},
    {.id = CMD_SHUTDOWN,
     .summary = "Ends the desktop session, and the run with it. With a code, the desktop is asked to end "
                "the session with that code; without one, the outside system service is asked when it "
                "is there, otherwise the desktop (with code 0). When the session ends the run ends at "
                "once; otherwise the command fails and the session goes on.",
     .arguments = "An optional integer; an argument of another kind, and anything after the first, is "
                  "ignored.",
     .desktops = "On the simulated desktop the other programs refuse to let the session end unless the "
                 "scenario has a line exitwindows accept; the outside system service is there only with "
                 "a line service yes. No other desktop is built yet.",
     .failures = {{ST_CANNOT_USE,
                   "the session did not end: a program refused, or the request went to the outside "
                   "system service (which always comes back)"}},
     .example = "SHUTDOWN"},
    {.id = CMD_BREAK,
     .summary = "Leaves the innermost FOR loop: the run goes on after the first NEXT line that follows.",
     .failures = {{ST_MISSING_NEXT, "no NEXT line follows"}, {ST_BREAK_WITHOUT_FOR, "no loop is active"}},
     .example = "BREAK"},
    {.id = CMD_FOR,
     .summary = "Starts a counted loop, closed by NEXT; loops nest up to ten deep. A loop whose start "
                "already lies past its end runs no pass: the run goes on after the next NEXT line.",
     .arguments = "variable: a # or ! variable or element. Then up to three numbers: start, end (0 when "
                  "left out) and step (1, or -1 when only start and end are given and start is the "
                  "greater). Words between them are passed over, so FOR #I = 1 TO 10 STEP 2 reads as "
                  "FOR #I 1 10 2; write = apart from the numbers (=1 is a word).",
     .sets = "The variable: the start value; NEXT changes it.",
     .failures = {{ST_INVALID_PARAM,
                   "no # or ! variable first, a string or handle among the numbers, or a "
                   "fourth number"},
                  {ST_TOO_MANY_FORS, "ten loops are active already"},
                  {ST_MISSING_NEXT, "the loop runs no pass and no NEXT line follows"}},
     .example = "FOR #I = 1 TO 10 STEP 2"},
    {.id = CMD_NEXT,
     .summary = "Adds the step to the innermost loop's variable, and goes back to the line after its FOR "
                "while the value has not passed the end; otherwise the loop is over.",
     .sets = "The loop variable.",
     .failures = {{ST_NEXT_WITHOUT_FOR, "no loop is active"}},
     .example = "NEXT"},
    NeverUsable(CMD_ENCRYPT, R"(ENCRYPT "A.TXT" "KEY")"),
    NeverUsable(CMD_DECRYPT, R"(DECRYPT "A.TXT")"),
    {.id = CMD_ARRAYBOX,
     .summary = "Lets the user pick entries of $[first] to $[last] from a sorted list; the picked ones go "
                "to $[target] onward. The list leaves empty elements out and is sorted with case ignored; "
                "the picks are stored in list order, as many as fit up to the last target.",
     .arguments = "Strings and integers in any order, at least four arguments in all. Strings: the "
                  "prompt and the title. Integers, taken modulo 1000: the first and last element listed, "
                  "then the first and last element that take the picks (the last is 999 when left out or "
                  "0). A last target below the first target stores the first pick alone; a last listed "
                  "below the first lists nothing.",
     .sets = "$[target] onward; LINES: the number of entries stored (0 after Cancel), so a loop over "
             "LINES reads only elements this call wrote.",
     .failures = {{ST_INVALID_PARAM,
                   "fewer than four arguments, a third string, a fifth integer, or an argument of "
                   "another kind (a word, a handle, a long number)"},
                  {ST_CANNOT_USE, "the run has no dialogs to show (nothing is stored, LINES is kept)"},
                  {ST_OUT_OF_MEMORY, "an entry cannot be stored"}},
     .example = R"(ARRAYBOX "Pick a fruit" "Fruit" 0 4 100 101)"},
    NeverUsable(CMD_COMPRESS, R"(COMPRESS "A.TXT")"),
    NeverUsable(CMD_EXPAND, R"(EXPAND "A.TX_")"),
    NeverUsable(CMD_COMBINE, R"(COMBINE "A.TXT" "B.TXT")"),
    NeverUsable(CMD_PARSE, R"(PARSE $A)"),
    {.id = CMD_TITLEFILL,
     .summary = "Stores the titles of the top-level windows, topmost first, into $[first] to $[last]. An "
                "owned window counts as its owner; windows without a title and Quorvale's own are left "
                "out. A last below first is taken the other way round.",
     .arguments = kRangeArguments,
     .sets = "$[first] onward; LINES: the number of titles stored.",
     .failures = {QV_RANGE_FAILURES},
     .example = "TITLEFILL 0"},
    {.id = CMD_FILEFILL,
     .summary = "Shows the pattern in a box titled \"Quorvale\", then stores the names of the matching "
                "files (without their folder; hidden and system files left out) into $[first] to $[last].",
     .arguments = "pattern: a string or a bare word; an empty quoted pattern means *.*. first, last: as "
                  "TITLEFILL.",
     .sets = "$[first] onward; LINES: the number of names stored.",
     .failures = {{ST_MISSING_PARAM, "fewer than two arguments"},
                  {ST_INVALID_PARAM,
                   "a pattern that is neither a string nor a bare word, or an element number "
                   "that is not an integer in -32768..32767"}},
     .example = R"(FILEFILL "C:\DOCS\*.TXT" 0)"},
    {.id = CMD_COMMFILEBOX,
     .summary = "Shows the Open file dialog (SAVE: the Save As dialog) and stores what was chosen. The "
                "dialog stays open when the name typed holds * or ?, its folder does not exist, or it "
                "names a folder; Open also when the file does not exist. Save As refuses a read-only "
                "file and takes one that exists without asking whether to replace it: the command only "
                "hands the name to the script, which decides what to do with the file.",
     .arguments = "In any order. FILENAME and PATHNAME each name a $ variable, for the chosen file's name "
                  "and its full path. OPEN and SAVE choose the dialog (the last one wins). READONLY shows "
                  "the read-only check box. The words' case is ignored. caption and filter are strings; "
                  "a filter is pairs of a description and a pattern, each ended by |.",
     .sets = "The named variables; both empty after Cancel.",
     .failures = {{ST_INVALID_PARAM,
                   "FILENAME or PATHNAME without a $ variable after it, another word, a "
                   "third string, or an argument of another kind"},
                  {ST_STRING_STORAGE, "a word whose text cannot be read"},
                  {ST_CANNOT_USE, "the run has no dialogs to show (the variables are left as they were)"},
                  {ST_OUT_OF_MEMORY, "the name or path cannot be stored"}},
     .example = R"(COMMFILEBOX PATHNAME $P FILENAME $F SAVE "Save report" "Text (*.TXT)|*.TXT|")"},
    {.id = CMD_CENTER,
     .summary = "Moves the active window to the middle of the screen.",
     .failures = QV_PLACE_FAILURES,
     .example = "CENTER"},
    {.id = CMD_LEFT,
     .summary = "Moves the active window against the left edge of the screen.",
     .failures = QV_PLACE_FAILURES,
     .example = "LEFT"},
    {.id = CMD_RIGHT,
     .summary = "Moves the active window against the right edge of the screen.",
     .failures = QV_PLACE_FAILURES,
     .example = "RIGHT"},
    {.id = CMD_TOP,
     .summary = "Moves the active window against the top edge of the screen.",
     .failures = QV_PLACE_FAILURES,
     .example = "TOP"},
    {.id = CMD_BOTTOM,
     .summary = "Moves the active window against the bottom edge of the screen.",
     .failures = QV_PLACE_FAILURES,
     .example = "BOTTOM"},
    {.id = CMD_ONERR,
     .summary = "Arms an error handler: a line that fails then jumps to it, without a box; the handler "
                "reads ERRVAL and ERRLINE and ends with RETRY, CONTINUE, HANDLE or ERROFF. A failing "
                "ONERR leaves no handler armed.",
     .arguments = "A bare word naming a label (the handler starts at the label line), or an integer: the "
                  "handler's line counted from 0 (ONERR 3 starts at the fourth line), at least 1 and "
                  "below the number of lines.",
     .failures = {{ST_MISSING_PARAM, "no argument"},
                  {ST_INVALID_PARAM, "a number out of range, or an argument of another kind"},
                  {ST_NO_SUCH_LABEL, "no line carries the label"}},
     .example = "ONERR Failed"},
    {.id = CMD_HANDLE,
     .summary = "In an error handler: runs the failed line again with the handler put aside. If it fails "
                "again, its box is shown, and the handler is armed again after the box.",
     .example = "HANDLE"},
    {.id = CMD_RETRY,
     .summary = "In an error handler: runs the failed line again, the handler still armed.",
     .example = "RETRY"},
    {.id = CMD_CONTINUE,
     .summary = "In an error handler: goes on with the line after the failed one.",
     .example = "CONTINUE"},
    {.id = CMD_ERROFF,
     .summary = "Switches the error handler off: failures show their boxes again.",
     .example = "ERROFF"},
    NeverUsable(CMD_ALLOW, "ALLOW"),
    NeverUsable(CMD_DISALLOW, "DISALLOW"),
    NeverUsable(CMD_MOVECURSOR, "MOVECURSOR 10 10"),
    NeverUsable(CMD_SENDCOMMAND, "SENDCOMMAND 1"),
    NeverUsable(CMD_DIALOGBOX, "DIALOGBOX"),
    {.id = CMD_RESTORE,
     .summary = "Gives a minimized or maximized window back the size and place it had before.",
     .arguments = kTarget,
     .failures = QV_TARGET_FAILURES,
     .example = R"(RESTORE "Notepad")"},
    {.id = CMD_CHOOSEMENU,
     .summary = "Chooses a menu command of the active window by positions, counted from 0: each position "
                "but the last opens a pop-up, the last one is the item (CHOOSEMENU 0 1 is the second "
                "item of the first menu). A grayed or disabled item, or one under a grayed pop-up, is "
                "sent like any other: whether to act on it is the program's business. The script waits "
                "until the program has handled the command, a dialog it opens included.",
     .arguments = "Integers, at least two.",
     .failures = {{ST_MISSING_PARAM, "fewer than two arguments"},
                  {ST_INVALID_PARAM, "an argument that is not an integer"},
                  {ST_NO_SUCH_MENU,
                   "the active window has no menu; a position before the last names no pop-up; the "
                   "last position names nothing, a pop-up or a separator"}},
     .example = "CHOOSEMENU 0 1"},
    {.id = CMD_CREATEWINDOW,
     .summary = "Opens a plain white window with a border, titled UserWindow, owned by the active window. "
                "It closes with that window; it is shown at once and becomes the active window.",
     .arguments = "An @ variable or element, then four integers in screen pixels. A negative width or "
                  "height is taken as 0; an edge beyond -32768..32767 is held at that limit. "
                  "Further arguments are ignored.",
     .sets = "The @ variable: the new window's handle.",
     .failures = {{ST_MISSING_PARAM, "fewer than five arguments"},
                  {ST_INVALID_PARAM, "the first argument is no @ variable, or another is not an integer"},
                  {ST_CREATEWINDOW_FAILED, "the window cannot be made"}},
     .example = "CREATEWINDOW @W 10 10 200 100"},
    {.id = CMD_DISPLAYBITMAP,
     .summary = "Draws a .BMP file whole into a window, its top-left corner at x, y of the window's inside.",
     .arguments = "A handle (@ variable), a string (the file, as DOS names it), two integers. "
                  "Further arguments are ignored.",
     .failures = {{ST_MISSING_PARAM, "fewer than four arguments"},
                  {ST_INVALID_PARAM, "arguments of other kinds"},
                  QV_HANDLER_FAILURE,
                  {ST_EMPTY_STRING, "the file name is empty"},
                  {ST_DOS_ERROR, "the file cannot be opened or read, or is empty"},
                  {ST_NO_BUFFER_MEMORY,
                   "the file is larger than 64 MB, or there is no memory for it or "
                   "for the window's picture"},
                  {ST_NOT_A_BITMAP, "the file is not a bitmap this program can read"},
                  {ST_ABORT, "the file name's text cannot be read (the run ends)"}},
     .example = R"(DISPLAYBITMAP @W "LOGO.BMP" 0 0)"},
    {.id = CMD_DESTROYWINDOW,
     .summary = "Closes a window. A window of this program (one CREATEWINDOW made) goes at once; another "
                "program's top-level window is asked to close, as the user would close it, so that "
                "program can save its work first. The desktop, this program's own main and edit windows and "
                "another program's controls are refused.",
     .arguments = "A handle (@ variable); the variable keeps its value. Further arguments are ignored.",
     .failures = {{ST_MISSING_PARAM, "no argument"},
                  {ST_INVALID_PARAM,
                   "the argument is not a handle; or the window is the desktop, this program's main or "
                   "edit window, or a control of another program"},
                  {ST_NO_WINDOW_HANDLE, "the handle names no window, or the window cannot be closed"}},
     .example = "DESTROYWINDOW @W"},
    {.id = CMD_WRITETEXT,
     .summary = "Writes a line of text into a window at x, y of its inside, black on white, in the system "
                "font. An empty text draws nothing.",
     .arguments = "A handle (@ variable), a string (which may be empty), two integers. "
                  "Further arguments are ignored.",
     .failures = {{ST_MISSING_PARAM, "fewer than four arguments"},
                  {ST_INVALID_PARAM, "arguments of other kinds"},
                  {ST_NO_WINDOW_HANDLE, "the handle names no window, or the window cannot be drawn on"},
                  {ST_NO_BUFFER_MEMORY, "there is no memory for the window's picture"},
                  {ST_ABORT, "the text cannot be read (the run ends)"}},
     .example = R"(WRITETEXT @W "Hello" 5 5)"},
    {.id = CMD_GETHANDLE,
     .summary = "Stores the handle of the window whose title begins with the text (case ignored), or of "
                "the active window (0 when there is none).",
     .arguments = "An @ variable or element, then an optional string. Further arguments are ignored.",
     .sets = "The @ variable.",
     .failures = {{ST_MISSING_PARAM, "no argument"},
                  {ST_INVALID_PARAM, "the first argument is no @ variable, or the second is not a string"},
                  {ST_EMPTY_STRING, "the title is empty"},
                  {ST_NO_WINDOW_TITLE, "no window title begins with the text"},
                  {ST_ABORT, "the title's text cannot be read (the run ends)"}},
     .example = R"(GETHANDLE @N "Notepad")"},
    {.id = CMD_GETTEXT,
     .summary = "Stores a window's title.",
     .arguments = "A handle (@ variable), then a $ variable or element. Further arguments are ignored.",
     .sets = "The $ variable: the title, at most 254 characters.",
     .failures = {{ST_MISSING_PARAM, "fewer than two arguments"},
                  {ST_INVALID_PARAM, "the first argument is not a handle, or the second no $ variable"},
                  QV_HANDLER_FAILURE,
                  {ST_OUT_OF_MEMORY, "the title cannot be stored"}},
     .example = "GETTEXT @W $T"},
    {.id = CMD_PAINTWINDOW,
     .summary = "Fills the inside of a window with a colour.",
     .arguments = "A handle (@ variable), then a bare word (a quoted text is no colour), case ignored: "
                  "BLACK WHITE GRAY GREY RED ORANGE YELLOW GREEN BLUE PURPLE. Further arguments are ignored.",
     .failures = {{ST_MISSING_PARAM, "fewer than two arguments"},
                  {ST_INVALID_PARAM, "the first argument is not a handle, or the second is no colour word"},
                  {ST_NO_WINDOW_HANDLE, "the handle names no window, or the window cannot be drawn on"},
                  {ST_NO_BUFFER_MEMORY, "there is no memory for the window's picture"},
                  {ST_ABORT, "the word's text cannot be read (the run ends)"}},
     .example = "PAINTWINDOW @W RED"},
    NeverUsable(CMD_GETCURSORIMAGE, "GETCURSORIMAGE"),
    NeverUsable(CMD_SETCURSORIMAGE, "SETCURSORIMAGE"),
    NeverUsable(CMD_GETCURSORPOS, "GETCURSORPOS"),
    {.id = CMD_GETDESKTOP,
     .summary = "Stores the handle of the desktop window. The window commands refuse it (it is no "
                "program's window), so it serves to compare handles.",
     .arguments = "An @ variable or element.",
     .sets = "The @ variable.",
     .failures = {{ST_MISSING_PARAM, "no argument"}, {ST_INVALID_PARAM, "the argument is no @ variable"}},
     .example = "GETDESKTOP @D"},
    {.id = CMD_DDEEXEC,
     .summary = "Sends a command string to a DDE server, in a conversation of its own that ends with the "
                "command.",
     .arguments = "Three strings (bare words are refused), each cut to 254 characters; further arguments "
                  "are ignored.",
     .desktops = kDdeDesktops,
     .failures = QV_DDE_FAILURES("three", ""),
     .example = R"(DDEEXEC "PROGMAN" "PROGMAN" "[ShowGroup(Main,1)]")"},
    {.id = CMD_DDEPEEK,
     .summary = "Asks a DDE server for the value of an item, in a conversation of its own.",
     .arguments = "Three strings (bare words are refused), each cut to 254 characters, then a $ variable "
                  "or element. Further arguments are ignored.",
     .sets = "The $ variable: the value, up to its first zero byte and at most 254 characters. On a "
             "failure it keeps its value.",
     .desktops = kDdeDesktops,
     .failures = QV_DDE_FAILURES("four", ", or the fourth is no $ variable"),
     .example = R"(DDEPEEK "CLOCK" "TIME" "NOW" $T)"},
    {.id = CMD_DDEPOKE,
     .summary = "Sends a data string to an item of a DDE server, in a conversation of its own.",
     .arguments = "Four strings (bare words are refused), each cut to 254 characters; the data may be "
                  "empty. Further arguments are ignored.",
     .desktops = kDdeDesktops,
     .failures = QV_DDE_FAILURES("four", ", or the data is not a string"),
     .example = R"(DDEPOKE "SHEET" "BOOK1" "R1C1" "42")"},
    {.id = CMD_READ,
     .summary = "Shows in a box titled Quorvale the value that the outside system service gives back, as "
                "a signed number: \"Result = -1\". Arguments are ignored.",
     .desktops = kServiceDesktops,
     .failures = {QV_SERVICE_FAILURE},
     .example = "READ"},
    NeverUsable(CMD_WRITE, R"(WRITE "A.TXT")"),
    {.id = CMD_SETATTR,
     .summary = "Sets a file's attributes to those the words name. A missing file is not reported.",
     .arguments = "file: a string or a bare word. Then bare words, case ignored: READONLY, HIDDEN, SYSTEM, "
                  "ARCHIVE; NORMAL clears what the words before it set.",
     .failures = {{ST_MISSING_PARAM, "fewer than two arguments"},
                  {ST_INVALID_PARAM,
                   "a name of the wrong kind, an attribute given as a string, or another word"},
                  {ST_EMPTY_STRING, "an empty quoted name"}},
     .example = R"(SETATTR "REPORT.TXT" READONLY HIDDEN)"},
    {.id = CMD_NETCONNECT,
     .summary = "Connects a drive letter to a network resource (a share).",
     .arguments = "Names, each cut to 254 characters: strings or bare words. local is a drive letter with "
                  "its colon (F:); the resource is found with case ignored, the password must match "
                  "exactly. A share without a password is reached by leaving the password out.",
     .desktops = kNetworkDesktops,
     .failures = {{ST_MISSING_PARAM, "fewer than two arguments"},
                  QV_NET_NAME_FAILURES,
                  {ST_NETWORK_ERROR,
                   "local is no drive letter, the letter is connected already (with --share: or is a "
                   "drive of its own), no share has the name, or the password is wrong"}},
     .example = R"(NETCONNECT "F:" "\\SERVER\SHARE")"},
    {.id = CMD_NETDISCONNECT,
     .summary = "Drops the network connection of a drive letter. A connection with files open on it is "
                "refused and stays, so no program loses what it is writing.",
     .arguments = "A string or a bare word: the drive letter with its colon (F:).",
     .desktops = kNetworkDesktops,
     .failures = {{ST_MISSING_PARAM, "no argument"},
                  QV_NET_NAME_FAILURES,
                  {ST_NETWORK_ERROR,
                   "the letter is no drive letter or is not connected, files are open on the "
                   "connection, or (with --share) the drive is the current drive"}},
     .example = R"(NETDISCONNECT "F:")"},
    {.id = CMD_GETCONNECTION,
     .summary = "Stores the network resource that a drive letter is connected to.",
     .arguments = "A string or a bare word (the drive letter with its colon), then a $ letter variable "
                  "(an element is refused).",
     .sets = "The variable: the resource, or the empty text when the letter is not connected.",
     .desktops = kNetworkDesktops,
     .failures = {{ST_MISSING_PARAM, "fewer than two arguments"},
                  {ST_INVALID_PARAM,
                   "the first argument is neither a string nor a bare word, or the "
                   "second is no $ letter variable"},
                  {ST_EMPTY_STRING, "an empty quoted name"},
                  {ST_ABORT, "a bare word without text"},
                  {ST_NETWORK_ERROR, "the name is no drive letter"}},
     .example = R"(GETCONNECTION "F:" $R)"},
    {.id = CMD_MOUSE,
     .summary = "Puts the mouse pointer exactly on a point of the screen, whatever the mouse speed, or "
                "presses, releases, clicks or double-clicks a button where the pointer is.",
     .arguments = "Bare words, case ignored (quoted strings are refused); x and y are integers in screen "
                  "pixels, and a point off the screen puts the pointer on the screen's nearest edge. "
                  "Further arguments are ignored.",
     .failures = {{ST_MISSING_PARAM, "fewer than two arguments, or MOVE without both numbers"},
                  {ST_INVALID_PARAM, "a word not in the lists, a string, or a number that is not an integer"},
                  {ST_ABORT, "a bare word without text (the run ends)"},
                  {ST_CANNOT_USE, "the desktop has no mouse to drive (an X server without XTest)"}},
     .example = "MOUSE LEFT DCLICK"},
    OtherName(CMD_MDIACTIVATE, R"(MDIACTIVATE "Report2")"),
    MdiDocument(CMD_MDIMAXIMIZE, "Maximizes the active document window of the active MDI program.",
                "MDIMAXIMIZE"),
    NeverUsable(CMD_MDIMINIMIZE, "MDIMINIMIZE"),
    MdiDocument(CMD_MDIRESTORE, "Restores the active document window of the active MDI program.",
                "MDIRESTORE"),
    MdiArrangement(CMD_MDITILE, "Tiles the document windows of the active MDI program.", "MDITILE"),
    MdiArrangement(CMD_MDICASCADE, "Cascades the document windows of the active MDI program.", "MDICASCADE"),
    MdiArrangement(CMD_MDIALIGN, "Arranges the minimized document windows of the active MDI program.",
                   "MDIALIGN"),
    OtherName(CMD_MD, R"(MD "C:\REPORTS")"),
    NeverUsable(CMD_HOOKBREAK, "HOOKBREAK"),
    OtherName(CMD_RENAME, R"(RENAME "REPORT.TXT" "REPORT.OLD")"),
    OtherName(CMD_DELETE, R"(DELETE "REPORT.OLD")"),
    {.id = CMD_GETCHAR,
     .summary = "Waits until a character is typed anywhere on the desktop and stores it; the key reaches "
                "no program. Keys that type nothing (such as F1) and Alt are swallowed and the wait goes "
                "on; Shift, Ctrl, Caps Lock and Num Lock reach the system, so they act on the key that "
                "follows. A key typed ahead into this program's windows does not count.",
     .arguments = "A $ variable or element.",
     .sets = "The variable: the character typed (one or two).",
     .desktops = kKeyWaitDesktops,
     .failures = QV_KEY_WAIT_FAILURES,
     .example = "GETCHAR $C"},
    {.id = CMD_FOCUSON,
     .summary = "Gives the keyboard focus to the window beside the focused one (in an MDI program: the "
                "document) whose title begins with the text, case counting; in an MDI program that "
                "document also becomes the active one.",
     .arguments = "A string.",
     .failures = {{ST_MISSING_PARAM, "no argument"},
                  {ST_INVALID_PARAM, "the argument is not a string"},
                  {ST_EMPTY_STRING, "the text is empty"},
                  {ST_STRING_STORAGE, "the text cannot be read"},
                  {ST_NO_WINDOW_TITLE,
                   "no window has the focus, or no window there has a title that begins with the text"}},
     .example = R"(FOCUSON "Cancel")"},
    {.id = CMD_PREVCHILD,
     .summary = "Stands in the command table but is never recognised: a line that begins with it is an "
                "unknown command.",
     .failures = {{ST_UNKNOWN_COMMAND, "always"}},
     .example = "PREVCHILD"},
    {.id = CMD_NEXTCHILD,
     .summary = "Stands in the command table but is never recognised: a line that begins with it is an "
                "unknown command.",
     .failures = {{ST_UNKNOWN_COMMAND, "always"}},
     .example = "NEXTCHILD"}};

// The array takes its length from the rows written, so this comparison notices a row that was
// forgotten or added: with one more command in kCommandCount and no new row, the two sides differ
// by one and the build stops. Placed before RowsAreInOrder, it gives a plain message for a wrong
// count; the loop there runs to kCommandCount and would otherwise meet the end of a table that is
// too short.
static_assert(sizeof(kReference) / sizeof(kReference[0]) == kCommandCount, "one row per command");

// Rows stand in command-number order, each with its example; a row out of place fails the build.
// That every described command has its summary is the reference test's to check (which rows are
// another name is the command facts' to say).
constexpr bool RowsAreInOrder() {
    // Indexes start at 0 and command numbers at 1, hence i + 1: at i = 1 the id has to be 2, which
    // is SIZE. If the SIZE and MOVE rows were swapped, that step would find 3 and fail. A row
    // entered twice is found as well, because the second copy stands where another number is
    // expected. Together with the count checked above, this means each number from 1 to
    // kCommandCount has exactly one row.
    for (int i = 0; i < kCommandCount; ++i)
        if (kReference[i].id != i + 1 || kReference[i].example == nullptr) return false;
    // Reached only when no row was out of place or without an example. Summaries are not looked
    // at, because the rows made by OtherName have none and are still correct; a test for them here
    // would reject the table as it stands.
    return true;
}
// CommandReferenceOf and DescribingReference rest on this: both subtract 1 from a number and trust
// that the row found there belongs to it. MOVE, for instance, has number 3 and is read from index
// 2. Without the check, a misplaced row would compile and quietly print one command's description
// under another command's name. The loop is carried out by the compiler, so the program does not
// pay for it when it runs.
static_assert(RowsAreInOrder(), "every command has one row, in number order");

}  // namespace

// Gives the row for a command number, or nullptr when the number is outside 1 to kCommandCount, so
// a caller with an unchecked number has to test the result. The pointer leads into the constant
// table: it stays valid for the whole run, and there is nothing to free. The row comes back as
// written, which for another name of a command means an id and an example without a summary; hand
// it to DescribingReference to reach the description.
const CommandReference* CommandReferenceOf(int number) {
    // The range is tested before the table is touched, and the conditional operator evaluates only
    // the branch it takes, so no address outside the array is formed. Number 1 gives index 0 and
    // kCommandCount gives the last row, while 0 and negative numbers, which would lead to an index
    // below 0, give nullptr.
    return number >= 1 && number <= kCommandCount ? &kReference[number - 1] : nullptr;
}

// Returns the row whose texts describe the command: ref itself for a command with its own
// description, otherwise the row of the command it is another name for. Take the summary,
// arguments and failures from the result, but the id and the example from ref, or the wrong word
// is shown. In the first case the result refers to the caller's object, so it must not outlive it;
// passing a row obtained from CommandReferenceOf meets this, as those last for the whole run.
const CommandReference& DescribingReference(const CommandReference& ref) {
    // Which command stands for which is kept in the command facts and not in this table, so that
    // it is written down once. The pointer that comes back is used directly, which makes it a
    // precondition that ref.id is a real command number; the rows of kReference meet it with ids
    // from 1 to kCommandCount, but a CommandReference filled in elsewhere with CMD_NONE as its id
    // would not.
    const CommandId sameAs = CommandFactsOf(ref.id)->sameAs;
    // CMD_NONE marks a command that is nobody's other name. Any other value is a command number
    // and becomes an index by subtracting 1, so a sameAs of 2 would lead to kReference[1], the
    // SIZE row. Only one step is taken: sameAs must name a command with a description of its own,
    // because if it named another alias, the result would be that alias's bare row without a
    // summary.
    return sameAs == CMD_NONE ? ref : kReference[sameAs - 1];
}

}  // namespace qv
