// The command reference in Markdown: docs/commands.md, made from the command reference table and
// the status list, so that the documentation says what the code does.
#pragma once

#include <string>

namespace qv {

// The whole text of docs/commands.md.
std::string CommandDocsMarkdown();

}  // namespace qv
