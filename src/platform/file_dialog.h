// ShowFileDialog: the program's one front end to the Open and Save As dialogs, shared by the
// COMMFILEBOX command and the editor. It turns the option bits and the caller's two texts into
// a request for the dialogs service and the chosen file back into a name and a full path.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "dos/text.h"
#include "platform/dialogs.h"
#include "platform/window_types.h"

namespace qv {

enum : std::int32_t {
    FD_SAVE = 1,           // Save As (otherwise Open)
    FD_CUSTOM_TITLE = 2,   // the first text is the caption; no default extension
    FD_SHOW_READONLY = 4,  // show the read-only check box
    FD_CUSTOM_FILTER = 8,  // the second text is the filter list; Save As takes an existing file
                           // without asking (the caller only hands the name on)
};

// What ShowFileDialog returns.
enum : std::uint16_t {
    FD_CHOSEN = 0,
    FD_CANCELLED = 1,  // cancelled, or the dialog failed
    FD_BAD_OPTIONS = 32,
};

inline constexpr std::string_view kDefaultFileFilter = "Quorvale Files (*.QVR)|*.QVR|All Files (*.*)|*.*|";

// A filter list: pairs of a description and a pattern, each followed by '|'. A description left
// without its pattern at the end is no filter.
std::vector<FileFilter> ParseFilterList(std::string_view list);

// The request the option bits and texts describe (options within 0 to 15).
FileDialogRequest FileDialogRequestOf(std::int32_t options, std::string_view first, std::string_view second);

// Shows the dialog. On FD_CHOSEN, first holds the chosen file's name without its directory and
// second its full path. With FD_CUSTOM_TITLE the first text (the caption) is emptied as the
// dialog opens; otherwise a dialog that is not chosen leaves both texts as they were. Without a
// dialogs service the dialog counts as failed. startPath: see FileDialogRequest.
std::uint16_t ShowFileDialog(Dialogs* dialogs, Hwnd owner, std::int32_t options, Text& first, Text& second,
                             std::string_view startPath = {});

}  // namespace qv
