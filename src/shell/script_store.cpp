// The editor's files over the DOS layer: the batch load's reader, and the one atomic replacement.
#include "shell/script_store.h"

#include <vector>

#include "core/script_file.h"
#include "dos/dos_replace.h"

namespace qv {

StoreRead DosScriptStore::Read(std::string_view dosPath, std::string& text) {
    std::string bytes;
    std::vector<ScriptWarning> lost;
    ScriptReadResult r = ReadScriptFile(dos_, dosPath, bytes, lost);
    switch (r.outcome) {
        case ScriptRead::OpenFailed:
            return StoreRead::OpenFailed;
        case ScriptRead::TooLarge:
            return StoreRead::TooLarge;
        case ScriptRead::ReadShort:
            return StoreRead::ReadShort;
        case ScriptRead::Ok:
            break;
    }
    // The editor's text ends at its first NUL: loading such a file would cut it silently.
    if (bytes.find('\0') != std::string::npos) return StoreRead::HoldsNul;
    // Saving such a text would write '?' where the user's characters were.
    if (!lost.empty()) return StoreRead::NotEightBit;
    text = std::move(bytes);
    encoding_ = r.encoding;
    return StoreRead::Ok;
}

StoreWrite DosScriptStore::Write(std::string_view dosPath, std::string_view text) {
    DosReplacement replacement(dos_);
    if (replacement.Begin(dosPath) != DOS_OK) return StoreWrite::CannotCreate;
    const std::string bytes = ScriptBytesOfText(text, encoding_);
    if (replacement.Write(bytes.data(), bytes.size()) != DOS_OK) return StoreWrite::WriteFailed;
    if (replacement.Commit() != DOS_OK) return StoreWrite::WriteFailed;
    return StoreWrite::Ok;
}

}  // namespace qv
