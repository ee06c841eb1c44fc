// Names between scripts and the host (see dos_host_name.h).
#include "dos/dos_host_name.h"

#include <algorithm>

#include "dos/ansi_unicode.h"

namespace qv {
namespace {

bool Ascii(std::string_view name) {
    return std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

bool ScriptNameOfHost(std::string_view hostName, std::string& scriptName) {
    if (Ascii(hostName)) {
        scriptName.assign(hostName);
        return true;
    }
    return Utf8ToAnsiExact(hostName, scriptName);
}

std::string HostNameOfScript(std::string_view scriptName) {
    std::string storage;
    // The view may point into the local storage, so it is copied out before that goes.
    return std::string(HostNameOfScript(scriptName, storage));
}

std::string_view HostNameOfScript(std::string_view scriptName, std::string& storage) {
    // storage keeps its old text here. Callers that need a terminated string compare data() with
    // storage's to learn whether they must still copy the name in.
    if (Ascii(scriptName)) return scriptName;
    storage = AnsiToUtf8Exact(scriptName);
    return storage;
}

bool ScriptPartsOfHost(const std::vector<std::string>& hostParts, std::vector<std::string>& scriptParts) {
    // Built aside, so one unconvertible part leaves scriptParts as it was; an empty hostParts
    // succeeds and empties it.
    std::vector<std::string> parts(hostParts.size());
    for (std::size_t i = 0; i < hostParts.size(); ++i)
        if (!ScriptNameOfHost(hostParts[i], parts[i])) return false;
    scriptParts = std::move(parts);
    return true;
}

}  // namespace qv
