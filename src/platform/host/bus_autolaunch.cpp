// Refusing D-Bus's autolaunch where the session has no bus (see bus_autolaunch.h).
#include "platform/host/bus_autolaunch.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <X11/Xlib.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

extern char** environ;

namespace qv {

namespace {

constexpr char kAddressVariable[] = "DBUS_SESSION_BUS_ADDRESS";
// An address of no known kind: libdbus fails to connect at once and launches nothing.
constexpr char kRefusingAddress[] = "disabled:";
bool refused = false;

bool RuntimeBusExists() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime == '\0') return false;
    struct stat st {};
    return stat((std::string(runtime) + "/bus").c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

std::string MachineId() {
    for (const char* path : {"/var/lib/dbus/machine-id", "/etc/machine-id"}) {
        std::ifstream in(path);
        std::string id;
        if (in >> id && !id.empty()) return id;
    }
    return {};
}

// A bus launched for this display earlier owns the selection libdbus looks for first.
bool DisplayHasBus(_XDisplay* display) {
    const passwd* user = getpwuid(getuid());
    const std::string machine = MachineId();
    if (display == nullptr || user == nullptr || machine.empty()) return false;
    const std::string selection = std::string("_DBUS_SESSION_BUS_SELECTION_") + user->pw_name + "_" + machine;
    const Atom atom = XInternAtom(display, selection.c_str(), True);
    return atom != None && XGetSelectionOwner(display, atom) != None;
}

}  // namespace

void RefuseBusAutolaunch(_XDisplay* display) {
    const char* address = std::getenv(kAddressVariable);
    if ((address != nullptr && *address != '\0') || RuntimeBusExists() || DisplayHasBus(display)) return;
    setenv(kAddressVariable, kRefusingAddress, 1);
    refused = true;
}

std::vector<char*> ChildEnvironment() {
    const std::string ours = std::string(kAddressVariable) + "=" + kRefusingAddress;
    std::vector<char*> env;
    for (char** e = environ; *e != nullptr; ++e)
        if (!refused || ours != *e) env.push_back(*e);
    env.push_back(nullptr);
    return env;
}

}  // namespace qv
