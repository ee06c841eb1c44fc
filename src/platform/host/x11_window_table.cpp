// The table of other programs' windows kept from events (see x11_window_table.h). Reads go
// through XCB on Xlib's own connection: every request of one look is sent, then every reply
// collected, and an error (a window that went meanwhile) comes back with its own request.
#include "platform/host/x11_window_table.h"

#include <X11/Xatom.h>
#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "dos/ansi_unicode.h"

namespace qv {
namespace {

constexpr unsigned kStaleTitle = 1, kStaleState = 2, kStaleGeometry = 4, kStaleExtents = 8, kStaleOnce = 16,
                   kStaleFrame = 32;
constexpr int kDeepestFrame = 8;  // levels of the tree between a client and the root, at most
constexpr long kIconicState = 3;  // WM_STATE values
constexpr long kNormalState = 1;
constexpr std::uint32_t kLongestTitle = 256;  // in 32-bit units: longer titles are cut anyway
constexpr std::uint32_t kLongestList = 65536;

// The events a watched client window sends us.
constexpr std::uint32_t kClientEvents = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <class T>
Reply<T> Own(T* reply) {
    return Reply<T>(reply, &std::free);
}

xcb_get_property_cookie_t AskProperty(xcb_connection_t* c, XWindowId w, unsigned long property,
                                      unsigned long type, std::uint32_t longest) {
    return xcb_get_property(c, 0, static_cast<xcb_window_t>(w), static_cast<xcb_atom_t>(property),
                            static_cast<xcb_atom_t>(type), 0, longest);
}

// A property's value; empty when it is missing, of another type or the window is gone.
struct Property {
    std::string bytes;                 // format 8
    std::vector<std::uint32_t> words;  // format 32
    bool found = false;
};

Property TakeProperty(xcb_connection_t* c, xcb_get_property_cookie_t cookie) {
    xcb_generic_error_t* error = nullptr;
    Reply<xcb_get_property_reply_t> r = Own(xcb_get_property_reply(c, cookie, &error));
    std::free(error);
    Property p;
    if (!r || r->type == XCB_NONE) return p;
    const auto* data = static_cast<const char*>(xcb_get_property_value(r.get()));
    const int length = xcb_get_property_value_length(r.get());
    p.found = true;
    if (r->format == 8) p.bytes.assign(data, static_cast<std::size_t>(length));
    if (r->format == 32) {
        const auto* words = reinterpret_cast<const std::uint32_t*>(data);
        p.words.assign(words, words + length / 4);
    }
    return p;
}

std::vector<XWindowId> Ids(const Property& p) {
    return std::vector<XWindowId>(p.words.begin(), p.words.end());
}

// The requests one window's stale facts need, sent before any reply is awaited.
struct Asked {
    XWindowId w;
    unsigned stale;
    xcb_get_property_cookie_t netName, name, wmState, netState, extents, pid, transient, hidden;
    xcb_get_window_attributes_cookie_t attributes;
    xcb_get_geometry_cookie_t geometry;
    xcb_translate_coordinates_cookie_t origin;
};

}  // namespace

X11WindowTable::X11WindowTable(_XDisplay* display, const X11Atoms& atoms)
    : display_(display), c_(XGetXCBConnection(display)), atoms_(atoms), root_(DefaultRootWindow(display)) {
    const std::uint32_t rootEvents = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c_, static_cast<xcb_window_t>(root_), XCB_CW_EVENT_MASK, &rootEvents);
    const Property check = TakeProperty(c_, AskProperty(c_, root_, atoms_.supportingWmCheck, XA_WINDOW, 1));
    hasWindowManager_ = !check.words.empty() && check.words[0] != 0;
}

