// The file dialogs' checks on a typed name, in the order the dialog makes them.
#include "platform/file_choice.h"

#include <string>

#include "dos/dos_attributes.h"
#include "dos/dos_files.h"
#include "dos/dos_path.h"
#include "dos/dos_wildcard.h"
#include "platform/message_box.h"

namespace qv {
namespace {

// Turns a typed name into a full DOS path, or into a refusal the user sees. AcceptChosenFile
// completes the name, resolves it and then looks at the file's attributes; the first check that
// fails ends it through Refuse, whose result is false so that a check can return it directly. The
// caller's path is written only after the last check, so a refused name leaves it as it was.
bool Refuse(MessageBoxes& boxes, Hwnd owner, const FileDialogRequest& request, const std::string& name,
            std::string_view why) {
    boxes.Show(owner, name + "\n" + std::string(why), request.caption, MB_OK | MB_ICONEXCLAMATION);
    return false;
}

// Replacing a file loses what it held, so the question's default answer is No.
bool MayReplace(MessageBoxes& boxes, Hwnd owner, const FileDialogRequest& request, const std::string& path) {
    const std::uint16_t style = MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2;
    return boxes.Show(owner, path + " already exists.\nDo you want to replace it?", request.caption, style) ==
           IDYES;
}

}  // namespace

// Only the part after the last separator is searched for a dot: with the extension QVR, C:\A.B\RUN
// becomes C:\A.B\RUN.QVR, while "RUN." stays as typed and an empty last part gains nothing.
std::string WithDefaultExtension(const FileDialogRequest& request, std::string_view typed) {
    std::string name(typed);
    if (request.defaultExtension.empty()) return name;
    const std::size_t separator = LastDosSeparator(typed);
    const std::string_view last = separator == std::string_view::npos ? typed : typed.substr(separator + 1);
    if (!last.empty() && last.find('.') == std::string_view::npos) name += "." + request.defaultExtension;
    return name;
}

bool AcceptChosenFile(const FileDialogRequest& request, std::string_view typed, DosFiles& dos,
                      MessageBoxes& boxes, Hwnd owner, Text& path) {
    const std::string name = WithDefaultExtension(request, typed);
    if (HasDosWildcards(name)) return Refuse(boxes, owner, request, name, "A file name may not hold * or ?.");
    std::string full;
    if (dos.FullPath(name, full) != DOS_OK)
        return Refuse(boxes, owner, request, name, "The folder does not exist.");
    if (full.size() > Text::kCapacity) return Refuse(boxes, owner, request, name, "The path is too long.");
    std::uint8_t attributes = 0;
    const bool exists = dos.GetAttributes(full, attributes) == DOS_OK;
    if (exists && (attributes & kAttrDirectory) != 0)
        return Refuse(boxes, owner, request, full, "This is a folder, not a file.");
    if (!request.save && !exists) return Refuse(boxes, owner, request, full, "The file does not exist.");
    if (request.save && exists) {
        if ((attributes & kAttrReadOnly) != 0)
            return Refuse(boxes, owner, request, full, "The file is read-only.");
        if (request.askBeforeReplacing && !MayReplace(boxes, owner, request, full)) return false;
    }
    path.assign(full);
    return true;
}

}  // namespace qv
