// The integer keyword table and its lookup. The order is the matching order: the first name
// that begins the word wins.
#include "values/int_keywords.h"

#include "values/clock_keywords.h"
#include "values/directory_keywords.h"
#include "values/keyword_args.h"
#include "values/keyword_match.h"
#include "values/system_keywords.h"
#include "values/text_keywords.h"
#include "values/window_keywords.h"

namespace qv {

namespace {

// A name that begins with another must stand before it: a DAYS placed after DAY would never be
// matched. Names must be in upper case, since BeginsWithName raises only the script's letter.
// CompileLength in int_plan.cpp compares with the name LENGTH literally, so renaming that entry
// would stop such operands from being planned.
const IntKeyword kIntKeywords[] = {
    {"ISMIN", PlainIntKeyword<ActiveIsMinimized>, "IsMin"},
    {"ISWIN", PlainIntKeyword<ActiveIsNormal>, "IsWin"},
    {"ISMAX", PlainIntKeyword<ActiveIsMaximized>, "IsMax"},
    {"XPOS", PlainIntKeyword<ActiveLeft>, "XPos"},
    {"YPOS", PlainIntKeyword<ActiveTop>, "YPos"},
    {"WIDTH", PlainIntKeyword<ActiveWidth>, "Width"},
    {"HEIGHT", PlainIntKeyword<ActiveHeight>, "Height"},
    {"SCRW", PlainIntKeyword<ScreenWidth>, "SCRW"},
    {"SCRH", PlainIntKeyword<ScreenHeight>, "SCRH"},
    {"NUMAPPS", PlainIntKeyword<OtherTaskCount>, "NumApps"},
    {"QVRVER", PlainIntKeyword<ProgramVersion>, "QVRVer"},
    {"WINVER", PlainIntKeyword<WindowsVersion>, "WinVer"},
    {"LENGTH", EvalLength, "Length [string]"},
    {"FILES", PlainIntKeyword<LastFileCount>, "Files"},
    {"SECONDS", PlainIntKeyword<ClockSeconds>, "Seconds"},
    {"MINUTES", PlainIntKeyword<ClockMinutes>, "Minutes"},
    {"HOUR", PlainIntKeyword<ClockHour>, "Hour"},
    {"WEEKDAY", PlainIntKeyword<ClockWeekday>, "Weekday"},
    {"DAY", PlainIntKeyword<ClockDay>, "Day"},
    {"MONTH", PlainIntKeyword<ClockMonth>, "Month"},
    {"YEAR", PlainIntKeyword<ClockYear>, "Year"},
    {"ISOPEN", EvalIsOpen, "IsOpen [string]"},
    {"LINES", PlainIntKeyword<LastLineCount>, "Lines"},
    {"ERRVAL", PlainIntKeyword<LastErrorValue>, "ErrVal"},
    {"DOSVER", PlainIntKeyword<DosVersion>, "DOSVer"},
    {"GETATTR", EvalGetAttr, "GetAttr [string]"},
    {"ERRLINE", PlainIntKeyword<LastErrorLine>, nullptr},
};

// Refers to the table rather than copying it, so it must be defined after it. A lower-case name
// makes the constructor throw during static initialisation.
const KeywordIndex kIndex(kIntKeywords);

}  // namespace

// Letters after the name do not prevent a match: DAYLIGHT+1 finds DAY, and the evaluator's
// NextToken skips the other 5 letters, reaching the + at 3 + 5 = 8.
const IntKeyword* MatchIntKeyword(const char* text) {
    return kIndex.Match(text);
}

// Needs the whole name, so DAYLIGHT gives null here.
const IntKeyword* IntKeywordNamed(const char* name) {
    return KeywordNamed(kIntKeywords, name);
}

}  // namespace qv
