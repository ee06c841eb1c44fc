// COPY: copy every normal file matching a source pattern to a destination directory, under the
// names the destination pattern builds. Either side may name a directory, which stands for all
// of its files (`COPY C:\DOCS A:\BACKUP`). Afterwards the source directory is current (and the
// destination directory is its drive's current directory).
//
// What a copy never does: copy a file onto itself (such a file is passed over and not counted),
// write bytes it did not read, or damage a target before the new copy is complete: a copy onto an
// existing file is written beside it and replaces it only when every byte is there (a new file
// that fails part-way is removed again). A file that cannot be
// read, or a target that cannot be written, stops the command with ST_DOS_ERROR; the files
// copied before it stay copied and counted. The destination directory is held open while the
// command runs: a directory put in its place meanwhile (a link to elsewhere) gets none of the
// files, and one renamed meanwhile gets the rest of them under its new name.
#include <limits>
#include <memory>
#include <new>

#include "commands/files/build_target_name.h"
#include "commands/files/current_place.h"
#include "commands/files/file_args.h"
#include "commands/files/file_spec.h"
#include "core/arg_text.h"
#include "core/command_table.h"
#include "core/failure_note.h"
#include "core/handlers.h"
#include "dos/dos_files.h"
#include "dos/dos_replace.h"
#include "dos/dos_wildcard.h"
#include "platform/desktop.h"
#include "state/context.h"

namespace qv {

namespace {

constexpr std::size_t kTransferBlock = 32768;

// A text that names an existing directory becomes that directory's full path and `\*.*`. A
// pattern names no directory (no DOS name holds a wildcard), and is not looked up: a name that
// is not found is looked for in every case, which costs a read of the whole folder.
void ExpandDirectory(DosFiles& dos, Text& text) {
    if (HasDosWildcards(text.view())) return;
    std::uint8_t attributes = 0;
    if (dos.GetAttributes(text.view(), attributes) != DOS_OK || (attributes & kAttrDirectory) == 0) return;
    std::string full;
    if (dos.FullPath(text.view(), full) != DOS_OK) return;
    full = JoinDosName(full, "*.*");
    if (full.size() <= Text::kCapacity) text.assign(full);
}

// The destination's place, then the source's, made current: the state the command leaves.
DosError EnterDirectory(DosFiles& dos, const FileSpec& place) {
    DosError e = dos.SetCurrentDrive(place.drive);
    return e == DOS_OK ? dos.ChangeDirectory(place.dir) : e;
}

// Where the copies go: the destination directory, held open for the whole command where it can
// be (each file is then named relative to it), else named by its full DOS path for each file.
struct CopyDestination {
    const FileSpec& where;  // the destination as the command named it
    DosHeldFolder folder;
};

DosError BeginTarget(DosReplacement& to, const DosFindResult& source, const CopyDestination& dest,
                     const std::string& name, bool& same) {
    if (dest.folder.held() && IsEntryName(name)) return to.BeginCopyIn(dest.folder, source, name, same);
    return to.BeginCopyOf(source, JoinDosName(dest.where.dir, name), same);
}

// Copies the file the search found (never its name looked up again) to name in the destination,
// through to (one replacement serves every file: each Begin starts afresh, and the buffers it
// keeps spare an allocation a file); copied says whether it was, false for a target that is the
// source itself; sourceFailed whether the failure, if any, was the source's opening rather
// than the target's.
DosError CopyOneFile(DosFiles& dos, DosReplacement& to, const DosFindResult& source,
                     const CopyDestination& dest, const std::string& name, char* buffer, bool& copied,
                     bool& sourceFailed) {
    copied = false;
    sourceFailed = false;
    bool same = false;
    if (DosError e = BeginTarget(to, source, dest, name, same); e != DOS_OK || same) return e;
    std::uint16_t from = 0;
    if (DosError e = dos.OpenFound(source, DosOpenMode::Read, from); e != DOS_OK) {
        sourceFailed = true;
        return e;
    }
    // A size the search could not give exactly (4 GiB and more) is no size to stop at.
    const std::uint64_t expected = source.size == std::numeric_limits<std::uint32_t>::max() ? 0 : source.size;
    DosError result = to.CopyFrom(from, buffer, kTransferBlock, expected);
    dos.Close(from);
    if (result == DOS_OK) result = to.Commit();
    copied = result == DOS_OK;
    return result;
}

// Lets other programs run between files, without taking anything off the queue.
void YieldToOthers(Context& ctx) {
    if (Desktop* desktop = ctx.platform.desktop) {
        Message msg;
        desktop->PeekMessage(msg, ctx.run.mainWindow, 0, 0, PM_NOREMOVE);
    }
}

Status CopyMatches(Context& ctx, DosFiles& dos, const FileSpec& source, const FileSpec& dest) {
    ctx.run.LastFileCount = 0;
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[kTransferBlock]);
    if (!buffer) return ST_NO_BUFFER_MEMORY;
    // A directory that cannot be held is named for each file, which reports any fault there.
    CopyDestination to{dest, {}};
    static_cast<void>(dos.HoldFolder(dest.dir, to.folder));
    DosReplacement replacement(dos);  // after the folder: it must not outlive it
    DosFindState search;
    DosFindResult found;
    const std::string pattern = JoinDosName(source.dir, source.pattern);
    for (DosError e = dos.FindFirst(pattern, 0, search, found); e == DOS_OK;
         e = dos.FindNext(search, found)) {
        bool copied = false, sourceFailed = false;
        const std::string name = BuildTargetName(found.name, dest.pattern);
        if (DosError failed =
                CopyOneFile(dos, replacement, found, to, name, buffer.get(), copied, sourceFailed);
            failed != DOS_OK)
            return DosFailure(
                ctx, CMD_COPY,
                JoinDosName(sourceFailed ? source.dir : dest.dir, sourceFailed ? found.name : name), failed);
        if (!copied) continue;  // the file itself
        ++ctx.run.LastFileCount;
        YieldToOthers(ctx);
    }
    return ST_OK;
}

}  // namespace

Status HandleCopy(Context& ctx, const CommandRecord& rec) {
    if (rec.argCount < 1) return ST_MISSING_PARAM;
    Text sourceText, destText("*.*");
    if (Status s = ReadNameArg(ctx, rec, 0, sourceText); s != ST_OK) return s;
    if (rec.argCount >= 2)
        if (Status s = ReadNameArg(ctx, rec, 1, destText); s != ST_OK) return s;
    if (!ctx.platform.dos) return ST_DOS_ERROR;
    DosFiles& dos = *ctx.platform.dos;
    UpperCaseText(sourceText);
    UpperCaseText(destText);
    ExpandDirectory(dos, sourceText);
    ExpandDirectory(dos, destText);
    // Until the first file is copied, a failure leaves every drive and directory as it was.
    CurrentPlace start(dos);
    FileSpec source, dest;
    // Each step names the side it failed on.
    std::string_view failedName = sourceText.view();
    DosError e = SplitFileSpec(dos, sourceText.view(), source);
    if (e == DOS_OK) {
        failedName = destText.view();
        e = SplitFileSpec(dos, destText.view(), dest);
    }
    if (e == DOS_OK) e = EnterDirectory(dos, dest);
    if (e == DOS_OK) {
        failedName = sourceText.view();
        e = EnterDirectory(dos, source);
    }
    if (e != DOS_OK) {
        start.Restore();
        return DosFailure(ctx, CMD_COPY, failedName, e);
    }
    return CopyMatches(ctx, dos, source, dest);
}

}  // namespace qv
