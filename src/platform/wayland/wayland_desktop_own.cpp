// The program's own windows on the Wayland desktop (see wayland_own_window.h). A Wayland client
// cannot place its own windows: where the compositor's adapter can (sway), a shown top-level
// window is placed on its rectangle through it; elsewhere the compositor places it, and the
// rectangle the program gave is what reads back.
#include <algorithm>
#include <cstdio>

#include "dos/ansi_unicode.h"
#include "platform/default_window_proc.h"
#include "platform/host/own_surface_drawing.h"
#include "platform/host/x11_own_surface.h"
#include "platform/wayland/wayland_own_window.h"

namespace qv {

// Keeps a record in own_ for each window the program makes, and gives a Qt widget only to those
// without a parent. CreateWindow stores the record, sends WM_CREATE and then shows the window if
// asked. Showing leads through PlaceOwn to OwnToplevel, which finds the compositor's counterpart
// of the widget by its title and remembers its id in ownToplevelIds_. DestroyOwn removes that id
// along with the window's timers, queued messages and focus.
WaylandDesktop::OwnWindow* WaylandDesktop::Own(Hwnd hwnd) {
    return own_.Find(hwnd);
}

const WaylandDesktop::OwnWindow* WaylandDesktop::Own(Hwnd hwnd) const {
    return own_.Find(hwnd);
}

QWidget* WaylandDesktop::WidgetOf(Hwnd hwnd) const {
    return own_.WidgetOf(hwnd);
}

Hwnd WaylandDesktop::CreateWindow(const WindowParams& p) {
    if (p.parent != 0 && !Own(p.parent)) return 0;
    // HandleOf draws on the same counter for other programs' windows. It stops here so that window
    // handles do not run into those of accessibility controls.
    if (nextHandle_ == Accessibility::kFirstControlHandle) return 0;
    const Hwnd h = nextHandle_++;
    auto w = NewOwnWindow<OwnWindow>(p);
    if (p.parent == 0) {
        auto widget = std::make_unique<OwnSurfaceWidget>(w->bordered);
        // The close button asks the window's procedure (posted: the widget is never destroyed
        // inside its own event); by default it destroys the window.
        widget->SetCloseRequest([this, h] { PostMessage(h, WM_SYSCOMMAND, SC_CLOSE, 0); });
        w->widget = std::move(widget);
        w->widget->setWindowTitle(QString::fromStdString(AnsiToUtf8(w->text)));
        // The widget is at least 1 by 1, but the record keeps what was asked: a width of 0 gives a
        // widget 1 wide and still reads back as 0.
        w->widget->resize(std::max(1, w->rect.Width()), std::max(1, w->rect.Height()));
    }
    // Stored before WM_CREATE is sent, so the window procedure can already use the handle.
    OwnWindow& made = own_.Add(h, std::move(w));
    CallProc(h, WM_CREATE, 0, 0);
    if (p.visible) ShowOwn(h, made, SW_SHOWNA);
    return h;
}

void WaylandDesktop::ShowOwn(Hwnd hwnd, OwnWindow& w, std::uint16_t cmd) {
    const bool wasVisible = w.visible;
    // Recorded before the widget check, so child windows, which have no widget, keep their show
    // state too.
    w.visible = cmd != SW_HIDE;
    if (!w.widget) return;
    if (!w.visible)
        w.widget->hide();
    else if (cmd == SW_SHOWMINIMIZED || cmd == SW_MINIMIZE || cmd == SW_SHOWMINNOACTIVE)
        w.widget->showMinimized();
    else if (cmd == SW_SHOWMAXIMIZED)
        w.widget->showMaximized();
    else
        w.widget->showNormal();
    // Only the step from hidden to visible places the window. Minimizing leaves visible true, so
    // restoring afterwards does not place it again.
    if (w.visible && !wasVisible) PlaceOwn(hwnd);
}

const Toplevel* WaylandDesktop::OwnToplevel(Hwnd hwnd) {
    // Once matched, a window is found by id, so a later change of title does not matter.
    if (auto it = ownToplevelIds_.find(hwnd); it != ownToplevelIds_.end())
        return client_->Toplevels().Find(it->second);
    const OwnWindow* w = Own(hwnd);
    if (!w || !w->widget || !w->visible) return nullptr;
    // The same conversion as the one that set the widget's title, so the two strings can be
    // compared directly.
    const std::string title = AnsiToUtf8(w->text);
    auto unclaimed = [&]() -> const Toplevel* {
        for (const auto& t : client_->Toplevels().All()) {
            if (!t->described || !IsOwnToplevel(*t) || t->title != title) continue;
            // With two windows of the same title, the first match takes one toplevel and the
            // second must take another.
            const bool claimed = std::any_of(ownToplevelIds_.begin(), ownToplevelIds_.end(),
                                             [&](const auto& e) { return e.second == t->id; });
            if (!claimed) return t.get();
        }
        return nullptr;
    };
    const Toplevel* found = nullptr;
    // The compositor announces a new window some time after Qt shows it, so this handles events
    // until it appears. On a timeout the result is null and PlaceOwn leaves the window where it
    // is.
    SettleUntil([&] { return (found = unclaimed()) != nullptr; });
    if (found) ownToplevelIds_.emplace(hwnd, found->id);
    return found;
}

void WaylandDesktop::PlaceOwn(Hwnd hwnd) {
    const OwnWindow* w = Own(hwnd);
    const Toplevel* t = OwnToplevel(hwnd);
    if (!w || !t) return;
    std::string error;
    if (w->bordered) windows_->Undecorate(*t);
    if (!windows_->Place(*t, w->rect, error))
        std::fprintf(stderr, "quorvale: %s does not place the program's window \"%s\": %s\n",
                     windows_->Name(), t->title.c_str(), error.c_str());
}

DrawResult WaylandDesktop::FillClient(Hwnd hwnd, Rgb colour) {
    return FillOwnSurface(WidgetOf(hwnd), colour);
}

DrawResult WaylandDesktop::DrawText(Hwnd hwnd, int x, int y, std::string_view text) {
    return DrawTextOnOwnSurface(WidgetOf(hwnd), x, y, text);
}

DrawResult WaylandDesktop::DrawImage(Hwnd hwnd, int x, int y, const PixelImage& image) {
    return DrawImageOnOwnSurface(WidgetOf(hwnd), x, y, image);
}

void WaylandDesktop::DestroyOwn(Hwnd hwnd) {
    // Called with the handle of a window that is gone, so that no timer, queued message or focus
    // still refers to it.
    own_.Destroy(*this, hwnd, [this](Hwnd gone) {
        ownToplevelIds_.erase(gone);
        timers_.KillAllOf(gone);
        queue_.Drop(gone);
        if (ownFocus_ == gone) ownFocus_ = 0;
    });
}

bool WaylandDesktop::DestroyWindow(Hwnd hwnd) {
    // Other programs' windows are theirs to destroy; CLOSE asks them politely.
    if (!Own(hwnd)) return false;
    DestroyOwn(hwnd);
    return true;
}

std::uint32_t WaylandDesktop::CallProc(Hwnd hwnd, std::uint16_t msg, std::uint16_t wParam,
                                       std::uint32_t lParam) {
    return own_.CallProc(*this, hwnd, msg, wParam, lParam);
}

std::uint32_t WaylandDesktop::DefaultWindowProc(Hwnd hwnd, std::uint16_t msg, std::uint16_t wParam,
                                                std::uint32_t) {
    return StandardWindowProc(*this, hwnd, msg, wParam,
                              [this](Hwnd w, std::uint16_t m) { CallProc(w, m, 0, 0); });
}

}  // namespace qv
