// Resolving the names of scenario-test directives with the DOS layer's own rules.
#include "scenario/dos_like_path.h"

#include "dos/dos_host_name.h"
#include "dos/dos_path.h"

namespace qv::test {

std::optional<std::filesystem::path> DosLikePath(const std::filesystem::path& drive,
                                                 const std::string& name) {
    const DosName parsed = ParseDosName(name);
    if (parsed.drive != 0 && parsed.drive != 'C') return std::nullopt;  // the test has drive C: only
    std::vector<std::string> parts;
    ApplyDosParts(parts, parsed.parts);  // ".." never climbs above the root
    if (parts.empty()) return std::nullopt;
    std::string host = drive.string();
    for (const std::string& part : parts) {
        std::string found;
        host = JoinHostPath(host, FindEntryNoCase(host, part, found) ? found : HostNameOfScript(part));
    }
    return std::filesystem::path(host);
}

}  // namespace qv::test
