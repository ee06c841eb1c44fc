// --windows: the listed windows as text for a person (one line each) or as JSON for a program.
#pragma once

#include <string>
#include <vector>

#include "platform/window_listing.h"

namespace qv {

// One line per window, topmost first:
//   0x0104 "Title" class="XTerm" pid=4242 x=10 y=20 width=484 height=316 normal active
// Titles and classes in UTF-8 and in the script language's quotes ("" for a quote); pid=- when
// the process is not known; "active" ends the active window's line only.
std::string WindowsText(const std::vector<ListedWindow>& windows);
// A JSON array of objects with the keys handle, title, class, pid (null when not known), x, y,
// width, height, state and active; texts converted from Windows-1252 to UTF-8.
std::string WindowsJson(const std::vector<ListedWindow>& windows);

// A text in the script language's quotes, in UTF-8: "" stands for a quote. Control characters,
// which a one-line listing cannot hold, are shown as '?'.
std::string QuotedForScript(std::string_view ansi);

}  // namespace qv
