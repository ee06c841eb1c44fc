// GnomeRemoteDesktop: the one org.gnome.Mutter.RemoteDesktop session through which a run's keys
// and clicks reach GNOME's compositor. It is made at the first key or click, not before (a session
// shows the user that the desktop is being controlled), and held for the whole run: it ends with
// this program's connection to the bus. The compositor makes its input devices lazily, at a
// session's first events, and loses what comes before they exist: the session is primed with a
// Shift tap and a one-pixel move, then given a moment.
#pragma once

#include <cstdint>
#include <string>

#include "platform/host/x11_input.h"  // XKeysym

namespace qv {

class GnomeRemoteDesktop {
  public:
    // Whether the compositor offers remote desktop sessions on the session bus.
    static bool Offered();
    ~GnomeRemoteDesktop();

    // The session, made and primed the first time; false, with the reason said once on standard
    // error, when the compositor refuses it.
    bool Ready();
    bool Keysym(XKeysym keysym, bool down);
    bool Motion(double dx, double dy);
    // An evdev button code (BTN_LEFT …).
    bool Button(int button, bool down);
    // Returns once the compositor has taken every event sent so far.
    void Sync();

  private:
    std::string session_;  // the session's object path; empty before the first use
    bool refused_ = false;
};

}  // namespace qv
