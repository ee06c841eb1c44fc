// Dialogs: the input box, the array box and the file dialogs, as a service with interchangeable
// faces (simulated: scripted answers; console: the terminal; a GUI face sits beside the console
// one). The commands decide what a dialog shows and what its answer means; a face only shows it
// and returns what the user did. The limits of these dialogs live here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dos/text.h"
#include "platform/window_types.h"

namespace qv {

// The input box's field keeps at most this many characters of what the user typed.
constexpr std::size_t kInputReplyMax = 254;

struct InputBoxRequest {
    std::string_view prompt;
    std::string_view defaultText;  // the field's text when the box opens
    std::string_view title;
};

struct ArrayBoxRequest {
    std::string_view prompt;
    std::string_view title;
    std::vector<std::string> entries;  // in the order the list shows them
};

// One filter of a file dialog: a description and a pattern ("*.TXT", or "*.TXT;*.DOC").
struct FileFilter {
    std::string description;
    std::string pattern;
};

// What a file dialog shows and which names it accepts. Every file dialog insists that the
// folder exists; an Open dialog also that the file exists; a Save As dialog refuses a read-only
// file and asks before an existing file is replaced.
struct FileDialogRequest {
    bool save = false;
    std::string caption;
    std::vector<FileFilter> filters;  // the first is selected
    std::string defaultExtension;     // added to a name typed without one; empty: none
    bool showReadOnly = false;        // the read-only check box (its state is not returned)
    bool askBeforeReplacing = true;   // Save As: the question before an existing file is taken
    std::string startPath;            // a DOS path to start at, its name preselected; empty: no
                                      // name, in the current directory
};

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // True when the user pressed OK; reply is then what the field held (the caller cuts it to
    // kInputReplyMax). False on Cancel, or when the box cannot be shown.
    virtual bool InputBox(Hwnd owner, const InputBoxRequest& request, Text& reply) = 0;
    // True on OK; chosen then holds the positions (in request.entries) of the selected entries,
    // ascending. False on Cancel, or when the box cannot be shown.
    virtual bool ArrayBox(Hwnd owner, const ArrayBoxRequest& request, std::vector<std::uint16_t>& chosen) = 0;
    // True when the user chose a file that the request accepts; path is then its full DOS path.
    // False when the dialog was cancelled or failed.
    virtual bool ChooseFile(Hwnd owner, const FileDialogRequest& request, Text& path) = 0;
};

}  // namespace qv
