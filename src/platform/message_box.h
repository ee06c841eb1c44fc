// MessageBoxes: the system message box and the beep, as a service with interchangeable faces
// (simulated: scripted answers; console: the terminal; a GUI face is added beside the console one).
// Also the style bits and button numbers, and what every face shares: which buttons a style
// shows, which one is the default, and the buttons' names.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/window_types.h"

namespace qv {

// Style: bits 0-3 the buttons, 4-7 the icon, 8-11 the default button.
enum : std::uint16_t {
    MB_OK = 0x0000,
    MB_OKCANCEL = 0x0001,
    MB_ABORTRETRYIGNORE = 0x0002,
    MB_YESNOCANCEL = 0x0003,
    MB_YESNO = 0x0004,
    MB_RETRYCANCEL = 0x0005,
    MB_TYPEMASK = 0x000F,
    MB_ICONSTOP = 0x0010,
    MB_ICONQUESTION = 0x0020,
    MB_ICONEXCLAMATION = 0x0030,
    MB_ICONINFORMATION = 0x0040,
    MB_ICONMASK = 0x00F0,
    MB_DEFBUTTON1 = 0x0000,
    MB_DEFBUTTON2 = 0x0100,
    MB_DEFBUTTON3 = 0x0200,
    MB_DEFMASK = 0x0F00,
};

// Button numbers (the answer of a box).
enum : std::uint16_t {
    IDOK = 1,
    IDCANCEL = 2,
    IDABORT = 3,
    IDRETRY = 4,
    IDIGNORE = 5,
    IDYES = 6,
    IDNO = 7,
};

class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;
    // Shows the box and waits for the answer: the button number, 0 when the box cannot be shown.
    virtual std::uint16_t Show(Hwnd owner, std::string_view text, std::string_view caption,
                               std::uint16_t style) = 0;
    // The system sound for the type (0: the default beep).
    virtual void Beep(std::uint16_t type) = 0;
};

// The buttons of a style in their order on the box; empty for a button group that does not exist.
std::vector<std::uint16_t> BoxButtons(std::uint16_t style);
// The default button of the style (the first button when the default names no button); 0 when
// the style has no buttons.
std::uint16_t DefaultBoxButton(std::uint16_t style);
// "OK", "Cancel", "Abort", "Retry", "Ignore", "Yes", "No"; empty for another number.
std::string_view BoxButtonName(std::uint16_t button);
// The button of a name, without regard to case.
std::optional<std::uint16_t> BoxButtonByName(std::string_view name);

}  // namespace qv
