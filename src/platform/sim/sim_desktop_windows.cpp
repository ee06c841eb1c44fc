// SimDesktop: windows, relations, Z order, show states, activation and focus, menus, metrics.
#include <algorithm>

#include "platform/default_window_proc.h"
#include "platform/sim/sim_desktop.h"

namespace qv {
namespace {

// Keeps the simulated desktop's windows in tree_ and answers questions about them, recording
// changes as transcript lines. InsertWindow links a new window into its parent's child list or the
// Z order, and DestroyTree unlinks it again. A change of rectangle or show state ends in
// FrameChanged, which carries the children along and calls WM_SIZE. Activation runs through
// Activate, which raises the window, sets tree_.active and then moves the focus. A window
// procedure can change the tree while it runs, so code that goes on after such a call looks the
// window up again by handle.
constexpr int kIconSize = 32;
constexpr int kIconSpacing = 75;
constexpr int kMaximizedFrame = 4;  // a maximized window's frame lies just off the screen

// Rectangles hold 16-bit coordinates while the arithmetic is done in int. A value out of range
// sticks at the limit instead of wrapping to the other side: 40000 becomes 32767.
std::int16_t Clamp16(int v) {
    return static_cast<std::int16_t>(std::clamp(v, -32768, 32767));
}

std::string_view StateWord(ShowState s) {
    switch (s) {
        case ShowState::Minimized:
            return "minimized";
        case ShowState::Maximized:
            return "maximized";
        default:
            return "normal";
    }
}

}  // namespace

// CreateWindow marks its windows with kProgramTask, and that mark is what is tested here. An
// unknown handle gives false.
bool SimDesktop::IsProgramOwn(Hwnd hwnd) const {
    const SimWindow* w = Find(hwnd);
    return w != nullptr && w->task == kProgramTask;
}

// Callers check that a nonzero parent exists before they come here, because the parent is looked
// up and used without a test. The new handle goes to the front of its list, so the newest window
// is the topmost among its siblings.
Hwnd SimDesktop::InsertWindow(SimWindow w) {
    if (tree_.windows.size() >= 0x3F00) return 0;  // the handle space is full
    w.hwnd = tree_.AllocateHandle();
    // Gives a window that is minimized or maximized later a normal rectangle to return to from the
    // start.
    w.restoreRect = w.rect;
    // The handle is copied out because w is moved into the map below and must not be read
    // afterwards.
    const Hwnd h = w.hwnd;
    if (w.parent != 0) {
        Find(w.parent)->children.insert(Find(w.parent)->children.begin(), h);
    } else {
        tree_.zOrder.insert(tree_.zOrder.begin(), h);
    }
    tree_.windows.emplace(h, std::move(w));
    const SimWindow& nw = *Find(h);
    Record(Line("create")
               .Handle("hwnd", h)
               .Quoted("class", nw.className)
               .Quoted("title", nw.text)
               .Rectangle("rect", nw.rect)
               .Handle("parent", nw.parent)
               .Handle("owner", nw.owner));
    return h;
}

// Returns 0 without creating anything when the class name is empty, when the parent or owner does
// not exist, or when both are given: a window is either a child or an owned top-level window. A
// visible window is shown but not activated here.
Hwnd SimDesktop::CreateWindow(const WindowParams& params) {
    if (params.parent != 0 && !Find(params.parent)) return 0;
    if (params.owner != 0 && (params.parent != 0 || !Find(params.owner))) return 0;
    if (params.className.empty()) return 0;
    SimWindow w;
    w.task = kProgramTask;
    w.className = std::string(params.className);
    w.text = std::string(params.title);
    w.rect = params.rect;
    w.parent = params.parent;
    // Owners are kept as top-level windows, so naming a button as the owner makes the window
    // around that button the owner.
    w.owner = params.owner != 0 ? TopLevelOf(params.owner) : 0;
    w.id = params.id;
    w.frame = params.frame;
    w.proc = params.proc;
    const Hwnd h = InsertWindow(std::move(w));
    if (h != 0 && params.visible) {
        Find(h)->visible = true;
        RecordShow(*Find(h));
    }
    // Called after the create and show lines, so whatever the procedure records follows them in
    // the transcript.
    if (h != 0) CallProc(h, WM_CREATE, 0, 0);
    LoseCoveredDrawing();
    return h;
}

// Builds a window from a scenario entry. An entry that names a parent becomes a child, or fails
// with 0 when no window has that name; the others become top-level windows. Task 0 asks for a new
// task, while any other value puts the window into that existing task.
Hwnd SimDesktop::CreateProgramWindow(const ScenarioWindow& params, TaskId task, WindowProc proc) {
    if (!params.parent.empty()) {
        const Hwnd parent = WindowNamed(params.parent);
        return parent == 0 ? 0 : CreateChildWindow(parent, params, std::move(proc));
    }
    SimWindow w;
    w.className = params.className;
    w.text = params.title;
    w.rect = params.rect;
    w.proc = std::move(proc);
    w.owner = params.owner.empty() ? 0 : TopLevelOf(WindowNamed(params.owner));  // owners are top-level
    w.task = task != 0 ? task : NewTask(params.dos);
    const Hwnd h = InsertWindow(std::move(w));
    if (h == 0) return 0;
    if (!params.name.empty()) tree_.GiveName(params.name, h);
    if (!params.menu.empty()) Find(h)->menu = AddMenu(params.menu);
    SimWindow& nw = *Find(h);
    // The state is applied before the show line is written, so that line carries the final state
    // and rectangle.
    if (params.state != ShowState::Normal) ApplyShowState(nw, params.state);
    nw.visible = !params.hidden;
    if (nw.visible) RecordShow(nw);
    LoseCoveredDrawing();
    return h;
}

// The child takes its parent's task, whatever the scenario says of tasks. Its start state counts
// only inside an MDI client; under any other parent it stays normal.
Hwnd SimDesktop::CreateChildWindow(Hwnd parent, const ScenarioWindow& params, WindowProc proc) {
    const SimWindow* p = Find(parent);
    if (p == nullptr) return 0;
    SimWindow w;
    w.className = params.className;
    w.text = params.title;
    w.rect = params.rect;
    w.id = params.id;
    w.proc = std::move(proc);
    w.parent = parent;
    w.task = p->task;
    w.visible = !params.hidden;
    const Hwnd h = InsertWindow(std::move(w));
    if (h != 0 && !params.name.empty()) tree_.GiveName(params.name, h);
    // A document of an MDI client can start minimized or maximized inside it.
    if (h != 0 && IsMdiClient(*Find(parent)) && params.state != ShowState::Normal)
        SetDocumentState(*Find(h), params.state);
    return h;
}

// Returns a reference, so an unknown handle needs a string that outlives the call, which is the
// static empty one. A reference to a real window's text must not be kept across a change of that
// text or the window's destruction.
const std::string& SimDesktop::FullText(Hwnd hwnd) const {
    static const std::string kNone;
    const SimWindow* w = Find(hwnd);
    return w ? w->text : kNone;
}

// Changes the text without the title line that SetWindowText records.
void SimDesktop::SetTextQuietly(Hwnd hwnd, std::string text) {
    if (SimWindow* w = Find(hwnd)) w->text = std::move(text);
}

// Only remembers where the focus should go; Activate reads it when the focus next enters this
// window. A child that belongs to another top-level window is ignored.
void SimDesktop::SetFocusChild(Hwnd top, Hwnd child) {
    SimWindow* w = Find(top);
    if (w != nullptr && TopLevelOf(child) == top) w->focusChild = child;
}

bool SimDesktop::DestroyWindow(Hwnd hwnd) {
    if (!Find(hwnd)) return false;
    // Read now because the window is gone once DestroyTree returns.
    const Hwnd owner = Find(hwnd)->owner;
    DestroyTree(hwnd, true);
    // Tests whether the active window still exists rather than whether it was hwnd, since it may
    // have been a window that hwnd owned and that went with it.
    if (tree_.active != 0 && !Find(tree_.active)) {
        // The owner takes over when it is shown; otherwise the next window in the Z order.
        const SimWindow* o = Find(owner);
        if (o != nullptr && o->visible)
            Activate(owner);
        else
            ActivateAnother(0);
    }
    // The focus can vanish while the active window stays, as when a focused control is destroyed.
    // It then goes to the active window's remembered child if that still exists, else to the
    // active window itself.
    if (tree_.focus != 0 && !Find(tree_.focus)) {
        const SimWindow* a = Find(tree_.active);
        MoveFocus(a == nullptr ? 0 : (Find(a->focusChild) ? a->focusChild : tree_.active));
    }
    LoseCoveredDrawing();
    return true;
}

// With record set the window gets a destroy line. Owned windows always get one, but children do
// not, as their parent's line covers them.
void SimDesktop::DestroyTree(Hwnd hwnd, bool record) {
    // Owned windows first, then children; each gets WM_DESTROY while it still exists.
    std::vector<Hwnd> owned;
    // The handles are collected first because the recursive calls erase entries from the map being
    // walked. Only direct ownership is tested; longer chains are reached by the recursion.
    for (const auto& [h, w] : tree_.windows)
        if (w.owner == hwnd) owned.push_back(h);
    for (Hwnd h : owned)
        if (Find(h)) DestroyTree(h, true);
    if (!Find(hwnd)) return;
    if (record) Record(Line("destroy").Handle("hwnd", hwnd));
    CallProc(hwnd, WM_DESTROY, 0, 0);
    // The procedure may have destroyed the window while handling WM_DESTROY, so the pointer is
    // fetched anew. The same is done after the children are gone.
    SimWindow* w = Find(hwnd);
    if (w == nullptr) return;
    // A copy, since each destroyed child removes itself from the parent's own list.
    const std::vector<Hwnd> children = w->children;
    for (Hwnd c : children) DestroyTree(c, false);
    w = Find(hwnd);
    if (w == nullptr) return;
    std::vector<Hwnd>& siblings = w->parent == 0 ? tree_.zOrder : Find(w->parent)->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), hwnd), siblings.end());
    queue_.DropWindow(hwnd);
    tree_.Forget(hwnd);
}

