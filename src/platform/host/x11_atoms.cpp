// The X11 desktop's atoms, all asked for in one go (see x11_atoms.h).
#include "platform/host/x11_atoms.h"

#include <X11/Xlib.h>

#include <iterator>

namespace qv {

X11Atoms X11Atoms::Intern(_XDisplay* display) {
    // In the order of the struct's fields.
    const char* names[] = {"_NET_CLIENT_LIST_STACKING",
                           "_NET_CLIENT_LIST",
                           "_NET_ACTIVE_WINDOW",
                           "_NET_WM_NAME",
                           "UTF8_STRING",
                           "WM_STATE",
                           "_NET_WM_STATE",
                           "_NET_WM_STATE_MAXIMIZED_VERT",
                           "_NET_WM_STATE_MAXIMIZED_HORZ",
                           "_NET_WM_STATE_DEMANDS_ATTENTION",
                           "_NET_FRAME_EXTENTS",
                           "_NET_MOVERESIZE_WINDOW",
                           "_NET_CLOSE_WINDOW",
                           "_NET_WM_PID",
                           "WM_CHANGE_STATE",
                           "_NET_SUPPORTING_WM_CHECK",
                           "_QUORVALE_HIDDEN_AT"};
    Atom atoms[std::size(names)] = {};
    XInternAtoms(display, const_cast<char**>(names), static_cast<int>(std::size(names)), False, atoms);
    X11Atoms a{};
    unsigned long* fields[] = {&a.clientListStacking,
                               &a.clientList,
                               &a.activeWindow,
                               &a.wmName,
                               &a.utf8String,
                               &a.wmState,
                               &a.netWmState,
                               &a.maxVert,
                               &a.maxHorz,
                               &a.demandsAttention,
                               &a.frameExtents,
                               &a.moveResize,
                               &a.closeWindow,
                               &a.wmPid,
                               &a.changeState,
                               &a.supportingWmCheck,
                               &a.hiddenWhere};
    static_assert(std::size(fields) == std::size(names));
    for (std::size_t i = 0; i < std::size(names); ++i) *fields[i] = atoms[i];
    return a;
}

}  // namespace qv