bool X11WindowTable::Note(const XEvent& e) {
    const auto mark = [this](XWindowId w, unsigned stale) {
        auto it = windows_.find(w);
        if (it == windows_.end()) return;
        it->second.stale |= stale;
        ++it->second.changes;
    };
    switch (e.type) {
        case PropertyNotify: {
            const Atom a = e.xproperty.atom;
            if (e.xproperty.window == root_) {
                // Once the server's own order is kept, a new stacking list (openbox publishes one
                // after every move) says nothing that the client list does not say as well.
                rootStale_ = rootStale_ || (a == atoms_.clientListStacking && !stackingRead_) ||
                             a == atoms_.clientList || a == atoms_.activeWindow;
            } else if (a == atoms_.wmName || a == XA_WM_NAME) {
                mark(e.xproperty.window, kStaleTitle);
            } else if (a == atoms_.wmState || a == atoms_.netWmState) {
                mark(e.xproperty.window, kStaleState);
            } else if (a == atoms_.frameExtents) {
                mark(e.xproperty.window, kStaleExtents | kStaleGeometry);
            }
            return true;
        }
        case ConfigureNotify:
            if (e.xconfigure.event == root_) Restack(e.xconfigure.window, e.xconfigure.above, false);
            if (e.xconfigure.event == root_) {
                // A frame (or a client with no frame) moved: where every window is is read again.
                for (auto& [w, window] : windows_) window.stale |= kStaleGeometry, ++window.changes;
                rootStale_ = rootStale_ || !hasWindowManager_;  // stacking may have changed
            } else {
                mark(e.xconfigure.window, kStaleGeometry);
            }
            return true;
        case CirculateNotify:
            if (e.xcirculate.event == root_) {
                if (e.xcirculate.place == PlaceOnTop) Restack(e.xcirculate.window, 0, true);
                if (e.xcirculate.place == PlaceOnBottom) Restack(e.xcirculate.window, 0, false);
            }
            return true;
        case ReparentNotify:
            // A window that comes to the root stands on top of its siblings; one that leaves it
            // leaves the order. A client moved into or out of a frame has its frame found again.
            if (e.xreparent.event == root_) {
                if (e.xreparent.parent == root_)
                    Restack(e.xreparent.window, 0, true);
                else if (stackingRead_)
                    std::erase(stacking_, e.xreparent.window), orderStale_ = true;
            }
            mark(e.xreparent.window, kStaleFrame);
            [[fallthrough]];
        case MapNotify:
        case UnmapNotify:
            mark(e.xany.window, kStaleState | kStaleGeometry);
            if (e.xany.window != root_ && !hasWindowManager_) rootStale_ = true;
            return true;
        case DestroyNotify:
            if (e.xdestroywindow.event == root_ && stackingRead_)
                std::erase(stacking_, e.xdestroywindow.window), orderStale_ = true;
            if (windows_.count(e.xdestroywindow.window)) gone_.push_back(e.xdestroywindow.window);
            mark(e.xdestroywindow.window, 0);
            if (!hasWindowManager_) rootStale_ = true;
            return true;
        case CreateNotify:
            if (e.xcreatewindow.parent == root_) Restack(e.xcreatewindow.window, 0, true);
            return true;
        default:
            return false;
    }
}

void X11WindowTable::ReadRoot() {
    for (XWindowId w : gone_) windows_.erase(w);
    gone_.clear();
    if (!rootStale_) return;
    rootStale_ = false;
    if (!hasWindowManager_) {
        clients_ = TopLevelsWithoutManager();
        return;
    }
    if (!stackingRead_) {
        // The server's order once; events keep it from now on.
        const auto tree =
            Own(xcb_query_tree_reply(c_, xcb_query_tree(c_, static_cast<xcb_window_t>(root_)), nullptr));
        if (tree) {
            const xcb_window_t* children = xcb_query_tree_children(tree.get());
            stacking_.assign(children, children + xcb_query_tree_children_length(tree.get()));
            stackingRead_ = true;
        }
    }
    orderStale_ = true;
    const auto stackingAsked = AskProperty(c_, root_, atoms_.clientListStacking, XA_WINDOW, kLongestList);
    const auto listAsked = AskProperty(c_, root_, atoms_.clientList, XA_WINDOW, kLongestList);
    const auto activeAsked = AskProperty(c_, root_, atoms_.activeWindow, XA_WINDOW, 1);
    std::vector<XWindowId> stacking = Ids(TakeProperty(c_, stackingAsked));
    const std::vector<XWindowId> list = Ids(TakeProperty(c_, listAsked));
    const Property active = TakeProperty(c_, activeAsked);
    active_ = active.words.empty() ? 0 : active.words[0];
    // A manager may publish the stacking list late or not at all (xfwm4 before its second
    // window): the client list stands in for it then. Either is put in the server's order later.
    // The clients are those of the client list, which a stacking list read while the manager was
    // between the two (or not read again since) may still hold after they went.
    const auto listed = [&](XWindowId w) { return std::find(list.begin(), list.end(), w) != list.end(); };
    const bool stackingCovers = std::all_of(list.begin(), list.end(), [&](XWindowId w) {
        return std::find(stacking.begin(), stacking.end(), w) != stacking.end();
    });
    if (!list.empty()) std::erase_if(stacking, [&](XWindowId w) { return !listed(w); });
    clients_ = stackingCovers && !stacking.empty() ? std::move(stacking) : list;
    std::reverse(clients_.begin(), clients_.end());  // the properties list bottom to top
}