bool SimDesktop::IsWindow(Hwnd hwnd) const {
    return hwnd == kDesktopWindow || Find(hwnd) != nullptr;
}

// The desktop has no entry in the tree and is answered apart: its first child is the top of the Z
// order, and it is its own first and last sibling. For other windows, a relation that is neither
// owner nor child is looked up among the siblings.
Hwnd SimDesktop::GetWindow(Hwnd hwnd, std::uint16_t relation) const {
    if (hwnd == kDesktopWindow) {
        if (relation == GW_CHILD) return tree_.zOrder.empty() ? 0 : tree_.zOrder.front();
        return relation == GW_HWNDFIRST || relation == GW_HWNDLAST ? kDesktopWindow : 0;
    }
    const SimWindow* w = Find(hwnd);
    if (w == nullptr) return 0;
    switch (relation) {
        case GW_OWNER:
            return w->owner;
        case GW_CHILD:
            return w->children.empty() ? 0 : w->children.front();
        default:
            return SiblingOf(SiblingsOf(*w), hwnd, relation);
    }
}

// A top-level window answers with its owner, so a nonzero result does not prove that the window is
// a child.
Hwnd SimDesktop::GetParent(Hwnd hwnd) const {
    const SimWindow* w = Find(hwnd);
    if (w == nullptr) return 0;
    return w->parent != 0 ? w->parent : w->owner;
}

