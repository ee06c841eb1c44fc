// Accessibility: other programs' menus and controls on the real desktop, read and used through
// the accessibility bus (AT-SPI 2, libatspi), the same under X11 and Wayland. A desktop hands it
// the window it is asked about (its handle, process id and title) and forwards to it the calls on
// the handles it gave: control handles (a range of the window handles of its own, above every
// handle the desktop gives its windows), menu handles and menu command ids.
//
// Each handle names one accessible object for the rest of the run; every call asks the bus
// afresh, so nothing read is kept across commands. A handle whose object has gone (its program
// closed it or ended) no longer resolves and fails as a closed window does.
//
// The bus is joined only when a call first needs it, and only when a session bus is there to
// carry it: no bus daemon is ever started. Every call to another program waits at most
// kCallTimeoutMs, so a program that hangs delays a command by that much and no more. Where the
// bus or the program's tree is missing, the calls answer "none" and the reason goes to the trace
// once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "dos/text.h"
#include "platform/window_types.h"

namespace qv {

class Desktop;

// Another program's top-level window as the desktop knows it.
struct AccessibleWindow {
    Hwnd hwnd = 0;
    std::uint32_t pid = 0;  // 0: unknown; the title alone then picks the program
    std::string title;      // UTF-8, as the window system gives it
};

class Accessibility {
  public:
    // Control handles are kFirstControlHandle and up; a desktop gives its windows handles below.
    static constexpr Hwnd kFirstControlHandle = 0xC000;
    // The longest wait for another program's answer to one call.
    static constexpr int kCallTimeoutMs = 1000;

    Accessibility();
    ~Accessibility();
    Accessibility(const Accessibility&) = delete;
    Accessibility& operator=(const Accessibility&) = delete;

    // Where the reasons go that the bus or a program cannot serve a command, each once a run.
    void SetTrace(std::function<void(std::string_view)> trace);

    static bool IsControlHandle(Hwnd h) { return h >= kFirstControlHandle && h != 0xFFFF; }

    // --- controls ------------------------------------------------------------------------------
    // The control with the keyboard focus inside window; the window itself when the bus names none.
    Hwnd FocusedControl(const AccessibleWindow& window);
    // Whether a control handle still names a control.
    bool IsControl(Hwnd control);
    // The control's relatives as GetWindow names them: its siblings (GW_HWNDFIRST/LAST/NEXT/PREV,
    // its parent's children), its first child (GW_CHILD); 0 when there is none.
    Hwnd Related(Hwnd control, std::uint16_t relation);
    // The parent control; the top-level window for a control straight inside it.
    Hwnd ParentOf(Hwnd control);
    // An editable text's contents, any other control's name, in ANSI; 0 characters when the
    // handle does not resolve.
    std::size_t TextOf(Hwnd control, Text& out, std::size_t maxChars);
    // The control's role ("push button", "text"), as a class name.
    std::size_t RoleOf(Hwnd control, Text& out, std::size_t maxChars);
    // Gives the control the keyboard focus, activating its window on desktop first; the focus
    // before, as SetFocus answers.
    Hwnd SetFocus(Desktop& desktop, Hwnd control);

    // --- menus ---------------------------------------------------------------------------------
    // The menu bar of window; 0 when it shows none on the bus.
    Hmenu MenuBar(const AccessibleWindow& window);
    // The pop-up at pos; 0 when that position holds none.
    Hmenu SubMenu(Hmenu menu, int pos);
    // The command id of the item at pos; 0 for a separator, 0xFFFF for a pop-up or no item.
    std::uint16_t ItemId(Hmenu menu, int pos);
    // The number of positions; -1 for a handle that does not resolve.
    int ItemCount(Hmenu menu);
    // MF_ flags of the item at pos; kNoMenuItem when there is none.
    std::uint16_t ItemState(Hmenu menu, int pos);
    // Carries out the item of window whose command id is id (its action); false when id names
    // no item of that window's, or the program did not do it.
    bool Choose(Hwnd window, std::uint16_t id);

  private:
    struct State;
    std::unique_ptr<State> s_;
};

}  // namespace qv