std::vector<XWindowId> X11WindowTable::TopLevelsWithoutManager() {
    // With no manager the clients are the root's mapped children that are not pop-ups (menus,
    // tool tips), in the X server's own stacking order.
    std::vector<XWindowId> found;
    const auto tree =
        Own(xcb_query_tree_reply(c_, xcb_query_tree(c_, static_cast<xcb_window_t>(root_)), nullptr));
    if (!tree) return found;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    std::vector<xcb_get_window_attributes_cookie_t> asked;
    for (int i = 0; i < count; ++i) asked.push_back(xcb_get_window_attributes(c_, children[i]));
    for (int i = count - 1; i >= 0; --i) {
        const auto a = Own(xcb_get_window_attributes_reply(c_, asked[static_cast<std::size_t>(i)], nullptr));
        if (a && !a->override_redirect && a->map_state == XCB_MAP_STATE_VIEWABLE &&
            a->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT)
            found.push_back(children[i]);
    }
    return found;
}

void X11WindowTable::ReadAllHidden() {
    // Windows an earlier run hid are withdrawn, so the manager lists them nowhere: the root's
    // children that carry our mark are they.
    hiddenRead_ = true;
    const auto tree =
        Own(xcb_query_tree_reply(c_, xcb_query_tree(c_, static_cast<xcb_window_t>(root_)), nullptr));
    if (!tree) return;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    std::vector<xcb_get_property_cookie_t> asked;
    for (int i = 0; i < count; ++i)
        asked.push_back(AskProperty(c_, children[i], atoms_.hiddenWhere, XA_CARDINAL, 4));
    std::vector<XWindowId> marked;
    for (int i = 0; i < count; ++i)
        if (TakeProperty(c_, asked[static_cast<std::size_t>(i)]).words.size() == 4)
            marked.push_back(children[i]);
    for (XWindowId w : marked) windows_.try_emplace(w);
    Read(marked);
}