// Copies no more than maxChars or the capacity of Text, whichever is smaller, and returns the
// length copied. GetWindowTextLength returns the full length, which can be larger. An unknown
// handle leaves out empty.
std::size_t SimDesktop::GetWindowText(Hwnd hwnd, Text& out, std::size_t maxChars) const {
    out.clear();
    const SimWindow* w = Find(hwnd);
    if (w == nullptr) return 0;
    out.assign(std::string_view(w->text).substr(0, std::min(maxChars, Text::kCapacity)));
    return out.size();
}

std::size_t SimDesktop::GetWindowTextLength(Hwnd hwnd) const {
    const SimWindow* w = Find(hwnd);
    return w ? w->text.size() : 0;
}

bool SimDesktop::SetWindowText(Hwnd hwnd, std::string_view text) {
    SimWindow* w = Find(hwnd);
    if (w == nullptr) return false;
    // Setting the same text again succeeds but leaves no line, so a title line always stands for a
    // real change.
    if (w->text == text) return true;
    w->text = std::string(text);
    Record(Line("title").Handle("hwnd", hwnd).Quoted("title", w->text));
    return true;
}

std::size_t SimDesktop::GetClassName(Hwnd hwnd, Text& out, std::size_t maxChars) const {
    out.clear();
    const SimWindow* w = Find(hwnd);
    if (w == nullptr) return 0;
    out.assign(std::string_view(w->className).substr(0, std::min(maxChars, Text::kCapacity)));
    return out.size();
}

