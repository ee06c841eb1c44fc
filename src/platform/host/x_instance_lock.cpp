// The editor's per-display instance lock (see x_instance_lock.h).
#include "platform/host/x_instance_lock.h"

#include <X11/Xlib.h>

namespace qv {

namespace {
constexpr const char* kSelectionName = "QUORVALE_EDITOR";
}

XInstanceLock::~XInstanceLock() {
    if (display_) XCloseDisplay(static_cast<Display*>(display_));
}

InstanceLock XInstanceLock::Acquire(const char* displayName) {
    Display* d = XOpenDisplay(displayName);
    displayName_ = XDisplayName(displayName);
    if (!d) return InstanceLock::NoDisplay;
    display_ = d;
    Atom selection = XInternAtom(d, kSelectionName, False);
    XGrabServer(d);  // the look and the take are one step for other clients
    bool taken = XGetSelectionOwner(d, selection) != None;
    if (!taken) {
        Window owner = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
        XSetSelectionOwner(d, selection, owner, CurrentTime);
        taken = XGetSelectionOwner(d, selection) != owner;
    }
    XUngrabServer(d);
    XFlush(d);
    return taken ? InstanceLock::Taken : InstanceLock::Acquired;
}

}  // namespace qv