void X11WindowTable::Read(const std::vector<XWindowId>& windows) {
    std::vector<Asked> asked;
    for (XWindowId w : windows) {
        auto it = windows_.find(w);
        if (it == windows_.end() || it->second.stale == 0) continue;
        Asked a{};
        a.w = w;
        a.stale = it->second.stale;
        it->second.stale = 0;
        const auto xw = static_cast<xcb_window_t>(w);
        if (a.stale & kStaleOnce) {
            // Watched from before its first read, so no change after the read goes unseen.
            xcb_change_window_attributes(c_, xw, XCB_CW_EVENT_MASK, &kClientEvents);
            a.pid = AskProperty(c_, w, atoms_.wmPid, XA_CARDINAL, 1);
            a.transient = AskProperty(c_, w, XA_WM_TRANSIENT_FOR, XA_WINDOW, 1);
            a.hidden = AskProperty(c_, w, atoms_.hiddenWhere, XA_CARDINAL, 4);
        }
        if (a.stale & kStaleTitle) {
            a.netName = AskProperty(c_, w, atoms_.wmName, atoms_.utf8String, kLongestTitle);
            a.name = AskProperty(c_, w, XA_WM_NAME, XA_STRING, kLongestTitle);
        }
        if (a.stale & kStaleState) {
            a.wmState = AskProperty(c_, w, atoms_.wmState, atoms_.wmState, 2);
            a.netState = AskProperty(c_, w, atoms_.netWmState, XA_ATOM, 64);
            a.attributes = xcb_get_window_attributes(c_, xw);
        }
        if (a.stale & kStaleExtents) a.extents = AskProperty(c_, w, atoms_.frameExtents, XA_CARDINAL, 4);
        if (a.stale & kStaleGeometry) {
            a.geometry = xcb_get_geometry(c_, xw);
            a.origin = xcb_translate_coordinates(c_, xw, static_cast<xcb_window_t>(root_), 0, 0);
        }
        asked.push_back(a);
    }
    std::vector<XWindowId> unframed;
    for (const Asked& a : asked)
        if (a.stale & kStaleFrame) unframed.push_back(a.w);
    for (const Asked& a : asked) {
        Window& window = windows_[a.w];
        bool gone = false;
        if (a.stale & kStaleOnce) {
            const Property pid = TakeProperty(c_, a.pid);
            window.pid = pid.words.empty() ? 0 : pid.words[0];
            const Property transient = TakeProperty(c_, a.transient);
            window.transientFor = transient.words.empty() ? 0 : transient.words[0];
            const Property hidden = TakeProperty(c_, a.hidden);
            window.hiddenByUs = hidden.words.size() == 4;
            if (window.hiddenByUs)
                window.hiddenAt = Rect{
                    static_cast<std::int16_t>(hidden.words[0]), static_cast<std::int16_t>(hidden.words[1]),
                    static_cast<std::int16_t>(hidden.words[2]), static_cast<std::int16_t>(hidden.words[3])};
        }
        if (a.stale & kStaleTitle) {
            const Property utf8 = TakeProperty(c_, a.netName);
            const Property latin1 = TakeProperty(c_, a.name);
            window.title = utf8.bytes;
            if (!utf8.found) {
                window.title.clear();
                for (char ch : latin1.bytes) AppendUtf8(window.title, static_cast<unsigned char>(ch));
            }
        }
        if (a.stale & kStaleState) {
            const Property wmState = TakeProperty(c_, a.wmState);
            const Property netState = TakeProperty(c_, a.netState);
            const auto attributes = Own(xcb_get_window_attributes_reply(c_, a.attributes, nullptr));
            gone = gone || !attributes;
            XWindowState s;
            if (!wmState.words.empty()) {
                s.iconic = static_cast<long>(wmState.words[0]) == kIconicState;
                s.managed = s.iconic || static_cast<long>(wmState.words[0]) == kNormalState;
            } else if (!hasWindowManager_ && attributes) {
                s.managed = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            }
            const auto has = [&](unsigned long atom) {
                return std::find(netState.words.begin(), netState.words.end(), atom) != netState.words.end();
            };
            s.maximized = has(atoms_.maxVert) && has(atoms_.maxHorz);
            window.state = s;
        }
        if (a.stale & kStaleExtents) {
            const Property e = TakeProperty(c_, a.extents);
            for (std::size_t i = 0; i < 4; ++i) window.extents[i] = e.words.size() == 4 ? e.words[i] : 0;
        }
        if (a.stale & kStaleGeometry) {
            const auto g = Own(xcb_get_geometry_reply(c_, a.geometry, nullptr));
            const auto o = Own(xcb_translate_coordinates_reply(c_, a.origin, nullptr));
            gone = gone || !g || !o;
            if (g && o) {
                // The origin is inside the client's own X border; the outer rectangle holds both
                // the border and the frame.
                window.border = g->border_width;
                const long* e = window.extents;
                const int b = window.border;
                window.outer = Rect{static_cast<std::int16_t>(o->dst_x - b - e[0]),
                                    static_cast<std::int16_t>(o->dst_y - b - e[2]),
                                    static_cast<std::int16_t>(o->dst_x + g->width + b + e[1]),
                                    static_cast<std::int16_t>(o->dst_y + g->height + b + e[3])};
            }
        }
        if (gone) windows_.erase(a.w);
    }
    if (hasWindowManager_) ReadFrames(unframed);
}

void X11WindowTable::ReadFrames(const std::vector<XWindowId>& clients) {
    struct Walk {
        XWindowId client, at;  // at: the window whose parent is asked next
    };
    std::vector<Walk> walks;
    for (XWindowId w : clients)
        if (windows_.count(w)) walks.push_back({w, w});
    for (int depth = 0; depth < kDeepestFrame && !walks.empty(); ++depth) {
        std::vector<xcb_query_tree_cookie_t> asked;
        for (const Walk& walk : walks)
            asked.push_back(xcb_query_tree(c_, static_cast<xcb_window_t>(walk.at)));
        std::vector<Walk> further;
        for (std::size_t i = 0; i < walks.size(); ++i) {
            const auto tree = Own(xcb_query_tree_reply(c_, asked[i], nullptr));
            if (!tree) continue;  // gone meanwhile: its destruction says so
            auto it = windows_.find(walks[i].client);
            if (it == windows_.end()) continue;
            if (tree->parent == root_ || tree->parent == XCB_NONE) {
                it->second.frame = walks[i].at;
                orderStale_ = true;
            } else {
                further.push_back({walks[i].client, tree->parent});
            }
        }
        walks = std::move(further);
    }
}

