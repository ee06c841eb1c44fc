// Handing a run over to the desktop program (see hand_over.h).
#include "app/hand_over.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "core/exit_status.h"

namespace qv {

std::string DesktopProgramPath(std::string& error) {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        error = "cannot find the running program's file (/proc/self/exe): " + ec.message();
        return {};
    }
    return (self.parent_path() / QV_DESKTOP_PROGRAM).string();
}

int HandOverToDesktop(const Options&, int, char** argv) {
    std::string error;
    const std::string path = DesktopProgramPath(error);
    if (!path.empty()) {
        // Anything buffered belongs to this process and would be lost by the exec.
        std::fflush(nullptr);
        execv(path.c_str(), argv);
        error = "cannot start " + path + ": " + std::strerror(errno);
    }
    std::fprintf(stderr,
                 "quorvale: the X11 and Wayland desktops and the editor are in %s, beside this program; %s\n",
                 QV_DESKTOP_PROGRAM, error.c_str());
    return kExitFailed;
}

}  // namespace qv
