// Windows on the Wayland desktop: the walk over top-level windows, titles, rectangles, show
// states and activation, for the program's own windows and other programs' alike.
#include <poll.h>

#include <QCoreApplication>
#include <QEventLoop>

#include <algorithm>
#include <cstdio>

#include "dos/ansi_unicode.h"
#include "platform/wayland/wayland_own_window.h"

namespace qv {

namespace {

// Answers for three kinds of handle: accessibility controls, the program's own windows and other
// programs' toplevels. Own windows are read from their records; the others go through the handle
// maps to the client's toplevel list and the compositor's adapter. HandleOf gives a toplevel its
// handle when it is first needed, and Other leads back from handle to toplevel. The compositor
// answers requests later, so several methods that change another program's window wait in
// SettleUntil, which keeps handling events meanwhile.
std::size_t CopyText(const std::string& ansi, Text& out, std::size_t maxChars) {
    // Cut to the smaller of the two limits: "Notepad" with maxChars 5 is stored as "Notep" and 5
    // is returned, given room for that many.
    out.assign(std::string_view(ansi).substr(0, std::min(maxChars, Text::kCapacity)));
    return out.size();
}

}  // namespace

const Toplevel* WaylandDesktop::Other(Hwnd hwnd) const {
    auto it = toplevelOfHandle_.find(hwnd);
    // The map holds an id, not a pointer, so a handle whose window has closed is looked up afresh
    // and yields null.
    return it == toplevelOfHandle_.end() ? nullptr : client_->Toplevels().Find(it->second);
}

Hwnd WaylandDesktop::HandleOf(const Toplevel& t) const {
    // A toplevel keeps the handle it was first given, so repeated walks name the same window
    // alike.
    auto it = handleOfToplevel_.find(t.id);
    if (it != handleOfToplevel_.end()) return it->second;
    // No handles are left for windows. Callers that list windows must skip the 0, as TopLevels
    // does.
    if (nextHandle_ == Accessibility::kFirstControlHandle) return 0;
    const Hwnd h = nextHandle_++;
    handleOfToplevel_.emplace(t.id, h);
    toplevelOfHandle_.emplace(h, t.id);
    return h;
}

std::vector<Hwnd> WaylandDesktop::TopLevels() const {
    // Other programs' windows, the most recently activated first (the compositor tells no
    // stacking order), then the program's own.
    std::vector<const Toplevel*> others;
    for (const auto& t : client_->Toplevels().All())
        if (t->described && !IsOwnToplevel(*t)) others.push_back(t.get());
    // Equal activation values put the higher id first: ids 1, 2 and 5 with values 7, 3 and 3 come
    // out as 1, 5, 2.
    std::stable_sort(others.begin(), others.end(), [](const Toplevel* a, const Toplevel* b) {
        return a->lastActivated != b->lastActivated ? a->lastActivated > b->lastActivated : a->id > b->id;
    });
    std::vector<Hwnd> out;
    for (const Toplevel* t : others)
        if (const Hwnd h = HandleOf(*t)) out.push_back(h);
    out.insert(out.end(), own_.TopLevels().begin(), own_.TopLevels().end());
    return out;
}

bool WaylandDesktop::IsWindow(Hwnd hwnd) const {
    if (Accessibility::IsControlHandle(hwnd)) return accessibility_.IsControl(hwnd);
    return hwnd == kDesktopWindow || Own(hwnd) || Other(hwnd);
}

Hwnd WaylandDesktop::GetWindow(Hwnd hwnd, std::uint16_t relation) const {
    if (Accessibility::IsControlHandle(hwnd)) return accessibility_.Related(hwnd, relation);
    if (hwnd == kDesktopWindow) {  // its children are the top-level windows
        if (relation == GW_CHILD) {
            const std::vector<Hwnd> all = TopLevels();
            return all.empty() ? 0 : all.front();
        }
        return relation == GW_HWNDFIRST || relation == GW_HWNDLAST ? hwnd : 0;
    }
    if (const OwnWindow* w = Own(hwnd)) {
        if (relation == GW_OWNER) return w->owner;
        if (relation == GW_CHILD) return w->children.empty() ? 0 : w->children.front();
        if (w->parent != 0) {
            // Children are walked in their parent's stored order, and the ends do not wrap: among
            // 5, 6, 7 the next after 7 is 0 and the one before it is 6.
            const std::vector<Hwnd>& siblings = Own(w->parent)->children;
            auto it = std::find(siblings.begin(), siblings.end(), hwnd);
            if (relation == GW_HWNDFIRST) return siblings.front();
            if (relation == GW_HWNDLAST) return siblings.back();
            if (relation == GW_HWNDNEXT) return it + 1 == siblings.end() ? 0 : *(it + 1);
            if (relation == GW_HWNDPREV) return it == siblings.begin() ? 0 : *(it - 1);
            return 0;
        }
    } else if (!Other(hwnd)) {
        return 0;
    }
    // Only top-level windows get this far. Own ones had owner and child answered above, so this
    // covers other programs' windows, which report neither.
    if (relation == GW_OWNER || relation == GW_CHILD) return 0;
    return NextInOrder(hwnd, relation);
}

Hwnd WaylandDesktop::NextInOrder(Hwnd hwnd, std::uint16_t relation) const {
    // The order is the windows' last activation, and a walk lets other programs run between its
    // steps (a started program's window may be shown and activated meanwhile): a walk goes on in
    // the order it began with, past the windows that have gone since, so none is passed over.
    if (relation == GW_HWNDFIRST || relation == GW_HWNDLAST) {
        walk_ = TopLevels();
        if (walk_.empty()) return 0;
        return relation == GW_HWNDFIRST ? walk_.front() : walk_.back();
    }
    // A handle that is not in the kept list, such as one a walk starts from without asking for the
    // first window, causes a fresh list. If it is missing there too, the answer is 0.
    if (std::find(walk_.begin(), walk_.end(), hwnd) == walk_.end()) walk_ = TopLevels();
    const auto at = std::find(walk_.begin(), walk_.end(), hwnd);
    if (at == walk_.end()) return 0;
    if (relation == GW_HWNDNEXT) {
        // If the list was A, B, C and B has closed since, the next after A is C.
        for (auto it = at + 1; it != walk_.end(); ++it)
            if (IsWindow(*it)) return *it;
    } else if (relation == GW_HWNDPREV) {
        // A reverse iterator made from a position refers to the element before it, so the search
        // starts at the window preceding hwnd.
        for (auto it = std::make_reverse_iterator(at); it != walk_.rend(); ++it)
            if (IsWindow(*it)) return *it;
    }
    return 0;
}

Hwnd WaylandDesktop::GetParent(Hwnd hwnd) const {
    if (Accessibility::IsControlHandle(hwnd)) return accessibility_.ParentOf(hwnd);
    const OwnWindow* w = Own(hwnd);
    // A child answers with its parent; a window without one answers with its owner, which may be
    // 0.
    return w ? (w->parent ? w->parent : w->owner) : 0;
}

std::size_t WaylandDesktop::GetWindowText(Hwnd hwnd, Text& out, std::size_t maxChars) const {
    if (Accessibility::IsControlHandle(hwnd)) return accessibility_.TextOf(hwnd, out, maxChars);
    if (const OwnWindow* w = Own(hwnd)) return CopyText(w->text, out, maxChars);
    if (const Toplevel* t = Other(hwnd)) return CopyText(Utf8ToAnsi(t->title), out, maxChars);
    out.assign("");
    return 0;
}

std::size_t WaylandDesktop::GetWindowTextLength(Hwnd hwnd) const {
    Text t;
    // Measured on the copied text, so it is bounded by the capacity of Text, and another program's
    // title is counted after conversion to ANSI, not in UTF-8 bytes.
    return GetWindowText(hwnd, t, Text::kCapacity);
}

bool WaylandDesktop::SetWindowText(Hwnd hwnd, std::string_view text) {
    OwnWindow* w = Own(hwnd);
    if (!w) return false;  // another program's title is its own
    w->text = text;
    if (w->widget) w->widget->setWindowTitle(QString::fromStdString(AnsiToUtf8(w->text)));
    return true;
}

std::size_t WaylandDesktop::GetClassName(Hwnd hwnd, Text& out, std::size_t maxChars) const {
    if (Accessibility::IsControlHandle(hwnd)) return accessibility_.RoleOf(hwnd, out, maxChars);
    if (const OwnWindow* w = Own(hwnd)) return CopyText(w->className, out, maxChars);
    // Another program's application id serves as its class name.
    if (const Toplevel* t = Other(hwnd)) return CopyText(Utf8ToAnsi(t->appId), out, maxChars);
    out.assign("");
    return 0;
}

std::uint16_t WaylandDesktop::GetDlgCtrlID(Hwnd hwnd) const {
    const OwnWindow* w = Own(hwnd);
    return w ? w->id : 0;
}

bool WaylandDesktop::GetWindowRect(Hwnd hwnd, Rect& out) const {
    // The stored rectangle is returned without asking the compositor, so it can be read while the
    // window is hidden too.
    if (const OwnWindow* w = Own(hwnd)) return out = w->rect, true;
    if (hwnd == kDesktopWindow) {
        const OutputBox b = client_->Layout();
        auto at = [](int v) { return static_cast<std::int16_t>(v); };
        return out = Rect{at(b.x), at(b.y), at(b.x + b.width), at(b.y + b.height)}, true;
    }
    const Toplevel* t = Other(hwnd);
    if (!t) return false;
    const std::optional<Rect> r = windows_->OuterRect(*t);
    // The adapter may have no rectangle for the window; the call then fails and leaves out
    // untouched.
    if (!r) return false;
    out = *r;
    return true;
}

bool WaylandDesktop::SettleUntil(const std::function<bool()>& done, int ms) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    // The condition is tested before the clock, so one that already holds returns true without any
    // wait.
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        // The second descriptor is negative when the adapter has no connection of its own, and
        // poll is then given only the first. The 10 ms limit makes the condition be tested again
        // even when neither socket has news.
        pollfd p[2] = {{client_->FileDescriptor(), POLLIN, 0}, {windows_->EventFd(), POLLIN, 0}};
        poll(p, p[1].fd >= 0 ? 2 : 1, 10);
        client_->Dispatch();
        windows_->DispatchEvents();
        // Qt's events run during the wait, so handlers may run and windows may come and go.
        // Callers should look a toplevel up again by id afterwards and not keep a pointer to it.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

bool WaylandDesktop::MoveWindow(Hwnd hwnd, int x, int y, int width, int height, bool) {
    auto at = [](int v) { return static_cast<std::int16_t>(v); };
    // The size becomes right and bottom edges, so x 100 with width 300 gives a right edge of 400.
    const Rect wanted{at(x), at(y), at(x + width), at(y + height)};
    if (OwnWindow* w = Own(hwnd)) {
        w->rect = wanted;
        if (w->widget) w->widget->resize(std::max(1, width), std::max(1, height));
        // A window not yet matched to a toplevel only has its rectangle stored here; ShowOwn
        // places it when it is first shown.
        if (ownToplevelIds_.count(hwnd)) PlaceOwn(hwnd);
        return true;
    }
    // Cleared first so that it speaks for this call alone: an unknown handle fails with it false,
    // a placement the compositor turned down fails with it true.
    refused_ = false;
    const Toplevel* t = Other(hwnd);
    if (!t) return false;
    std::string error;
    if (!windows_->Place(*t, wanted, error)) {
        // The command fails (Refused); this line says why.
        std::fprintf(stderr, "quorvale: %s does not place the window \"%s\": %s\n", windows_->Name(),
                     t->title.c_str(), error.c_str());
        refused_ = true;
        return false;
    }
    // What the compositor made of it is read back as it is (a program's minimum size holds). The
    // compositor reports the new place at once but shows it only once the program has drawn
    // itself at its new size: the time it gives a program for that passes before the next line,
    // so a click that follows lands where the window now is.
    Rect now;
    // Only a quarter of the usual wait, and its result is ignored, since a program that keeps its
    // minimum size never reaches the wanted rectangle.
    SettleUntil([&] { return GetWindowRect(hwnd, now) && now == wanted; }, kSettleMs / 4);
    // A condition that never holds turns this into a fixed pause during which events are still
    // handled.
    SettleUntil([] { return false; }, kPlaceShownMs);
    return true;
}

bool WaylandDesktop::IsWindowVisible(Hwnd hwnd) const {
    if (const OwnWindow* w = Own(hwnd)) return w->visible;
    // Another program's window counts as visible even when minimized; only one that SW_HIDE put
    // away here does not.
    return Other(hwnd) != nullptr && hiddenByUs_.count(hwnd) == 0;
}

bool WaylandDesktop::IsIconic(Hwnd hwnd) const {
    const Toplevel* t = Other(hwnd);
    // Hiding and minimizing both use PutAway, so the set is what tells them apart; without this
    // test a hidden window could read as minimized.
    if (!t || hiddenByUs_.count(hwnd)) return false;
    return t->minimized || windows_->IsPutAway(*t);
}

bool WaylandDesktop::IsZoomed(Hwnd hwnd) const {
    const Toplevel* t = Other(hwnd);
    // Fullscreen counts as maximized, just as ShowOther accepts either state after Maximize.
    return t && (t->maximized || t->fullscreen);
}

void WaylandDesktop::ShowOther(Hwnd hwnd, const Toplevel& t, std::uint16_t cmd) {
    // The id is copied because t may be gone once events have been handled; each wait looks the
    // toplevel up again and ends if it has closed.
    const std::uint64_t id = t.id;
    auto still = [this, id] { return client_->Toplevels().Find(id); };
    switch (cmd) {
        case SW_HIDE:
            // Recorded only when the adapter reports success, so a window that could not be hidden
            // still reads as visible.
            if (windows_->PutAway(t)) hiddenByUs_.insert(hwnd);
            return;
        case SW_SHOWMINIMIZED:
        case SW_MINIMIZE:
        case SW_SHOWMINNOACTIVE:
            // A hidden window that is minimized leaves the set, so IsWindowVisible answers true
            // for it again and IsIconic can report it.
            hiddenByUs_.erase(hwnd);
            windows_->PutAway(t);
            // Losing activation is taken as the sign that the window went away; one that was not
            // active passes at once.
            SettleUntil([&] { return !still() || !still()->activated; }, kSettleMs / 4);
            return;
        case SW_SHOWMAXIMIZED:
            hiddenByUs_.erase(hwnd);
            windows_->Maximize(t);
            SettleUntil([&] { return !still() || still()->fullscreen || still()->maximized; });
            return;
        case SW_SHOW:
        case SW_SHOWNA:
        case SW_SHOWNOACTIVATE:
            // Shown as it was: only a window HIDE took away comes back.
            if (hiddenByUs_.erase(hwnd)) windows_->BringBack(t);
            return;
        default:  // SW_SHOWNORMAL, SW_RESTORE
            hiddenByUs_.erase(hwnd);
            windows_->BringBack(t);
            SettleUntil([&] { return !still() || (!still()->fullscreen && !still()->maximized); },
                        kSettleMs / 4);
            return;
    }
}

bool WaylandDesktop::ShowWindow(Hwnd hwnd, std::uint16_t cmd) {
    // Read before the change, because the caller is told the earlier state and not whether the
    // command worked.
    const bool wasVisible = IsWindowVisible(hwnd);
    if (OwnWindow* w = Own(hwnd))
        ShowOwn(hwnd, *w, cmd);
    else if (const Toplevel* t = Other(hwnd))
        ShowOther(hwnd, *t, cmd);
    return wasVisible;
}

Hwnd WaylandDesktop::GetActiveWindow() const {
    for (const auto& t : client_->Toplevels().All()) {
        if (!t->activated) continue;
        if (!IsOwnToplevel(*t)) return HandleOf(*t);
        // The program's own toplevel is turned back into its handle through the matched ids. One
        // not matched yet falls through to ownFocus_.
        for (const auto& [own, id] : ownToplevelIds_)
            if (id == t->id) return own;
    }
    return ownFocus_;
}

Hwnd WaylandDesktop::SetActiveWindow(Hwnd hwnd) {
    const Hwnd before = GetActiveWindow();
    if (const OwnWindow* w = Own(hwnd)) {
        // Noted at once, without waiting for the compositor, so GetActiveWindow can answer with it
        // while no toplevel is reported as active.
        ownFocus_ = hwnd;
        if (w->widget) w->widget->activateWindow();
        return before;
    }
    const Toplevel* t = Other(hwnd);
    if (!t) return before;
    const std::uint64_t id = t->id;
    windows_->Activate(*t);
    SettleUntil([&] {
        const Toplevel* now = client_->Toplevels().Find(id);
        // A window that closes during the wait also ends it, which avoids sitting out the full
        // time.
        return !now || now->activated;
    });
    return before;
}

void WaylandDesktop::SwitchToThisWindow(Hwnd hwnd, bool restore) {
    if (restore && IsIconic(hwnd)) ShowWindow(hwnd, SW_RESTORE);
    SetActiveWindow(hwnd);
}

// Another program's window is marked as asking for attention while the flash is on, as a
// task bar shows it; the active window needs none. Our own windows have nothing to mark.
bool WaylandDesktop::FlashWindow(Hwnd hwnd, bool invert) {
    const bool wasActive = GetActiveWindow() == hwnd;
    if (const Toplevel* t = Own(hwnd) ? nullptr : Other(hwnd)) windows_->MarkUrgent(*t, invert && !wasActive);
    return wasActive;
}

Hwnd WaylandDesktop::GetFocus() const {
    return GetActiveWindow();
}

Hwnd WaylandDesktop::SetFocus(Hwnd hwnd) {
    if (Accessibility::IsControlHandle(hwnd)) return accessibility_.SetFocus(*this, hwnd);
    const Hwnd before = GetFocus();
    Hwnd top = hwnd;
    // Only a window without a parent has a widget to activate, so focus on a child climbs to its
    // top-level window. Another program's handle has no own record and passes through unchanged.
    while (const OwnWindow* w = Own(top)) {
        if (w->parent == 0) break;
        top = w->parent;
    }
    SetActiveWindow(top);
    return before;
}

int WaylandDesktop::GetSystemMetrics(std::uint16_t index) const {
    // The box around the outputs as a whole, the same one GetWindowRect reports for the desktop
    // window.
    const OutputBox b = client_->Layout();
    switch (index) {
        case SM_CXSCREEN:
            return b.width;
        case SM_CYSCREEN:
            return b.height;
        case SM_CXICON:
        case SM_CYICON:
            return 32;
        case SM_CXICONSPACING:
        case SM_CYICONSPACING:
            return 64;
        default:
            return 0;
    }
}

bool WaylandDesktop::ActOnOther(Hwnd hwnd, std::uint16_t msg, std::uint16_t wParam) {
    // What another program's window can be asked through the compositor; nothing else reaches it.
    const Toplevel* t = Other(hwnd);
    if (!t) return false;
    // The low four bits of a system command are not part of its code: 0xF063 masks to 0xF060,
    // which is SC_CLOSE. Any other message gets 0, which matches none of the commands below.
    const std::uint16_t command = msg == WM_SYSCOMMAND ? static_cast<std::uint16_t>(wParam & 0xFFF0) : 0;
    if (msg == WM_CLOSE || command == SC_CLOSE)
        windows_->Close(*t);
    else if (command == SC_MINIMIZE)
        ShowOther(hwnd, *t, SW_MINIMIZE);
    else if (command == SC_MAXIMIZE)
        ShowOther(hwnd, *t, SW_SHOWMAXIMIZED);
    else if (command == SC_RESTORE)
        ShowOther(hwnd, *t, SW_RESTORE);
    else
        return false;
    // True means the request was passed on, not that the window obeyed: a program asked to close
    // may stay open.
    return true;
}

}  // namespace qv