void X11WindowTable::Restack(XWindowId w, XWindowId above, bool onTop) {
    if (!stackingRead_) return;
    std::erase(stacking_, w);
    auto at = stacking_.begin();
    if (onTop)
        at = stacking_.end();
    else if (above != 0)
        if (auto sibling = std::find(stacking_.begin(), stacking_.end(), above); sibling != stacking_.end())
            at = sibling + 1;
    stacking_.insert(at, w);
    orderStale_ = true;
}

void X11WindowTable::PutInServerOrder() {
    orderStale_ = false;
    if (!stackingRead_) return;
    std::unordered_map<XWindowId, std::size_t> height;  // 1 at the bottom; 0: not the root's child
    for (std::size_t i = 0; i < stacking_.size(); ++i) height[stacking_[i]] = i + 1;
    const auto heightOf = [&](XWindowId client) -> std::size_t {
        auto it = windows_.find(client);
        if (it == windows_.end() || it->second.frame == 0) return 0;
        auto h = height.find(it->second.frame);
        return h == height.end() ? 0 : h->second;
    };
    // Clients of one frame, or whose frame is not known, keep the manager's order.
    std::stable_sort(clients_.begin(), clients_.end(),
                     [&](XWindowId a, XWindowId b) { return heightOf(a) > heightOf(b); });
}

const std::vector<XWindowId>& X11WindowTable::ClientsTopFirst() {
    ReadRoot();
    for (XWindowId w : clients_) windows_.try_emplace(w);
    Read(clients_);
    // A client that went between the list and its read is no client.
    std::erase_if(clients_, [this](XWindowId w) { return windows_.count(w) == 0; });
    if (hasWindowManager_ && orderStale_) PutInServerOrder();
    return clients_;
}

XWindowId X11WindowTable::ActiveWindow() {
    ReadRoot();
    if (!hasWindowManager_) active_ = FocusedTopLevel();
    return active_;
}

XWindowId X11WindowTable::FocusedTopLevel() {
    // With no manager to name the active window, it is the top-level window that holds the focus.
    const auto focus = Own(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
    xcb_window_t w = focus ? focus->focus : XCB_NONE;
    while (w != XCB_NONE && w != XCB_INPUT_FOCUS_POINTER_ROOT && w != root_) {
        if (std::find(clients_.begin(), clients_.end(), w) != clients_.end()) return w;
        const auto tree = Own(xcb_query_tree_reply(c_, xcb_query_tree(c_, w), nullptr));
        w = tree ? tree->parent : XCB_NONE;
    }
    return 0;
}

const X11WindowTable::Window* X11WindowTable::Find(XWindowId w) {
    if (w == 0 || w == root_) return nullptr;
    ReadRoot();
    windows_.try_emplace(w);
    Read({w});
    auto it = windows_.find(w);
    return it == windows_.end() ? nullptr : &it->second;
}

std::vector<XWindowId> X11WindowTable::HiddenByUs() {
    if (!hiddenRead_) ReadAllHidden();
    ReadRoot();
    std::vector<XWindowId> hidden;
    for (const auto& [w, window] : windows_)
        if (window.hiddenByUs) hidden.push_back(w);
    std::sort(hidden.begin(), hidden.end());  // a stable order; the ids grow as windows come
    return hidden;
}

void X11WindowTable::Touch(XWindowId w) {
    if (auto it = windows_.find(w); it != windows_.end()) it->second.stale |= kStaleTitle | kStaleState;
}

void X11WindowTable::MarkHidden(XWindowId w, const Rect* where) {
    auto it = windows_.find(w);
    if (it == windows_.end()) return;
    const auto xw = static_cast<xcb_window_t>(w);
    it->second.hiddenByUs = where != nullptr;
    if (where) {
        it->second.hiddenAt = *where;
        const std::uint32_t value[4] = {
            static_cast<std::uint32_t>(where->left), static_cast<std::uint32_t>(where->top),
            static_cast<std::uint32_t>(where->right), static_cast<std::uint32_t>(where->bottom)};
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, xw, static_cast<xcb_atom_t>(atoms_.hiddenWhere),
                            XCB_ATOM_CARDINAL, 32, 4, value);
    } else {
        xcb_delete_property(c_, xw, static_cast<xcb_atom_t>(atoms_.hiddenWhere));
    }
    xcb_flush(c_);
}

}  // namespace qv
