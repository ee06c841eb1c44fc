// Fuzz target: arbitrary DOS names through the DOS layer's name resolution and the operations that
// act on what it resolves. The first byte picks the operation; the rest is the name (for a rename,
// two names split at the first '|'). No name may reach outside the drive's folder: a host path
// must lie inside it, also with symbolic links resolved, and the sentinel folder beside it must
// stay as it was.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "dos/dos_files.h"
#include "sandbox.h"

namespace {

// Inside by its spelling and, with symbolic links resolved, inside in fact.
bool Inside(const std::string& drive, const std::string& path) {
    return path == drive || path.rfind(drive + "/", 0) == 0;
}

void CheckInsideDrive(const qv::fuzz::Sandbox& box, const std::string& hostPath) {
    std::error_code ec;
    const std::string resolved = std::filesystem::weakly_canonical(hostPath, ec).string();
    if (Inside(box.drive, hostPath) && (ec || Inside(box.drive, resolved))) return;
    std::fprintf(stderr, "qvfuzz: host path %s (%s) lies outside the drive %s\n", hostPath.c_str(),
                 resolved.c_str(), box.drive.c_str());
    std::abort();
}

void Act(qv::DosFiles& dos, const qv::fuzz::Sandbox& box, unsigned op, std::string_view name) {
    std::string out;
    std::uint16_t handle = 0;
    qv::DosFindState search;
    qv::DosFindResult found;
    std::uint8_t attributes = 0;
    switch (op % 10) {
        case 0:
            dos.FullPath(name, out);
            break;
        case 1:
            if (dos.HostPath(name, out) == qv::DOS_OK) CheckInsideDrive(box, out);
            break;
        case 2:
            dos.ChangeDirectory(name);
            dos.FullPath(".", out);
            break;
        case 3:
            for (qv::DosError e = dos.FindFirst(name, 0x16, search, found); e == qv::DOS_OK;
                 e = dos.FindNext(search, found)) {
            }
            break;
        case 4:
            dos.GetAttributes(name, attributes);
            break;
        case 5:
            dos.MakeDirectory(name);
            break;
        case 6:
            dos.RemoveDirectory(name);
            break;
        case 7:
            if (dos.Create(name, 0, handle) == qv::DOS_OK) dos.Close(handle);
            break;
        case 8:
            dos.Delete(name);
            break;
        case 9: {
            const std::size_t bar = name.find('|');
            if (bar != std::string_view::npos) dos.Rename(name.substr(0, bar), name.substr(bar + 1));
            break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const qv::fuzz::Sandbox& box = qv::fuzz::TheSandbox();
    qv::fuzz::ResetDrive(box);
    {
        qv::DosFiles dos;
        if (!dos.MapDrive('C', box.drive)) std::abort();
        dos.SetTempDirectory(box.temp);
        // Every caller hands the DOS layer a name from a NUL-terminated text, so a name ends at
        // its first NUL here too.
        std::string_view name(reinterpret_cast<const char*>(data + 1), size - 1);
        Act(dos, box, data[0], name.substr(0, name.find('\0')));
    }
    qv::fuzz::CheckSentinel(box);
    return 0;
}