std::uint16_t SimDesktop::GetDlgCtrlID(Hwnd hwnd) const {
    const SimWindow* w = Find(hwnd);
    return w && w->parent != 0 ? w->id : 0;
}

bool SimDesktop::GetWindowRect(Hwnd hwnd, Rect& out) const {
    if (hwnd == kDesktopWindow) {
        out = Rect{0, 0, Clamp16(screenWidth_), Clamp16(screenHeight_)};
        return true;
    }
    const SimWindow* w = Find(hwnd);
    if (w == nullptr) return false;
    out = w->rect;
    return true;
}

// A negative width or height counts as zero, and a minimized window takes only the new position,
// keeping its icon size. A move to the rectangle it already has succeeds without a line or
// WM_SIZE.
bool SimDesktop::MoveWindow(Hwnd hwnd, int x, int y, int width, int height, bool /*repaint*/) {
    SimWindow* w = Find(hwnd);
    if (w == nullptr) return false;
    Rect r{Clamp16(x), Clamp16(y), Clamp16(x + std::max(width, 0)), Clamp16(y + std::max(height, 0))};
    if (w->state == ShowState::Minimized)
        r = Rect{r.left, r.top, Clamp16(x + kIconSize), Clamp16(y + kIconSize)};
    if (r == w->rect) return true;
    const Rect before = w->rect;
    w->rect = r;
    // Moving a minimized or maximized window must not overwrite the place it returns to.
    if (w->state == ShowState::Normal) w->restoreRect = r;
    Record(Line("move").Handle("hwnd", hwnd).Rectangle("rect", r));
    FrameChanged(hwnd, before);
    LoseCoveredDrawing();
    return true;
}

// Shifts all descendants, and their restore rectangles too, so that a minimized or maximized
// document inside the window later returns to the right place relative to its parent. No lines are
// recorded for them.
void SimDesktop::ShiftChildren(SimWindow& w, int dx, int dy) {
    auto shift = [&](Rect& r) {
        r = Rect{Clamp16(r.left + dx), Clamp16(r.top + dy), Clamp16(r.right + dx), Clamp16(r.bottom + dy)};
    };
    for (Hwnd c : w.children) {
        SimWindow& child = *Find(c);
        shift(child.rect);
        shift(child.restoreRect);
        ShiftChildren(child, dx, dy);
    }
}

// Call this after the new rectangle and state are stored, with the old rectangle in before. A
// window moved from left 10 to left 30 at the same size shifts its children by 20 and gets no
// WM_SIZE.
void SimDesktop::FrameChanged(Hwnd hwnd, const Rect& before) {
    // Children keep their place in the window (they are stored in screen coordinates), and a
    // window whose size changed hears of it, so its program can fit its controls.
    SimWindow* w = Find(hwnd);
    if (w == nullptr || w->rect == before) return;
    ShiftChildren(*w, w->rect.left - before.left, w->rect.top - before.top);
    if (w->rect.Width() == before.Width() && w->rect.Height() == before.Height()) return;
    const std::uint16_t kind = w->state == ShowState::Minimized   ? SIZE_MINIMIZED
                               : w->state == ShowState::Maximized ? SIZE_MAXIMIZED
                                                                  : SIZE_RESTORED;
    // Width in the low word, height in the high word: 200 by 100 gives 0x006400C8.
    const auto size = static_cast<std::uint32_t>(static_cast<std::uint16_t>(w->rect.Width())) |
                      static_cast<std::uint32_t>(static_cast<std::uint16_t>(w->rect.Height())) << 16;
    CallProc(hwnd, WM_SIZE, kind, size);
}

// Slots fill the bottom row from the left, then the rows above. On a 640 by 480 screen a row holds
// 8 icons: slot 0 starts at (21, 426), and slot 9, the second in the second row, at (96, 351).
Rect SimDesktop::IconRect(int slot) const {
    // At least one icon a row, so a screen narrower than the spacing does not lead to a division
    // by zero.
    const int perRow = std::max(1, screenWidth_ / kIconSpacing);
    const int left = (slot % perRow) * kIconSpacing + (kIconSpacing - kIconSize) / 2;
    const int top = screenHeight_ - (slot / perRow + 1) * kIconSpacing + (kIconSpacing - kIconSize) / 2;
    return Rect{Clamp16(left), Clamp16(top), Clamp16(left + kIconSize), Clamp16(top + kIconSize)};
}

