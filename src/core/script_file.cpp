// Reading a whole script file.
#include "core/script_file.h"

#include "platform/dos_files.h"

namespace qv {

namespace {

// The whole rest of the file into text; false when fewer bytes come than its size says.
bool ReadAll(DosFiles& dos, std::uint16_t handle, std::uint64_t size, std::string& text) {
    text.resize(size);
    std::size_t got = 0;
    while (got < size) {
        std::size_t n = 0;
        if (dos.Read(handle, text.data() + got, size - got, n) != DOS_OK || n == 0) break;
        got += n;
    }
    text.resize(got);
    return got == size;
}

}  // namespace

ScriptReadResult ReadScriptFile(DosFiles& dos, std::string_view dosName, std::string& text) {
    std::uint16_t handle = 0;
    if (DosError err = dos.Open(dosName, DosOpenMode::Read, handle); err != DOS_OK)
        return {ScriptRead::OpenFailed, err};
    std::uint64_t size = 0, start = 0;
    ScriptRead outcome = ScriptRead::Ok;
    if (dos.Seek(handle, 0, DosSeekFrom::End, size) != DOS_OK ||
        dos.Seek(handle, 0, DosSeekFrom::Begin, start) != DOS_OK) {
        outcome = ScriptRead::ReadShort;
    } else if (size > kMaxScriptBytes) {
        outcome = ScriptRead::TooLarge;
    } else if (!ReadAll(dos, handle, size, text)) {
        outcome = ScriptRead::ReadShort;
    }
    dos.Close(handle);
    return {outcome, DOS_OK};
}

}  // namespace qv
