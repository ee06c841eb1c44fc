// The simulated dialog program: a dialog box titled "Setup" (class "#32770") with a question and
// the push buttons OK, Cancel and Help, the focus on OK. The desktop runs it as it runs every
// dialog (sim_desktop_dialogs.cpp): OK and Cancel close it, Help does nothing visible.
#include <iterator>

#include "platform/message_box.h"
#include "platform/sim/sim_programs.h"

namespace qv {
namespace {

constexpr Rect kDialogRect{170, 140, 470, 300};

struct Control {
    const char* className;
    const char* title;
    std::uint16_t id;
    Rect rect;
};

constexpr Control kControls[] = {
    {"Static", "Copy the files now?", 0xFFFF, {180, 170, 460, 190}},
    {"Button", "OK", IDOK, {180, 250, 260, 280}},
    {"Button", "Cancel", IDCANCEL, {280, 250, 360, 280}},
    {"Button", "Help", kSetupHelp, {380, 250, 460, 280}},
};

}  // namespace

Hwnd StartSetup(SimDesktop& d) {
    ScenarioWindow dialog = WindowSpec("#32770", "Setup", kDialogRect);
    dialog.hidden = true;
    const Hwnd h = CreateProgramFrame(d, dialog, nullptr);
    if (h == 0) return 0;
    // Created last to first, so they stand in their order.
    Hwnd ok = 0;
    for (auto it = std::rbegin(kControls); it != std::rend(kControls); ++it) {
        const Hwnd c =
            CreateProgramChild(d, h, WindowSpec(it->className, it->title, it->rect, it->id), nullptr);
        if (it->id == IDOK) ok = c;
    }
    d.SetFocusChild(h, ok);
    return h;
}

}  // namespace qv
