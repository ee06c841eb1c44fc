// SimWindowTree: lookups, handles, names, menus and tasks of the simulated desktop's windows.
#include "platform/sim/sim_window_tree.h"

namespace qv {

// Keeps windows, menus, tasks and names in maps, so a pointer from Find stays valid while other
// windows come and go, until Forget erases that window. Lookups of unknown handles give null, 0 or
// false. Forget leaves zOrder, children, active and focus alone, so unlinking the window there is
// up to the caller.
SimWindow* SimWindowTree::Find(Hwnd hwnd) {
    auto it = windows.find(hwnd);
    return it == windows.end() ? nullptr : &it->second;
}
const SimWindow* SimWindowTree::Find(Hwnd hwnd) const {
    auto it = windows.find(hwnd);
    return it == windows.end() ? nullptr : &it->second;
}

Hwnd SimWindowTree::TopLevelOf(Hwnd hwnd) const {
    const SimWindow* w = Find(hwnd);
    while (w != nullptr && w->parent != 0) w = Find(w->parent);
    return w ? w->hwnd : 0;
}

const std::vector<Hwnd>& SimWindowTree::SiblingsOf(const SimWindow& w) const {
    // A nonzero parent must still be in the table, since Find's result is dereferenced unchecked.
    return w.parent == 0 ? zOrder : Find(w.parent)->children;
}

Hwnd SimWindowTree::AllocateHandle() {
    for (;;) {
        const Hwnd h = nextHandle_;
        nextHandle_ = static_cast<Hwnd>(nextHandle_ + 4);
        // After a wrap, counting restarts at 0x0100; the loop then skips handles still live.
        if (nextHandle_ < 0x0100) nextHandle_ = 0x0100;
        if (h != 0 && h != kDesktopWindow && !windows.count(h)) return h;
    }
}

Hwnd SimWindowTree::Named(std::string_view name) const {
    std::string upper(name);
    // Only a to z are folded, and GiveName stores names as given, so they must be registered in
    // upper case to be found.
    for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    auto it = names_.find(upper);
    return it == names_.end() ? 0 : it->second;
}

void SimWindowTree::Forget(Hwnd hwnd) {
    for (auto it = names_.begin(); it != names_.end();)
        it = it->second == hwnd ? names_.erase(it) : std::next(it);
    windows.erase(hwnd);
}

Hmenu SimWindowTree::AddMenu(const std::vector<ScenarioPopup>& popups) {
    const Hmenu bar = nextMenu_++;
    // Creates the entry at once, so a menu without items is still found.
    menus_[bar];
    for (const ScenarioPopup& p : popups) {
        // The bar's number is taken first: on a new tree the bar is 0x0200 and its first pop-up
        // 0x0201.
        const Hmenu sub = AddPopup(p.items);
        menus_[bar].items.push_back({p.text, 0, sub, p.state});
    }
    return bar;
}

Hmenu SimWindowTree::AddPopup(const std::vector<ScenarioMenuItem>& items) {
    const Hmenu menu = nextMenu_++;
    menus_[menu];
    for (const ScenarioMenuItem& item : items) {
        const Hmenu sub = item.popup ? AddPopup(item.items) : 0;
        menus_[menu].items.push_back({item.text, item.popup ? std::uint16_t{0} : item.id, sub, item.state});
    }
    return menu;
}

const SimMenu* SimWindowTree::Menu(Hmenu menu) const {
    auto it = menus_.find(menu);
    return it == menus_.end() ? nullptr : &it->second;
}

const SimMenuItem* SimWindowTree::MenuItem(Hmenu menu, int pos) const {
    const SimMenu* m = Menu(menu);
    if (m == nullptr || pos < 0 || pos >= static_cast<int>(m->items.size())) return nullptr;
    return &m->items[static_cast<std::size_t>(pos)];
}

TaskId SimWindowTree::NewTask(bool dos) {
    const TaskId t = nextTask_++;
    tasks_[t] = dos;
    return t;
}

bool SimWindowTree::IsDosTask(TaskId task) const {
    auto it = tasks_.find(task);
    return it != tasks_.end() && it->second;
}

}  // namespace qv
