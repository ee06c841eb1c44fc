// Directory and file keywords over the DOS layer and the profiles' Windows directory.
#include "values/directory_keywords.h"

#include <string>

#include "dos/dos_files.h"
#include "dos/profiles.h"
#include "state/context.h"
#include "values/keyword_args.h"

namespace qv {

namespace {

bool HasWildcard(std::string_view name) {
    return name.find_first_of("*?") != std::string_view::npos;
}

// Everything that stops the lookup becomes -1: no DOS layer, an empty name, a wildcard or a failed
// call.
std::int32_t AttributesOf(Context& ctx, std::string_view name) {
    std::uint8_t attributes = 0;
    if (!ctx.platform.dos || name.empty() || HasWildcard(name)) return -1;
    if (ctx.platform.dos->GetAttributes(name, attributes) != DOS_OK) return -1;
    // Keeps the low seven bits, so 161 gives 33; a result of 0 to 127 cannot be mistaken for -1.
    return attributes % 128;
}

// Writes out only on success; an empty path counts as a failure.
bool AssignPath(const std::string& path, Text& out) {
    if (path.empty() || path.size() > Text::kCapacity) return false;
    out.assign(path);
    return true;
}

}  // namespace

// Only an unreadable argument gives a status, with value left unset. An entry that cannot be
// examined is still a success with value -1, so the surrounding expression goes on from r, which
// counts from afterName.
int EvalGetAttr(Context& ctx, const char* afterName, int next, std::int32_t& value) {
    Text name;
    int r = ReadIntKeywordText(ctx, afterName, next, name);
    if (IsStatusResult(r)) return r;
    value = AttributesOf(ctx, name.view());
    return r;
}

bool CurrentDirectoryText(Context& ctx, Text& out) {
    return ctx.platform.dos && AssignPath(ctx.platform.dos->CurrentDirectory(), out);
}

bool WindowsDirectoryText(Context& ctx, Text& out) {
    return ctx.platform.profiles && AssignPath(ctx.platform.profiles->WindowsDirectoryDos(), out);
}

bool SystemDirectoryText(Context& ctx, Text& out) {
    return ctx.platform.profiles && AssignPath(ctx.platform.profiles->SystemDirectoryDos(), out);
}

bool TempFileNameText(Context& ctx, Text& out) {
    DosFiles* dos = ctx.platform.dos;
    if (!dos) return false;
    std::string path;
    if (dos->CreateTempFile("", "QVR", path) != DOS_OK) return false;
    // The name was only reserved; the file itself is not wanted.
    dos->Delete(path);
    // The length check comes after the deletion, so a path too long for out does not skip the
    // deletion.
    return AssignPath(path, out);
}

}  // namespace qv
