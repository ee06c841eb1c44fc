// The string keyword table and its lookup. The order is the matching order: the first name
// that begins the word wins.
#include "values/string_keywords.h"

#include "values/clock_keywords.h"
#include "values/directory_keywords.h"
#include "values/keyword_args.h"
#include "values/keyword_match.h"
#include "values/system_keywords.h"
#include "values/text_keywords.h"
#include "values/window_keywords.h"

namespace qv {

namespace {

// Pairs each string keyword's name with the function that evaluates it and its Insert menu
// template, and answers two kinds of lookup over the same rows. Functions that read arguments
// stand in the table directly, while getters that only fill a text go through PlainTextKeyword,
// which gives them the common eval signature. The eval pointers also serve as identity: CompileMid
// in the string plans recognises MID by comparing eval with EvalMid, so wrapping that entry would
// stop MID from being planned.
const StringKeyword kStringKeywords[] = {
    {"RIGHT", EvalRight, "Right [string] [integer]"},
    {"LEFT", EvalLeft, "Left [string] [integer]"},
    {"MID", EvalMid, "Mid [string] [integer] [integer]"},
    {"ACTIVEWINDOW", PlainTextKeyword<ActiveWindowTitle>, "ActiveWindow"},
    {"WINDIRECTORY", PlainTextKeyword<WindowsDirectoryText>, "WinDirectory"},
    {"SYSDIRECTORY", PlainTextKeyword<SystemDirectoryText>, "SysDirectory"},
    {"ANSI", EvalAnsi, "ANSI [integer]"},
    {"UPPERCASE", EvalUppercase, "Uppercase [string]"},
    {"LOWERCASE", EvalLowercase, "Lowercase [string]"},
    {"CPU", PlainTextKeyword<CpuText>, "CPU"},
    {"MODE", PlainTextKeyword<ModeText>, "Mode"},
    {"PARAMETERS", PlainTextKeyword<CommandLineText>, "Parameters"},
    {"GETDIRECTORY", PlainTextKeyword<CurrentDirectoryText>, "GetDirectory"},
    {"TIME", PlainTextKeyword<CurrentTimeText>, "Time"},
    {"DATE", PlainTextKeyword<CurrentDateText>, "Date"},
    {"LEDS", PlainTextKeyword<KeyboardLightsText>, "LEDs"},
    {"CLIPBOARD", PlainTextKeyword<ClipboardText>, "Clipboard"},
    {"TEMPFILENAME", PlainTextKeyword<TempFileNameText>, "TempFileName"},
    {"ACTIVECHILD", PlainTextKeyword<FocusWindowText>, "ActiveChild"},
};

// Built from the table, so it must stay below it in this file.
const KeywordIndex kIndex(kStringKeywords);

}  // namespace

const StringKeyword* MatchStringKeyword(const char* text) {
    // A prefix match: text may go on after the name, as in `MID $A 2 3`.
    return kIndex.Match(text);
}

const StringKeyword* StringKeywordNamed(const char* name) {
    return KeywordNamed(kStringKeywords, name);
}

}  // namespace qv
