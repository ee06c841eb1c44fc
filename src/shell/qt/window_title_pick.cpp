// The editor's window picker: Insert > Window Title... lets the user click any window on the
// screen and inserts its title at the caret, quoted as the language writes a string, in the form
// a title lookup finds it by: up to its first control character and at most 63 characters (a
// longer text finds no window). Escape inserts nothing.
#include <string>

#include "core/script_quote.h"
#include "dos/ansi_unicode.h"
#include "platform/message_box.h"
#include "shell/editor_messages.h"
#include "shell/qt/main_window.h"

namespace qv {

namespace {

constexpr std::size_t kLongestFindingTitle = 63;

std::string FindingTitle(const std::string& utf8) {
    std::string title = Utf8ToAnsi(utf8);
    for (std::size_t i = 0; i < title.size(); ++i)
        if (static_cast<unsigned char>(title[i]) < 0x20) title.resize(i);
    if (title.size() > kLongestFindingTitle) title.resize(kLongestFindingTitle);
    return title;
}

}  // namespace

void MainWindow::InsertWindowTitle() {
    std::string utf8, error = "this desktop offers no way to pick a window";
    const WindowPick pick = pickWindowTitle_ ? pickWindowTitle_(utf8, error) : WindowPick::Failed;
    switch (pick) {
        case WindowPick::Cancelled:
            return;
        case WindowPick::Failed:
            boxes_.Show(0, "Cannot pick a window: " + error + ".", kEditorCaption,
                        MB_OK | MB_ICONEXCLAMATION);
            return;
        case WindowPick::Picked:
            break;
    }
    const std::string title = FindingTitle(utf8);
    // A window without a title (or the desktop) cannot be found by one.
    if (title.empty()) {
        boxes_.Beep(0);
        return;
    }
    commands_.Insert(QuoteScriptString(title));
}

}  // namespace qv
