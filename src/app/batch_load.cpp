// The batch load. The host path goes through the DOS layer, so a name that differs from the file
// on disk only in case finds it, and failures carry DOS error codes. A name that begins with a
// drive letter is a DOS path already, found through the drive map as CALL finds its script.
#include "app/batch_load.h"

#include <cstdio>
#include <filesystem>
#include <string_view>
#include <vector>

#include "core/editor_state.h"
#include "core/execute_line.h"
#include "core/script_file.h"
#include "core/script_line.h"
#include "core/script_text.h"
#include "dos/ansi_unicode.h"
#include "dos/code_page.h"
#include "dos/dos_attributes.h"
#include "dos/dos_error.h"
#include "dos/dos_files.h"
#include "dos/dos_host_name.h"
#include "dos/dos_path.h"
#include "platform/desktop.h"
#include "platform/message_box.h"
#include "state/context.h"

namespace qv {

namespace {

// A load failure: one line on the report sink ("quorvale: NAME: reason"), then the box. name is
// 8-bit text, as given (the box and this line name the same file).
void ReportLoadFailure(Context& ctx, const std::string& name, const std::string& reason,
                       const std::string& text) {
    if (std::FILE* sink = ctx.run.reportSink) {
        std::fprintf(sink, "quorvale: %s: %s\n", TerminalText(name).c_str(), reason.c_str());
        std::fflush(sink);
    }
    Hwnd owner = ctx.platform.desktop ? ctx.platform.desktop->GetActiveWindow() : 0;
    ShowBox(ctx, owner, text, "Quorvale", MB_OK);
}

std::string Format(const char* format, const std::string& a, const std::string& b = {}, long n = 0) {
    std::vector<char> buf(a.size() * 2 + b.size() + 128);
    if (b.empty())
        std::snprintf(buf.data(), buf.size(), format, a.c_str());
    else
        std::snprintf(buf.data(), buf.size(), format, a.c_str(), b.c_str(), n);
    return buf.data();
}

// The DOS name of the script's host path. Its folder is what gets a drive letter of its own when
// no mapped drive holds it (a drive is a folder, never a file), so the file itself is looked up
// by the DOS layer like any other and a missing one is reported as missing. Empty when no
// letter is free; unnamable when the file's own name has no 8-bit spelling (the DOS layer
// would never find it).
std::string DosPathOfScript(DosFiles& dos, const std::filesystem::path& given, bool& unnamable) {
    // The script named on the command line is read where it really is, so a link to it is no
    // link out of a drive's folder.
    std::error_code ec;
    std::filesystem::path hostPath = std::filesystem::weakly_canonical(given, ec);
    if (ec) hostPath = given;
    std::string folder = dos.DosPathOfHost(hostPath.parent_path().string(), 'Q');
    if (folder.empty()) return folder;
    if (folder.back() != '\\') folder.push_back('\\');
    std::string file;
    unnamable = !ScriptNameOfHost(hostPath.filename().string(), file);
    return unnamable ? std::string() : folder + file;
}

// The statement lines whose last string has no closing quote, as the run reads the lines: the run
// takes the rest of such a line into the text, which is seldom what was meant.
void ReportUnclosedStrings(Context& ctx, const std::string& name) {
    std::vector<int> lines;
    Text line;
    for (int i = 0, count = CountLines(ctx); i < count; ++i) {
        FetchLine(ctx, i, line);
        if (IsStatementLine(line) && UnclosedQuoteAt(line) >= 0) lines.push_back(i + 1);
    }
    ReportScriptLines(ctx.run.reportSink, name, lines,
                      "this string has no closing quote; it runs to the end of the line");
}

}  // namespace

// As given when it has a drive letter, otherwise the DOS name of its host path.
std::string DosPathOfGivenScript(DosFiles& dos, const std::string& hostName, bool& unnamable) {
    if (ParseDosName(hostName).drive != 0) {
        std::string dosName;
        unnamable = !ScriptNameOfHost(hostName, dosName);
        return unnamable ? std::string() : dosName;
    }
    std::error_code ec;
    return DosPathOfScript(dos, std::filesystem::absolute(hostName, ec).lexically_normal(), unnamable);
}

std::string ScriptFileName(const std::string& given) {
    std::size_t from = given.size() > 5 ? given.size() - 5 : 0;
    return given.find('.', from) == std::string::npos ? given + ".QVR" : given;
}

bool LoadBatchScript(Context& ctx, const std::string& given) {
    DosFiles& dos = *ctx.platform.dos;
    const std::string hostName = ScriptFileName(given);
    bool unnamable = false;
    const std::string dosPath = DosPathOfGivenScript(dos, hostName, unnamable);
    // The name as the program's 8-bit text shows it (a terminal gives UTF-8).
    const std::string name = AnsiOfHostText(hostName);
    if (unnamable) {
        ReportLoadFailure(ctx, name, "its name cannot be written in the scripts' 8-bit text",
                          "Error 2 opening " + name + ".");
        return false;
    }
    std::string text;
    std::vector<ScriptWarning> warnings;
    ScriptReadResult read = dosPath.empty() ? ScriptReadResult{ScriptRead::OpenFailed, DOS_PATH_NOT_FOUND}
                                            : ReadScriptFile(dos, dosPath, text, warnings);
    if (ctx.run.reportSink) ReportScriptWarnings(ctx.run.reportSink, name, warnings);
    switch (read.outcome) {
        case ScriptRead::OpenFailed: {
            const std::string code = std::to_string(read.openError);
            // DOS refuses to open a folder as "access denied"; the line says what the name is.
            std::uint8_t attributes = 0;
            const bool folder = !dosPath.empty() && dos.GetAttributes(dosPath, attributes) == DOS_OK &&
                                (attributes & kAttrDirectory) != 0;
            ReportLoadFailure(ctx, name,
                              (folder ? std::string("a folder, not a script file")
                                      : std::string(DosErrorText(read.openError))) +
                                  " (DOS error " + code + ")",
                              "Error " + code + " opening " + name + ".");
            return false;
        }
        case ScriptRead::TooLarge:
            ReportLoadFailure(ctx, name, "longer than " + std::to_string(kMaxScriptBytes) + " bytes",
                              Format("Not enough memory to load %s.\n%s exceeds %ld bytes.", name, name,
                                     static_cast<long>(kMaxScriptBytes)));
            return false;
        case ScriptRead::ReadShort:
            ReportLoadFailure(ctx, name, "read error", Format("Error reading %s.", name));
            return false;
        case ScriptRead::Ok:
            break;
    }
    if (const int line = LineOfFirstNul(text); line != 0) {
        ReportLoadFailure(ctx, name, "not a text file (line " + std::to_string(line) + " holds a NUL byte)",
                          Format("Error reading %s.", name));
        return false;
    }
    if (ctx.run.reportSink) ReportLongLines(ctx.run.reportSink, name, LongLines(text));
    ctx.editor.fileName.assign(name);
    ctx.editor.givenName = name;
    std::string full;
    ctx.editor.filePath.assign(dos.FullPath(dosPath, full) == DOS_OK ? full : dosPath);
    ctx.editor.fileName.assign(AnsiUpper(ctx.editor.fileName.view()));
    SetEditorText(ctx, text, "Quorvale - " + ctx.editor.fileName.str());
    if (ctx.run.reportSink) ReportUnclosedStrings(ctx, name);
    return true;
}

}  // namespace qv
