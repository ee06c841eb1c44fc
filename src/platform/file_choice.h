// The checks a file dialog makes on the name the user typed, shared by every face: the default
// extension, the folder that must exist, the file that must exist (Open), the read-only file
// that may not be returned and, when the request asks for it, the question before replacing an
// existing file (Save As). A name the dialog refuses is explained in a message box; the dialog
// then stays open.
#pragma once

#include <string_view>

#include "dos/text.h"
#include "platform/dialogs.h"
#include "platform/window_types.h"

namespace qv {

class DosFiles;
class MessageBoxes;

// True when the dialog accepts typed; path is then the file's full DOS path. False when it
// refuses it, after telling the user why in a box owned by owner.
bool AcceptChosenFile(const FileDialogRequest& request, std::string_view typed, DosFiles& dos,
                      MessageBoxes& boxes, Hwnd owner, Text& path);

// typed with the request's default extension added when its last part has none.
std::string WithDefaultExtension(const FileDialogRequest& request, std::string_view typed);

}  // namespace qv
