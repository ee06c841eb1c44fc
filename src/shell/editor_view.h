// EditorView: what the editor's commands need of the window that shows the script: its text (8-bit
// ANSI, CR LF between lines, exactly as saved), the selection, the title and the menu's switches.
// The Qt window implements it; the unit tests use a plain fake.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "shell/script_runner.h"

namespace qv {

struct Selection {
    std::size_t start = 0;  // byte offsets into Text(); start <= end
    std::size_t end = 0;
};

class EditorView {
  public:
    virtual ~EditorView() = default;
    virtual std::string Text() const = 0;
    virtual void SetText(std::string_view ansi) = 0;
    virtual Selection GetSelection() const = 0;
    // Replaces the selection (or inserts at the caret) and leaves the caret after the new text.
    virtual void ReplaceSelection(std::string_view ansi) = 0;
    // Puts the caret at offset with nothing selected, scrolled into view.
    virtual void SetCaret(std::size_t offset) = 0;
    virtual void SetTitle(std::string_view title) = 0;
    virtual bool ClipboardHasText() const = 0;
    // Hidden while a script runs, shown again when it ends.
    virtual void SetShown(bool shown) = 0;
    // Whether a run started from the editor is in progress (the view says so and takes no edits).
    virtual void SetRunning(bool running) = 0;
    // The failure reports of the run that just ended (none: the panel empties).
    virtual void ShowReports(const std::vector<RunReport>& reports) = 0;
    virtual void Close() = 0;
};

}  // namespace qv
