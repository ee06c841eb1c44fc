// quorvale: runs a .QVR script on the chosen desktop, or, given none, opens the editor. This
// program holds the simulated desktop and links no display library, so a headless run starts
// fast and small; a run on the X11 desktop or the editor is handed over to the desktop program.
#include "app/hand_over.h"
#include "app/program.h"
#include "app/sim_session.h"

namespace {

int RunSim(const qv::Options& o, int, char**) {
    return qv::RunSimulated(o);
}

}  // namespace

int main(int argc, char** argv) {
#if QV_WITH_DESKTOP
    return qv::RunProgram(argc, argv,
                          {qv::HandOverToDesktop, qv::HandOverToDesktop, qv::HandOverToDesktop, RunSim});
#else
    // Built without the desktop program: there is nothing to hand the editor or a desktop over to.
    return qv::RunProgram(argc, argv, {nullptr, nullptr, nullptr, RunSim});
#endif
}
