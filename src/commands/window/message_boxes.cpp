// MESSAGE, ALERT, ASK, QUERY and the STOP box (one handler), and BEEP. A box shows a text, an
// optional title and the buttons, icon and default button its option words choose; ASK and
// QUERY store the answer into their first argument's variable.
#include <cstdint>

#include "core/arg_text.h"
#include "core/command_table.h"
#include "core/dispatch.h"
#include "core/execute_line.h"
#include "core/handlers.h"
#include "dos/ansi_case.h"
#include "platform/desktop.h"
#include "platform/message_box.h"
#include "state/context.h"
#include "values/variables.h"

namespace qv {

namespace {

struct BoxCommand {
    std::int16_t command;
    std::uint16_t style;  // the style it starts from
    bool storesAnswer;    // argument 0 names the variable for the answer
};

constexpr BoxCommand kBoxCommands[] = {
    {CMD_ALERT, MB_OK | MB_ICONEXCLAMATION, false},   {CMD_ASK, MB_YESNO | MB_ICONQUESTION, true},
    {CMD_QUERY, MB_OKCANCEL | MB_ICONQUESTION, true}, {CMD_MESSAGE, MB_OK, false},
    {CMD_STOP, MB_OK | MB_ICONSTOP, false},
};

// Each option word replaces one group of the style; the last word of a group wins.
struct BoxOption {
    const char* word;
    std::uint16_t group;
    std::uint16_t bits;
};

constexpr BoxOption kBoxOptions[] = {
    {"OK", MB_TYPEMASK, MB_OK},
    {"OKCANCEL", MB_TYPEMASK, MB_OKCANCEL},
    {"YESNO", MB_TYPEMASK, MB_YESNO},
    {"YESNOCANCEL", MB_TYPEMASK, MB_YESNOCANCEL},
    {"RETRYCANCEL", MB_TYPEMASK, MB_RETRYCANCEL},
    {"ABORTRETRYIGNORE", MB_TYPEMASK, MB_ABORTRETRYIGNORE},
    {"INFO", MB_ICONMASK, MB_ICONINFORMATION},
    {"EXCLAMATION", MB_ICONMASK, MB_ICONEXCLAMATION},
    {"QUESTION", MB_ICONMASK, MB_ICONQUESTION},
    {"STOP", MB_ICONMASK, MB_ICONSTOP},
    {"NOICON", MB_ICONMASK, 0},
    {"DEF1", MB_DEFMASK, MB_DEFBUTTON1},
    {"DEF2", MB_DEFMASK, MB_DEFBUTTON2},
    {"DEF3", MB_DEFMASK, MB_DEFBUTTON3},
};

constexpr std::uint32_t kBeepSpacingMs = 760;

const BoxCommand* BoxCommandOf(std::int16_t command) {
    for (const BoxCommand& c : kBoxCommands)
        if (c.command == command) return &c;
    return nullptr;
}

const BoxOption* BoxOptionOf(std::string_view word) {
    for (const BoxOption& o : kBoxOptions)
        if (AnsiEqualIgnoringCase(word, o.word)) return &o;
    return nullptr;
}

bool CanHoldAnswer(std::uint16_t varType) {
    return IsStringType(varType) || IsNumberType(varType);
}

struct BoxRequest {
    std::uint16_t style = 0;
    Text text;
    Text title;
};

// The texts and option words from argument `first` on.
Status ReadBoxArguments(const Context& ctx, const CommandRecord& rec, int first, BoxRequest& box) {
    int strings = 0;
    for (int j = first; j < rec.argCount && j < MAX_ARGS; ++j) {
        if (rec.kind[j] == ARG_WORD) {
            Text word;
            if (!ReadArgText(ctx, rec, j, word)) return ST_STRING_STORAGE;
            const BoxOption* option = BoxOptionOf(word.view());
            if (!option) return ST_INVALID_PARAM;
            box.style = static_cast<std::uint16_t>((box.style & ~option->group) | option->bits);
        } else if (rec.kind[j] == ARG_STRING) {
            if (strings == 2) return ST_INVALID_PARAM;
            ReadArgText(ctx, rec, j, strings == 0 ? box.text : box.title);
            ++strings;
        } else {
            return ST_INVALID_PARAM;
        }
    }
    return ST_OK;
}

// The answer into the variable of argument 0: the button's word or its number.
Status StoreAnswer(Context& ctx, const CommandRecord& rec, std::uint16_t answer) {
    const std::uint16_t type = rec.varType[0];
    if (IsStringType(type)) {
        std::string_view word = BoxButtonName(answer);
        if (word.empty()) return ST_ABORT;  // no button closed the box
        return StoreString(ctx, type, rec.varIndex[0], word);
    }
    StoreNumber(ctx, type, rec.varIndex[0], answer);
    return ST_OK;
}

// The topmost top-level window: normally the one the user is working in.
Hwnd BoxOwner(const Context& ctx) {
    const Desktop* d = ctx.platform.desktop;
    return d ? d->GetWindow(ctx.run.mainWindow, GW_HWNDFIRST) : 0;
}

}  // namespace

Status HandleMessageBox(Context& ctx, const CommandRecord& rec) {
    if (rec.argCount == 0) return ST_MISSING_PARAM;
    const BoxCommand* command = BoxCommandOf(rec.command);
    if (!command) return ST_CANNOT_USE;
    BoxRequest box;
    box.style = command->style;
    if (command->storesAnswer && !CanHoldAnswer(rec.varType[0])) return ST_INVALID_PARAM;
    if (Status s = ReadBoxArguments(ctx, rec, command->storesAnswer ? 1 : 0, box); s != ST_OK) return s;
    std::uint16_t answer = ShowBox(ctx, BoxOwner(ctx), box.text.view(), box.title.view(), box.style);
    if (BreakPressed(ctx)) return ST_USER_BREAK;  // closed by Ctrl+Break: no answer was given
    return command->storesAnswer ? StoreAnswer(ctx, rec, answer) : ST_OK;
}

// BEEP n: n default beeps, 760 ms apart; the wait lets other programs run.
Status HandleBeep(Context& ctx, const CommandRecord& rec) {
    if (rec.argCount == 0) return ST_MISSING_PARAM;
    std::int32_t count = -1;
    for (int j = 0; j < rec.argCount && j < MAX_ARGS; ++j) {
        if (rec.kind[j] == ARG_INT) {
            count = rec.value[j];
            break;
        }
    }
    Desktop* d = ctx.platform.desktop;
    for (std::int32_t i = 0; i < count; ++i) {
        if (ctx.platform.boxes) ctx.platform.boxes->Beep(0);
        if (!d) continue;
        const std::uint32_t start = d->GetTickCount();
        Message msg;
        while (d->GetTickCount() - start < kBeepSpacingMs)
            d->PeekMessage(msg, ctx.run.mainWindow, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE);
    }
    return ST_OK;
}

}  // namespace qv
