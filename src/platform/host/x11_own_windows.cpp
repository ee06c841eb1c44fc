// The program's own windows on the X11 desktop (see x11_own_windows.h): created, shown, moved,
// destroyed and given messages here; a top-level one's Qt widget follows its state.
#include "platform/host/x11_own_windows.h"

#include <unistd.h>

#include <QTimer>

#include "platform/default_window_proc.h"
#include "platform/host/qt_timers.h"
#include "platform/host/x11_own_surface.h"
#include "platform/host/x11_own_window.h"
#include "platform/qt/qt_ansi.h"
#include "platform/qt/qt_on_demand.h"

namespace qv {

namespace {

// A width or height below 1 becomes 1 for Qt only: a rectangle 10,20 to 10,50 gives a widget of 1
// by 30, while the window's record keeps its zero width.
QRect ToQRect(const Rect& r) {
    return QRect(r.left, r.top, std::max(1, r.Width()), std::max(1, r.Height()));
}

}  // namespace

X11OwnWindows::X11OwnWindows(Desktop& desktop, X11HandleTable& handles, QtTimers& timers,
                             OwnMessageQueue& queue)
    : desktop_(desktop), handles_(handles), timers_(timers), queue_(queue) {}

X11OwnWindows::~X11OwnWindows() = default;

void X11OwnWindows::Clear() {
    windows_.Clear();
}

QWidget* X11OwnWindows::WidgetOf(Hwnd h) const {
    return windows_.WidgetOf(h);
}

std::uint32_t X11OwnWindows::CallProc(Hwnd h, std::uint16_t msg, std::uint16_t wParam, std::uint32_t lParam) {
    return windows_.CallProc(desktop_, h, msg, wParam, lParam);
}

// MakeWidget does nothing for a child window, so its widget stays null and nullptr comes back. A
// widget made here stays hidden until Show applies the state to it.
QWidget* X11OwnWindows::SurfaceOf(Hwnd h) {
    X11OwnWindow* w = Find(h);
    if (!w) return nullptr;
    MakeWidget(h, *w);
    return w->widget.get();
}

Hwnd X11OwnWindows::HandleOfX(XWindowId xid) const {
    for (Hwnd h : windows_.TopLevels()) {
        const X11OwnWindow* w = Find(h);
        // winId() would create the native window of a widget that has none yet, so a mere lookup
        // tests the created attribute first.
        if (w && w->widget && w->widget->testAttribute(Qt::WA_WState_Created) && w->widget->winId() == xid)
            return h;
    }
    return 0;
}

Hwnd X11OwnWindows::Create(const WindowParams& p) {
    if (p.parent != 0 && !Find(p.parent)) return 0;
    const Hwnd h = handles_.ForOwnWindow();
    if (h == 0) return 0;
    // The record goes in before WM_CREATE, since CallProc finds the window by its handle and the
    // procedure may ask about it.
    windows_.Add(h, NewOwnWindow<X11OwnWindow>(p));
    CallProc(h, WM_CREATE, 0, 0);
    // SW_SHOWNA sets only the visible flag in Show, so the state the record was made with stands.
    if (p.visible) Show(h, SW_SHOWNA);
    return h;
}

void X11OwnWindows::MakeWidget(Hwnd h, X11OwnWindow& w) {
    if (w.widget || w.parent != 0) return;
    QtOnDemand::Start();
    auto widget = std::make_unique<OwnSurfaceWidget>(w.bordered);
    // The close button acts as on a window of the program's own: the window's procedure is
    // asked (posted, so the widget is never destroyed inside its own event), and by default
    // it destroys the window.
    widget->SetCloseRequest([this, h] { Post(h, WM_SYSCOMMAND, SC_CLOSE, 0); });
    w.widget = std::move(widget);
    // SetText and Move change only the record while there is no widget, so the new widget takes
    // its title and place from there.
    w.widget->setWindowTitle(QStringOfAnsi(w.text));
    w.widget->setGeometry(ToQRect(w.rect));
}

Hwnd X11OwnWindows::Adopt(QWidget& widget, std::string_view className) {
    const Hwnd h = handles_.ForOwnWindow();
    if (h == 0) return 0;
    auto w = std::make_unique<X11OwnWindow>();
    w->className = className;
    w->text = AnsiOfQString(widget.windowTitle());
    const QRect r = widget.geometry();
    auto at = [](int v) { return static_cast<std::int16_t>(v); };
    // The right and bottom edges lie one past the last pixel, while QRect::right() is the last
    // pixel itself: left 100 and width 300 give 400 here, where right() would say 399.
    w->rect = Rect{at(r.left()), at(r.top()), at(r.left() + r.width()), at(r.top() + r.height())};
    w->visible = widget.isVisible();
    // The unique_ptr only borrows this widget: adopted makes the record's destructor release it
    // instead of deleting it. The widget must outlive the record, which goes on using the pointer.
    w->widget.reset(&widget);
    w->adopted = true;
    windows_.Add(h, std::move(w));
    return h;
}

void X11OwnWindows::Show(Hwnd h, std::uint16_t cmd) {
    X11OwnWindow* found = Find(h);
    if (!found) return;
    X11OwnWindow& w = *found;
    // Hiding leaves the state alone, and so do SW_SHOW and the other commands not named below: a
    // maximized window that is hidden and then given SW_SHOW comes back maximized.
    w.visible = cmd != SW_HIDE;
    if (cmd == SW_SHOWMINIMIZED || cmd == SW_MINIMIZE || cmd == SW_SHOWMINNOACTIVE)
        w.state = ShowState::Minimized;
    else if (cmd == SW_SHOWMAXIMIZED)
        w.state = ShowState::Maximized;
    else if (cmd == SW_SHOWNORMAL || cmd == SW_RESTORE)
        w.state = ShowState::Normal;
    // A window shown minimized gets its widget at the loop's next turn, if it is still shown
    // then: a batch run's main window is minimized while the script loads and hidden before the
    // run starts, which needs nothing of Qt.
    if (w.visible && !w.widget) {
        if (w.state == ShowState::Minimized) {
            widgetsPending_ = true;
            return;
        }
        MakeWidget(h, w);
    }
    FollowState(w);
}

// Visibility is tested before the state, so a window that is both hidden and minimized is hidden,
// not shown as an icon.
void X11OwnWindows::FollowState(X11OwnWindow& w) {
    if (!w.widget) return;
    if (!w.visible)
        w.widget->hide();
    else if (w.state == ShowState::Minimized)
        w.widget->showMinimized();
    else if (w.state == ShowState::Maximized)
        w.widget->showMaximized();
    else
        w.widget->showNormal();
}

void X11OwnWindows::MakePendingWidgets() {
    if (!widgetsPending_) return;
    // Cleared before the loop, so a window that Show leaves waiting while the loop runs sets it
    // again for the next turn.
    widgetsPending_ = false;
    // Works on a copy of the list and looks each handle up again, so a window created or destroyed
    // meanwhile cannot upset the loop.
    for (Hwnd h : std::vector<Hwnd>(windows_.TopLevels())) {
        X11OwnWindow* w = Find(h);
        if (!w || !w->visible || w->widget) continue;
        MakeWidget(h, *w);
        FollowState(*w);
    }
}

bool X11OwnWindows::Destroy(Hwnd h) {
    if (!Find(h)) return false;
    // Timers, queued messages and the focus are kept by handle outside the window map, so the
    // callback clears them; left behind, they would name a window that is gone.
    windows_.Destroy(desktop_, h, [this](Hwnd gone) {
        timers_.KillAllOf(gone);
        queue_.Drop(gone);
        if (focus_ == gone) focus_ = 0;
    });
    return true;
}

// True means queued, not handled: the procedure runs when the message is taken from the queue,
// whereas Send calls it at once.
bool X11OwnWindows::Post(Hwnd h, std::uint16_t msg, std::uint16_t wParam, std::uint32_t lParam) {
    if (!Find(h)) return false;
    queue_.Post(Message{h, msg, wParam, lParam, desktop_.GetTickCount()});
    return true;
}

// Climbs the parents to the top: for an edit control in the main window, focus_ becomes the edit
// control and the main window is returned. A handle that is not an own window leaves focus_ as it
// was.
Hwnd X11OwnWindows::TakeFocus(Hwnd h) {
    const X11OwnWindow* w = Find(h);
    if (!w) return h;
    focus_ = h;
    Hwnd top = h;
    while (w && w->parent != 0) {
        top = w->parent;
        w = Find(top);
    }
    return top;
}

std::optional<Hwnd> X11OwnWindows::Related(Hwnd h, std::uint16_t relation) const {
    const X11OwnWindow* w = Find(h);
    if (w && w->parent != 0) {
        if (relation == GW_CHILD) return w->children.empty() ? 0 : w->children.front();
        // The parent's record is used unchecked, so a parent must stay in the map as long as its
        // children; Create accepts only a parent that exists.
        return SiblingOf(Find(w->parent)->children, h, relation);
    }
    if (relation == GW_OWNER) return w ? w->owner : 0;
    if (relation == GW_CHILD) return w && !w->children.empty() ? w->children.front() : 0;
    return std::nullopt;
}

Hwnd X11OwnWindows::Parent(Hwnd h) const {
    const X11OwnWindow* w = Find(h);
    if (!w) return 0;
    return w->parent != 0 ? w->parent : w->owner;
}

bool X11OwnWindows::Text(Hwnd h, std::string& ansi) const {
    const X11OwnWindow* w = Find(h);
    if (!w) return false;
    ansi = w->text;
    return true;
}

bool X11OwnWindows::SetText(Hwnd h, std::string_view ansi) {
    X11OwnWindow* w = Find(h);
    if (!w) return false;
    w->text = ansi;
    if (w->widget) w->widget->setWindowTitle(QStringOfAnsi(ansi));
    return true;
}

std::string X11OwnWindows::ClassName(Hwnd h) const {
    const X11OwnWindow* w = Find(h);
    return w ? w->className : std::string();
}

std::uint16_t X11OwnWindows::ControlId(Hwnd h) const {
    const X11OwnWindow* w = Find(h);
    return w ? w->id : 0;
}

bool X11OwnWindows::GetRect(Hwnd h, Rect& out) const {
    const X11OwnWindow* w = Find(h);
    if (!w) return false;
    out = w->rect;
    return true;
}

bool X11OwnWindows::Move(Hwnd h, const Rect& to) {
    X11OwnWindow* w = Find(h);
    if (!w) return false;
    w->rect = to;
    if (w->widget) w->widget->setGeometry(ToQRect(to));
    return true;
}

// A child shows only if its whole chain of parents does: an edit control with its own flag set
// still answers false while the main window is hidden.
bool X11OwnWindows::Visible(Hwnd h) const {
    const X11OwnWindow* w = Find(h);
    return w && w->visible && (w->parent == 0 || Visible(w->parent));
}

bool X11OwnWindows::Iconic(Hwnd h) const {
    const X11OwnWindow* w = Find(h);
    return w && w->state == ShowState::Minimized;
}

bool X11OwnWindows::Zoomed(Hwnd h) const {
    const X11OwnWindow* w = Find(h);
    return w && w->state == ShowState::Maximized;
}

void X11OwnWindows::Activate(Hwnd h) {
    // A window not shown yet has no widget to activate.
    if (X11OwnWindow* w = Find(h); w && w->widget) {
        w->widget->raise();
        w->widget->activateWindow();
    }
}

std::uint32_t X11OwnWindows::ProcessId(Hwnd h) const {
    return Exists(h) ? static_cast<std::uint32_t>(getpid()) : 0;
}

}  // namespace qv
