// The program's own windows of a desktop that keeps them in process and shows the top-level ones
// as Qt widgets (X11, Wayland): each by its handle, the top-level ones newest first, and what is
// the same on every such desktop: adding a window under its parent, calling its procedure, and
// destroying it with its children and the top-level windows it owns.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/desktop.h"

class QWidget;

namespace qv {

// Window: a struct with className, text, rect, parent, owner, id, bordered, proc, children and
// widget (a std::unique_ptr of a widget).

// A window as params describe it, not yet added nor given its widget.
template <typename Window>
std::unique_ptr<Window> NewOwnWindow(const WindowParams& p) {
    auto w = std::make_unique<Window>();
    w->className = p.className;
    w->text = p.title;
    w->rect = p.rect;
    w->parent = p.parent;
    w->owner = p.parent == 0 ? p.owner : 0;
    w->id = p.id;
    w->proc = p.proc;
    w->bordered = p.parent == 0 && p.frame == WindowFrame::Border;
    return w;
}

template <typename Window>
class OwnWindowMap {
  public:
    Window* Find(Hwnd h) {
        auto it = windows_.find(h);
        return it == windows_.end() ? nullptr : it->second.get();
    }
    const Window* Find(Hwnd h) const {
        auto it = windows_.find(h);
        return it == windows_.end() ? nullptr : it->second.get();
    }
    // The widget of a top-level window; nullptr for any other handle.
    QWidget* WidgetOf(Hwnd h) const {
        const Window* w = Find(h);
        return w ? w->widget.get() : nullptr;
    }
    // The top-level windows, the newest first.
    const std::vector<Hwnd>& TopLevels() const { return topLevels_; }

    // Adds w as h: a top-level window ahead of the others, a child after its parent's other
    // children (the parent is here).
    Window& Add(Hwnd h, std::unique_ptr<Window> w) {
        if (w->parent == 0)
            topLevels_.insert(topLevels_.begin(), h);
        else
            Find(w->parent)->children.push_back(h);
        return *windows_.emplace(h, std::move(w)).first->second;
    }

    // h's procedure, or desktop's default one for a window without one; 0 for no window.
    std::uint32_t CallProc(Desktop& desktop, Hwnd h, std::uint16_t msg, std::uint16_t wParam,
                           std::uint32_t lParam) {
        const Window* w = Find(h);
        if (!w) return 0;
        if (!w->proc) return desktop.DefaultWindowProc(h, msg, wParam, lParam);
        WindowProc proc = w->proc;  // the window may be destroyed while its procedure runs
        return proc(h, msg, wParam, lParam);
    }

    // Destroys h with its children and the top-level windows it owns, each after its WM_DESTROY;
    // gone(h) drops what the desktop keeps of each besides (its timers, messages, the focus).
    void Destroy(Desktop& desktop, Hwnd h, const std::function<void(Hwnd)>& gone) {
        Window* w = Find(h);
        if (!w) return;
        for (Hwnd child : std::vector<Hwnd>(w->children)) Destroy(desktop, child, gone);
        for (Hwnd top : std::vector<Hwnd>(topLevels_))
            if (const Window* o = Find(top); o && o->owner == h) Destroy(desktop, top, gone);
        CallProc(desktop, h, WM_DESTROY, 0, 0);
        if (Window* parent = Find(w->parent)) std::erase(parent->children, h);
        std::erase(topLevels_, h);
        gone(h);
        windows_.erase(h);
    }

    void Clear() { windows_.clear(); }

  private:
    std::map<Hwnd, std::unique_ptr<Window>> windows_;
    std::vector<Hwnd> topLevels_;  // the newest first
};

}  // namespace qv
