// quorvale-desktop: the program the lean quorvale hands a run over to when it needs the display:
// the X11 and Wayland desktops and the editor, on Qt, Xlib, libwayland and SDL2. It reads the same
// command line the same way, so started by hand it runs every kind of run, the simulated one's too.
#include "app/desktop/editor_session.h"
#include "app/desktop/wayland_session.h"
#include "app/desktop/x11_session.h"
#include "app/program.h"
#include "app/sim_session.h"

namespace {

int RunX11(const qv::Options& o, int, char**) {
    return qv::RunOnX11(o);
}
int RunWayland(const qv::Options& o, int, char**) {
    return qv::RunOnWayland(o);
}
int RunSim(const qv::Options& o, int, char**) {
    return qv::RunSimulated(o);
}

}  // namespace

int main(int argc, char** argv) {
    return qv::RunProgram(argc, argv, {qv::RunEditor, RunX11, RunWayland, RunSim});
}
