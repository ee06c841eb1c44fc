// MOUSE MOVE x y and MOUSE button action: the cursor placed on a screen point, or a button
// pressed, released, clicked or double-clicked there, through the mouse driver's events. MOVE
// places the cursor at (x, y) exactly (kept on the screen) rather than moving it by a distance
// that the driver's acceleration would scale, so a script lands where it says whatever the
// mouse speed. After each event the program's queue is looked at without taking anything off,
// which lets the receiver take the event.
#include "platform/mouse.h"
#include "core/arg_text.h"
#include "core/handlers.h"
#include "platform/desktop.h"
#include "state/context.h"

namespace qv {
namespace {

struct WordValue {
    std::string_view word;
    std::uint16_t value;
};

// A button's press flag; its release flag is the next bit up.
constexpr WordValue kButtons[] = {
    {"LEFT", MOUSEEVENTF_LEFTDOWN}, {"RIGHT", MOUSEEVENTF_RIGHTDOWN}, {"MIDDLE", MOUSEEVENTF_MIDDLEDOWN}};

enum : std::uint16_t { ACTION_DOWN, ACTION_UP, ACTION_CLICK, ACTION_DCLICK };
constexpr WordValue kActions[] = {
    {"DOWN", ACTION_DOWN}, {"UP", ACTION_UP}, {"CLICK", ACTION_CLICK}, {"DCLICK", ACTION_DCLICK}};

// The entry whose word argument j is (compared whole, without regard to case), else nullptr.
template <std::size_t N>
const WordValue* WordOf(const Context& ctx, const CommandRecord& rec, int j, const WordValue (&table)[N]) {
    for (const WordValue& w : table)
        if (IsWordArg(ctx, rec, j, w.word)) return &w;
    return nullptr;
}

// A bare word whose atom yields text: ST_OK, ST_INVALID_PARAM or ST_ABORT.
Status CheckWordArg(const Context& ctx, const CommandRecord& rec, int j) {
    if (rec.kind[j] != ARG_WORD) return ST_INVALID_PARAM;
    Text text;
    return ReadArgText(ctx, rec, j, text) ? ST_OK : ST_ABORT;
}

void YieldToReceiver(Desktop& desktop, Hwnd mainWindow) {
    Message m;
    desktop.PeekMessage(m, mainWindow, 0, 0, PM_NOREMOVE);
}

Status MoveCursor(Context& ctx, const CommandRecord& rec) {
    if (rec.argCount < 3) return ST_MISSING_PARAM;
    if (rec.kind[1] != ARG_INT || rec.kind[2] != ARG_INT) return ST_INVALID_PARAM;
    Desktop* desktop = ctx.platform.desktop;
    if (desktop == nullptr || !desktop->Supports(DesktopFeature::MouseInput)) return ST_CANNOT_USE;
    desktop->MouseEvent(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, static_cast<std::int16_t>(rec.value[1]),
                        static_cast<std::int16_t>(rec.value[2]));
    YieldToReceiver(*desktop, ctx.run.mainWindow);
    return ST_OK;
}

// DOWN one press, UP one release, CLICK press and release, DCLICK that twice.
Status UseButton(Context& ctx, std::uint16_t press, std::uint16_t action) {
    Desktop* desktop = ctx.platform.desktop;
    if (desktop == nullptr || !desktop->Supports(DesktopFeature::MouseInput)) return ST_CANNOT_USE;
    const int count = action == ACTION_CLICK ? 2 : action == ACTION_DCLICK ? 4 : 1;
    std::uint16_t flags = action == ACTION_UP ? static_cast<std::uint16_t>(press << 1) : press;
    for (int i = 0; i < count; ++i) {
        desktop->MouseEvent(flags, 0, 0);
        YieldToReceiver(*desktop, ctx.run.mainWindow);
        flags = static_cast<std::uint16_t>(i % 2 == 0 ? flags << 1 : flags >> 1);
    }
    return ST_OK;
}

}  // namespace

Status HandleMouse(Context& ctx, const CommandRecord& rec) {
    if (rec.argCount < 2) return ST_MISSING_PARAM;
    if (Status s = CheckWordArg(ctx, rec, 0); s != ST_OK) return s;
    if (IsWordArg(ctx, rec, 0, "MOVE")) return MoveCursor(ctx, rec);
    const WordValue* button = WordOf(ctx, rec, 0, kButtons);
    if (button == nullptr) return ST_INVALID_PARAM;
    if (Status s = CheckWordArg(ctx, rec, 1); s != ST_OK) return s;
    const WordValue* action = WordOf(ctx, rec, 1, kActions);
    if (action == nullptr) return ST_INVALID_PARAM;
    return UseButton(ctx, button->value, action->value);
}

}  // namespace qv
