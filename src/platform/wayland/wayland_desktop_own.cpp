// The program's own windows on the Wayland desktop (see wayland_own_window.h). The compositor
// places a client's windows itself; the rectangle a script gives is kept and read back.
#include "platform/ansi_unicode.h"
#include "platform/default_window_proc.h"
#include "platform/wayland/wayland_own_window.h"

namespace qv {

WaylandDesktop::OwnWindow* WaylandDesktop::Own(Hwnd hwnd) {
    auto it = own_.find(hwnd);
    return it == own_.end() ? nullptr : it->second.get();
}

const WaylandDesktop::OwnWindow* WaylandDesktop::Own(Hwnd hwnd) const {
    auto it = own_.find(hwnd);
    return it == own_.end() ? nullptr : it->second.get();
}

QWidget* WaylandDesktop::WidgetOf(Hwnd hwnd) const {
    const OwnWindow* w = Own(hwnd);
    return w ? w->widget.get() : nullptr;
}

Hwnd WaylandDesktop::CreateWindow(const WindowParams& p) {
    if (p.parent != 0 && !Own(p.parent)) return 0;
    if (nextHandle_ == 0xFFFF) return 0;
    const Hwnd h = nextHandle_++;
    auto w = std::make_unique<OwnWindow>();
    w->className = p.className;
    w->text = p.title;
    w->rect = p.rect;
    w->parent = p.parent;
    w->owner = p.parent == 0 ? p.owner : 0;
    w->id = p.id;
    w->proc = p.proc;
    if (p.parent == 0) {
        w->widget = std::make_unique<QWidget>();
        w->widget->setWindowTitle(QString::fromStdString(AnsiToUtf8(w->text)));
        w->widget->resize(std::max(1, w->rect.Width()), std::max(1, w->rect.Height()));
        ownTopLevels_.insert(ownTopLevels_.begin(), h);
    } else {
        Own(p.parent)->children.push_back(h);
    }
    OwnWindow& made = *w;
    own_.emplace(h, std::move(w));
    CallProc(h, WM_CREATE, 0, 0);
    if (p.visible) ShowOwn(made, SW_SHOWNA);
    return h;
}

void WaylandDesktop::ShowOwn(OwnWindow& w, std::uint16_t cmd) {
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
}

void WaylandDesktop::DestroyOwn(Hwnd hwnd) {
    OwnWindow* w = Own(hwnd);
    if (!w) return;
    for (Hwnd child : std::vector<Hwnd>(w->children)) DestroyOwn(child);
    for (Hwnd top : std::vector<Hwnd>(ownTopLevels_))
        if (const OwnWindow* o = Own(top); o && o->owner == hwnd) DestroyOwn(top);
    CallProc(hwnd, WM_DESTROY, 0, 0);
    if (OwnWindow* parent = Own(w->parent)) std::erase(parent->children, hwnd);
    std::erase(ownTopLevels_, hwnd);
    std::erase_if(timers_, [hwnd](const std::unique_ptr<Timer>& t) { return t->hwnd == hwnd; });
    std::erase_if(queue_, [hwnd](const Message& m) { return m.hwnd == hwnd; });
    if (ownFocus_ == hwnd) ownFocus_ = 0;
    own_.erase(hwnd);
}

bool WaylandDesktop::DestroyWindow(Hwnd hwnd) {
    // Other programs' windows are theirs to destroy; CLOSE asks them politely.
    if (!Own(hwnd)) return false;
    DestroyOwn(hwnd);
    return true;
}

std::uint32_t WaylandDesktop::CallProc(Hwnd hwnd, std::uint16_t msg, std::uint16_t wParam, std::uint32_t lParam) {
    const OwnWindow* w = Own(hwnd);
    if (!w) return 0;
    if (!w->proc) return DefaultWindowProc(hwnd, msg, wParam, lParam);
    WindowProc proc = w->proc;  // the window may be destroyed while its procedure runs
    return proc(hwnd, msg, wParam, lParam);
}

std::uint32_t WaylandDesktop::DefaultWindowProc(Hwnd hwnd, std::uint16_t msg, std::uint16_t wParam, std::uint32_t) {
    return StandardWindowProc(*this, hwnd, msg, wParam, [this](Hwnd w, std::uint16_t m) { CallProc(w, m, 0, 0); });
}

}  // namespace qv