// Finds the lowest slot not held by a minimized top-level window, hidden ones included; with slots
// 0 and 2 taken it gives 1. The window being placed is passed as except so that its own rectangle
// does not block it.
int SimDesktop::FreeIconSlot(Hwnd except) const {
    for (int slot = 0;; ++slot) {
        const Rect r = IconRect(slot);
        const bool used = std::any_of(tree_.zOrder.begin(), tree_.zOrder.end(), [&](Hwnd h) {
            const SimWindow& w = *Find(h);
            return h != except && w.state == ShowState::Minimized && w.rect == r;
        });
        if (!used) return slot;
    }
}

// Changes the state and tells the window at once. ShowWindow calls the two halves itself, because
// its show line must come between them.
void SimDesktop::ApplyShowState(SimWindow& w, ShowState state) {
    if (w.state == state) return;
    const Rect before = w.rect;
    ChangeShowState(w, state);
    FrameChanged(w.hwnd, before);
}

// Sets only the rectangle and the state; the caller must follow with FrameChanged, or the children
// stay behind and WM_SIZE is not sent.
void SimDesktop::ChangeShowState(SimWindow& w, ShowState state) {
    // Saved only when leaving the normal state, so going from maximized to minimized keeps the
    // normal rectangle.
    if (w.state == ShowState::Normal) w.restoreRect = w.rect;
    if (state == ShowState::Minimized) {
        w.restoreToMaximized = w.state == ShowState::Maximized;
        w.rect = IconRect(FreeIconSlot(w.hwnd));
    } else if (state == ShowState::Maximized) {
        // A 640 by 480 screen gives (-4, -4, 644, 484).
        w.rect = Rect{Clamp16(-kMaximizedFrame), Clamp16(-kMaximizedFrame),
                      Clamp16(screenWidth_ + kMaximizedFrame), Clamp16(screenHeight_ + kMaximizedFrame)};
    } else {
        w.rect = w.restoreRect;
    }
    w.state = state;
}

void SimDesktop::RecordShow(const SimWindow& w) {
    TranscriptLine line = Line("show");
    line.Handle("hwnd", w.hwnd).Word("state", StateWord(w.state)).Flag(w.visible ? "visible" : "hidden");
    Record(line.Rectangle("rect", w.rect));
}

// Returns whether the window was visible before, not whether the call succeeded. For a top-level
// window the command first sets the state and visibility; then come the show line, the frame
// change and last the activation, so the lines appear in that order.
bool SimDesktop::ShowWindow(Hwnd hwnd, std::uint16_t cmd) {
    SimWindow* w = Find(hwnd);
    if (w == nullptr) return false;
    const bool wasVisible = w->visible;
    const ShowState oldState = w->state;
    const Rect before = w->rect;
    if (w->parent != 0) {  // a child only appears or disappears
        w->visible = cmd != SW_HIDE;
        if (w->visible != wasVisible) RecordShow(*w);
        LoseCoveredDrawing();
        return wasVisible;
    }
    bool activate = false;
    bool leaves = false;  // the window gives up activation
    switch (cmd) {
        case SW_HIDE:
            w->visible = false;
            leaves = true;
            break;
        case SW_SHOWNORMAL:
            ChangeShowState(*w, ShowState::Normal);
            w->visible = true;
            activate = true;
            break;
        case SW_SHOWMINIMIZED:
            ChangeShowState(*w, ShowState::Minimized);
            w->visible = true;
            activate = true;
            break;
        case SW_SHOWMAXIMIZED:
            ChangeShowState(*w, ShowState::Maximized);
            w->visible = true;
            activate = true;
            break;
        case SW_SHOWNOACTIVATE:
            ChangeShowState(*w, ShowState::Normal);
            w->visible = true;
            break;
        case SW_SHOW:
            w->visible = true;
            activate = true;
            break;
        // Hands activation to another window if this one had it. SW_SHOWMINNOACTIVE minimizes as
        // well but leaves activation alone, and SW_SHOWMINIMIZED makes the icon itself active.
        case SW_MINIMIZE:
            ChangeShowState(*w, ShowState::Minimized);
            w->visible = true;
            leaves = true;
            break;
        case SW_SHOWMINNOACTIVE:
            ChangeShowState(*w, ShowState::Minimized);
            w->visible = true;
            break;
        case SW_SHOWNA:
            w->visible = true;
            break;
        case SW_RESTORE:
            // A window minimized from maximized first returns to maximized; a second SW_RESTORE
            // then makes it normal.
            ChangeShowState(*w, w->state == ShowState::Minimized && w->restoreToMaximized
                                    ? ShowState::Maximized
                                    : ShowState::Normal);
            w->visible = true;
            activate = true;
            break;
        default:
            return wasVisible;
    }
    if (w->visible != wasVisible || w->state != oldState) RecordShow(*w);
    FrameChanged(hwnd, before);  // after the show line: the children follow the window
    if (activate)
        Activate(hwnd);
    else if (leaves && tree_.active == hwnd)
        ActivateAnother(hwnd);
    LoseCoveredDrawing();
    return wasVisible;
}

