// Writing a desktop's windows as a scenario (see scenario_capture.h).
#include "app/scenario_capture.h"

#include <map>

#include "platform/sim/quoting.h"

namespace qv {

namespace {

// Renders a window list as scenario text. CapturedScenario writes the heading and the screen line,
// then passes each window to CaptureWriter::Write, which recurses to put a listed owner first and
// appends one line. The names map serves both as the record of windows already written and as the
// source for the owner and active references, so the active lines must come after every window has
// its name.
struct CaptureWriter {
    const std::vector<ListedWindow>& windows;
    std::map<Hwnd, std::string> names;  // the windows written so far
    std::string text;
    int written = 0;

    const ListedWindow* Find(Hwnd h) const {
        for (const ListedWindow& w : windows)
            if (w.handle == h) return &w;
        return nullptr;
    }

    // Writes the window, after its owner when that is listed and not written yet.
    void Write(const ListedWindow& w) {
        if (names.count(w.handle)) return;
        names[w.handle].clear();  // taken, so an owner chain that comes back ends here
        const ListedWindow* owner = w.owner != 0 ? Find(w.owner) : nullptr;
        if (owner) Write(*owner);
        const std::string name = "w" + std::to_string(++written);
        names[w.handle] = name;
        text += "window " + name;
        if (!w.className.empty()) text += " class=\"" + EscapeText(w.className.view()) + "\"";
        text += " title=\"" + EscapeText(w.title.view()) + "\"";
        text += " rect=" + std::to_string(w.rect.left) + "," + std::to_string(w.rect.top) + "," +
                std::to_string(w.rect.right) + "," + std::to_string(w.rect.bottom);
        if (w.state == ListedState::Minimized || w.state == ListedState::Maximized)
            text += " state=" + std::string(StateWord(w.state));
        if (w.state == ListedState::Hidden) text += " hidden";
        // The owner's name is still empty only when the owners form a ring. If A and B own each
        // other, Write(A) reaches B first: B becomes w1 without an owner, then A becomes w2 with
        // owner=w1.
        if (owner && !names[owner->handle].empty()) text += " owner=" + names[owner->handle];
        text += "\n";
    }
};

}  // namespace

std::string CapturedScenario(const std::vector<ListedWindow>& windows, int screenWidth, int screenHeight,
                             std::string_view desktopName) {
    CaptureWriter writer{windows, {}, {}, 0};
    writer.text = "; The " + std::string(desktopName) +
                  " desktop's windows, captured by quorvale --capture-scenario; topmost first.\n"
                  "screen " +
                  std::to_string(screenWidth) + " " + std::to_string(screenHeight) + "\n";
    // Windows already written as somebody's owner are skipped here, so each handle gets one line.
    for (const ListedWindow& w : windows) writer.Write(w);
    for (const ListedWindow& w : windows)
        if (w.active) writer.text += "active " + writer.names[w.handle] + "\n";
    return writer.text;
}

}  // namespace qv
