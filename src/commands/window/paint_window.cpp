// PAINTWINDOW: fills a window's client area with one of the colour words (a bare word, compared
// without regard to case; a quoted text is no colour word).
#include <string_view>

#include "commands/window/user_windows.h"
#include "core/arg_text.h"
#include "dos/ansi_case.h"
#include "state/context.h"

namespace qv {

namespace {

struct ColourWord {
    const char* word;
    Rgb colour;
};

constexpr ColourWord kColourWords[] = {
    {"BLACK", MakeRgb(0, 0, 0)},      {"WHITE", MakeRgb(255, 255, 255)}, {"GRAY", MakeRgb(128, 128, 128)},
    {"GREY", MakeRgb(128, 128, 128)}, {"RED", MakeRgb(255, 0, 0)},       {"ORANGE", MakeRgb(255, 128, 0)},
    {"YELLOW", MakeRgb(255, 255, 0)}, {"GREEN", MakeRgb(0, 255, 0)},     {"BLUE", MakeRgb(0, 0, 255)},
    {"PURPLE", MakeRgb(255, 0, 255)},
};

const ColourWord* ColourWordOf(std::string_view word) {
    for (const ColourWord& c : kColourWords)
        if (AnsiEqualIgnoringCase(word, c.word)) return &c;
    return nullptr;
}

}  // namespace

// PAINTWINDOW @W colour
Status HandlePaintWindow(Context& ctx, const CommandRecord& rec) {
    if (rec.argCount < 2) return ST_MISSING_PARAM;
    if (rec.kind[0] != ARG_HANDLE || rec.kind[1] != ARG_WORD) return ST_INVALID_PARAM;
    Hwnd hwnd = 0;
    if (Status s = TargetWindow(ctx, rec, 0, hwnd); s != ST_OK) return s;
    Text word;
    if (!ReadArgText(ctx, rec, 1, word)) return ST_ABORT;
    const ColourWord* colour = ColourWordOf(word.view());
    if (colour == nullptr) return ST_INVALID_PARAM;
    Drawing* drawing = DrawingOf(ctx);
    return drawing ? DrawStatus(drawing->FillClient(hwnd, colour->colour)) : ST_NO_WINDOW_HANDLE;
}

}  // namespace qv