// A child is visible only if every window up to its top-level one is shown. Owners do not matter.
bool SimDesktop::IsWindowVisible(Hwnd hwnd) const {
    if (hwnd == kDesktopWindow) return true;
    for (const SimWindow* w = Find(hwnd); w != nullptr; w = Find(w->parent)) {
        if (!w->visible) return false;
        if (w->parent == 0) return true;
    }
    return false;
}

bool SimDesktop::IsIconic(Hwnd hwnd) const {
    const SimWindow* w = Find(hwnd);
    return w && w->state == ShowState::Minimized;
}

bool SimDesktop::IsZoomed(Hwnd hwnd) const {
    const SimWindow* w = Find(hwnd);
    return w && w->state == ShowState::Maximized;
}

// Whether each window of the Z order is owned by owner, directly or through others: each chain is
// walked once, its answer kept for every window on it, so the whole costs a step a window.
std::unordered_map<Hwnd, bool> SimDesktop::OwnedByWithin(Hwnd owner) const {
    std::unordered_map<Hwnd, bool> owned;
    // The owner's own entry stops each chain that reaches it. With A owning B and B owning C, the
    // walk from C collects C and B, meets A with a path that is not empty, and so marks both as
    // owned.
    owned[owner] = false;
    std::vector<Hwnd> path;
    for (Hwnd h : tree_.zOrder) {
        path.clear();
        bool answer = false;
        for (Hwnd at = h;;) {
            if (auto known = owned.find(at); known != owned.end()) {
                answer = known->second || (at == owner && !path.empty());
                break;
            }
            const SimWindow* w = Find(at);
            // In a cycle no window has an answer yet, so the path would grow forever; it is cut
            // off once it is longer than the number of windows.
            if (w == nullptr || w->owner == 0 || path.size() > tree_.windows.size())
                break;  // a cycle ends too
            path.push_back(at);
            at = w->owner;
        }
        for (Hwnd p : path) owned[p] = answer;
    }
    owned[owner] = false;
    return owned;
}

// With the order D, C, B, A from the top and C owned by A, raising A gives C, A, D, B. The handle
// must be a top-level one, since it is put into the Z order without a check.
void SimDesktop::BringToTop(Hwnd hwnd) {
    // The window goes to the top, and the windows it owns, directly or through others it owns,
    // stay above it, in their order.
    const std::unordered_map<Hwnd, bool> owned = OwnedByWithin(hwnd);
    std::vector<Hwnd> group, rest;
    for (Hwnd h : tree_.zOrder) {
        if (h == hwnd) continue;
        auto it = owned.find(h);
        (it != owned.end() && it->second ? group : rest).push_back(h);
    }
    group.push_back(hwnd);
    group.insert(group.end(), rest.begin(), rest.end());
    tree_.zOrder = std::move(group);
}

