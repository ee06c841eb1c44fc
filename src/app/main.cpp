// quorvale: runs a .QVR script on the chosen desktop, or (later) opens the editor.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/options.h"
#include "app/sim_session.h"

int main(int argc, char** argv) {
    qv::OptionsResult parsed = qv::ParseOptions(argc, argv);
    if (!parsed.options) {
        std::fprintf(stderr, "quorvale: %s\n%s", parsed.error.c_str(), qv::UsageText());
        return 64;
    }
    const qv::Options& o = *parsed.options;
    if (o.help) {
        std::fputs(qv::UsageText(), stdout);
        return 0;
    }
    if (o.version) {
        std::puts("quorvale 1.31");
        return 0;
    }
    if (o.desktop == qv::DesktopChoice::X11) {
        std::fputs("quorvale: the X11 desktop is not available in this build; use --desktop=sim\n", stderr);
        return 64;
    }
    if (o.script.empty()) {
        std::fprintf(stderr, "quorvale: no script given (the editor is not available in this build)\n%s",
                     qv::UsageText());
        return 64;
    }
    return qv::RunSimulated(o);
}
