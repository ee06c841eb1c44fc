// The batch load. The host path goes through the DOS layer, so a name that differs from the file
// on disk only in case finds it, and failures carry DOS error codes.
#include "app/batch_load.h"

#include <cstdio>
#include <filesystem>
#include <string_view>
#include <vector>

#include "core/context.h"
#include "core/editor_state.h"
#include "core/execute_line.h"
#include "platform/ansi_case.h"
#include "platform/desktop.h"
#include "platform/dos_files.h"
#include "platform/message_box.h"

namespace qv {

namespace {

constexpr long kMaxScriptBytes = 32767;

void ShowLoadMessage(Context& ctx, const std::string& text) {
    Hwnd owner = ctx.platform.desktop ? ctx.platform.desktop->GetActiveWindow() : 0;
    ShowBox(ctx, owner, text, "Quorvale", MB_OK);
}

std::string Format(const char* format, const std::string& a, const std::string& b = {}, long n = 0) {
    std::vector<char> buf(a.size() * 2 + b.size() + 128);
    if (b.empty()) std::snprintf(buf.data(), buf.size(), format, a.c_str());
    else std::snprintf(buf.data(), buf.size(), format, a.c_str(), b.c_str(), n);
    return buf.data();
}

std::string UpperCase(std::string s) {
    for (char& c : s) c = AnsiUpperChar(c);
    return s;
}

// Reads the whole file behind handle; false when fewer bytes come than its size says.
bool ReadAll(DosFiles& dos, std::uint16_t handle, std::uint64_t size, std::string& out) {
    out.resize(size);
    std::size_t got = 0;
    while (got < size) {
        std::size_t n = 0;
        if (dos.Read(handle, out.data() + got, size - got, n) != 0 || n == 0) break;
        got += n;
    }
    out.resize(got);
    return got == size;
}

// The DOS name of the script's host path. Its folder is what gets a drive letter of its own when
// no mapped drive holds it (a drive is a folder, never a file), so the file itself is looked up
// by the DOS layer like any other and a missing one is reported as missing. Empty when no
// letter is free.
std::string DosPathOfScript(DosFiles& dos, const std::filesystem::path& hostPath) {
    std::string folder = dos.DosPathOfHost(hostPath.parent_path().string(), 'Q');
    if (folder.empty()) return folder;
    if (folder.back() != '\\') folder.push_back('\\');
    return folder + hostPath.filename().string();
}

}  // namespace

std::string ScriptFileName(const std::string& given) {
    std::size_t from = given.size() > 5 ? given.size() - 5 : 0;
    return given.find('.', from) == std::string::npos ? given + ".QVR" : given;
}

bool LoadBatchScript(Context& ctx, const std::string& given) {
    DosFiles& dos = *ctx.platform.dos;
    std::string name = ScriptFileName(given);
    std::error_code ec;
    std::string dosPath = DosPathOfScript(dos, std::filesystem::absolute(name, ec).lexically_normal());
    std::uint16_t handle = 0;
    DosError err = dosPath.empty() ? DOS_PATH_NOT_FOUND : dos.Open(dosPath, DosOpenMode::Read, handle);
    if (err != 0) {
        char code[16];
        std::snprintf(code, sizeof code, "%d", static_cast<int>(err));
        ShowLoadMessage(ctx, "Error " + std::string(code) + " opening " + name + ".");
        return false;
    }
    std::uint64_t size = 0, start = 0;
    dos.Seek(handle, 0, DosSeekFrom::End, size);
    dos.Seek(handle, 0, DosSeekFrom::Begin, start);
    if (size > static_cast<std::uint64_t>(kMaxScriptBytes)) {
        dos.Close(handle);
        ShowLoadMessage(ctx, Format("Not enough memory to load %s.\n%s exceeds %ld bytes.", name, name, kMaxScriptBytes));
        return false;
    }
    ctx.editor.fileName.assign(name);
    std::string full;
    ctx.editor.filePath.assign(dos.FullPath(dosPath, full) == 0 ? full : dosPath);
    std::string text;
    bool complete = ReadAll(dos, handle, size, text);
    dos.Close(handle);
    if (!complete) {
        ShowLoadMessage(ctx, Format("Error reading %s.", ctx.editor.fileName.str()));
        return false;
    }
    ctx.editor.fileName.assign(UpperCase(ctx.editor.fileName.str()));
    SetEditorText(ctx, text, "Quorvale - " + ctx.editor.fileName.str());
    return true;
}

}  // namespace qv