void SimDesktop::Activate(Hwnd hwnd) {
    // Only a top-level window is active and in the Z order; a child stands for its own.
    const Hwnd topLevel = TopLevelOf(hwnd);
    SimWindow* w = Find(topLevel);
    if (w == nullptr) return;
    BringToTop(topLevel);
    LoseCoveredDrawing();
    // An already active window is still raised, but gets no second activate line.
    const bool changed = tree_.active != topLevel;
    tree_.active = topLevel;
    // The remembered child counts only while it still belongs to this window; otherwise the window
    // itself takes the focus.
    const Hwnd want = w->focusChild != 0 && TopLevelOf(w->focusChild) == topLevel ? w->focusChild : topLevel;
    if (changed) Record(Line("activate").Handle("hwnd", topLevel));
    // A focus already somewhere inside the window is left where it is.
    if (TopLevelOf(tree_.focus) != topLevel) MoveFocus(want, true);
}

// The window in leaving is passed over because a window just minimized is still shown and would be
// picked again if only icons remained. A value of 0 excludes none.
void SimDesktop::ActivateAnother(Hwnd leaving) {
    // The topmost shown window that is not minimized, else the topmost shown icon, else none.
    Hwnd pick = 0;
    for (int pass = 0; pass < 2 && pick == 0; ++pass) {
        for (Hwnd h : tree_.zOrder) {
            const SimWindow& w = *Find(h);
            if (h == leaving || !w.visible) continue;
            if (pass == 0 && w.state == ShowState::Minimized) continue;
            pick = h;
            break;
        }
    }
    if (pick != 0) {
        Activate(pick);
        return;
    }
    if (tree_.active != 0) Record(Line("activate").Handle("hwnd", 0));
    tree_.active = 0;
    MoveFocus(0, true);
}

Hwnd SimDesktop::SetActiveWindow(Hwnd hwnd) {
    const Hwnd previous = tree_.active;
    const Hwnd top = TopLevelOf(hwnd);
    if (top == 0) return 0;
    Activate(top);
    return previous;
}

// SW_RESTORE activates the window by itself, so only the other branch calls Activate. Without
// restore, a minimized window becomes active but stays an icon.
void SimDesktop::SwitchToThisWindow(Hwnd hwnd, bool restore) {
    const Hwnd top = TopLevelOf(hwnd);
    if (top == 0) return;
    if (restore && IsIconic(top))
        ShowWindow(top, SW_RESTORE);
    else
        Activate(top);
}

// Returns the previous focus; a handle that does not resolve to a window returns 0 and changes
// nothing. A child's top-level window is activated first if need be.
Hwnd SimDesktop::SetFocus(Hwnd hwnd) {
    const Hwnd previous = tree_.focus;
    if (hwnd == 0) {
        MoveFocus(0);
        return previous;
    }
    const Hwnd top = TopLevelOf(hwnd);
    if (top == 0) return 0;
    // The window is where activation puts the focus, so activating does not pass it elsewhere first.
    Find(top)->focusChild = hwnd == top ? 0 : hwnd;
    if (tree_.active != top) Activate(top);
    // Does the work when the window was active already; after an activation that put the focus
    // here, it finds nothing to change.
    MoveFocus(hwnd);
    // The messages come after the focus has moved, so both procedures already see the new state.
    // Each receives the other window in wParam.
    if (previous != hwnd) {
        CallProc(previous, WM_KILLFOCUS, hwnd, 0);
        CallProc(hwnd, WM_SETFOCUS, previous, 0);
    }
    return previous;
}

// Only stores and records the focus; the focus messages are SetFocus's part. With byActivation
// set, tree_.active must be up to date before the call, as the comparison below decides whether a
// line is needed.
void SimDesktop::MoveFocus(Hwnd hwnd, bool byActivation) {
    if (tree_.focus == hwnd) return;
    tree_.focus = hwnd;
    // The activate line already tells that the activated window itself (or nothing) has the focus.
    if (byActivation && hwnd == tree_.active) return;
    Record(Line("focus").Handle("hwnd", hwnd));
}

// The caption looks active when exactly one of being active and being flashed holds. Flashing an
// inactive window thus records on and returns false, and flashing it again records off and returns
// true. Without invert the flash is cleared.
bool SimDesktop::FlashWindow(Hwnd hwnd, bool invert) {
    SimWindow* w = Find(hwnd);
    if (w == nullptr) return false;
    const bool wasActiveLook = (hwnd == tree_.active) != w->flashed;
    w->flashed = invert ? !w->flashed : false;
    Record(Line("flash").Handle("hwnd", hwnd).Flag(((hwnd == tree_.active) != w->flashed) ? "on" : "off"));
    return wasActiveLook;
}

