// SENDKEYS and SEND "keys": a key string typed into the window with the keyboard focus. The whole
// string is read before anything is sent, so a name the key-name table lacks, or options that no
// key follows, send nothing (ST_INVALID_KEY_OPTION). A slash makes the next character a plain
// key, so "/{" types a brace. The user's own input is held back while the keys go out and is
// then given back the setting it had. A desktop that cannot post keystrokes to one window types
// them on its keyboard instead, to whatever has the input focus; a string with a character that
// keyboard cannot type, or no window with the focus or active to take them, is refused before
// any key goes (ST_COMMAND_FAILED); a desktop that can do neither refuses the command
// (ST_CANNOT_USE). Ctrl+Break stops the string between two keys (ST_USER_BREAK): a long string
// is no reason to wait for the break.
#include "commands/input/key_string.h"
#include "commands/input/key_string_arg.h"
#include "commands/input/send_key_input.h"
#include "commands/input/send_key_messages.h"
#include "core/dispatch.h"
#include "core/handlers.h"
#include "platform/desktop.h"
#include "state/context.h"

namespace qv {
namespace {

bool EveryKeyCanBeSent(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const ParsedKey key = ReadKey(text, pos, KeyDialect::Type);
        if (key.missing || (key.named && !key.knownName)) return false;
    }
    return true;
}

// The keys one by one, each to the window that has the focus when it is sent; ST_COMMAND_FAILED
// when a key finds no window to go to (the keys before it were sent). Each key's own yields
// bring the break's state up to date.
Status SendKeyString(Context& ctx, KeySendState& s, std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        if (BreakPressed(ctx)) return ST_USER_BREAK;
        const ParsedKey key = ReadKey(text, pos, KeyDialect::Type);
        const Hwnd target = KeyTarget(s.desktop);
        if (target == 0) return ST_COMMAND_FAILED;
        SendOneKey(s, target, key);
    }
    return ST_OK;
}

// Every key typed on the keyboard, the keyboard given back as it was afterwards, also when a
// break stops the string (each key is released before the look for it).
Status TypeKeyString(Context& ctx, Desktop& desktop, std::string_view text) {
    if (!BeginTypingKeys(desktop, text)) return ST_COMMAND_FAILED;
    const bool hardwareInput = desktop.EnableHardwareInput(false);
    Status status = ST_OK;
    for (std::size_t pos = 0; pos < text.size();) {
        desktop.PeekForKeyState(ctx.run.mainWindow);  // typing alone takes in no Ctrl+C or key event
        if (BreakPressed(ctx)) {
            status = ST_USER_BREAK;
            break;
        }
        TypeOneKey(desktop, ReadKey(text, pos, KeyDialect::Type));
    }
    desktop.EnableHardwareInput(hardwareInput);
    desktop.EndKeyInput();
    return status;
}

}  // namespace

Status HandleSendKeys(Context& ctx, const CommandRecord& rec) {
    Text text;
    if (Status s = ReadKeyStringArg(ctx, rec, text); s != ST_OK) return s;
    if (!EveryKeyCanBeSent(text.view())) return ST_INVALID_KEY_OPTION;
    Desktop* desktop = ctx.platform.desktop;
    if (desktop != nullptr && !desktop->Supports(DesktopFeature::KeystrokeTranslation)) {
        if (!desktop->Supports(DesktopFeature::KeyboardInput)) return ST_CANNOT_USE;
        // Keys typed with no window to take them would be lost, not sent.
        if (KeyTarget(*desktop) == 0) return ST_COMMAND_FAILED;
        return TypeKeyString(ctx, *desktop, text.view());
    }
    if (desktop == nullptr || KeyTarget(*desktop) == 0) return ST_COMMAND_FAILED;
    KeySendState state{*desktop, ctx.run.mainWindow};
    BeginKeySending(state);
    const bool hardwareInput = desktop->EnableHardwareInput(false);
    const Status sent = SendKeyString(ctx, state, text.view());
    desktop->EnableHardwareInput(hardwareInput);
    return sent;
}

}  // namespace qv
