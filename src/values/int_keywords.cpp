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

const IntKeyword kIntKeywords[] = {
    {"ISMIN", PlainIntKeyword<ActiveIsMinimized>},
    {"ISWIN", PlainIntKeyword<ActiveIsNormal>},
    {"ISMAX", PlainIntKeyword<ActiveIsMaximized>},
    {"XPOS", PlainIntKeyword<ActiveLeft>},
    {"YPOS", PlainIntKeyword<ActiveTop>},
    {"WIDTH", PlainIntKeyword<ActiveWidth>},
    {"HEIGHT", PlainIntKeyword<ActiveHeight>},
    {"SCRW", PlainIntKeyword<ScreenWidth>},
    {"SCRH", PlainIntKeyword<ScreenHeight>},
    {"NUMAPPS", PlainIntKeyword<OtherTaskCount>},
    {"QVRVER", PlainIntKeyword<ProgramVersion>},
    {"WINVER", PlainIntKeyword<WindowsVersion>},
    {"LENGTH", EvalLength},
    {"FILES", PlainIntKeyword<LastFileCount>},
    {"SECONDS", PlainIntKeyword<ClockSeconds>},
    {"MINUTES", PlainIntKeyword<ClockMinutes>},
    {"HOUR", PlainIntKeyword<ClockHour>},
    {"WEEKDAY", PlainIntKeyword<ClockWeekday>},
    {"DAY", PlainIntKeyword<ClockDay>},
    {"MONTH", PlainIntKeyword<ClockMonth>},
    {"YEAR", PlainIntKeyword<ClockYear>},
    {"ISOPEN", EvalIsOpen},
    {"LINES", PlainIntKeyword<LastLineCount>},
    {"ERRVAL", PlainIntKeyword<LastErrorValue>},
    {"DOSVER", PlainIntKeyword<DosVersion>},
    {"GETATTR", EvalGetAttr},
    {"ERRLINE", PlainIntKeyword<LastErrorLine>},
};

}  // namespace

const IntKeyword* MatchIntKeyword(const char* text) { return MatchKeyword(kIntKeywords, text); }

}  // namespace qv