std::uint16_t SimDesktop::ArrangeIconicWindows(Hwnd parent) {
    if (parent != kDesktopWindow) return 0;  // only the desktop's icons are arranged here
    int slot = 0;
    int rows = 0;
    // Icons fill the bottom rows from the left, bottommost Z order last, as they are listed.
    std::vector<Hwnd> icons;
    // The walk runs from the bottom of the Z order upwards, so the bottommost shown icon takes
    // slot 0. Hidden icons are left out.
    for (auto it = tree_.zOrder.rbegin(); it != tree_.zOrder.rend(); ++it)
        if (Find(*it)->state == ShowState::Minimized && Find(*it)->visible) icons.push_back(*it);
    for (Hwnd h : icons) {
        SimWindow& w = *Find(h);
        const Rect r = IconRect(slot++);
        // The slot has been advanced already, hence the minus one. With 9 icons on a screen 640
        // wide, the last has slot 8, which makes 2 rows and a returned height of 150.
        rows = std::max(rows, (slot - 1) / std::max(1, screenWidth_ / kIconSpacing) + 1);
        if (!(w.rect == r)) {
            const Rect before = w.rect;
            w.rect = r;
            Record(Line("move").Handle("hwnd", h).Rectangle("rect", r));
            FrameChanged(h, before);
        }
    }
    LoseCoveredDrawing();
    return static_cast<std::uint16_t>(rows * kIconSpacing);
}

int SimDesktop::GetSystemMetrics(std::uint16_t index) const {
    switch (index) {
        case SM_CXSCREEN:
            return screenWidth_;
        case SM_CYSCREEN:
            return screenHeight_;
        case SM_CXICON:
        case SM_CYICON:
            return kIconSize;
        case SM_CXICONSPACING:
        case SM_CYICONSPACING:
            return kIconSpacing;
        default:
            return 0;
    }
}

Hmenu SimDesktop::GetMenu(Hwnd hwnd) const {
    const SimWindow* w = Find(hwnd);
    return w && w->parent == 0 ? w->menu : 0;
}

Hmenu SimDesktop::GetSubMenu(Hmenu menu, int pos) const {
    const SimMenuItem* item = tree_.MenuItem(menu, pos);
    return item != nullptr ? item->popup : 0;
}

// A popup and a position without an item both give 0xFFFF; GetSubMenu tells them apart.
std::uint16_t SimDesktop::GetMenuItemID(Hmenu menu, int pos) const {
    const SimMenuItem* item = tree_.MenuItem(menu, pos);
    if (item == nullptr) return 0xFFFF;
    return item->popup != 0 ? 0xFFFF : item->id;
}

// The popup and separator bits are worked out here from the item: one with a popup gets the first,
// and one with neither popup nor id counts as a separator.
std::uint16_t SimDesktop::GetMenuState(Hmenu menu, int pos) const {
    const SimMenuItem* item = tree_.MenuItem(menu, pos);
    if (item == nullptr) return kNoMenuItem;
    std::uint16_t state = item->state;
    if (item->popup != 0)
        state |= MF_POPUP;
    else if (item->id == 0)
        state |= MF_SEPARATOR;
    return state;
}

// An unknown menu gives -1, which keeps it apart from an empty one.
int SimDesktop::GetMenuItemCount(Hmenu menu) const {
    const SimMenu* m = tree_.Menu(menu);
    return m == nullptr ? -1 : static_cast<int>(m->items.size());
}

// Counts the distinct tasks that have windows. The program's own task is entered first, so it
// counts even without a window: two windows of one other task give 2.
std::uint16_t SimDesktop::GetNumTasks() const {
    std::vector<TaskId> live{kProgramTask};
    for (const auto& [h, w] : tree_.windows)
        if (std::find(live.begin(), live.end(), w.task) == live.end()) live.push_back(w.task);
    return static_cast<std::uint16_t>(live.size());
}

TaskId SimDesktop::GetWindowTask(Hwnd hwnd) const {
    const SimWindow* w = Find(hwnd);
    return w ? w->task : 0;
}

bool SimDesktop::IsDosProgramTask(TaskId task) const {
    return tree_.IsDosTask(task);
}

}  // namespace qv
