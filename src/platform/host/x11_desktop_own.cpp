// The program's own windows on the X11 desktop (see x11_own_window.h): created, shown, moved,
// destroyed and given messages here; a top-level one's Qt widget follows its state.
#include <QTimer>

#include "platform/default_window_proc.h"
#include "platform/host/x11_own_surface.h"
#include "platform/host/x11_own_window.h"
#include "platform/qt/qt_ansi.h"
#include "platform/qt/qt_on_demand.h"

namespace qv {

namespace {

// Qt gets a width and height of at least 1: a rectangle from (10, 20) to (10, 50) becomes 1 by 30
// at (10, 20).
QRect ToQRect(const Rect& r) {
    return QRect(r.left, r.top, std::max(1, r.Width()), std::max(1, r.Height()));
}

}  // namespace

// Null means the handle is not one of the program's own windows, which callers use to tell the two
// kinds apart. The pointer holds until DestroyOwn erases the entry.
X11Desktop::OwnWindow* X11Desktop::Own(Hwnd hwnd) {
    auto it = own_.find(hwnd);
    return it == own_.end() ? nullptr : it->second.get();
}

const X11Desktop::OwnWindow* X11Desktop::Own(Hwnd hwnd) const {
    auto it = own_.find(hwnd);
    return it == own_.end() ? nullptr : it->second.get();
}

// Null for an unknown handle and also for a child window, which has no widget.
QWidget* X11Desktop::WidgetOf(Hwnd hwnd) const {
    const OwnWindow* w = Own(hwnd);
    return w ? w->widget.get() : nullptr;
}

// The created attribute is tested before winId(), because winId() would itself make the native
// window. A widget without one yet matches no X window.
Hwnd X11Desktop::OwnHandleOfX(XWindowId xid) const {
    for (Hwnd h : ownTopLevels_) {
        const OwnWindow* w = Own(h);
        if (w && w->widget && w->widget->testAttribute(Qt::WA_WState_Created) && w->widget->winId() == xid)
            return h;
    }
    return 0;
}

Hwnd X11Desktop::CreateWindow(const WindowParams& p) {
    if (p.parent != 0 && !Own(p.parent)) return 0;
    const Hwnd h = handles_.ForOwnWindow();
    if (h == 0) return 0;
    auto w = std::make_unique<OwnWindow>();
    w->className = p.className;
    w->text = p.title;
    w->rect = p.rect;
    w->parent = p.parent;
    w->owner = p.parent == 0 ? p.owner : 0;
    w->id = p.id;
    w->proc = p.proc;
    if (p.parent == 0) {
        w->bordered = p.frame == WindowFrame::Border;
        ownTopLevels_.insert(ownTopLevels_.begin(), h);
    } else {
        Own(p.parent)->children.push_back(h);
    }
    OwnWindow& made = *w;
    own_.emplace(h, std::move(w));
    CallProc(h, WM_CREATE, 0, 0);
    if (p.visible) ShowOwn(h, made, SW_SHOWNA);
    return h;
}

void X11Desktop::MakeWidget(Hwnd h, OwnWindow& w) {
    if (w.widget || w.parent != 0) return;
    QtOnDemand::Start();
    auto widget = std::make_unique<OwnSurfaceWidget>(w.bordered);
    // The close button acts as on a window of the program's own: the window's procedure is
    // asked (posted, so the widget is never destroyed inside its own event), and by default
    // it destroys the window.
    widget->SetCloseRequest([this, h] { PostMessage(h, WM_SYSCOMMAND, SC_CLOSE, 0); });
    w.widget = std::move(widget);
    w.widget->setWindowTitle(QStringOfAnsi(w.text));
    w.widget->setGeometry(ToQRect(w.rect));
}

Hwnd X11Desktop::AdoptWindow(QWidget& widget, std::string_view className) {
    const Hwnd h = handles_.ForOwnWindow();
    if (h == 0) return 0;
    auto w = std::make_unique<OwnWindow>();
    w->className = className;
    w->text = AnsiOfQString(widget.windowTitle());
    const QRect r = widget.geometry();
    auto at = [](int v) { return static_cast<std::int16_t>(v); };
    w->rect = Rect{at(r.left()), at(r.top()), at(r.left() + r.width()), at(r.top() + r.height())};
    w->visible = widget.isVisible();
    w->widget.reset(&widget);
    w->adopted = true;
    ownTopLevels_.insert(ownTopLevels_.begin(), h);
    own_.emplace(h, std::move(w));
    return h;
}

void X11Desktop::ShowOwn(Hwnd hwnd, OwnWindow& w, std::uint16_t cmd) {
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
        MakeWidget(hwnd, w);
    }
    FollowState(w);
}

void X11Desktop::FollowState(OwnWindow& w) {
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

void X11Desktop::MakePendingWidgets() {
    if (!widgetsPending_) return;
    widgetsPending_ = false;
    for (Hwnd h : std::vector<Hwnd>(ownTopLevels_)) {
        OwnWindow* w = Own(h);
        if (!w || !w->visible || w->widget) continue;
        MakeWidget(h, *w);
        FollowState(*w);
    }
}

void X11Desktop::DestroyOwn(Hwnd hwnd) {
    OwnWindow* w = Own(hwnd);
    if (!w) return;
    for (Hwnd child : std::vector<Hwnd>(w->children)) DestroyOwn(child);
    for (Hwnd top : std::vector<Hwnd>(ownTopLevels_))
        if (const OwnWindow* o = Own(top); o && o->owner == hwnd) DestroyOwn(top);
    CallProc(hwnd, WM_DESTROY, 0, 0);
    if (OwnWindow* parent = Own(w->parent)) std::erase(parent->children, hwnd);
    std::erase(ownTopLevels_, hwnd);
    timers_.KillAllOf(hwnd);
    std::erase_if(queue_, [hwnd](const Message& m) { return m.hwnd == hwnd; });
    if (ownFocus_ == hwnd) ownFocus_ = 0;
    own_.erase(hwnd);
}

bool X11Desktop::DestroyWindow(Hwnd hwnd) {
    // Other programs' windows are theirs to destroy; CLOSE asks them politely.
    if (!Own(hwnd)) return false;
    DestroyOwn(hwnd);
    return true;
}

std::uint32_t X11Desktop::CallProc(Hwnd hwnd, std::uint16_t msg, std::uint16_t wParam, std::uint32_t lParam) {
    const OwnWindow* w = Own(hwnd);
    if (!w) return 0;
    if (!w->proc) return DefaultWindowProc(hwnd, msg, wParam, lParam);
    WindowProc proc = w->proc;  // the window may be destroyed while its procedure runs
    return proc(hwnd, msg, wParam, lParam);
}

std::uint32_t X11Desktop::DefaultWindowProc(Hwnd hwnd, std::uint16_t msg, std::uint16_t wParam,
                                            std::uint32_t /*lParam*/) {
    // Messages the standard handling sends on go through CallProc, so the window's own procedure
    // sees them first.
    return StandardWindowProc(*this, hwnd, msg, wParam,
                              [this](Hwnd w, std::uint16_t m) { CallProc(w, m, 0, 0); });
}

}  // namespace qv
