// SimDesktop: dialog boxes of other programs, as the system's dialog manager runs them. A
// top-level window of class "#32770" is a dialog: OK and Cancel close it. A child of class
// "Button" is a push button that takes the focus: Space clicks it, Enter clicks it (the focused
// button is the default one), Escape is the dialog's Cancel. A click is WM_COMMAND with the
// button's id to the dialog, which the transcript shows as a send.
#include "dos/ansi_case.h"
#include "platform/message_box.h"
#include "platform/sim/sim_desktop.h"

namespace qv {

namespace {

constexpr std::string_view kDialogClass = "#32770";
constexpr std::string_view kButtonClass = "Button";

}  // namespace

bool SimDesktop::IsDialog(const SimWindow& w) const {
    return w.parent == 0 && AnsiEqualIgnoringCase(w.className, kDialogClass);
}

bool SimDesktop::IsButton(const SimWindow& w) const {
    return w.parent != 0 && AnsiEqualIgnoringCase(w.className, kButtonClass);
}

std::uint32_t SimDesktop::SystemClassProc(Hwnd hwnd, std::uint16_t msg, std::uint16_t wParam,
                                          std::uint32_t lParam) {
    const SimWindow& w = *Find(hwnd);
    if (IsMdiClient(w)) return MdiClientProc(hwnd, msg, wParam, lParam);
    if (IsButton(w)) return ButtonProc(hwnd, msg, wParam, lParam);
    if (IsDialog(w)) return DialogProc(hwnd, msg, wParam, lParam);
    return DefaultWindowProc(hwnd, msg, wParam, lParam);
}

std::uint32_t SimDesktop::ButtonProc(Hwnd hwnd, std::uint16_t msg, std::uint16_t wParam,
                                     std::uint32_t lParam) {
    const SimWindow& button = *Find(hwnd);
    const Hwnd dialog = button.parent;
    const std::uint16_t id = button.id;
    if ((msg == WM_KEYUP && wParam == VK_SPACE) || (msg == WM_KEYDOWN && wParam == VK_RETURN)) {
        SendMessage(dialog, WM_COMMAND, id, hwnd);  // the click's notification: the button in lParam
        return 0;
    }
    if (msg == WM_KEYDOWN && wParam == VK_ESCAPE) {
        SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
        return 0;
    }
    return DefaultWindowProc(hwnd, msg, wParam, lParam);
}

std::uint32_t SimDesktop::DialogProc(Hwnd hwnd, std::uint16_t msg, std::uint16_t wParam,
                                     std::uint32_t lParam) {
    if (msg == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL)) {
        DestroyWindow(hwnd);
        return 0;
    }
    return DefaultWindowProc(hwnd, msg, wParam, lParam);
}

}  // namespace qv
