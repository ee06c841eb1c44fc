// Reporting a run that the simulated desktop ended.
#include "app/sim_halt_report.h"

#include <cstdio>

namespace qv {

int ReportSimHalt(const std::optional<SimHalt>& halt, const std::string& script, int line) {
    if (!halt) {  // the loop ended without saying why: still a failure, never a silent one
        std::fprintf(stderr, "quorvale: %s: the run ended without reaching its end\n", script.c_str());
        return 1;
    }
    if (line > 0)
        std::fprintf(stderr, "quorvale: %s:%d: %s\n", script.c_str(), line, halt->message.c_str());
    else
        std::fprintf(stderr, "quorvale: %s: %s\n", script.c_str(), halt->message.c_str());
    return HaltExitStatus(halt->reason);
}

}  // namespace qv
