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

const StringKeyword kStringKeywords[] = {
    {"RIGHT", EvalRight},
    {"LEFT", EvalLeft},
    {"MID", EvalMid},
    {"ACTIVEWINDOW", PlainTextKeyword<ActiveWindowTitle>},
    {"WINDIRECTORY", PlainTextKeyword<WindowsDirectoryText>},
    {"SYSDIRECTORY", PlainTextKeyword<SystemDirectoryText>},
    {"ANSI", EvalAnsi},
    {"UPPERCASE", EvalUppercase},
    {"LOWERCASE", EvalLowercase},
    {"CPU", PlainTextKeyword<CpuText>},
    {"MODE", PlainTextKeyword<ModeText>},
    {"PARAMETERS", PlainTextKeyword<CommandLineText>},
    {"GETDIRECTORY", PlainTextKeyword<CurrentDirectoryText>},
    {"TIME", PlainTextKeyword<CurrentTimeText>},
    {"DATE", PlainTextKeyword<CurrentDateText>},
    {"LEDS", PlainTextKeyword<KeyboardLightsText>},
    {"CLIPBOARD", PlainTextKeyword<ClipboardText>},
    {"TEMPFILENAME", PlainTextKeyword<TempFileNameText>},
    {"ACTIVECHILD", PlainTextKeyword<FocusWindowText>},
};

}  // namespace

const StringKeyword* MatchStringKeyword(const char* text) { return MatchKeyword(kStringKeywords, text); }

}  // namespace qv
